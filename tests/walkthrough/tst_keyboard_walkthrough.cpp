// A person who never touches the mouse, on the real front end started on a copy of the built
// application folder: from the first window to a game launched, and on to a character's moves.

#include "ChoiceBox.h"
#include "DemoCopy.h"
#include "FlashView.h"
#include "GifView.h"
#include "ListFill.h"
#include "MainWindow.h"
#include "PulseServer.h"
#include "RichTextView.h"
#include "UserInput.h"
#include "characters/CharactersPage.h"
#include "games/GamesPage.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const QString StreetFury = QStringLiteral("Street Fury");
const QString FistsFeetAndFire = QStringLiteral("Street Fury 2: Fists, Feet and Fire");

QString currentEntry(const QAbstractItemView *list)
{
    return user::currentEntry(list);
}

} // namespace

class KeyboardWalkthrough : public QObject
{
    Q_OBJECT

private:
    PulseServer m_pulse; // every sound plays for real, to a silent output
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_app;
    std::unique_ptr<MainWindow> m_window;

    QString inCopy(const QString &relative) const { return QDir(m_app).filePath(relative); }
    QString emulatorFolder() const { return inCopy(QStringLiteral("emulators/demoemu")); }

    // The focus widget's find field of a list, opened with Ctrl+F: typing there moves to a match.
    void findInList(QAbstractItemView *list, const QString &text)
    {
        QVERIFY2(list->hasFocus(),
                 qPrintable(list->objectName() + QStringLiteral(" does not have the focus")));
        ACT(user::press(m_window.get(), Qt::Key_F, Qt::ControlModifier));
        auto *find = list->findChild<QLineEdit *>(list->objectName() + QStringLiteral("Find"));
        QVERIFY(find);
        QVERIFY(find->hasFocus());
        ACT(user::typeKeys(m_window.get(), text));
        // Escape closes the field and gives the list its focus back, on the entry found.
        ACT(user::press(m_window.get(), Qt::Key_Escape));
        QVERIFY(!find->isVisible());
        QVERIFY(list->hasFocus());
    }

    // Ctrl+1 to Ctrl+7 press the navigation buttons; the press shows for a moment before the page.
    void goTo(Qt::Key digit, FrontendHub::Tab tab)
    {
        ACT(user::press(m_window.get(), digit, Qt::ControlModifier));
        QTRY_COMPARE(m_window->currentTab(), tab);
    }

    // One key press of a counted path; a list that opens is waited for, as a person looks at it.
    void countedPress(int &presses, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        ACT(user::press(m_window.get(), key, modifiers));
        ++presses;
        if (QWidget *popup = QApplication::activePopupWidget())
            QVERIFY(QTest::qWaitForWindowExposed(popup));
    }

