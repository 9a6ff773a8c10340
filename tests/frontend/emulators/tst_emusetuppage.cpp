#include "Catalogue.h"
#include "CatalogueFixture.h"
#include "ChoiceBox.h"
#include "ListFill.h"
#include "MainWindow.h"
#include "WindowState.h"
#include "emulators/EmuSetupPage.h"
#include "emulators/FolderChooser.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

using namespace catalogue;

namespace {

// Answers the modal boxes that a click opens: a message box is recorded (text, and whether it shows
// an icon) and closed with OK; an open-file dialog picks `fileToChoose`, or is cancelled when empty.
class ModalAnswerer : public QObject
{
public:
    QStringList messages;
    bool anyIcon = false;
    QString fileToChoose;

    ModalAnswerer()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            // Answered from a queued call: a box that the answer itself opens is then answered by a
            // later tick instead of blocking this one for good.
            QWidget *modal = QApplication::activeModalWidget();
            if (modal && modal != m_answering) {
                m_answering = modal;
                QMetaObject::invokeMethod(
                    this, [this, modal = QPointer<QWidget>(modal)] { answer(modal); }, Qt::QueuedConnection);
            }
        });
        m_timer.start(10);
    }

private:
    void answer(QWidget *modal)
    {
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            messages << box->text();
            anyIcon = anyIcon || box->icon() != QMessageBox::NoIcon || box->buttons().size() != 1;
            box->button(QMessageBox::Ok)->click();
        } else if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            if (fileToChoose.isEmpty()) {
                dialog->reject();
            } else {
                // selectFile() leaves the name box alone while it has the focus; type into it instead.
                auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                QVERIFY(name);
                name->setText(fileToChoose);
                static_cast<QDialog *>(dialog)->accept();
            }
        }
        m_answering = nullptr;
    }

    QTimer m_timer;
    QPointer<QWidget> m_answering;
};

} // namespace

class TestEmuSetupPage : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<CatalogueFixture> m_app;
    std::unique_ptr<MainWindow> m_window;

    template<typename T>
    T *child(const char *name) const
    {
        T *found = m_window->findChild<T *>(QString::fromLatin1(name));
        Q_ASSERT(found);
        return found;
    }

    // A pick from a drop-down's list, as the user makes it.
    void pick(const char *name, const QString &entry) const
    {
        auto *box = child<ChoiceBox>(name);
        const int index = box->findText(entry);
        QVERIFY(index >= 0);
        box->setCurrentIndex(index);
        Q_EMIT box->activated(index);
    }

    void chooseEmulator(const QString &emulator) const
    {
        auto *list = child<QListWidget>("List9");
        const auto items = list->findItems(emulator, Qt::MatchExactly);
        QVERIFY(!items.isEmpty());
        list->setCurrentItem(items.last());
    }

    void startWindow()
    {
        m_window = std::make_unique<MainWindow>(m_app->root());
        QVERIFY(m_window->missingFile().isEmpty());
    }

    QStringList cfgFiles() const
    {
        return QDir(m_app->path(QStringLiteral("cfg"))).entryList(QDir::Files | QDir::Hidden);
    }

