#include "Catalogue.h"
#include "CatalogueFixture.h"
#include "ChoiceBox.h"
#include "ListFill.h"
#include "LogCapture.h"
#include "MainWindow.h"
#include "ModalAnswerer.h"
#include "SearchGate.h"
#include "UserInput.h"
#include "emulators/EmuSetupPage.h"
#include "games/GamesPage.h"

#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTreeView>
#include <QtTest>

using namespace catalogue;

class TestEmuSetupPage : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<CatalogueFixture> m_app;
    std::unique_ptr<MainWindow> m_window;

    // A control of the Emu Setup page (other windows use some of the same names).
    template<typename T>
    T *child(const char *name) const
    {
        T *found = m_window->emuSetupPage().findChild<T *>(QString::fromLatin1(name));
        Q_ASSERT(found);
        return found;
    }

    QPushButton *navigationButton(const char *name) const
    {
        return m_window->findChild<QPushButton *>(QString::fromLatin1(name));
    }

    // Clicks "Browse" and gives the file dialog `file`, or cancels it when empty.
    user::Outcome browse(ModalAnswerer &answerer, const QString &file) const
    {
        answerer.fileToChoose = file;
        if (user::Outcome ok = user::click(child<QPushButton>("Command31")); !ok)
            return ok;
        if (!answerer.failures.isEmpty())
            return {false, answerer.failures.join(u'\n')};
        // A window manager gives the window back the keyboard once the dialog is gone; offscreen
        // there is none, so the window is brought forward as it would be.
        return user::showWindow(m_window.get()); // set-up: stands for the window manager
    }

    // Starts the front end on the fixture and shows its window, on the home page.
    user::Outcome startWindow() { return user::startWindow(m_window, m_app->root()); }

    user::Outcome openEmuSetup() const { return user::click(navigationButton("Command12")); }

    // Shows a game of the category "Fighters" on the Games tab, which makes it the game that "Save
    // For This Game" saves for.
    user::Outcome showGame(const QString &title) const
    {
        if (user::Outcome ok = user::click(navigationButton("Command14")); !ok)
            return ok;
        if (user::Outcome ok = user::pick(m_window->gamesPage().categoryChoice(), QStringLiteral("Fighters"));
            !ok)
            return ok;
        return user::clickEntry(m_window->gamesPage().gameList(), title);
    }

    user::Outcome chooseType(const QString &type) const
    {
        return user::pick(child<ChoiceBox>("Combo5"), type);
    }

    user::Outcome chooseEmulator(const QString &emulator, int occurrence = 0) const
    {
        return user::clickEntry(child<QListWidget>("List9"), emulator, occurrence);
    }

    // The folder list reads the disk in the background: the folder is clicked once it is listed.
    bool chooseFolder(const QString &name) const
    {
        auto *tree = child<QTreeView>("Dir2");
        user::Outcome outcome;
        QDeadlineTimer deadline(10000);
        do {
            outcome = user::clickEntry(tree, name);
            if (outcome)
                break;
            QTest::qWait(20);
        } while (!deadline.hasExpired());
        if (!outcome)
            qWarning("%s", qPrintable(outcome.why));
        return bool(outcome);
    }

    QStringList cfgFiles() const
    {
        return QDir(m_app->path(QStringLiteral("cfg"))).entryList(QDir::Files | QDir::Hidden);
    }

    // Clicks "Search" and watches the page until the search has ended, as a person does: Cancel
    // goes and Search takes clicks again.
    user::Outcome search() const
    {
        if (user::Outcome ok = user::click(child<QPushButton>("Command21")); !ok)
            return ok;
        if (!QTest::qWaitFor([this] { return child<QPushButton>("Command21")->isEnabled(); }, 20000))
            return {false, QStringLiteral("the search never ended")};
        return {};
    }

    // Two games, a parent and its clone; the first ROM folder holds only the clone's file (and a
    // folder and a file named like the parent's), the second both in capitals or as .img.
    void writeFuryCatalogue() const
    {
        m_app->writeRecords(QStringLiteral("data/cats.txt"), {{"Fury"}});
        m_app->writeRecords(QStringLiteral("data/Fury.txt"),
                            {CatalogueFixture::game("Fury", "sfury", "sfury", "Arcade"),
                             CatalogueFixture::game("Fury Turbo", "sfuryt", "sfury", "Arcade")});
        m_app->touch(QStringLiteral("roms/sfuryt.zip"));
        m_app->touch(QStringLiteral("roms/sfury.ZIP.txt"));
        QDir().mkpath(m_app->path(QStringLiteral("roms/sfury.zip")));
        m_app->touch(QStringLiteral("roms2/SFURY.img"));
        m_app->touch(QStringLiteral("roms2/sfuryt.img"));
    }

    QStringList availableRomNames() const
    {
        QStringList found;
        for (const GameRecord &game : readGames(m_window->app(), QStringLiteral("Available")).records)
            found << game.romName;
        return found;
    }

