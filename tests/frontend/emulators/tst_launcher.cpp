#include "AppFolder.h"
#include "Catalogue.h"
#include "CatalogueFixture.h"
#include "ChoiceBox.h"
#include "EmulatorSettings.h"
#include "MainWindow.h"
#include "emulators/Launcher.h"
#include "games/GamesPage.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace catalogue;

namespace {

// The folder of the stand-in emulator: a blank and shell characters in its name show that no shell
// ever reads the paths.
const QString EmulatorFolder = QStringLiteral("emus/fake emu;$(x)/");

// A stand-in emulator: it records its working folder and then every argument in brackets, one a line,
// into `record`, renaming it into place so that a reader never sees half of it.
void writeFakeEmulator(const CatalogueFixture &app, const QString &record)
{
    const QString path = app.path(EmulatorFolder + QStringLiteral("fakeemu"));
    app.write(EmulatorFolder + QStringLiteral("fakeemu"),
              QStringLiteral("#!/bin/sh\n"
                             "out='%1'\n"
                             "{ pwd -P; for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done; } > \"$out.tmp\"\n"
                             "mv \"$out.tmp\" \"$out\"\n")
                  .arg(record));
    // The fixture writes CR LF; a shell script wants LF.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray text = file.readAll().replace("\r\n", "\n");
    file.resize(0);
    file.write(text);
    file.close();
    QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser));
}

void writeSettings(const CatalogueFixture &app, const QString &name, const QString &options,
                   const QString &program = QStringLiteral("fakeemu"))
{
    const QString folder = QDir::toNativeSeparators(app.path(EmulatorFolder));
    app.write(QStringLiteral("cfg/") + name + QStringLiteral(".txt"),
              QString::fromUtf8(formatRecord({folder, program, options})));
}

} // namespace

class TestLauncher : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<CatalogueFixture> m_app;
    QString m_record;

    // What the emulator recorded: its working folder, then its arguments.
    QStringList waitForRecord()
    {
        QStringList lines;
        [&] { QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(m_record), 10000); }();
        QFile file(m_record);
        if (file.open(QIODevice::ReadOnly))
            lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
        QFile::remove(m_record);
        return lines;
    }

    QStringList expectedRecord(const QStringList &arguments) const
    {
        QStringList lines{QFileInfo(m_app->path(EmulatorFolder)).canonicalFilePath()};
        for (const QString &argument : arguments)
            lines << u'[' + argument + u']';
        return lines;
    }

