/*
 * Tests starting emulators, both through Launcher directly and by clicking through MainWindow's
 * Games and Emu Setup tabs. Before each test, init builds a fresh CatalogueFixture folder that
 * holds a shell script writing its working folder and bracketed arguments to m_record. Each test
 * then writes cfg settings files, starts a launch, and compares waitForRecord against
 * expectedRecord. Data-driven tests pair a _data slot that builds rows with a slot that fetches
 * them. Settings columns are flat lists of file-name and options pairs. Tests that need the built
 * demo emulator or app folder skip when it is absent, and init skips everything on Windows.
 */
#include "AppFolder.h"
#include "Catalogue.h"
#include "CatalogueFixture.h"
#include "ChoiceBox.h"
#include "EmulatorSettings.h"
#include "MainWindow.h"
#include "ModalAnswerer.h"
#include "UserInput.h"
#include "emulators/EmuSetupPage.h"
#include "emulators/Launcher.h"
#include "games/GamesPage.h"

#include <QApplication>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace catalogue;

namespace {

// The folder of the stand-in emulator: a blank and shell characters in its name show that no shell
// ever reads the paths.
const QString EmulatorFolder = QStringLiteral("emus/fake emu;$(x)/");

// A stand-in emulator: it records its working folder and then every argument in brackets, one a line,
// into `record`, renaming it into place so that a reader never sees half of it.
void writeFakeEmulator(const CatalogueFixture &app, const QString &record,
                       const QString &folder = EmulatorFolder)
{
    // Absolute path of the script, needed below to rewrite its line ends and set its permissions;
    // app.write itself takes the path relative to the fixture root.
    const QString path = app.path(folder + QStringLiteral("fakeemu"));
    // pwd -P prints the physical folder with symlinks resolved, which matches the
    // canonicalFilePath used by expectedRecord. Quoting "$a" keeps blanks inside one argument. The
    // brackets make an empty argument visible as "[]" instead of an empty line, which split with
    // SkipEmptyParts would drop.
    app.write(folder + QStringLiteral("fakeemu"),
              QStringLiteral("#!/bin/sh\n"
                             "out='%1'\n"
                             "{ pwd -P; for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done; } > \"$out.tmp\"\n"
                             "mv \"$out.tmp\" \"$out\"\n")
                  .arg(record));
    // The fixture writes CR LF; a shell script wants LF.
    QFile file(path);
    // One handle opened ReadWrite both reads the CR LF text and writes the converted text back.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray text = file.readAll().replace("\r\n", "\n");
    // Truncates before writing because LF text is shorter than the CR LF text; without this, the
    // tail of the old content would stay at the end of the script.
    file.resize(0);
    file.write(text);
    file.close();
    // Adds the execute bits to the existing ones. Without them the launch fails the way the
    // "notrunnable" file does in aLaunchThatCannotStartSaysWhy.
    QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser));
}

// Writes cfg/<name>.txt as one record of folder, program and options. name is the type joined to
// the emulator or "Default", e.g. "ArcadeMirage" or "ArcadeDefault", or a rom name alone for
// per-game settings. Options start with a blank, e.g. " -mirage", and the launcher's splitting
// drops it.
void writeSettings(const CatalogueFixture &app, const QString &name, const QString &options,
                   const QString &program = QStringLiteral("fakeemu"))
{
    // The folder is absolute. Because init skips Windows, toNativeSeparators leaves its slashes
    // unchanged here.
    const QString folder = QDir::toNativeSeparators(app.path(EmulatorFolder));
    app.write(QStringLiteral("cfg/") + name + QStringLiteral(".txt"),
              QString::fromUtf8(formatRecord({folder, program, options})));
}

// One category, "Fighters", holding one game, "Sky Clash" (rom name sclash) of the type `type`.
void writeCatalogue(const CatalogueFixture &app, const QString &type, const QStringList &homeVersions = {})
{
    // Each inner list passed to writeRecords is one record: the category list, the list of types,
    // and the one game of the category.
    app.writeRecords(QStringLiteral("data/cats.txt"), {{"Fighters"}});
    app.writeRecords(QStringLiteral("data/emutype.txt"), {{type}});
    app.writeRecords(QStringLiteral("data/Fighters.txt"),
                     {CatalogueFixture::game(QStringLiteral("Sky Clash"), QStringLiteral("sclash"),
                                             QStringLiteral("sclash"), type, homeVersions)});
}

// Copies a whole application folder, as a user copies it to another disk.
bool copyFolder(const QString &from, const QString &to)
{
    // Hidden entries are included so that dot files are copied too. NoDotAndDotDot keeps the
    // iterator from walking into "." and "..".
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo source(it.next());
        // Maps a source path to the same relative path under `to`, e.g. from/cfg/a.txt to
        // to/cfg/a.txt.
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(source.filePath()));
        if (source.isDir()) {
            // Creating directories as they come also copies empty ones. Files additionally get
            // their parent made, so the order of entries does not matter.
            if (!QDir().mkpath(target))
                return false;
        } else if (!QDir().mkpath(QFileInfo(target).absolutePath()) ||
                   !QFile::copy(source.filePath(), target) ||
                   !QFile::setPermissions(target, source.permissions())) {
            // The first failure stops the copy and leaves whatever was copied so far in place.
            return false;
        }
    }
    return true;
}

} // namespace

// Each test slot gets its own fixture, because init replaces m_app and the unique_ptr destroys the
// previous one.
class TestLauncher : public QObject
{
    Q_OBJECT

private:
    // Owns the temporary catalogue folder that every settings file, script and record is written
    // into.
    std::unique_ptr<CatalogueFixture> m_app;
    // Absolute path the script writes to. It is baked into the script text, so even a copied
    // script still writes here.
    QString m_record;

    // What the emulator recorded: its working folder, then its arguments.
    QStringList waitForRecord()
    {
        // Stays empty when the record never appears, so the caller's comparison fails as well.
        QStringList lines;
        // The QTRY macro returns from its enclosing function on failure, which only works in a
        // void function. The lambda gives it one while this method returns a list. The timeout is
        // 10000 ms.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(m_record), 10000); }();
        QFile file(m_record);
        if (file.open(QIODevice::ReadOnly))
            lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
        // Removing the record makes the next wait in the same test see only a new start, never the
        // previous one.
        QFile::remove(m_record);
        return lines;
    }