private Q_SLOTS:
    void init()
    {
        m_app = std::make_unique<CatalogueFixture>();
        m_app->writeMinimal();
        m_app->writeRecords(QStringLiteral("data/cats.txt"), {{"Fighters"}});
        m_app->writeRecords(QStringLiteral("data/Fighters.txt"),
                            {CatalogueFixture::game("Storm Two", "storm2", "storm2", "Arcade"),
                             CatalogueFixture::game("Skin Deep", "skin", "skin", "Arcade")});
        m_app->writeRecords(QStringLiteral("data/emutype.txt"), {{"Arcade"}, {"Hexa"}});
        m_app->writeRecords(QStringLiteral("data/emus.txt"), {{"Arcade", "Zed", "note z"},
                                                              {"Arcade", "mirage", "first note"},
                                                              {"Hexa", "Other", "hexa note"},
                                                              {"Arcade", "Mirage Plus", ""},
                                                              {"Arcade", "mirage", "last note"}});
        m_app->writeRecords(QStringLiteral("data/hsemus.txt"), {{"Pulsar CD"}, {"Orbit 16"}});
        m_app->touch(QStringLiteral("emus/My Emu/mirage.exe"));
        m_app->touch(QStringLiteral("emus/Other/other.exe"));
        QDir().mkpath(m_app->path(QStringLiteral("cfg")));
    }

    void cleanup()
    {
        m_window.reset();
        m_app.reset();
    }

    void captions()
    {
        ACT(startWindow());
        ACT(openEmuSetup());
        auto *launchCaption = child<QLabel>("Label28");
        QVERIFY(launchCaption->isVisible());
        QCOMPARE(launchCaption->text(), QStringLiteral("Launches Selected Game:"));
        QCOMPARE(child<QLabel>("Label27")->text(), QStringLiteral("Select Emu:"));
        QCOMPARE(child<QPushButton>("Command31")->text(), QStringLiteral("Browse"));
    }

    void typeListsItsEmulatorsAndTheirLaunchNote()
    {
        ACT(startWindow());
        ACT(openEmuSetup());
        auto *emulators = child<QListWidget>("List9");
        auto *launchNote = child<QLabel>("Label29");

        ACT(chooseType(QStringLiteral("Arcade")));
        QCOMPARE(listEntries(emulators), (QStringList{"mirage", "mirage", "Mirage Plus", "Zed"}));
        ACT(chooseEmulator(QStringLiteral("Zed")));
        QCOMPARE(launchNote->text(), QStringLiteral("note z"));
        // Either entry of a name shows the note of the last matching record.
        ACT(chooseEmulator(QStringLiteral("mirage")));
        QCOMPARE(launchNote->text(), QStringLiteral("last note"));
        ACT(chooseEmulator(QStringLiteral("Zed")));
        ACT(chooseEmulator(QStringLiteral("mirage"), 1));
        QCOMPARE(launchNote->text(), QStringLiteral("last note"));

        // Another type keeps the note until an emulator is chosen; home systems have none.
        ACT(chooseType(QStringLiteral("Home Systems")));
        QCOMPARE(listEntries(emulators), (QStringList{"Orbit 16", "Pulsar CD"}));
        QCOMPARE(launchNote->text(), QStringLiteral("last note"));
        ACT(chooseEmulator(QStringLiteral("Orbit 16")));
        QCOMPARE(launchNote->text(), QString());

        ACT(chooseType(QStringLiteral("Hexa")));
        QCOMPARE(listEntries(emulators), QStringList{"Other"});
        ACT(chooseEmulator(QStringLiteral("Other")));
        QCOMPARE(launchNote->text(), QStringLiteral("hexa note"));
    }

    void saves_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("emulator"); // empty: none chosen
        QTest::addColumn<bool>("browse");
        QTest::addColumn<QString>("game"); // title shown on the Games tab, or none
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("file"); // the one file written to cfg, or none

        const QStringList none;
        QTest::newRow("Save: type and emulator joined") << "Command2"
                                                        << "Arcade"
                                                        << "Mirage Plus" << true << ""
                                                        << "-skip" << none << "ArcadeMirage Plus.txt";
        QTest::newRow("Save As Default") << "Command6"
                                         << "Arcade"
                                         << "mirage" << true << ""
                                         << "-x -y" << none << "ArcadeDefault.txt";
        QTest::newRow("Save For This Game") << "Command32"
                                            << "Arcade"
                                            << "mirage" << true << "Storm Two"
                                            << "" << none << "storm2.txt";
        QTest::newRow("Save for a home system") << "Command2"
                                                << "Home Systems"
                                                << "Orbit 16" << true << ""
                                                << "-cd" << none << "Home SystemsOrbit 16.txt";
        for (const char *button : {"Command2", "Command6", "Command32"}) {
            QTest::addRow("%s: emulator asked for first", button)
                << button << "Arcade"
                << "" << false << "Storm Two"
                << "" << QStringList{"Please Select Emu First"} << "";
            QTest::addRow("%s: then the program", button)
                << button << "Arcade"
                << "mirage" << false << "Storm Two"
                << "" << QStringList{"Please Select EXE First"} << "";
        }
        QTest::newRow("Save For This Game without a game: nothing at all") << "Command32"
                                                                           << "Arcade"
                                                                           << "" << false << ""
                                                                           << "" << none << "";
        // A save that writes nothing says so, naming the file, instead of passing for done.
        QTest::newRow("Save For This Game for a rom name that is the skin choice's file")
            << "Command32"
            << "Arcade"
            << "mirage" << true << "Skin Deep"
            << ""
            << QStringList{"The emulator settings could not be saved to \"cfg\\skin.txt\": the name cannot "
                           "be used "
                           "for a file."}
            << "";
    }

    void saves()
    {
        QFETCH(QString, button);
        QFETCH(QString, type);
        QFETCH(QString, emulator);
        QFETCH(bool, browse);
        QFETCH(QString, game);
        QFETCH(QString, commandLine);
        QFETCH(QStringList, messages);
        QFETCH(QString, file);
        ACT(startWindow());
        if (!game.isEmpty())
            ACT(showGame(game));
        ACT(openEmuSetup());
        ModalAnswerer answerer;
        const QString program = m_app->path(QStringLiteral("emus/My Emu/mirage.exe"));

        ACT(chooseType(type));
        if (!emulator.isEmpty())
            ACT(chooseEmulator(emulator));
        if (browse)
            ACT(this->browse(answerer, program));
        if (!commandLine.isEmpty())
            ACT(user::type(child<QLineEdit>("Text1"), commandLine));
        ACT(user::click(child<QPushButton>(button.toLatin1().constData())));

        QVERIFY2(answerer.failures.isEmpty(), qPrintable(answerer.failures.join(u'\n')));
        QCOMPARE(answerer.messages, messages);
        QVERIFY(!answerer.anyIcon);
        QCOMPARE(cfgFiles(), file.isEmpty() ? QStringList{} : QStringList{file});
        // A save that wrote says so on the page, without a box.
        auto *note = child<QLabel>("SaveNote");
        QCOMPARE(note->isVisible(), !file.isEmpty());
        QCOMPARE(note->text(), file.isEmpty() ? QString() : QStringLiteral("Saved to cfg\\%1.").arg(file));
        if (!file.isEmpty()) {
            const QString folder =
                QDir::toNativeSeparators(QFileInfo(program).absolutePath()) + QDir::separator();
            QCOMPARE(m_app->read(QStringLiteral("cfg/") + file),
                     formatRecord({folder, QStringLiteral("mirage.exe"), u' ' + commandLine}));
        }
    }

    void browseKeepsTheChosenFileAcrossEmulatorsAndCancel()
    {
        ACT(startWindow());
        ACT(openEmuSetup());
        ModalAnswerer answerer;
        auto *programBox = child<QLineEdit>("Text2");
        const QString other = m_app->path(QStringLiteral("emus/Other/other.exe"));

        ACT(browse(answerer, other));
        QCOMPARE(programBox->text(), QDir::toNativeSeparators(other));

        // Typing into the box stores nothing; a cancelled dialog puts the earlier choice back.
        ACT(user::type(programBox, QStringLiteral("typed")));
        QVERIFY(programBox->text().contains(QLatin1String("typed")));
        ACT(browse(answerer, QString()));
        QCOMPARE(programBox->text(), QDir::toNativeSeparators(other));

        // Choosing another emulator keeps the program: Save stores it for the new one.
        ACT(chooseType(QStringLiteral("Arcade")));
        ACT(chooseEmulator(QStringLiteral("Zed")));
        ACT(chooseEmulator(QStringLiteral("Mirage Plus")));
        ACT(user::click(child<QPushButton>("Command2")));
        QCOMPARE(cfgFiles(), QStringList{"ArcadeMirage Plus.txt"});
        // The file names the program's folder, with its final separator, and then the program.
        const QString folder = QDir::toNativeSeparators(QFileInfo(other).absolutePath()) + QDir::separator();
        const QByteArray saved = m_app->read(QStringLiteral("cfg/ArcadeMirage Plus.txt"));
        QVERIFY2(saved.startsWith("\"" + folder.toUtf8() + "\",\"other.exe\","), saved.constData());
        QVERIFY(answerer.messages.isEmpty());
        QVERIFY2(answerer.failures.isEmpty(), qPrintable(answerer.failures.join(u'\n')));
    }

    // A save that could not write says so, naming the file and why, also in the emulators' log, and
    // the tab keeps what was typed.
    void settingsThatCannotBeWrittenSaySo_data()
    {
        QTest::addColumn<bool>("folderInPlace"); // a folder stands where each file should be; else no cfg
        QTest::addColumn<QString>("reason");     // empty: whatever the file system tells
        QTest::newRow("no cfg folder") << false << "its folder does not exist";
        QTest::newRow("a folder where each file should be") << true << "";
    }

    void settingsThatCannotBeWrittenSaySo()
    {
        QFETCH(bool, folderInPlace);
        QFETCH(QString, reason);
        const QStringList files{"Arcademirage.txt", "ArcadeDefault.txt", "storm2.txt"};
        if (folderInPlace) {
            for (const QString &file : files)
                QVERIFY(QDir().mkpath(m_app->path("cfg/" + file))); // set-up: a folder takes its place
        } else {
            QVERIFY(QDir(m_app->path(QStringLiteral("cfg"))).removeRecursively()); // set-up: no cfg folder
        }
        ACT(startWindow());
        ACT(showGame(QStringLiteral("Storm Two")));
        ACT(openEmuSetup());
        ModalAnswerer answerer;
        ACT(browse(answerer, m_app->path(QStringLiteral("emus/My Emu/mirage.exe"))));
        ACT(chooseType(QStringLiteral("Arcade")));
        ACT(chooseEmulator(QStringLiteral("mirage")));
        ACT(user::type(child<QLineEdit>("Text1"), QStringLiteral("-x")));

        LogCapture log;
        for (const char *button : {"Command2", "Command6", "Command32"})
            ACT(user::click(child<QPushButton>(button)));

        QVERIFY2(answerer.failures.isEmpty(), qPrintable(answerer.failures.join(u'\n')));
        QCOMPARE(answerer.messages.size(), files.size());
        // One warning for each save, "Save For This Game" last: the message box's text, full stop aside.
        const QStringList warnings = log.messages("tovra.emulators", QtWarningMsg);
        QCOMPARE(warnings.size(), files.size());
        for (qsizetype i = 0; i < files.size(); ++i)
            QCOMPARE(warnings.at(i), answerer.messages.at(i).chopped(1));
        for (qsizetype i = 0; i < files.size(); ++i) {
            const QString &message = answerer.messages.at(i);
            const QString start =
                QStringLiteral("The emulator settings could not be saved to \"cfg\\%1\": ").arg(files.at(i));
            QVERIFY2(message.startsWith(start) && message.endsWith(u'.'), qPrintable(message));
            const QString why = message.mid(start.size()).chopped(1);
            if (reason.isEmpty())
                QVERIFY2(!why.isEmpty(), qPrintable(message));
            else
                QCOMPARE(why, reason);
            if (folderInPlace)
                QVERIFY(QFileInfo(m_app->path(QStringLiteral("cfg/") + files.at(i))).isDir());
        }
        QCOMPARE(m_app->exists(QStringLiteral("cfg")), folderInPlace);
        QVERIFY(!child<QLabel>("SaveNote")->isVisible());
        QCOMPARE(child<QLineEdit>("Text1")->text(), QStringLiteral("-x"));
        QCOMPARE(child<QListWidget>("List9")->currentItem()->text(), QStringLiteral("mirage"));
    }

    void addDirAndClearList()
    {
        const QString first = m_app->path(QStringLiteral("roms one"));
        const QString second = m_app->path(QStringLiteral("roms two"));
        QDir().mkpath(first);
        QDir().mkpath(second);
        ACT(startWindow());
        ACT(openEmuSetup());
        auto *romDirs = child<QListWidget>("List11");
        auto *addDir = child<QPushButton>("Command19");

        QVERIFY(chooseFolder(QStringLiteral("roms one")));
        ACT(user::click(addDir));
        QVERIFY(chooseFolder(QStringLiteral("roms two")));
        ACT(user::click(addDir));
        // The list shows the folder as chosen; the file gets it with a separator to append names to.
        QCOMPARE(listEntries(romDirs),
                 (QStringList{QDir::toNativeSeparators(first), QDir::toNativeSeparators(second)}));
        QCOMPARE(readRomDirs(m_window->app()).records,
                 (QStringList{QDir::toNativeSeparators(first) + QDir::separator(),
                              QDir::toNativeSeparators(second) + QDir::separator()}));

        ACT(user::click(child<QPushButton>("Command20")));
        QCOMPARE(romDirs->count(), 0);
        QVERIFY(!m_app->exists(QStringLiteral("cfg/romdirs.txt")));

        ACT(user::click(addDir));
        QCOMPARE(readRomDirs(m_window->app()).records,
                 QStringList{QDir::toNativeSeparators(second) + QDir::separator()});
    }

    void addDirOfAListedFolderAddsNothing_data()
    {
        QTest::addColumn<bool>("listedAtStart"); // in cfg\romdirs.txt before the window starts
        QTest::addColumn<int>("clicks");         // on "Add Dir"

        QTest::newRow("clicked twice") << false << 2;
        QTest::newRow("clicked three times") << false << 3;
        QTest::newRow("listed by the file at start") << true << 1;
    }

    void addDirOfAListedFolderAddsNothing()
    {
        QFETCH(bool, listedAtStart);
        QFETCH(int, clicks);
        m_app->writeRecords(QStringLiteral("data/Fighters.txt"),
                            {CatalogueFixture::game("Storm Two", "storm2", "storm2", "Arcade"),
                             CatalogueFixture::game("Storm Two Turbo", "storm2t", "storm2", "Arcade")});
        m_app->touch(QStringLiteral("roms/storm2.zip"));
        m_app->touch(QStringLiteral("roms/storm2t.zip"));
        // A folder whose name begins with the listed one's is another folder.
        m_app->touch(QStringLiteral("roms2/storm2.zip"));
        const QString roms = QDir::toNativeSeparators(m_app->path(QStringLiteral("roms")));
        const QString roms2 = QDir::toNativeSeparators(m_app->path(QStringLiteral("roms2")));
        if (listedAtStart)
            m_app->writeRecords(QStringLiteral("cfg/romdirs.txt"), {{roms + QDir::separator()}});
        ACT(startWindow());
        ACT(openEmuSetup());
        auto *romDirs = child<QListWidget>("List11");
        const QStringList listedBefore = listEntries(romDirs);
        const QByteArray fileBefore = m_app->read(QStringLiteral("cfg/romdirs.txt"));

        QVERIFY(chooseFolder(QStringLiteral("roms")));
        for (int i = 0; i < clicks; ++i)
            ACT(user::click(child<QPushButton>("Command19")));

        const QStringList listed = listedAtStart ? listedBefore : QStringList{roms};
        QCOMPARE(listEntries(romDirs), listed);
        QCOMPARE(readRomDirs(m_window->app()).records, QStringList{roms + QDir::separator()});
        if (listedAtStart)
            QCOMPARE(m_app->read(QStringLiteral("cfg/romdirs.txt")), fileBefore);

        ACT(user::click(child<QRadioButton>("Option14"))); // Split
        ACT(search());
        QCOMPARE(availableRomNames(), (QStringList{"storm2", "storm2t"}));

        QVERIFY(chooseFolder(QStringLiteral("roms2")));
        ACT(user::click(child<QPushButton>("Command19")));
        QCOMPARE(listEntries(romDirs), listed + QStringList{roms2});
        ACT(search());
        QCOMPARE(availableRomNames(), (QStringList{"storm2", "storm2", "storm2t"}));
    }

    void driveListStartsAtTheApplicationFolder()
    {
        ACT(startWindow());
        ACT(openEmuSetup());
        auto *folderTree = child<QTreeView>("Dir2");
        auto *fileSystem = qobject_cast<QFileSystemModel *>(folderTree->model());
        QVERIFY(fileSystem);
        QCOMPARE(QFileInfo(fileSystem->filePath(folderTree->currentIndex())).canonicalFilePath(),
                 QDir(m_app->root()).canonicalPath());
        auto *driveChoice = child<QComboBox>("Drive2");
        QVERIFY(driveChoice->count() >= 1);
        QVERIFY(driveChoice->currentIndex() >= 0);

        // With nothing clicked, Add Dir adds the folder shown at start.
        ACT(user::click(child<QPushButton>("Command19")));
        QCOMPARE(QFileInfo(readRomDirs(m_window->app()).records.value(0)).canonicalFilePath(),
                 QDir(m_app->root()).canonicalPath());

#ifndef Q_OS_WIN
        // The root of the file system can be chosen from the drive list, and is stored as it is.
        ACT(user::click(child<QPushButton>("Command20")));
        ACT(user::pick(driveChoice, QStringLiteral("/")));
        QVERIFY(chooseFolder(QStringLiteral("/")));
        ACT(user::click(child<QPushButton>("Command19")));
        QCOMPARE(readRomDirs(m_window->app()).records, QStringList{"/"});
#endif
    }

    // Picking an emulator shows what is saved for it; with nothing saved the boxes keep what they
    // hold, and a Save stores that for the emulator picked.
    void pickingAnEmulatorShowsItsSavedSettings()
    {
        const QString folder =
            QDir::toNativeSeparators(m_app->path(QStringLiteral("emus/My Emu"))) + QDir::separator();
        m_app->write(QStringLiteral("cfg/Arcademirage.txt"),
                     QString::fromUtf8(formatRecord(
                         {folder, QStringLiteral("mirage.exe"), QStringLiteral(" -cfg 'my file.ini'")})));
        m_app->write(QStringLiteral("cfg/Home SystemsOrbit 16.txt"),
                     QString::fromUtf8(formatRecord({folder, QStringLiteral("orbit"), QStringLiteral(" ")})));
        ACT(startWindow());
        ACT(openEmuSetup());
        ModalAnswerer answerer;
        auto *programBox = child<QLineEdit>("Text2");
        auto *commandLine = child<QLineEdit>("Text1");
        auto *preview = child<QLabel>("ArgumentsPreview");

        ACT(chooseType(QStringLiteral("Arcade")));
        ACT(chooseEmulator(QStringLiteral("mirage")));
        QCOMPARE(programBox->text(), folder + QStringLiteral("mirage.exe"));
        QCOMPARE(commandLine->text(), QStringLiteral("-cfg 'my file.ini'"));
        QCOMPARE(preview->text(), QStringLiteral("Arguments: \u00ab-cfg\u00bb \u00abmy file.ini\u00bb"));

        ACT(chooseEmulator(QStringLiteral("Zed")));
        QCOMPARE(programBox->text(), folder + QStringLiteral("mirage.exe"));
        QCOMPARE(commandLine->text(), QStringLiteral("-cfg 'my file.ini'"));
        ACT(user::click(child<QPushButton>("Command2"))); // "Save"
        QCOMPARE(m_app->read(QStringLiteral("cfg/ArcadeZed.txt")),
                 formatRecord({folder, QStringLiteral("mirage.exe"), QStringLiteral(" -cfg 'my file.ini'")}));
        QCOMPARE(child<QLabel>("SaveNote")->text(), QStringLiteral("Saved to cfg\\ArcadeZed.txt."));

        // A home system's settings, with an empty Command Line box; another pick takes the note away.
        ACT(chooseType(QStringLiteral("Home Systems")));
        QVERIFY(!child<QLabel>("SaveNote")->isVisible());
        ACT(chooseEmulator(QStringLiteral("Orbit 16")));
        QCOMPARE(programBox->text(), folder + QStringLiteral("orbit"));
        QCOMPARE(commandLine->text(), QString());
        QCOMPARE(preview->text(), QStringLiteral("Arguments: none"));
        QVERIFY(answerer.messages.isEmpty());
        QVERIFY2(answerer.failures.isEmpty(), qPrintable(answerer.failures.join(u'\n')));
    }

    // The preview under the Command Line box follows every key, split as the launcher splits.
    void argumentsPreviewFollowsTheTyping_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");

        QTest::newRow("nothing") << ""
                                 << "Arguments: none";
        QTest::newRow("a folder in double quotes")
            << "-rompath \"/home/me/my roms\" -window"
            << "Arguments: \u00ab-rompath\u00bb \u00ab/home/me/my roms\u00bb \u00ab-window\u00bb";
        QTest::newRow("a folder in single quotes")
            << "-rompath '/home/me/my roms'"
            << "Arguments: \u00ab-rompath\u00bb \u00ab/home/me/my roms\u00bb";
        QTest::newRow("no quotes: the folder in two")
            << "-rompath /home/me/my roms"
            << "Arguments: \u00ab-rompath\u00bb \u00ab/home/me/my\u00bb \u00abroms\u00bb";
        QTest::newRow("an empty argument") << "-name \"\""
                                           << "Arguments: \u00ab-name\u00bb \u00ab\u00bb";
    }

    void argumentsPreviewFollowsTheTyping()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        ACT(startWindow());
        ACT(openEmuSetup());
        auto *preview = child<QLabel>("ArgumentsPreview");
        QVERIFY(preview->isVisible());
        QCOMPARE(preview->text(), QStringLiteral("Arguments: none"));

        if (!typed.isEmpty())
            ACT(user::type(child<QLineEdit>("Text1"), typed));

        QCOMPARE(preview->text(), shown);
        QVERIFY(preview->width() >= preview->fontMetrics().horizontalAdvance(preview->text()));
        // It stays clear of the buttons below it.
        QVERIFY(preview->geometry().bottom() < child<QPushButton>("Command2")->geometry().top());
    }

    // "Available" on the Games tab follows each search, and any other rewrite of its file once the
    // tab is shown again; the game selected stays selected while it is listed.
    void availableFollowsTheFile()
    {
        m_app->writeRecords(QStringLiteral("data/cats.txt"), {{"Fury"}});
        m_app->writeRecords(QStringLiteral("data/Fury.txt"),
                            {CatalogueFixture::game("Fury", "sfury", "sfury", "Arcade"),
                             CatalogueFixture::game("Fury Turbo", "sfuryt", "sfury", "Arcade")});
        m_app->touch(QStringLiteral("data/characters/Fury.txt"));
        // set-up: what an earlier search found
        m_app->writeRecords(QStringLiteral("data/Available.txt"),
                            {CatalogueFixture::game("Fury", "sfury", "sfury", "Arcade")});
        m_app->touch(QStringLiteral("roms/sfury.zip"));
        m_app->touch(QStringLiteral("roms/sfuryt.zip"));
        m_app->writeRecords(QStringLiteral("cfg/romdirs.txt"), {{m_app->path(QStringLiteral("roms/"))}});
        ACT(startWindow());
        GamesPage &games = m_window->gamesPage();
        ACT(user::click(navigationButton("Command14")));
        ACT(user::pick(games.categoryChoice(), QStringLiteral("Available")));
        QCOMPARE(listEntries(games.gameList()), QStringList{"Fury"});
        ACT(user::clickEntry(games.gameList(), QStringLiteral("Fury")));

        ACT(openEmuSetup());
        ACT(user::click(child<QRadioButton>("Option14"))); // Split
        ACT(search());
        QCOMPARE(listEntries(games.gameList()), (QStringList{"Fury", "Fury Turbo"}));
        ACT(user::click(navigationButton("Command14")));
        QCOMPARE(listEntries(games.gameList()), (QStringList{"Fury", "Fury Turbo"}));
        QCOMPARE(games.selectedTitle(), std::optional<QString>(QStringLiteral("Fury")));
        QCOMPARE(games.romNameBox()->text(), QStringLiteral("sfury"));

        ACT(openEmuSetup());
        // set-up: another program rewrites the file while the tab is hidden
        m_app->writeRecords(QStringLiteral("data/Available.txt"),
                            {CatalogueFixture::game("Fury Turbo", "sfuryt", "sfury", "Arcade")});
        QCOMPARE(listEntries(games.gameList()), (QStringList{"Fury", "Fury Turbo"}));
        ACT(user::click(navigationButton("Command14")));
        QCOMPARE(listEntries(games.gameList()), QStringList{"Fury Turbo"});
        QCOMPARE(games.selectedTitle(), std::nullopt);

        // Another list chosen: a search leaves it alone.
        ACT(user::pick(games.categoryChoice(), QStringLiteral("Fury")));
        ACT(openEmuSetup());
        ACT(search());
        ACT(user::click(navigationButton("Command14")));
        QCOMPARE(listEntries(games.gameList()), (QStringList{"Fury", "Fury Turbo"}));
        QCOMPARE(games.categoryChoice()->currentText(), QStringLiteral("Fury"));
    }

    // A search whose list cannot be written says what failed where "Done" would stand.
    void aSearchThatCannotWriteSaysWhat()
    {
        m_app->touch(QStringLiteral("roms/storm2.zip"));
        m_app->writeRecords(QStringLiteral("cfg/romdirs.txt"), {{m_app->path(QStringLiteral("roms/"))}});
        QVERIFY(QDir().mkpath(
            m_app->path(QStringLiteral("data/Available.txt")))); // set-up: a folder in its place
        ACT(startWindow());
        ACT(openEmuSetup());
        auto *searched = child<QLabel>("Label57");
        auto *progress = child<QProgressBar>("SearchProgress");
        ACT(user::click(child<QRadioButton>("Option14")));

        LogCapture log;
        ACT(search());

        const QString start = QStringLiteral("Could not write data\\Available.txt: ");
        QVERIFY2(searched->text().startsWith(start) && searched->text().size() > start.size(),
                 qPrintable(searched->text()));
        QVERIFY(searched->height() >= searched->heightForWidth(searched->width()));
        QVERIFY(!progress->isVisible());
        QCOMPARE(log.messages("tovra.emulators", QtWarningMsg), QStringList{searched->text()});

        QVERIFY(QDir(m_app->path(QStringLiteral("data/Available.txt"))).removeRecursively());
        ACT(search());
        QCOMPARE(searched->text(), QStringLiteral("Done: 1 of 2 games found"));
        QVERIFY(progress->isVisible());
        QCOMPARE(availableRomNames(), QStringList{"storm2"});
    }

    void searchFromTheTab_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("available");

        QTest::newRow("Split") << "Option14" << QStringList{"sfury", "sfuryt", "sfuryt"};
        QTest::newRow("Merged") << "Option13" << QStringList{"sfury", "sfuryt"};
    }

    void searchFromTheTab()
    {
        QFETCH(QString, option);
        QFETCH(QStringList, available);
        writeFuryCatalogue();
        m_app->writeRecords(QStringLiteral("cfg/romdirs.txt"), {{m_app->path(QStringLiteral("roms/"))}});
        ACT(startWindow());
        ACT(openEmuSetup());
        ACT(user::click(child<QRadioButton>(option.toLatin1().constData())));
        // The folder list is read when the search runs, not when the window started.
        QVERIFY(appendRomDir(m_window->app(), m_app->path(QStringLiteral("roms2/"))));

        ACT(search());

        // Each game is counted once, however many folders hold it.
        QCOMPARE(child<QLabel>("Label57")->text(), QStringLiteral("Done: 2 of 2 games found"));
        auto *progress = child<QProgressBar>("SearchProgress");
        QCOMPARE(progress->value(), progress->maximum());
        QCOMPARE(availableRomNames(), available);
        QVERIFY(m_app->exists(QStringLiteral("data/Available.txt")));
    }

    // With neither Merged nor Split chosen no file can be told to be a game's: the page says so and
    // searches nothing, instead of an empty list and "Done".
    void aSearchWithoutALayoutSaysSo()
    {
        writeFuryCatalogue();
        m_app->writeRecords(QStringLiteral("cfg/romdirs.txt"), {{m_app->path(QStringLiteral("roms2/"))}});
        // set-up: what an earlier search found
        m_app->writeRecords(QStringLiteral("data/Available.txt"),
                            {CatalogueFixture::game("Fury", "sfury", "sfury", "Arcade")});
        const QByteArray before = m_app->read(QStringLiteral("data/Available.txt"));
        ACT(startWindow());
        ACT(openEmuSetup());

        ACT(search());

        auto *searched = child<QLabel>("Label57");
        QCOMPARE(searched->text(),
                 QStringLiteral("Choose Merged or Split first: how are your ROM files kept?"));
        QVERIFY(searched->height() >= searched->heightForWidth(searched->width()));
        QCOMPARE(m_app->read(QStringLiteral("data/Available.txt")), before);

        ACT(user::click(child<QRadioButton>("Option13"))); // Merged
        ACT(search());
        QCOMPARE(searched->text(), QStringLiteral("Done: 2 of 2 games found"));
        QCOMPARE(availableRomNames(), (QStringList{"sfury", "sfuryt"}));
    }

    // While a search runs, a second click on Search, Space pressed ten times and Return start no
    // other search; the window answers a click on a tab meanwhile, and the progress names the
    // folder. The one search writes the list once, when it ends.
    void aRunningSearchTakesNoSecondStart()
    {
        writeFuryCatalogue();
        m_app->writeRecords(QStringLiteral("cfg/romdirs.txt"), {{m_app->path(QStringLiteral("roms/"))},
                                                                {m_app->path(QStringLiteral("roms2/"))}});
        ACT(startWindow());
        ACT(openEmuSetup());
        ACT(user::click(child<QRadioButton>("Option14"))); // Split
        SearchGate gate(&m_window->emuSetupPage(), 2);
        auto *task = m_window->emuSetupPage().findChild<AvailabilitySearchTask *>();
        QSignalSpy ended(task, &AvailabilitySearchTask::finished);
        auto *searchButton = child<QPushButton>("Command21");
        auto *cancel = child<QPushButton>("CancelSearch");
        QVERIFY(!cancel->isVisible());

        ACT(user::click(searchButton));
        QVERIFY(gate.waitUntilHeld());
        QVERIFY(!searchButton->isEnabled());
        QVERIFY(cancel->isVisible());
        QTRY_COMPARE(child<QLabel>("Label57")->text(), QStringLiteral("folder 2 of 2, 2 files"));
        // A click where the disabled button is goes nowhere, as it does for a person.
        QTest::mouseClick(searchButton, Qt::LeftButton);
        ACT(user::pressRepeatedly(m_window.get(), Qt::Key_Space, 10));
        ACT(user::press(m_window.get(), Qt::Key_Return));
        QVERIFY(!m_app->exists(QStringLiteral("data/Available.txt")));

        // The window answers: another tab is shown at a click, and Emu Setup again.
        ACT(user::click(navigationButton("Command14")));
        QVERIFY(m_window->gamesPage().isVisible());
        ACT(openEmuSetup());
        QVERIFY(cancel->isVisible());

        gate.release();
        QTRY_VERIFY(searchButton->isEnabled());
        QCOMPARE(gate.started(), 1);
        QCOMPARE(ended.size(), 1);
        QVERIFY(!cancel->isVisible());
        QCOMPARE(availableRomNames(), (QStringList{"sfury", "sfuryt", "sfuryt"}));
        QCOMPARE(child<QLabel>("Label57")->text(), QStringLiteral("Done: 2 of 2 games found"));
    }

    // Cancel halfway through leaves the list of available games as it was, and says so.
    void aCancelledSearchLeavesTheListAsItWas()
    {
        writeFuryCatalogue();
        m_app->writeRecords(QStringLiteral("cfg/romdirs.txt"), {{m_app->path(QStringLiteral("roms/"))},
                                                                {m_app->path(QStringLiteral("roms2/"))}});
        // set-up: what an earlier search found
        m_app->writeRecords(QStringLiteral("data/Available.txt"),
                            {CatalogueFixture::game("Fury", "sfury", "sfury", "Arcade")});
        const QByteArray before = m_app->read(QStringLiteral("data/Available.txt"));
        const QDateTime writtenBefore =
            QFileInfo(m_app->path(QStringLiteral("data/Available.txt"))).lastModified();
        ACT(startWindow());
        ACT(openEmuSetup());
        ACT(user::click(child<QRadioButton>("Option14")));
        SearchGate gate(&m_window->emuSetupPage(), 2);

        ACT(user::click(child<QPushButton>("Command21")));
        QVERIFY(gate.waitUntilHeld());
        ACT(user::click(child<QPushButton>("CancelSearch")));
        gate.release();

        QTRY_VERIFY(child<QPushButton>("Command21")->isEnabled());
        QCOMPARE(child<QLabel>("Label57")->text(),
                 QStringLiteral("Cancelled: data\\Available.txt is as it was"));
        QCOMPARE(m_app->read(QStringLiteral("data/Available.txt")), before);
        QCOMPARE(QFileInfo(m_app->path(QStringLiteral("data/Available.txt"))).lastModified(), writtenBefore);
        QCOMPARE(gate.started(), 1);

        // The next search goes through.
        ACT(search());
        QCOMPARE(availableRomNames(), (QStringList{"sfury", "sfuryt", "sfuryt"}));
    }
};

QTEST_MAIN(TestEmuSetupPage)
#include "tst_emusetuppage.moc"