private Q_SLOTS:
    void init()
    {
        m_app = std::make_unique<CatalogueFixture>();
        m_app->writeMinimal();
        m_app->writeRecords(QStringLiteral("data/emutype.txt"), {{"Arcade"}, {"Hexa"}});
        m_app->writeRecords(QStringLiteral("data/emus.txt"), {{"Arcade", "Zed", "note z"},
                                                              {"Arcade", "mame", "first note"},
                                                              {"Hexa", "Other", "hexa note"},
                                                              {"Arcade", "Mame Plus", ""},
                                                              {"Arcade", "mame", "last note"}});
        m_app->writeRecords(QStringLiteral("data/hsemus.txt"), {{"Pulsar CD"}, {"Orbit 16"}});
        m_app->touch(QStringLiteral("emus/My Emu/mame.exe"));
        m_app->touch(QStringLiteral("emus/Other/other.exe"));
        QDir().mkpath(m_app->path(QStringLiteral("cfg")));
    }

    void cleanup()
    {
        m_window.reset();
        m_app.reset();
    }

    void typeListsItsEmulatorsAndTheirLaunchNote()
    {
        startWindow();
        auto *list9 = child<QListWidget>("List9");
        auto *label29 = child<QLabel>("Label29");

        pick("Combo5", QStringLiteral("Arcade"));
        QCOMPARE(listEntries(list9), (QStringList{"mame", "mame", "Mame Plus", "Zed"}));
        chooseEmulator(QStringLiteral("Zed"));
        QCOMPARE(label29->text(), QStringLiteral("note z"));
        chooseEmulator(QStringLiteral("mame"));
        QCOMPARE(label29->text(), QStringLiteral("last note")); // the last matching entry wins

        // Another type keeps the note until an emulator is chosen; home systems have none.
        pick("Combo5", QStringLiteral("Home Systems"));
        QCOMPARE(listEntries(list9), (QStringList{"Orbit 16", "Pulsar CD"}));
        QCOMPARE(label29->text(), QStringLiteral("last note"));
        chooseEmulator(QStringLiteral("Orbit 16"));
        QCOMPARE(label29->text(), QString());

        pick("Combo5", QStringLiteral("Hexa"));
        QCOMPARE(listEntries(list9), QStringList{"Other"});
    }

    void saves_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("emulator"); // empty: none chosen
        QTest::addColumn<bool>("browse");
        QTest::addColumn<QString>("game"); // rom name shown on the Games tab
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("file"); // the one file written to cfg, or none

        const QStringList none;
        QTest::newRow("Save: type and emulator joined") << "Command2"
                                                        << "Arcade"
                                                        << "Mame Plus" << true << ""
                                                        << "-skip" << none << "ArcadeMame Plus.txt";
        QTest::newRow("Save As Default") << "Command6"
                                         << "Arcade"
                                         << "mame" << true << ""
                                         << "-x -y" << none << "ArcadeDefault.txt";
        QTest::newRow("Save For This Game") << "Command32"
                                            << "Arcade"
                                            << "mame" << true << "sf2"
                                            << "" << none << "sf2.txt";
        QTest::newRow("Save for a home system") << "Command2"
                                                << "Home Systems"
                                                << "Orbit 16" << true << ""
                                                << "-cd" << none << "Home SystemsOrbit 16.txt";
        for (const char *button : {"Command2", "Command6", "Command32"}) {
            QTest::addRow("%s: emulator asked for first", button)
                << button << "Arcade"
                << "" << false << "sf2"
                << "" << QStringList{"Please Select Emu First"} << "";
            QTest::addRow("%s: then the program", button)
                << button << "Arcade"
                << "mame" << false << "sf2"
                << "" << QStringList{"Please Select EXE First"} << "";
        }
        QTest::newRow("Save For This Game without a game: nothing at all") << "Command32"
                                                                           << "Arcade"
                                                                           << "" << false << ""
                                                                           << "" << none << "";
        QTest::newRow("Save For This Game for a rom name that is the skin choice's file")
            << "Command32"
            << "Arcade"
            << "mame" << true << "skin"
            << "" << none << "";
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
        startWindow();
        ModalAnswerer answerer;
        const QString program = m_app->path(QStringLiteral("emus/My Emu/mame.exe"));

        pick("Combo5", type);
        if (!emulator.isEmpty())
            chooseEmulator(emulator);
        if (browse) {
            answerer.fileToChoose = program;
            child<QPushButton>("Command31")->click();
        }
        m_window->state().Label66 = game;
        child<QLineEdit>("Text1")->setText(commandLine);
        child<QPushButton>(button.toLatin1().constData())->click();

        QCOMPARE(answerer.messages, messages);
        QVERIFY(!answerer.anyIcon);
        QCOMPARE(cfgFiles(), file.isEmpty() ? QStringList{} : QStringList{file});
        if (!file.isEmpty()) {
            const QString folder =
                QDir::toNativeSeparators(QFileInfo(program).absolutePath()) + QDir::separator();
            QCOMPARE(m_app->read(QStringLiteral("cfg/") + file),
                     formatRecord({folder, QStringLiteral("mame.exe"), u' ' + commandLine}));
        }
    }

    void browseKeepsTheChosenFileAcrossEmulatorsAndCancel()
    {
        startWindow();
        ModalAnswerer answerer;
        auto *text2 = child<QLineEdit>("Text2");
        const QString other = m_app->path(QStringLiteral("emus/Other/other.exe"));

        answerer.fileToChoose = other;
        child<QPushButton>("Command31")->click();
        QCOMPARE(text2->text(), QDir::toNativeSeparators(other));
        QCOMPARE(m_window->state().Label63, QStringLiteral("other.exe"));
        QCOMPARE(m_window->state().Label64,
                 QDir::toNativeSeparators(QFileInfo(other).absolutePath()) + QDir::separator());

        // Typing into the box stores nothing; a cancelled dialog puts the earlier choice back.
        text2->setText(QStringLiteral("typed"));
        answerer.fileToChoose.clear();
        child<QPushButton>("Command31")->click();
        QCOMPARE(text2->text(), QDir::toNativeSeparators(other));

        // Choosing another emulator keeps the program: Save stores it for the new one.
        pick("Combo5", QStringLiteral("Arcade"));
        chooseEmulator(QStringLiteral("Zed"));
        chooseEmulator(QStringLiteral("Mame Plus"));
        child<QPushButton>("Command2")->click();
        QCOMPARE(cfgFiles(), QStringList{"ArcadeMame Plus.txt"});
        QVERIFY(m_app->read(QStringLiteral("cfg/ArcadeMame Plus.txt")).contains("\"other.exe\""));
        QVERIFY(answerer.messages.isEmpty());
    }

    void settingsThatCannotBeWrittenShowNothing()
    {
        QDir(m_app->path(QStringLiteral("cfg"))).removeRecursively();
        startWindow();
        ModalAnswerer answerer;
        answerer.fileToChoose = m_app->path(QStringLiteral("emus/My Emu/mame.exe"));
        child<QPushButton>("Command31")->click();
        pick("Combo5", QStringLiteral("Arcade"));
        chooseEmulator(QStringLiteral("mame"));
        child<QLineEdit>("Text1")->setText(QStringLiteral("-x"));

        for (const char *button : {"Command2", "Command6"})
            child<QPushButton>(button)->click();
        m_window->state().Label66 = QStringLiteral("sf2");
        child<QPushButton>("Command32")->click();

        QVERIFY(answerer.messages.isEmpty());
        QVERIFY(!m_app->exists(QStringLiteral("cfg")));
        QCOMPARE(child<QLineEdit>("Text1")->text(), QStringLiteral("-x"));
        QCOMPARE(child<QListWidget>("List9")->currentItem()->text(), QStringLiteral("mame"));
    }

    void addDirAndClearList()
    {
        startWindow();
        auto *list11 = child<QListWidget>("List11");
        const QString first = m_app->path(QStringLiteral("roms one"));
        const QString second = m_app->path(QStringLiteral("roms two"));
        QDir().mkpath(first);
        QDir().mkpath(second);
        FolderChooser *folders = m_window->emuSetupPage().folderChooser();

        folders->showFolder(first);
        child<QPushButton>("Command19")->click();
        folders->showFolder(second);
        child<QPushButton>("Command19")->click();
        // The list shows the folder as chosen; the file gets it with a separator to append names to.
        QCOMPARE(listEntries(list11),
                 (QStringList{QDir::toNativeSeparators(first), QDir::toNativeSeparators(second)}));
        QCOMPARE(readRomDirs(m_window->app()).records,
                 (QStringList{QDir::toNativeSeparators(first) + QDir::separator(),
                              QDir::toNativeSeparators(second) + QDir::separator()}));

        child<QPushButton>("Command20")->click();
        QCOMPARE(list11->count(), 0);
        QVERIFY(!m_app->exists(QStringLiteral("cfg/romdirs.txt")));

        child<QPushButton>("Command19")->click();
        QCOMPARE(readRomDirs(m_window->app()).records,
                 QStringList{QDir::toNativeSeparators(second) + QDir::separator()});
    }

    void driveListStartsAtTheApplicationFolder()
    {
        startWindow();
        FolderChooser *folders = m_window->emuSetupPage().folderChooser();
        QCOMPARE(QDir(QDir::fromNativeSeparators(folders->selectedFolder())).canonicalPath(),
                 QDir(m_app->root()).canonicalPath());
        auto *drive2 = child<QComboBox>("Drive2");
        QVERIFY(drive2->count() >= 1);
        QVERIFY(drive2->currentIndex() >= 0);

#ifndef Q_OS_WIN
        // The root of the file system can be chosen, and is stored as it is.
        folders->showFolder(QStringLiteral("/"));
        QCOMPARE(folders->selectedFolder(), QStringLiteral("/"));
        child<QPushButton>("Command19")->click();
        QCOMPARE(readRomDirs(m_window->app()).records, QStringList{"/"});
#endif
    }

    void searchFromTheTab_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("available");

        QTest::newRow("Split") << "Option14" << QStringList{"sfury", "sfuryt", "sfuryt"};
        QTest::newRow("Merged") << "Option13" << QStringList{"sfury", "sfuryt"};
        QTest::newRow("neither") << "" << QStringList{};
    }

    void searchFromTheTab()
    {
        QFETCH(QString, option);
        QFETCH(QStringList, available);
        m_app->writeRecords(QStringLiteral("data/cats.txt"), {{"Fury"}});
        m_app->writeRecords(QStringLiteral("data/Fury.txt"),
                            {CatalogueFixture::game("Fury", "sfury", "sfury", "Arcade"),
                             CatalogueFixture::game("Fury Turbo", "sfuryt", "sfury", "Arcade")});
        m_app->touch(QStringLiteral("roms/sfuryt.zip"));
        m_app->touch(QStringLiteral("roms/sfury.ZIP.txt"));
        QDir().mkpath(m_app->path(QStringLiteral("roms/sfury.zip")));
        m_app->touch(QStringLiteral("roms2/SFURY.img"));
        m_app->touch(QStringLiteral("roms2/sfuryt.img"));
        m_app->writeRecords(QStringLiteral("cfg/romdirs.txt"), {{m_app->path(QStringLiteral("roms/"))}});
        startWindow();
        if (!option.isEmpty())
            child<QRadioButton>(option.toLatin1().constData())->click();
        // The folder list is read when the search runs, not when the window started.
        appendRomDir(m_window->app(), m_app->path(QStringLiteral("roms2/")));

        child<QPushButton>("Command21")->click();

        QCOMPARE(child<QLabel>("Label57")->text(), QStringLiteral("Done"));
        auto *progress = child<QProgressBar>("SearchProgress");
        QCOMPARE(progress->value(), progress->maximum());
        QStringList found;
        for (const GameRecord &game : readGames(m_window->app(), QStringLiteral("Available")).records)
            found << game.romName;
        QCOMPARE(found, available);
        QVERIFY(m_app->exists(QStringLiteral("data/Available.txt")));
    }
};

QTEST_MAIN(TestEmuSetupPage)
#include "tst_emusetuppage.moc"