    QStringList expectedRecord(const QStringList &arguments) const
    {
        // The first expected line is the canonical emulator folder, so it equals pwd -P even when
        // the fixture root sits behind a symlink.
        QStringList lines{QFileInfo(m_app->path(EmulatorFolder)).canonicalFilePath()};
        // Wraps each argument as the script does; {"storm", "-x"} becomes [folder, "[storm]",
        // "[-x]"].
        for (const QString &argument : arguments)
            lines << u'[' + argument + u']';
        return lines;
    }

    // Shows the one game of the catalogue on the Games tab of a started window.
    static user::Outcome showGame(MainWindow &w)
    {
        // Each step returns a user::Outcome, and the first one that fails is returned so the
        // caller's ACT reports where it stopped. Command14 is the "Games" button.
        if (user::Outcome ok = user::showWindow(&w); !ok)
            return ok;
        if (user::Outcome ok = user::click(w.findChild<QPushButton *>(QStringLiteral("Command14"))); !ok)
            return ok;
        if (user::Outcome ok = user::pick(w.gamesPage().categoryChoice(), QStringLiteral("Fighters")); !ok)
            return ok;
        return user::clickEntry(w.gamesPage().gameList(), QStringLiteral("Sky Clash"));
    }

private Q_SLOTS:
    // Qt Test calls init before every test function, so each test starts from a new folder.
    void init()
    {
#ifdef Q_OS_WIN
        QSKIP("the stand-in emulator is a shell script");
#endif
        m_app = std::make_unique<CatalogueFixture>();
        m_record = m_app->path(QStringLiteral("record.txt"));
        // The script goes into EmulatorFolder, the folder that writeSettings names in every
        // settings file it writes.
        writeFakeEmulator(*m_app, m_record);
        m_app->writeMinimal();
    }

    void launch_data()
    {
        // A flat list of pairs; " -pergame" belongs to the file "storm".
        QTest::addColumn<QStringList>("settings"); // settings file name, options, name, options ...
        QTest::addColumn<QString>("romName");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QStringList>("arguments");

        // Three levels of settings: "storm" is per-game, named by the rom alone; ArcadeMirage is
        // for type Arcade with emulator Mirage; ArcadeDefault is the type's default.
        const QStringList all{"storm", " -pergame", "ArcadeMirage", " -mirage", "ArcadeDefault", " -default"};
        // Rom "storm" has its own file, so -pergame is used even though Mirage is chosen. The rom
        // name comes first in the arguments.
        QTest::newRow("per-game settings win over the chosen emulator")
            << all << "storm"
            << "Mirage" << QStringList{"storm", "-pergame"};
        // "stormx" has no file of its own, so the chosen Mirage's file applies; with "Default" the
        // ArcadeDefault file applies instead.
        QTest::newRow("chosen emulator") << all << "stormx"
                                         << "Mirage" << QStringList{"stormx", "-mirage"};
        QTest::newRow("Default") << all << "stormx"
                                 << "Default" << QStringList{"stormx", "-default"};
        // Only "arcademirage" exists, yet choosing "Mirage" of "Arcade" finds it, so the file name
        // is matched regardless of case.
        QTest::newRow("settings file name in another case")
            << QStringList{"arcademirage", " -mirage"} << "stormx"
            << "Mirage" << QStringList{"stormx", "-mirage"};
        // With no launchrules file, "ki" and "ki2" start with "-auto" alone: no rom name and none
        // of the file's options, whichever emulator is chosen.
        QTest::newRow("ki starts with -auto only") << all << "ki"
                                                   << "Mirage" << QStringList{"-auto"};
        QTest::newRow("ki2 starts with -auto only") << all << "ki2"
                                                    << "Default" << QStringList{"-auto"};
        // "KI" and "Ki2" differ from "ki" and "ki2" only in case and get the ordinary
        // rom-name-plus-options start.
        QTest::newRow("KI is an ordinary rom name") << all << "KI"
                                                    << "Mirage" << QStringList{"KI", "-mirage"};
        QTest::newRow("Ki2 is an ordinary rom name") << all << "Ki2"
                                                     << "Mirage" << QStringList{"Ki2", "-mirage"};
        // Options of a single blank yield no arguments at all, not an empty one, so only the rom
        // name is passed.
        QTest::newRow("empty command line box: the rom name alone")
            << QStringList{"ArcadeDefault", " "} << "storm"
            << "Default" << QStringList{"storm"};
        // Single quotes group "my file.ini" into one argument, and runs of blanks and a tab count
        // as one separator.
        QTest::newRow("options split like a command line")
            << QStringList{"ArcadeDefault", " -cfg 'my file.ini'  -x\t-y"} << "storm"
            << "Default" << QStringList{"storm", "-cfg", "my file.ini", "-x", "-y"};
        // The rom name goes over as one argument despite blanks and semicolons. Options are split
        // only on blanks, so ; | $() and backticks arrive as literal text.
        QTest::newRow("shell characters in the rom name and options reach the emulator as text")
            << QStringList{"ArcadeDefault", " -a;touch pwned |cat $(id) `id`"} << "storm; touch pwned | $(id)"
            << "Default"
            << QStringList{"storm; touch pwned | $(id)", "-a;touch", "pwned", "|cat", "$(id)", "`id`"};
    }

    void launch()
    {
        QFETCH(QStringList, settings);
        QFETCH(QString, romName);
        QFETCH(QString, choice);
        QFETCH(QStringList, arguments);
        // Walks the pairs; a trailing unpaired name would be skipped.
        for (int i = 0; i + 1 < settings.size(); i += 2)
            writeSettings(*m_app, settings.at(i), settings.at(i + 1));
        const AppFolder app(m_app->root());

        // launchGame returns a Result that converts to true on a start. The script writes its
        // record later, hence the wait below.
        QVERIFY(Launcher(app).launchGame(romName, QStringLiteral("Arcade"), choice));

        QCOMPARE(waitForRecord(), expectedRecord(arguments));
        // Had a shell run "touch pwned", the file would appear in the emulator's working folder or
        // the fixture root; both are checked.
        QVERIFY(!m_app->exists(EmulatorFolder + QStringLiteral("pwned")));
        QVERIFY(!m_app->exists(QStringLiteral("pwned")));
    }