    void startWindow()
    {
        ACT(user::startWindow(m_window, m_app));
        QCOMPARE(m_window->currentTab(), FrontendHub::HomeTab);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(QFileInfo(QStringLiteral(TOVRA_APP_DIR "/data/cats.txt")).isFile(),
                 "the application folder is not laid out (build the demo_app target)");
        // set-up: a launched emulator inherits this, shows no window and quits on its own
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QVERIFY2(m_pulse.start(), qPrintable(m_pulse.why()));
    }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_app = m_dir->path();
        STEP(demoCopy::layOutCopy(QStringLiteral(TOVRA_APP_DIR), m_app, emulatorFolder()));
        // set-up: the test program does not live in the application folder, where tovra finds its player
        FlashView::setPlayerFolder(inCopy(QStringLiteral("ruffle")));
    }

    void cleanup()
    {
        m_window.reset();
        const bool quitAlone = demoCopy::endEmulators(emulatorFolder());
        m_dir.reset();
        QVERIFY2(quitAlone, "a demo emulator started by a launch did not quit on its own");
    }

    // The shortest way a person finds: the page's first control has the focus after Ctrl+2, the
    // category's list opens with Down and ends on Street Fury, and the game list, reached with Tab,
    // shows its first game at once, so three Downs reach the fourth.
    void fromStartToALaunchedGameInTenPresses()
    {
        STEP(startWindow());
        GamesPage &games = m_window->gamesPage();
        int presses = 0;

        STEP(countedPress(presses, Qt::Key_2, Qt::ControlModifier));
        QTRY_VERIFY(games.categoryChoice()->hasFocus());
        QCOMPARE(m_window->currentTab(), FrontendHub::GamesTab);
        STEP(countedPress(presses, Qt::Key_Down));
        STEP(countedPress(presses, Qt::Key_End));
        STEP(countedPress(presses, Qt::Key_Return));
        QCOMPARE(games.categoryChoice()->currentText(), StreetFury);

        STEP(countedPress(presses, Qt::Key_Tab));
        STEP(countedPress(presses, Qt::Key_Tab));
        QVERIFY(games.gameList()->hasFocus());
        QCOMPARE(games.selectedTitle(), std::optional<QString>(QStringLiteral("Fury vs Saga: Crossover")));
        for (int i = 0; i < 3; ++i)
            STEP(countedPress(presses, Qt::Key_Down));
        QCOMPARE(games.selectedTitle(), std::optional<QString>(FistsFeetAndFire));
        STEP(countedPress(presses, Qt::Key_Return));
        QTRY_COMPARE_WITH_TIMEOUT(
            demoCopy::emulatorLog(emulatorFolder()),
            QStringList{demoCopy::launchedWith(emulatorFolder(), {"sfury2", "-board", "arcade"})}, 15000);
        QVERIFY2(presses <= 10, qPrintable(QStringLiteral("%1 presses").arg(presses)));
    }

    // Every page opened with Ctrl+1 to Ctrl+7 gives its first control the focus, and Ctrl+Q ends
    // the program as Exit does.
    void pageKeysFocusTheFirstControlAndCtrlQQuits()
    {
        STEP(startWindow());
        const QList<std::pair<Qt::Key, FrontendHub::Tab>> pages{
            {Qt::Key_2, FrontendHub::GamesTab},  {Qt::Key_3, FrontendHub::CharactersTab},
            {Qt::Key_4, FrontendHub::StagesTab}, {Qt::Key_5, FrontendHub::PlayGuidesTab},
            {Qt::Key_6, FrontendHub::FlashTab},  {Qt::Key_7, FrontendHub::EmuSetupTab},
            {Qt::Key_1, FrontendHub::HomeTab}};
        for (const auto &[digit, tab] : pages) {
            STEP(goTo(digit, tab));
            QWidget *page = m_window->findChild<QTabWidget *>(QStringLiteral("SSTab1"))->currentWidget();
            QTRY_VERIFY2(page->isAncestorOf(QApplication::focusWidget()),
                         qPrintable(QStringLiteral("page %1 has not the focus").arg(int(tab))));
        }
        STEP(goTo(Qt::Key_2, FrontendHub::GamesTab));
        QTRY_COMPARE(QApplication::focusWidget(), m_window->gamesPage().categoryChoice());

        ACT(user::press(m_window.get(), Qt::Key_Q, Qt::ControlModifier));
        QTRY_VERIFY(!m_window->isVisible());
    }

    // Games: a category from the drop-down, a game found by typing, Return launches it; then the
    // Characters tab: a fighter found by typing, one of his games, a move and "Show Me".
    void fromStartToALaunchedGameAndAMove()
    {
        STEP(startWindow());

        STEP(goTo(Qt::Key_2, FrontendHub::GamesTab));
        GamesPage &games = m_window->gamesPage();
        ACT(user::tabTo(games.categoryChoice()));
        ACT(user::chooseWithKeys(games.categoryChoice(), StreetFury));
        QCOMPARE(games.categoryChoice()->currentText(), StreetFury);
        QCOMPARE(listEntries(games.gameList()),
                 (QStringList{"Fury vs Saga: Crossover", "Street Fury", "Street Fury 2 Hyper",
                              FistsFeetAndFire, "Street Fury Turbo"}));

        ACT(user::tabTo(games.gameList()));
        STEP(findInList(games.gameList(), QStringLiteral("fists")));
        QCOMPARE(currentEntry(games.gameList()), FistsFeetAndFire);
        QCOMPARE(games.romNameBox()->text(), QStringLiteral("sfury2"));
        // The arrows walk the list, and back to the game.
        ACT(user::press(m_window.get(), Qt::Key_Down));
        QCOMPARE(games.romNameBox()->text(), QStringLiteral("sfuryt"));
        ACT(user::press(m_window.get(), Qt::Key_Up));
        QCOMPARE(games.romNameBox()->text(), QStringLiteral("sfury2"));

        // Return on the game launches it as a double-click does, with the type's default emulator.
        ACT(user::press(m_window.get(), Qt::Key_Return));
        QTRY_COMPARE_WITH_TIMEOUT(
            demoCopy::emulatorLog(emulatorFolder()),
            QStringList{demoCopy::launchedWith(emulatorFolder(), {"sfury2", "-board", "arcade"})}, 15000);

        // The Characters tab took the game's category over.
        STEP(goTo(Qt::Key_3, FrontendHub::CharactersTab));
        CharactersPage &characters = m_window->charactersPage();
        QCOMPARE(characters.categoryChoice()->currentText(), StreetFury);
        ACT(user::tabTo(characters.characterList()));
        STEP(findInList(characters.characterList(), QStringLiteral("axel")));
        QCOMPARE(currentEntry(characters.characterList()), QStringLiteral("Axel Brandt"));
        QVERIFY(
            characters.biographyBox()->toPlainText().contains(QLatin1String("Dock worker from Port Halden")));

        // One of his games narrows the moves to that game's.
        ACT(user::tabTo(characters.gameList()));
        for (int guard = 0; currentEntry(characters.gameList()) != FistsFeetAndFire && guard < 8; ++guard)
            ACT(user::press(m_window.get(), Qt::Key_Down));
        QCOMPARE(currentEntry(characters.gameList()), FistsFeetAndFire);
        QCOMPARE(listEntries(characters.moveList()),
                 (QStringList{"Cyclone Heel", "Rising Storm", "Storm Breaker", "Thunder Fist"}));

        ACT(user::tabTo(characters.moveList()));
        for (int guard = 0;
             currentEntry(characters.moveList()) != QStringLiteral("Storm Breaker") && guard < 6; ++guard)
            ACT(user::press(m_window.get(), Qt::Key_Down));
        QCOMPARE(currentEntry(characters.moveList()), QStringLiteral("Storm Breaker"));
        QCOMPARE(characters.commandLabel()->text(), QStringLiteral("D, DF, F, D, DF, F + P"));

        // "Show Me" is a button: Tab to it and Space presses it.
        ACT(user::tabTo(characters.showMeButton()));
        ACT(user::press(m_window.get(), Qt::Key_Space));
        QTRY_VERIFY(characters.animationView()->isVisible());
        QCOMPARE(characters.animationView()->file(), inCopy(QStringLiteral("anims/Storm Breakeraxel.gif")));
    }
};

QTEST_MAIN(KeyboardWalkthrough)
#include "tst_keyboard_walkthrough.moc"