private Q_SLOTS:
    void init()
    {
#ifdef Q_OS_WIN
        QSKIP("the stand-in emulator is a shell script");
#endif
        m_app = std::make_unique<CatalogueFixture>();
        m_record = m_app->path(QStringLiteral("record.txt"));
        writeFakeEmulator(*m_app, m_record);
        m_app->writeMinimal();
    }

    void launch_data()
    {
        QTest::addColumn<QStringList>("settings"); // settings file name, options, name, options ...
        QTest::addColumn<QString>("romName");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QStringList>("arguments");

        const QStringList all{"sf2", " -pergame", "ArcadeMame", " -mame", "ArcadeDefault", " -default"};
        QTest::newRow("per-game settings win over the chosen emulator")
            << all << "sf2"
            << "Mame" << QStringList{"sf2", "-pergame"};
        QTest::newRow("chosen emulator") << all << "sf2x"
                                         << "Mame" << QStringList{"sf2x", "-mame"};
        QTest::newRow("Default") << all << "sf2x"
                                 << "Default" << QStringList{"sf2x", "-default"};
        QTest::newRow("settings file name in another case") << QStringList{"arcademame", " -mame"} << "sf2x"
                                                            << "Mame" << QStringList{"sf2x", "-mame"};
        QTest::newRow("ki starts with -auto only") << all << "ki"
                                                   << "Mame" << QStringList{"-auto"};
        QTest::newRow("ki2 starts with -auto only") << all << "ki2"
                                                    << "Default" << QStringList{"-auto"};
        QTest::newRow("KI is an ordinary rom name") << all << "KI"
                                                    << "Mame" << QStringList{"KI", "-mame"};
        QTest::newRow("Ki2 is an ordinary rom name") << all << "Ki2"
                                                     << "Mame" << QStringList{"Ki2", "-mame"};
        QTest::newRow("empty command line box: the rom name alone")
            << QStringList{"ArcadeDefault", " "} << "sf2"
            << "Default" << QStringList{"sf2"};
        QTest::newRow("options split like a command line")
            << QStringList{"ArcadeDefault", " -cfg 'my file.ini'  -x\t-y"} << "sf2"
            << "Default" << QStringList{"sf2", "-cfg", "'my", "file.ini'", "-x", "-y"};
        QTest::newRow("shell characters in the rom name and options reach the emulator as text")
            << QStringList{"ArcadeDefault", " -a;touch pwned |cat $(id) `id`"} << "sf2; touch pwned | $(id)"
            << "Default"
            << QStringList{"sf2; touch pwned | $(id)", "-a;touch", "pwned", "|cat", "$(id)", "`id`"};
    }

    void launch()
    {
        QFETCH(QStringList, settings);
        QFETCH(QString, romName);
        QFETCH(QString, choice);
        QFETCH(QStringList, arguments);
        for (int i = 0; i + 1 < settings.size(); i += 2)
            writeSettings(*m_app, settings.at(i), settings.at(i + 1));
        const AppFolder app(m_app->root());

        QVERIFY(Launcher(app, nullptr).launchGame(romName, QStringLiteral("Arcade"), choice));

        QCOMPARE(waitForRecord(), expectedRecord(arguments));
        QVERIFY(!m_app->exists(EmulatorFolder + QStringLiteral("pwned")));
        QVERIFY(!m_app->exists(QStringLiteral("pwned")));
    }

    void optionsWithDoubleQuotes()
    {
        // A field cannot hold a double quote when quoted, but a hand-made file may leave the options
        // unquoted, and then the quotes group.
        const QString folder = QDir::toNativeSeparators(m_app->path(EmulatorFolder));
        m_app->write(
            QStringLiteral("cfg/ArcadeDefault.txt"),
            QStringLiteral("\"%1\",\"fakeemu\", -cfg \"my file.ini\" -rompath=\"a b\"/c \"\"\n").arg(folder));

        QVERIFY(Launcher(AppFolder(m_app->root()), nullptr)
                    .launchGame(QStringLiteral("sf2"), QStringLiteral("Arcade"), QStringLiteral("Default")));

        QCOMPARE(waitForRecord(), expectedRecord({"sf2", "-cfg", "my file.ini", "-rompath=a b/c", ""}));
    }

    void nothingStarts_data()
    {
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("program");

        QTest::newRow("no settings for the game, type or choice")
            << QStringList{"ArcadeOther", " -x"} << "fakeemu";
        QTest::newRow("program missing") << QStringList{"ArcadeMame", " -x"} << "nosuchemu";
        QTest::newRow("no program name: the folder alone") << QStringList{"ArcadeMame", " -x"} << "";
        QTest::newRow("settings file cut short") << QStringList{} << "";
    }

    void nothingStarts()
    {
        QFETCH(QStringList, settings);
        QFETCH(QString, program);
        for (int i = 0; i + 1 < settings.size(); i += 2)
            writeSettings(*m_app, settings.at(i), settings.at(i + 1), program);
        if (settings.isEmpty())
            m_app->write(QStringLiteral("cfg/ArcadeMame.txt"),
                         QStringLiteral("\"%1\",\"fakeemu\"\n").arg(m_app->path(EmulatorFolder)));

        QVERIFY(!Launcher(AppFolder(m_app->root()), nullptr)
                     .launchGame(QStringLiteral("sf2"), QStringLiteral("Arcade"), QStringLiteral("Mame")));
    }

    void homeVersion()
    {
        writeSettings(*m_app, QStringLiteral("Home SystemsOrbit 16"), QStringLiteral(" -system orbit16 -cd"));
        const AppFolder app(m_app->root());

        QVERIFY(Launcher(app, nullptr).startHomeVersion(QStringLiteral("Orbit 16")));
        QCOMPARE(waitForRecord(), expectedRecord({"-system", "orbit16", "-cd"}));

        // A home system without settings, or one whose name would leave the folder, starts nothing.
        QVERIFY(!Launcher(app, nullptr).startHomeVersion(QStringLiteral("Pulsar CD")));
        QVERIFY(!Launcher(app, nullptr).startHomeVersion(QStringLiteral("../../cfg/Home SystemsOrbit 16")));
    }

    void mainWindowLaunchesWithTheGamesTabsTypeAndChoice()
    {
        writeSettings(*m_app, QStringLiteral("Hexa SystemHexaDemo"), QStringLiteral(" -fast"));
        writeSettings(*m_app, QStringLiteral("Home SystemsPulsar CD"), QStringLiteral(" -cd"));
        const QString before = QDir::currentPath();
        MainWindow w(m_app->root());
        QVERIFY(w.missingFile().isEmpty());
        w.gamesPage().emuTypeLabel()->setText(QStringLiteral("Hexa System"));
        w.gamesPage().emulatorChoice()->showText(QStringLiteral("HexaDemo"));

        w.launchGame(QStringLiteral("sclash"));
        QCOMPARE(waitForRecord(), expectedRecord({"sclash", "-fast"}));
        w.startHomeVersion(QStringLiteral("Pulsar CD"));
        QCOMPARE(waitForRecord(), expectedRecord({"-cd"}));

        // The emulator ran in its own folder; ours did not move, and catalogue paths still resolve.
        QCOMPARE(QDir::currentPath(), before);
        QVERIFY(w.app().exists(u"data\\cats.txt"));
        QVERIFY(readCategoryList(w.app()).found);
    }

    void launchOnTheDemoStartsTheDemoEmulator()
    {
        // The built application folder: its demo settings point at the demo emulator, which logs each
        // start in its own folder.
        const QString appDir = QStringLiteral(TOVRA_APP_DIR);
        const AppFolder app(appDir);
        const auto settings =
            readEmulatorSettings(app, typeDefaultSettingsPath(QStringLiteral("Arcade Board")));
        const QFileInfo program(settings ? app.find(settings->programPath()) : QString());
        if (!program.isExecutable())
            QSKIP("the demo application folder has not been built");
        const QString emulatorFolder = program.canonicalPath();
        QFile log(emulatorFolder + QStringLiteral("/demoemu.log"));
        const qint64 before = log.exists() ? log.size() : 0;

        MainWindow w(appDir);
        QVERIFY(w.missingFile().isEmpty());
        w.gamesPage().romNameBox()->setText(QStringLiteral("sfury"));
        w.gamesPage().emuTypeLabel()->setText(QStringLiteral("Arcade Board"));
        w.gamesPage().emulatorChoice()->showText(QStringLiteral("Default"));
        w.findChild<QPushButton *>(QStringLiteral("Command3"))->click();

        QTRY_VERIFY_WITH_TIMEOUT(log.exists() && log.size() > before, 10000);
        QVERIFY(log.open(QIODevice::ReadOnly));
        log.seek(before);
        QCOMPARE(QString::fromUtf8(log.readAll()).trimmed(),
                 QStringLiteral("cwd=\"%1\" args=\"sfury\" \"-board\" \"arcade\"").arg(emulatorFolder));
    }
};

QTEST_MAIN(TestLauncher)
#include "tst_launcher.moc"