    // The folder and program fields are quoted, but the options field is not, so its double quotes
    // reach the splitter. "my file.ini" becomes one argument, -rompath="a b"/c joins into
    // "-rompath=a b/c", and a lone "" becomes an empty argument, recorded as "[]".
    void optionsWithDoubleQuotes()
    {
        // A field cannot hold a double quote when quoted, but a hand-made file may leave the options
        // unquoted, and then the quotes group.
        const QString folder = QDir::toNativeSeparators(m_app->path(EmulatorFolder));
        // Written by hand rather than through formatRecord, so the options field can stay
        // unquoted.
        m_app->write(
            QStringLiteral("cfg/ArcadeDefault.txt"),
            QStringLiteral("\"%1\",\"fakeemu\", -cfg \"my file.ini\" -rompath=\"a b\"/c \"\"\n").arg(folder));

        QVERIFY(
            Launcher(AppFolder(m_app->root()))
                .launchGame(QStringLiteral("storm"), QStringLiteral("Arcade"), QStringLiteral("Default")));

        QCOMPARE(waitForRecord(), expectedRecord({"storm", "-cfg", "my file.ini", "-rompath=a b/c", ""}));
    }

    // cfg\launchrules.txt: a rom name and the command line that replaces its rom name and options.
    void launchRules_data()
    {
        // false means cfg/launchrules.txt is not written at all.
        QTest::addColumn<bool>("haveFile");
        QTest::addColumn<QString>("rules"); // the file's text
        QTest::addColumn<QString>("romName");
        QTest::addColumn<QStringList>("arguments");

        // The same two rules that apply when no file exists.
        const QString kiRules = QStringLiteral("\"ki\",\"-auto\"\n\"ki2\",\"-auto\"\n");
        QTest::newRow("no file: ki as always") << false << ""
                                               << "ki" << QStringList{"-auto"};
        QTest::newRow("no file: ki2 as always") << false << ""
                                                << "ki2" << QStringList{"-auto"};
        // "kin" only starts with "ki", and rules match whole rom names.
        QTest::newRow("no file: any other rom name") << false << ""
                                                     << "kin" << QStringList{"kin", "-default"};
        QTest::newRow("the shipped file") << true << kiRules << "ki2" << QStringList{"-auto"};
        // An existing but empty file removes even the built-in ki rules: once the file exists, it
        // alone decides.
        QTest::newRow("an emptied file: no rules") << true << ""
                                                   << "ki" << QStringList{"ki", "-default"};
        // A rule's command line is split with the same quoting as the options, and it replaces
        // both the rom name and the options.
        QTest::newRow("a rule of the file, split like the options")
            << true << "\"sfury\",\"-auto -path 'my roms'\"\n"
            << "sfury" << QStringList{"-auto", "-path", "my roms"};
        QTest::newRow("the file's rules replace the built-in ones") << true << "\"sfury\",\"-auto\"\n"
                                                                    << "ki" << QStringList{"ki", "-default"};
        // Two rules for "ki": the later "-b" replaces "-a".
        QTest::newRow("the last rule of a rom name wins") << true << "\"ki\",\"-a\"\n\"ki\",\"-b\"\n"
                                                          << "ki" << QStringList{"-b"};
        // A rule with an empty command line starts the emulator with no arguments, not even the
        // rom name.
        QTest::newRow("an empty command line: no arguments at all") << true << "\"ki\",\"\"\n"
                                                                    << "ki" << QStringList{};
        QTest::newRow("rom names are compared exactly")
            << true << kiRules << "KI" << QStringList{"KI", "-default"};
        // The second record has one field and no line end. The "ki" rule before it still applies,
        // and the reader warns with "launchrules.txt:2: ".
        QTest::newRow("a damaged file keeps the rules before the damage")
            << true << "\"ki\",\"-auto\"\n\"ki2\""
            << "ki" << QStringList{"-auto"};
        // Same damaged text: "ki2" from the broken record gets no rule and starts the ordinary
        // way.
        QTest::newRow("a damaged file drops the record it ends in")
            << true << "\"ki\",\"-auto\"\n\"ki2\""
            << "ki2" << QStringList{"ki2", "-default"};
    }

    void launchRules()
    {
        QFETCH(bool, haveFile);
        QFETCH(QString, rules);
        QFETCH(QString, romName);
        QFETCH(QStringList, arguments);
        // Only a default file exists, so every row launches through "Default" with " -default"
        // unless a rule replaces it.
        writeSettings(*m_app, QStringLiteral("ArcadeDefault"), QStringLiteral(" -default"));
        if (haveFile)
            m_app->write(QStringLiteral("cfg/launchrules.txt"), rules);
        // Only the two damaged-file rows produce the line-2 warning, so only they declare it as
        // expected.
        if (QTest::currentDataTag() == QLatin1String("a damaged file keeps the rules before the damage") ||
            QTest::currentDataTag() == QLatin1String("a damaged file drops the record it ends in"))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("launchrules.txt:2: ")));

        QVERIFY(Launcher(AppFolder(m_app->root()))
                    .launchGame(romName, QStringLiteral("Arcade"), QStringLiteral("Default")));

        QCOMPARE(waitForRecord(), expectedRecord(arguments));
    }

    void nothingStarts_data()
    {
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("program");
        // The same text is checked twice, as Result::message and as the logged warning.
        QTest::addColumn<QString>("reason"); // the result's message, which is also logged

        // With choice "Mirage" of type "Arcade", neither a per-game file "storm" nor ArcadeMirage
        // nor ArcadeDefault exists.
        const QString noSettings =
            QStringLiteral("Could not start storm: the emulator \"Mirage\" of \"Arcade\" is "
                           "not set up. On the Emu Setup tab choose \"Arcade\" and "
                           "\"Mirage\", Browse for its program and press \"Save\".");
        const QString noProgram =
            QStringLiteral(": there is no such program. cfg\\ArcadeMirage.txt names it: Browse "
                           "for the program on the Emu Setup tab and save again.");
        // Filled in nothingStarts with the native path of EmulatorFolder, so the message shows the
        // full program path.
        const QString folder = QStringLiteral("%1"); // the emulators' folder, known once the test runs
        // ArcadeOther matches neither the chosen Mirage nor Default, so it is ignored.
        QTest::newRow("no settings for the game, type or choice")
            << QStringList{"ArcadeOther", " -x"} << "fakeemu" << noSettings;
        // ArcadeMirage names "nosuchemu", and the message shows the folder followed by that name.
        QTest::newRow("program missing") << QStringList{"ArcadeMirage", " -x"} << "nosuchemu"
                                         << "Could not start " + folder + "nosuchemu" + noProgram;
        // With an empty program name the path is the folder itself, which is reported as no such
        // program.
        QTest::newRow("no program name: the folder alone") << QStringList{"ArcadeMirage", " -x"} << ""
                                                           << "Could not start " + folder + noProgram;
        QTest::newRow("settings file cut short") << QStringList{} << "" << noSettings;
    }

    void nothingStarts()
    {
        QFETCH(QStringList, settings);
        QFETCH(QString, program);
        QFETCH(QString, reason);
        // Only rows whose message holds "%1" need the path filled in.
        if (reason.contains(QLatin1String("%1")))
            reason = reason.arg(QDir::toNativeSeparators(m_app->path(EmulatorFolder)));
        // Every settings file in the row gets this row's program name.
        for (int i = 0; i + 1 < settings.size(); i += 2)
            writeSettings(*m_app, settings.at(i), settings.at(i + 1), program);
        if (settings.isEmpty())
            m_app->write(QStringLiteral("cfg/ArcadeMirage.txt"),
                         QStringLiteral("\"%1\",\"fakeemu\"\n").arg(m_app->path(EmulatorFolder)));

        // The cut-short settings file is logged where it is read; the launch logs why nothing started.
        if (settings.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("ArcadeMirage.txt:1: ")));
        // An exact text rather than a pattern, so the whole logged reason must match.
        QTest::ignoreMessage(QtWarningMsg, reason.toUtf8().constData());
        const Result launched =
            Launcher(AppFolder(m_app->root()))
                .launchGame(QStringLiteral("storm"), QStringLiteral("Arcade"), QStringLiteral("Mirage"));
        // The launch fails synchronously, and the Result carries the same reason that was logged.
        QVERIFY(!launched);
        QCOMPARE(launched.message(), reason);
    }

    // "Default" of a type without default settings: the emulator picked on the Emu Setup tab, else
    // the one emulator of the type that has settings; else a message that says what to set up where.
    void defaultWithoutDefaultSettings_data()
    {
        // Each pair becomes an emus.txt record of type, name and an empty third field.
        QTest::addColumn<QStringList>("emulators"); // of data\emus.txt: type, name, type, name ...
        QTest::addColumn<QStringList>("settings");  // settings file name, options, ...
        QTest::addColumn<QString>("setupPick");
        QTest::addColumn<QStringList>("arguments"); // empty: nothing starts
        QTest::addColumn<QString>("message");       // after "Could not start sclash: "

        // Two Arcade emulators, so a choice among them may be needed.
        const QStringList two{"Arcade", "Mirage", "Arcade", "Storm"};
        const QString noneSetUp = QStringLiteral("no emulator of \"Arcade\" is set up. On the Emu Setup tab "
                                                 "choose \"Arcade\" and an emulator, Browse "
                                                 "for its program and press \"Save As Default\".");
        // Only Mirage of the two has settings, so Default starts Mirage with the rom name and its
        // options.
        QTest::newRow("the one emulator set up")
            << two << QStringList{"ArcadeMirage", " -mirage"} << "" << QStringList{"sclash", "-mirage"} << "";
        QTest::newRow("the emulator picked on Emu Setup, of several set up")
            << two << QStringList{"ArcadeMirage", " -mirage", "ArcadeStorm", " -storm"} << "Storm"
            << QStringList{"sclash", "-storm"} << "";
        // The pick names Storm, which has no settings file, so the single set-up Mirage starts
        // instead.
        QTest::newRow("a pick without settings: the one set up")
            << two << QStringList{"ArcadeMirage", " -mirage"} << "Storm" << QStringList{"sclash", "-mirage"}
            << "";
        // Once ArcadeDefault exists, the Emu Setup pick is not consulted.
        QTest::newRow("the type's default wins over the pick")
            << two << QStringList{"ArcadeDefault", " -default", "ArcadeStorm", " -storm"} << "Storm"
            << QStringList{"sclash", "-default"} << "";
        // Mirage is listed twice but counted once, so exactly one emulator is set up and it
        // starts.
        QTest::newRow("an emulator listed twice counts once")
            << QStringList{"Arcade", "Mirage", "Arcade", "Mirage"} << QStringList{"ArcadeMirage", " -mirage"}
            << "" << QStringList{"sclash", "-mirage"} << "";
        // Two set up and no pick: nothing starts, and the message names both in the order emus.txt
        // lists them.
        QTest::newRow("several set up, none picked")
            << two << QStringList{"ArcadeMirage", " -mirage", "ArcadeStorm", " -storm"} << "" << QStringList{}
            << "the emulators \"Mirage\", \"Storm\" of \"Arcade\" are set up, but none as its default. "
               "Choose "
               "one in the emulator box beside \"Launch\", or press \"Save As Default\" for one on the Emu "
               "Setup tab.";
        // ConsoleMirage belongs to type Console, so Arcade has no emulator set up even though the
        // pick is "Mirage".
        QTest::newRow("another type's emulator of the same name does not count")
            << QStringList{"Arcade", "Mirage", "Console", "Mirage"}
            << QStringList{"ConsoleMirage", " -console"} << "Mirage" << QStringList{} << noneSetUp;
        // ArcadeGhost exists, but "Ghost" is not in emus.txt, so it does not count.
        QTest::newRow("a settings file of an emulator that data\\emus.txt does not list")
            << two << QStringList{"ArcadeGhost", " -ghost"} << "" << QStringList{} << noneSetUp;
    }

    void defaultWithoutDefaultSettings()
    {
        QFETCH(QStringList, emulators);
        QFETCH(QStringList, settings);
        QFETCH(QString, setupPick);
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QList<QStringList> entries;
        // The third field of every record is left empty.
        for (int i = 0; i + 1 < emulators.size(); i += 2)
            entries.append({emulators.at(i), emulators.at(i + 1), QString()});
        m_app->writeRecords(QStringLiteral("data/emus.txt"), entries);
        for (int i = 0; i + 1 < settings.size(); i += 2)
            writeSettings(*m_app, settings.at(i), settings.at(i + 1));
        const AppFolder app(m_app->root());

        // A non-empty argument list means a start is expected; the failure branch below is
        // skipped.
        if (!arguments.isEmpty()) {
            QVERIFY(Launcher(app).launchGame(QStringLiteral("sclash"), QStringLiteral("Arcade"),
                                             QStringLiteral("Default"), setupPick));
            QCOMPARE(waitForRecord(), expectedRecord(arguments));
            return;
        }
        const QString reason = QStringLiteral("Could not start sclash: ") + message;
        QTest::ignoreMessage(QtWarningMsg, reason.toUtf8().constData());
        const Result launched = Launcher(app).launchGame(QStringLiteral("sclash"), QStringLiteral("Arcade"),
                                                         QStringLiteral("Default"), setupPick);
        QVERIFY(!launched);
        QCOMPARE(launched.message(), reason);
        // No record file confirms that the script never ran.
        QVERIFY(!QFileInfo::exists(m_record));
    }

    // The user sets up one of two emulators on the Emu Setup tab with "Save" only, and launches from
    // the Games tab on "Default": the demo emulator starts with the settings just saved, although
    // the other emulator has settings from before. Started again, tovra knows no pick and says on the
    // Games tab what to choose where; with one emulator set up, that one starts.
    void launchAfterSavingOnEmuSetup()
    {
        // The demo emulator from the built application folder; without an executable there, the
        // test is skipped.
        const QFileInfo demoEmulator(QStringLiteral(TOVRA_APP_DIR "/emulators/demoemu/demoemu"));
        if (!demoEmulator.isExecutable())
            QSKIP("the demo emulator has not been built");
        // set-up: the demo emulator installed beside the catalogue, as a user installs an emulator
        const QString folder = QStringLiteral("emus/demo/");
        QVERIFY(QDir().mkpath(m_app->path(folder)));
        const QString program = m_app->path(folder + QStringLiteral("demoemu"));
        QVERIFY(QFile::copy(demoEmulator.filePath(), program));
        // The copy keeps the source's execute permission, so it can be started.
        QVERIFY(QFile::setPermissions(program, demoEmulator.permissions()));
        writeCatalogue(*m_app, QStringLiteral("Arcade"));
        m_app->writeRecords(QStringLiteral("data/emus.txt"),
                            {{"Arcade", "Mirage", ""}, {"Arcade", "Storm", ""}});
        // Leaves Mirage set up as well. After "Save" on Storm, two emulators have settings and
        // there is no ArcadeDefault.
        writeSettings(*m_app, QStringLiteral("ArcadeMirage"), QStringLiteral(" -mirage")); // from before
        QFile log(m_app->path(folder + QStringLiteral("demoemu.log")));
        // The demo log line expected for Storm's new options; the canonical folder matches its
        // working folder.
        const QString expected = QStringLiteral("cwd=\"%1\" args=\"sclash\" \"-window\"")
                                     .arg(QFileInfo(m_app->path(folder)).canonicalFilePath());
        // Returns an empty string while the log is missing or empty, so the QTRY keeps polling.
        // value() of index -1 gives an empty string instead of failing.
        const auto lastLogLine = [&log] {
            if (!log.open(QIODevice::ReadOnly))
                return QString();
            const QStringList lines =
                QString::fromUtf8(log.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
            log.close();
            return lines.value(lines.size() - 1);
        };
        // Command3 is the "Launch" button of the Games tab.
        const auto launch = [](MainWindow &w) {
            return user::click(w.findChild<QPushButton *>(QStringLiteral("Command3"))); // "Launch"
        };

        {
            // In the first window, the Emu Setup selection of Storm is what Default falls back to,
            // so Storm's "-window" is used instead of Mirage's "-mirage".
            MainWindow w(m_app->root());
            QVERIFY(w.missingFile().isEmpty());
            ACT(user::showWindow(&w));
            ACT(user::click(w.findChild<QPushButton *>(QStringLiteral("Command12")))); // "Emu Setup"
            EmuSetupPage &setup = w.emuSetupPage();
            ACT(user::pick(setup.findChild<ChoiceBox *>(QStringLiteral("Combo5")), QStringLiteral("Arcade")));
            ACT(user::clickEntry(setup.findChild<QListWidget *>(QStringLiteral("List9")),
                                 QStringLiteral("Storm")));
            // The answerer supplies `program` to the dialog that Browse opens, and its failures
            // list must stay empty.
            ModalAnswerer answerer;
            answerer.fileToChoose = program;
            ACT(user::click(setup.findChild<QPushButton *>(QStringLiteral("Command31")))); // "Browse"
            QVERIFY2(answerer.failures.isEmpty(), qPrintable(answerer.failures.join(u'\n')));
            ACT(user::showWindow(&w)); // set-up: stands for the window manager giving the window back
            ACT(user::type(setup.findChild<QLineEdit *>(QStringLiteral("Text1")), QStringLiteral("-window")));
            ACT(user::click(setup.findChild<QPushButton *>(QStringLiteral("Command2")))); // "Save"
            // The note shows the saved file with a backslash, cfg\ArcadeStorm.txt.
            QCOMPARE(setup.findChild<QLabel *>(QStringLiteral("SaveNote"))->text(),
                     QStringLiteral("Saved to cfg\\ArcadeStorm.txt."));

            ACT(showGame(w));
            // The emulator box is still at "Default", so the launch goes through the default
            // fallback.
            QCOMPARE(w.gamesPage().emulatorChoice()->currentText(), QStringLiteral("Default"));
            ACT(launch(w));
            QTRY_COMPARE_WITH_TIMEOUT(lastLogLine(), expected, 10000);
            // A successful start leaves no note on the Games tab.
            QVERIFY(!w.gamesPage().launchNote()->isVisible());
        }
        // Removing the log makes the next QTRY wait for a line written by the next start.
        QVERIFY(log.remove());
        {
            // A new window has no Emu Setup pick. With Mirage and Storm both set up and no
            // default, Default starts nothing and says why.
            MainWindow w(m_app->root());
            ACT(showGame(w));
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("^Could not start sclash: ")));
            ACT(launch(w));
            QVERIFY(w.gamesPage().launchNote()->isVisible());
            QCOMPARE(w.gamesPage().launchNote()->text(),
                     QStringLiteral(
                         "Could not start sclash: the emulators \"Mirage\", \"Storm\" of \"Arcade\" are "
                         "set up, but none as its default. Choose one in the emulator box beside "
                         "\"Launch\", or press \"Save As Default\" for one on the Emu Setup tab."));
            // The user picks one in the box, as the note says.
            ACT(user::pick(w.gamesPage().emulatorChoice(), QStringLiteral("Storm")));
            // With Storm chosen in the box, its own settings file applies.
            ACT(launch(w));
            QTRY_COMPARE_WITH_TIMEOUT(lastLogLine(), expected, 10000);
            QVERIFY(!w.gamesPage().launchNote()->isVisible());
        }
        QVERIFY(log.remove());
        // Leaves Storm as the only one set up, so the third window's Default starts it without any
        // pick.
        QVERIFY(QFile::remove(
            m_app->path(QStringLiteral("cfg/ArcadeMirage.txt")))); // set-up: the user removed it
        MainWindow w(m_app->root());
        ACT(showGame(w));
        ACT(launch(w));
        QTRY_COMPARE_WITH_TIMEOUT(lastLogLine(), expected, 10000);
    }

    void homeVersion()
    {
        // The file name is "Home Systems" joined to the system name "Orbit 16".
        writeSettings(*m_app, QStringLiteral("Home SystemsOrbit 16"), QStringLiteral(" -system orbit16 -cd"));
        const AppFolder app(m_app->root());

        // A home version starts with its options alone; no rom name comes before them.
        QVERIFY(Launcher(app).startHomeVersion(QStringLiteral("Orbit 16")));
        QCOMPARE(waitForRecord(), expectedRecord({"-system", "orbit16", "-cd"}));

        // A home system without settings, or one whose name would leave the folder, starts nothing.
        QVERIFY(!Launcher(app).startHomeVersion(QStringLiteral("Pulsar CD")));
        // Both calls return false, and no record is awaited, since waitForRecord already removed
        // the first one.
        QVERIFY(!Launcher(app).startHomeVersion(QStringLiteral("../../cfg/Home SystemsOrbit 16")));
    }

    void mainWindowLaunchesWithTheGamesTabsTypeAndChoice()
    {
        // Type-and-emulator settings, type default settings, and home-system settings for the
        // game's home version Pulsar CD.
        writeSettings(*m_app, QStringLiteral("Hexa SystemHexaDemo"), QStringLiteral(" -fast"));
        writeSettings(*m_app, QStringLiteral("Hexa SystemDefault"), QStringLiteral(" -default"));
        writeSettings(*m_app, QStringLiteral("Home SystemsPulsar CD"), QStringLiteral(" -cd"));
        writeCatalogue(*m_app, QStringLiteral("Hexa System"), {QStringLiteral("Pulsar CD")});
        m_app->writeRecords(QStringLiteral("data/emus.txt"),
                            {{"Hexa System", "HexaDemo", ""}, {"Hexa System", "Slowpoke", ""}});
        // Saved to show below that starting an emulator in its own folder leaves this process's
        // working folder unchanged.
        const QString before = QDir::currentPath();
        MainWindow w(m_app->root());
        QVERIFY(w.missingFile().isEmpty());
        ACT(showGame(w));
        GamesPage &games = w.gamesPage();

        // The pick of HexaDemo selects "Hexa SystemHexaDemo", hence "-fast".
        ACT(user::pick(games.emulatorChoice(), QStringLiteral("HexaDemo")));
        ACT(user::click(w.findChild<QPushButton *>(QStringLiteral("Command3")))); // "Launch"
        QCOMPARE(waitForRecord(), expectedRecord({"sclash", "-fast"}));
        // Each start is a second after the one before, as a person's are: a launch within a second
        // of a start is passed over as a repeat of it.
        QTest::qWait(1100);
        // Picking a home version starts it at once, with no Launch click.
        ACT(user::pick(games.homeVersions(), QStringLiteral("Pulsar CD")));
        QCOMPARE(waitForRecord(), expectedRecord({"-cd"}));
        QTest::qWait(1100);
        // A double-click's first click shows the game again, with the choice back at "Default".
        ACT(user::doubleClickEntry(games.gameList(), QStringLiteral("Sky Clash")));
        // The double-click resets the choice to "Default", so "Hexa SystemDefault" with "-default"
        // starts.
        QCOMPARE(waitForRecord(), expectedRecord({"sclash", "-default"}));

        // The emulator ran in its own folder; ours did not move, and catalogue paths still resolve.
        QCOMPARE(QDir::currentPath(), before);
        // A backslash catalogue path still resolves after the launches.
        QVERIFY(w.app().exists(u"data\\cats.txt"));
        QVERIFY(readCategoryList(w.app()).found);
    }

    void copiedApplicationFolderLaunchesItsOwnEmulator_data()
    {
        // A path relative to the application folder, which the copy must resolve against its own
        // root.
        QTest::addColumn<QString>("folder"); // the program folder as the settings file gives it

        QTest::newRow("backslashes") << "emulators\\fake\\";
        QTest::newRow("slashes") << "emulators/fake/";
        // Upper-case letters where the folder on disk is "emulators/fake", so resolution ignores
        // case.
        QTest::newRow("another case") << "Emulators\\FAKE\\";
    }

    void copiedApplicationFolderLaunchesItsOwnEmulator()
    {
        QFETCH(QString, folder);
        // The script sits in emulators/fake/ so that the relative folders of the data rows reach
        // it.
        writeFakeEmulator(*m_app, m_record, QStringLiteral("emulators/fake/"));
        m_app->write(
            QStringLiteral("cfg/ArcadeDefault.txt"),
            QString::fromUtf8(formatRecord({folder, QStringLiteral("fakeemu"), QStringLiteral(" -x")})));
        writeCatalogue(*m_app, QStringLiteral("Arcade"));
        // The original stays where it was, emulator and all: the copy must not start it.
        QTemporaryDir copy;
        QVERIFY(copy.isValid());
        // The copy includes the script, whose record path still points into the original root, so
        // waitForRecord reads it there.
        QVERIFY(copyFolder(m_app->root(), copy.path()));

        MainWindow w(copy.path());
        QVERIFY(w.missingFile().isEmpty());
        ACT(showGame(w));
        ACT(user::click(w.findChild<QPushButton *>(QStringLiteral("Command3")))); // "Launch"

        const QStringList record = waitForRecord();
        // The working folder is the copy's own emulators/fake, proving the copy's script ran
        // rather than the original's.
        QCOMPARE(record.value(0),
                 QFileInfo(copy.filePath(QStringLiteral("emulators/fake"))).canonicalFilePath());
        // Everything after the working folder: the rom name and the options.
        QCOMPARE(record.mid(1), (QStringList{"[sclash]", "[-x]"}));
    }

    // A launch that cannot start says why on the Games tab, without a message box, until the next pick.
    void aLaunchThatCannotStartSaysWhy_data()
    {
        // Empty leaves no settings file, so the launch fails on data\emus.txt.
        QTest::addColumn<QString>("program"); // in the settings; empty: no settings at all
        // Empty: "Could not start <the program>: " and the system's reason.
        QTest::addColumn<QString>("message");

        const QString folder = QStringLiteral("%1"); // the emulators' folder, known once the test runs
        QTest::newRow("no settings")
            << ""
            << "Could not start sclash: data\\emus.txt names no emulator of \"Arcade\". Add one there, then "
               "set it up on the Emu Setup tab.";
        QTest::newRow("no such program")
            << "nosuchemu"
            << "Could not start " + folder +
                   "nosuchemu: there is no such program. cfg\\ArcadeDefault.txt names it: Browse for the "
                   "program on the Emu Setup tab and save again.";
        // The system's reason varies, so this row checks the start of the note only.
        QTest::newRow("a program the system will not run") << "notrunnable"
                                                           << "";
    }

    void aLaunchThatCannotStartSaysWhy()
    {
        QFETCH(QString, program);
        QFETCH(QString, message);
        if (message.contains(QLatin1String("%1")))
            message = message.arg(QDir::toNativeSeparators(m_app->path(EmulatorFolder)));
        writeCatalogue(*m_app, QStringLiteral("Arcade"));
        if (!program.isEmpty())
            writeSettings(*m_app, QStringLiteral("ArcadeDefault"), QStringLiteral(" -x"), program);
        // A file without the permission to run it.
        m_app->write(EmulatorFolder + QStringLiteral("notrunnable"), QStringLiteral("#!/bin/sh\n"));
        // Absolute path used to build the expected note prefix for the notrunnable row.
        const QString notRunnable =
            QFileInfo(m_app->path(EmulatorFolder + QStringLiteral("notrunnable"))).absoluteFilePath();
        MainWindow w(m_app->root());
        QVERIFY(w.missingFile().isEmpty());
        ACT(showGame(w));
        GamesPage &games = w.gamesPage();
        // No note is shown before any launch.
        QVERIFY(!games.launchNote()->isVisible());

        // One pattern fits all three rows' reasons.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Could not start ")));
        ACT(user::click(w.findChild<QPushButton *>(QStringLiteral("Command3")))); // "Launch"

        // The reason appears only on the page; no modal dialog is open.
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(games.launchNote()->isVisible());
        const QString shown = games.launchNote()->text();
        if (message.isEmpty()) {
            const QString start =
                QStringLiteral("Could not start %1: ").arg(QDir::toNativeSeparators(notRunnable));
            // The prefix must be followed by a non-empty system reason.
            QVERIFY2(shown.startsWith(start) && shown.size() > start.size(), qPrintable(shown));
        } else {
            QCOMPARE(shown, message);
        }
        // The note stands over the in-game screen, whole.
        QVERIFY(games.inGameScreen()->geometry().contains(games.launchNote()->geometry()));
        // The note is at least as tall as its wrapped text needs at its width, so no line is cut
        // off.
        QVERIFY(games.launchNote()->height() >=
                games.launchNote()->heightForWidth(games.launchNote()->width()));

        // Another tab and back: still there. The next pick of a game takes it away.
        ACT(user::click(w.findChild<QPushButton *>(QStringLiteral("Command9"))));  // "Stages"
        // Leaving for the Stages tab and coming back keeps the note.
        ACT(user::click(w.findChild<QPushButton *>(QStringLiteral("Command14")))); // "Games"
        QVERIFY(games.launchNote()->isVisible());
        // Picking the game again hides the note.
        ACT(user::clickEntry(games.gameList(), QStringLiteral("Sky Clash")));
        QVERIFY(!games.launchNote()->isVisible());

        // So does a pick of a category; and a launch that starts.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Could not start ")));
        // The launch fails again and the note returns, so the category pick below has something to
        // hide.
        ACT(user::click(w.findChild<QPushButton *>(QStringLiteral("Command3"))));
        QVERIFY(games.launchNote()->isVisible());
        ACT(user::pick(games.categoryChoice(), QStringLiteral("Fighters")));
        QVERIFY(!games.launchNote()->isVisible());
        ACT(user::clickEntry(games.gameList(), QStringLiteral("Sky Clash")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Could not start ")));
        ACT(user::click(w.findChild<QPushButton *>(QStringLiteral("Command3"))));
        QVERIFY(games.launchNote()->isVisible());
        // Settings are read at launch time, so a file written while the window is open is used by
        // the next click.
        writeSettings(*m_app, QStringLiteral("ArcadeDefault"), QStringLiteral(" -x"));
        ACT(user::click(w.findChild<QPushButton *>(QStringLiteral("Command3"))));
        QCOMPARE(waitForRecord(), expectedRecord({"sclash", "-x"}));
        // A launch that starts also hides the note.
        QVERIFY(!games.launchNote()->isVisible());
    }

    // Options typed on the Emu Setup tab with a quoted folder are saved with single quotes; the demo
    // emulator, started from the Games tab, receives the folder as one argument.
    void aQuotedFolderReachesTheDemoEmulatorWhole()
    {
        // The built demo emulator; the test is skipped when it is absent.
        const QFileInfo demoEmulator(QStringLiteral(TOVRA_APP_DIR "/emulators/demoemu/demoemu"));
        if (!demoEmulator.isExecutable())
            QSKIP("the demo emulator has not been built");
        // set-up: the demo emulator installed in a folder whose name holds a blank
        const QString folder = QStringLiteral("emus/demo emu/");
        QVERIFY(QDir().mkpath(m_app->path(folder)));
        const QString copied = m_app->path(folder + QStringLiteral("demoemu"));
        QVERIFY(QFile::copy(demoEmulator.filePath(), copied));
        QVERIFY(QFile::setPermissions(copied, demoEmulator.permissions()));
        writeCatalogue(*m_app, QStringLiteral("Arcade"));
        m_app->writeRecords(QStringLiteral("data/emus.txt"), {{"Arcade", "DemoEmu", ""}});
        const QString nativeFolder = QDir::toNativeSeparators(m_app->path(folder));
        m_app->write(
            QStringLiteral("cfg/ArcadeDemoEmu.txt"),
            QString::fromUtf8(formatRecord({nativeFolder, QStringLiteral("demoemu"), QStringLiteral(" ")})));
        MainWindow w(m_app->root());
        QVERIFY(w.missingFile().isEmpty());
        ACT(showGame(w));

        ACT(user::click(w.findChild<QPushButton *>(QStringLiteral("Command12")))); // "Emu Setup"
        EmuSetupPage &setup = w.emuSetupPage();
        ACT(user::pick(setup.findChild<ChoiceBox *>(QStringLiteral("Combo5")), QStringLiteral("Arcade")));
        ACT(user::clickEntry(setup.findChild<QListWidget *>(QStringLiteral("List9")),
                             QStringLiteral("DemoEmu")));
        // The program box shows folder and program joined, in native form.
        QCOMPARE(setup.findChild<QLineEdit *>(QStringLiteral("Text2"))->text(),
                 nativeFolder + QStringLiteral("demoemu"));
        // Double quotes in the typed text group "/home/me/my roms" into one argument.
        ACT(user::type(setup.findChild<QLineEdit *>(QStringLiteral("Text1")),
                       QStringLiteral("-rompath \"/home/me/my roms\" -window")));
        // The preview wraps each argument in « », showing the quoted folder as one.
        QCOMPARE(setup.findChild<QLabel *>(QStringLiteral("ArgumentsPreview"))->text(),
                 QStringLiteral("Arguments: \u00ab-rompath\u00bb \u00ab/home/me/my roms\u00bb "
                                "\u00ab-window\u00bb"));
        ACT(user::click(setup.findChild<QPushButton *>(QStringLiteral("Command2")))); // "Save"
        QCOMPARE(setup.findChild<QLabel *>(QStringLiteral("SaveNote"))->text(),
                 QStringLiteral("Saved to cfg\\ArcadeDemoEmu.txt."));
        // The saved field holds single quotes in place of the typed double quotes, since a quoted
        // field cannot hold a double quote.
        QVERIFY(m_app->read(QStringLiteral("cfg/ArcadeDemoEmu.txt"))
                    .contains("\" -rompath '/home/me/my roms' -window\""));

        ACT(user::click(w.findChild<QPushButton *>(QStringLiteral("Command14")))); // "Games"
        ACT(user::pick(w.gamesPage().emulatorChoice(), QStringLiteral("DemoEmu")));
        ACT(user::click(w.findChild<QPushButton *>(QStringLiteral("Command3")))); // "Launch"

        QFile log(m_app->path(folder + QStringLiteral("demoemu.log")));
        // Waits for a start to write a non-empty log.
        QTRY_VERIFY_WITH_TIMEOUT(log.exists() && log.size() > 0, 10000);
        QVERIFY(log.open(QIODevice::ReadOnly));
        // trimmed drops the line end, so exactly one start was logged.
        QCOMPARE(QString::fromUtf8(log.readAll()).trimmed(),
                 QStringLiteral("cwd=\"%1\" args=\"sclash\" \"-rompath\" \"/home/me/my roms\" \"-window\"")
                     .arg(QFileInfo(m_app->path(folder)).canonicalFilePath()));
    }

    void launchOnTheDemoStartsTheDemoEmulator()
    {
        // The built application folder: its demo settings point at the demo emulator, which logs each
        // start in its own folder.
        const QString appDir = QStringLiteral(TOVRA_APP_DIR);
        // Reads the built app folder's default settings for type "Arcade Board"; find resolves its
        // program path. Without settings the path is empty and the test skips.
        const AppFolder app(appDir);
        const auto settings =
            readEmulatorSettings(app, typeDefaultSettingsPath(QStringLiteral("Arcade Board")));
        const QFileInfo program(settings ? app.find(settings->programPath()) : QString());
        if (!program.isExecutable())
            QSKIP("the demo application folder has not been built");
        const QString emulatorFolder = program.canonicalPath();
        QFile log(emulatorFolder + QStringLiteral("/demoemu.log"));
        // The log may hold starts from earlier runs, so only what grows past this size is read.
        const qint64 before = log.exists() ? log.size() : 0;

        MainWindow w(appDir);
        QVERIFY(w.missingFile().isEmpty());
        ACT(user::showWindow(&w));
        ACT(user::click(w.findChild<QPushButton *>(QStringLiteral("Command14")))); // "Games"
        ACT(user::pick(w.gamesPage().categoryChoice(), QStringLiteral("Street Fury")));
        ACT(user::clickEntry(w.gamesPage().gameList(), QStringLiteral("Street Fury")));
        QCOMPARE(w.gamesPage().emulatorChoice()->currentText(), QStringLiteral("Default"));
        ACT(user::click(w.findChild<QPushButton *>(QStringLiteral("Command3")))); // "Launch"

        QTRY_VERIFY_WITH_TIMEOUT(log.exists() && log.size() > before, 10000);
        QVERIFY(log.open(QIODevice::ReadOnly));
        // Skips the earlier entries so only this start's line is compared.
        log.seek(before);
        QCOMPARE(QString::fromUtf8(log.readAll()).trimmed(),
                 QStringLiteral("cwd=\"%1\" args=\"sfury\" \"-board\" \"arcade\"").arg(emulatorFolder));
    }
};

// Runs all test slots in order under an application object, which the MainWindow tests need.
QTEST_MAIN(TestLauncher)
#include "tst_launcher.moc"
