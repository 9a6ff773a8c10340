#include "CatalogueFixture.h"
#include "ChoiceBox.h"
#include "FavouriteMarks.h"
#include "GamepadInput.h"
#include "ListFill.h"
#include "MainWindow.h"
#include "SearchGate.h"
#include "UserInput.h"
#include "VirtualPad.h"
#include "emulators/EmuSetupPage.h"
#include "games/GamesPage.h"

#include "Catalogue.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

namespace {

// The real main window with its launches recorded instead of started.
class PadHub : public MainWindow
{
public:
    explicit PadHub(const CatalogueFixture &app) : MainWindow(app.root()) {}

    void launchGame(const QString &romName) override { launches.append(romName); }

    int page() const { return findChild<QTabWidget *>(QStringLiteral("SSTab1"))->currentIndex(); }
    GamepadInput *gamepad() const { return findChild<GamepadInput *>(); }

    QStringList launches;
};

void writeCatalogue(const CatalogueFixture &app)
{
    app.writeMinimal();
    app.writeRecords(QStringLiteral("data/cats.txt"), {{"Brawlers"}, {"Duelists"}});
    app.writeRecords(QStringLiteral("data/emutype.txt"), {{"Arcade"}});
    app.writeRecords(QStringLiteral("data/Brawlers.txt"),
                     {CatalogueFixture::game("Iron Gale", "gale", "gale", "Arcade"),
                      CatalogueFixture::game("Iron Gale Plus", "galep", "gale", "Arcade"),
                      CatalogueFixture::game("Moon Fist", "moonf", "moonf", "Arcade")});
    app.writeRecords(QStringLiteral("data/emus.txt"), {{"Arcade", "Zed Emu", "note"}});
}

QString currentEntry(const QAbstractItemView *list)
{
    return user::currentEntry(list);
}

// Shows the window as starting the program does and waits until it has seen the plugged-in pad.
// Shows the window as starting the program does and waits until the window has started SDL, which
// it does once it is on the screen.
user::Outcome showWithSdl(PadHub &w)
{
    if (user::Outcome ok = user::showWindow(&w); !ok)
        return ok;
    if (!QTest::qWaitFor([&w] { return !w.gamepad()->isStarting(); }))
        return {false, QStringLiteral("the window never started SDL")};
    return {};
}

user::Outcome showWithPad(PadHub &w)
{
    if (user::Outcome ok = showWithSdl(w); !ok)
        return ok;
    if (!QTest::qWaitFor([&w] { return w.gamepad()->controllerCount() == 1; }))
        return {false, QStringLiteral("the window never saw the pad")};
    return {};
}

// Goes from the home page to the Games page with the right shoulder button.
user::Outcome openGamesPage(PadHub &w, VirtualPad &pad)
{
    if (!pad.press("rightshoulder"))
        return {false, QStringLiteral("the right shoulder button could not be pressed")};
    if (w.page() != int(FrontendHub::GamesTab))
        return {false, QStringLiteral("the right shoulder button showed page %1").arg(w.page())};
    return {};
}

// Presses x, which moves the focus on, until `target` has the focus; false when it never does.
bool reachWithX(VirtualPad &pad, QWidget *target)
{
    for (int guard = 0; QApplication::focusWidget() != target && guard < 40; ++guard) {
        if (!pad.press("x"))
            return false;
    }
    return QApplication::focusWidget() == target;
}

// On a drop-down that has the focus: a flick of the stick opens its list, the d-pad walks it to
// `entry` and A picks it.
user::Outcome pickWithPad(VirtualPad &pad, ChoiceBox *box, const QString &entry)
{
    if (!pad.flick(0, 1))
        return {false, QStringLiteral("the stick could not be flicked")};
    QAbstractItemView *popup = box->view();
    if (!QTest::qWaitFor([popup] { return popup->isVisible(); }))
        return {false, QStringLiteral("the flick did not open the list")};
    const int target = box->findText(entry);
    if (target < 0)
        return {false, QStringLiteral("the list has no \"%1\"").arg(entry)};
    for (int guard = 0; popup->currentIndex().row() != target && guard < 10; ++guard) {
        if (!pad.press(popup->currentIndex().row() < target ? "dpdown" : "dpup"))
            return {false, QStringLiteral("the d-pad could not be pressed")};
    }
    if (popup->currentIndex().row() != target)
        return {false, QStringLiteral("the d-pad did not reach \"%1\"").arg(entry)};
    if (!pad.press("a"))
        return {false, QStringLiteral("A could not be pressed")};
    if (!QTest::qWaitFor([popup] { return !popup->isVisible(); }))
        return {false, QStringLiteral("A did not close the list")};
    return {};
}

} // namespace

// Skips the test, with the reason, where SDL cannot run a game controller.
#define PLUG_IN(pad)                                                                                         \
    do {                                                                                                     \
        if (!(pad).unavailable().isEmpty())                                                                  \
            QSKIP(qPrintable(QStringLiteral("SDL game controllers unavailable: ") + (pad).unavailable()));   \
        if (!(pad).plugIn())                                                                                 \
            QSKIP(qPrintable(QStringLiteral("no virtual game controller: ") + (pad).unavailable()));         \
    } while (false)

class TestGamepad : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void plugAndUnplugAreNoticed()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        PadHub w(app);
        QVERIFY(w.gamepad());
        ACT(showWithSdl(w));
        if (!w.gamepad()->isAvailable())
            QSKIP(qPrintable(QStringLiteral("SDL game controllers unavailable: ") +
                             w.gamepad()->unavailableReason()));
        QCOMPARE(w.gamepad()->controllerCount(), 0);

        VirtualPad pad;
        PLUG_IN(pad);
        QTRY_COMPARE(w.gamepad()->controllerCount(), 1);
        pad.unplug();
        QTRY_COMPARE(w.gamepad()->controllerCount(), 0);
        QVERIFY(pad.plugIn());
        QTRY_COMPARE(w.gamepad()->controllerCount(), 1);
    }

    // The shoulder buttons walk the navigation bar's seven pages, round from either end.
    void shoulderButtonsSwitchPages()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        PadHub w(app);
        VirtualPad pad;
        PLUG_IN(pad);
        ACT(showWithPad(w));
        QCOMPARE(w.page(), int(FrontendHub::HomeTab));

        ACT(openGamesPage(w, pad));
        QVERIFY(pad.press("rightshoulder"));
        QCOMPARE(w.page(), int(FrontendHub::CharactersTab));
        QVERIFY(pad.pressRepeatedly("leftshoulder", 3));
        QCOMPARE(w.page(), int(FrontendHub::EmuSetupTab));
        QVERIFY(pad.press("rightshoulder"));
        QCOMPARE(w.page(), int(FrontendHub::HomeTab));
    }

    // On the Games page: x moves the focus to the category box, the stick opens its list, the d-pad
    // walks it, A picks; then x on to the game list, the d-pad to a game and A launches it.
    void chooseACategoryAndLaunchAGame()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        PadHub w(app);
        VirtualPad pad;
        PLUG_IN(pad);
        ACT(showWithPad(w));
        ACT(openGamesPage(w, pad));

        ChoiceBox *categories = w.gamesPage().categoryChoice();
        QCOMPARE(categories->objectName(), QStringLiteral("Combo1"));
        QVERIFY(reachWithX(pad, categories));
        ACT(pickWithPad(pad, categories, QStringLiteral("Brawlers")));
        QCOMPARE(categories->currentText(), QStringLiteral("Brawlers"));

        QAbstractItemView *games = w.gamesPage().gameList();
        QCOMPARE(listEntries(games), (QStringList{"Iron Gale", "Iron Gale Plus", "Moon Fist"}));
        QVERIFY(reachWithX(pad, games));
        for (int guard = 0; currentEntry(games) != QStringLiteral("Moon Fist") && guard < 5; ++guard)
            QVERIFY(pad.press("dpdown"));
        QCOMPARE(currentEntry(games), QStringLiteral("Moon Fist"));
        QVERIFY(pad.press("dpup"));
        QCOMPARE(currentEntry(games), QStringLiteral("Iron Gale Plus"));

        QVERIFY(pad.press("a"));
        QCOMPARE(w.launches, (QStringList{"galep"}));
    }

    // A held stick or d-pad repeats its arrow key, and every repeat goes where the keyboard's would
    // go at that moment: into the drop-down list that the first press opened, or into the game list
    // reached after a drop-down was used on the way. A list opened and closed again with the keys
    // before the window system has said it is shown is left as the active window, hidden.
    void aHeldDirectionRepeats_data()
    {
        QTest::addColumn<bool>("stick");
        QTest::addColumn<QString>("before"); // what was done before the hold in the game list
        QTest::newRow("d-pad, drop-down") << false << "";
        QTest::newRow("stick, drop-down") << true << "";
        QTest::newRow("d-pad, game list") << false << "category";
        QTest::newRow("stick, game list") << true << "category";
        QTest::newRow("d-pad, game list, list closed at once") << false << "quick list";
        QTest::newRow("stick, game list, list closed at once") << true << "quick list";
    }
    void aHeldDirectionRepeats()
    {
        QFETCH(bool, stick);
        QFETCH(QString, before);
        CatalogueFixture app;
        writeCatalogue(app);
        PadHub w(app);
        VirtualPad pad;
        PLUG_IN(pad);
        ACT(showWithPad(w));
        // set-up: repeats follow quickly, where a person's pad waits 400 ms for the first
        w.gamepad()->setRepeatDelays(40, 20);
        ACT(openGamesPage(w, pad));
        const auto hold = [&pad, stick] { return stick ? pad.holdStick(0, 1) : pad.hold("dpdown"); };
        const auto letGo = [&pad, stick] { return stick ? pad.centreStick() : pad.letGo("dpdown"); };

        ChoiceBox *categories = w.gamesPage().categoryChoice();
        QAbstractItemView *popup = categories->view();
        QVERIFY(reachWithX(pad, categories));
        if (before.isEmpty()) {
            // The first press opens the list; the repeats walk it to its last entry.
            QVERIFY(hold());
            QTRY_VERIFY(popup->isVisible());
            QTRY_COMPARE(popup->currentIndex().row(), categories->count() - 1);
            QVERIFY(letGo());
            QVERIFY(popup->isVisible());
            QVERIFY(pad.press("a"));
            QTRY_VERIFY(!popup->isVisible());
            QCOMPARE(categories->currentText(), QStringLiteral("Duelists"));
            return;
        }

        ACT(pickWithPad(pad, categories, QStringLiteral("Brawlers")));
        QCOMPARE(categories->currentText(), QStringLiteral("Brawlers"));
        if (before == QStringLiteral("quick list")) {
            ACT(user::press(&w, Qt::Key_Down, Qt::AltModifier));
            QVERIFY(popup->isVisible());
            ACT(user::press(&w, Qt::Key_Escape));
            QVERIFY(!popup->isVisible());
        }

        QAbstractItemView *games = w.gamesPage().gameList();
        QVERIFY(reachWithX(pad, games));
        QVERIFY(currentEntry(games) != QStringLiteral("Moon Fist"));
        QVERIFY(hold());
        QTRY_COMPARE(currentEntry(games), QStringLiteral("Moon Fist"));
        QVERIFY(letGo());
        QCOMPARE(QApplication::focusWidget(), games);
        QCOMPARE(categories->currentText(), QStringLiteral("Brawlers"));
        QVERIFY(!popup->isVisible());
        QVERIFY(w.launches.isEmpty());
    }

    // cfg\pad.txt gives buttons other actions; a damaged file leaves every default in place.
    // The mapping file is read before SDL is loaded, so tovra knows SDL's button names itself.
    void everyButtonSdlNamesIsKnown()
    {
        for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button) {
            const char *name = SDL_GameControllerGetStringForButton(SDL_GameControllerButton(button));
            QVERIFY(name);
            QVERIFY2(GamepadMapping::isButtonName(QString::fromLatin1(name)), name);
        }
        QVERIFY(!GamepadMapping::isButtonName(QStringLiteral("turbo")));
    }

    void mappingFileChangesWhatAButtonDoes_data()
    {
        QTest::addColumn<QString>("padFile");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("page");
        QTest::newRow("no file") << QString() << "rightshoulder" << int(FrontendHub::GamesTab);
        QTest::newRow("no file, start is Return") << QString() << "start" << int(FrontendHub::HomeTab);
        QTest::newRow("shoulder reversed") << "\"rightshoulder\",\"PreviousPage\"\n"
                                           << "rightshoulder" << int(FrontendHub::EmuSetupTab);
        QTest::newRow("start steps pages") << "\"start\",\"NextPage\"\n\"b\",\"Escape\"\n"
                                           << "start" << int(FrontendHub::GamesTab);
        QTest::newRow("shoulder unbound") << "\"rightshoulder\",\"None\"\n"
                                          << "rightshoulder" << int(FrontendHub::HomeTab);
        QTest::newRow("a Qt key name") << "\"rightshoulder\",\"Ctrl+3\"\n"
                                       << "rightshoulder" << int(FrontendHub::CharactersTab);
        QTest::newRow("damaged: unknown button")
            << "\"rightshoulder\",\"PreviousPage\"\n\"bigred\",\"Return\"\n"
            << "rightshoulder" << int(FrontendHub::GamesTab);
        QTest::newRow("damaged: unknown action") << "\"rightshoulder\",\"PreviousPage\"\n\"a\",\"Jump\"\n"
                                                 << "rightshoulder" << int(FrontendHub::GamesTab);
        QTest::newRow("damaged: record cut short") << "\"rightshoulder\",\"PreviousPage\"\n\"a\""
                                                   << "rightshoulder" << int(FrontendHub::GamesTab);
    }
    void mappingFileChangesWhatAButtonDoes()
    {
        QFETCH(QString, padFile);
        QFETCH(QString, button);
        QFETCH(int, page);
        CatalogueFixture app;
        writeCatalogue(app);
        if (!padFile.isNull())
            app.write(QStringLiteral("cfg/pad.txt"), padFile);
        PadHub w(app);
        VirtualPad pad;
        PLUG_IN(pad);
        ACT(showWithPad(w));

        QVERIFY(pad.press(button.toLatin1().constData()));
        // A key that presses a navigation button through its shortcut shows the press first.
        QTRY_COMPARE(w.page(), page);
    }

    // On a game of the Games list the Back button marks it as a favourite and again unmarks it; a
    // click of the right stick shows another game of the list, picked at random.
    void backMarksAFavouriteAndTheRightStickPicksAGame()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        PadHub w(app);
        VirtualPad pad;
        PLUG_IN(pad);
        ACT(showWithPad(w));
        ACT(openGamesPage(w, pad));
        ACT(user::pick(w.gamesPage().categoryChoice(), QStringLiteral("Brawlers")));

        QAbstractItemView *games = w.gamesPage().gameList();
        QVERIFY(reachWithX(pad, games));
        for (int guard = 0; currentEntry(games) != QStringLiteral("Moon Fist") && guard < 5; ++guard)
            QVERIFY(pad.press("dpdown"));
        QCOMPARE(currentEntry(games), QStringLiteral("Moon Fist"));

        QPushButton *favourite = w.gamesPage().favouriteButton();
        QVERIFY(pad.press("back"));
        QTRY_VERIFY(favourite->isChecked());
        QVERIFY(favouriteMarks::isMarked(user::entryShowing(games, QStringLiteral("Moon Fist"))));
        QCOMPARE(QString::fromUtf8(app.read(QStringLiteral("cfg/favourites.txt"))),
                 QStringLiteral("\"Moon Fist\",\"moonf\"\r\n"));
        QVERIFY(pad.press("back"));
        QTRY_VERIFY(!favourite->isChecked());
        QVERIFY(app.read(QStringLiteral("cfg/favourites.txt")).isEmpty());

        for (int i = 0; i < 4; ++i) {
            const QString before = currentEntry(games);
            QVERIFY(pad.press("rightstick"));
            QTRY_VERIFY(currentEntry(games) != before);
            QCOMPARE(user::selectedEntries(games).size(), 1);
            QCOMPARE(w.shownGame().title, currentEntry(games));
        }
        QVERIFY(w.launches.isEmpty());
    }

    // A pad's presses while a search runs start no second search: the one search writes the list
    // of available games once, when it ends.
    void padPressesDuringASearchStartNoOther()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        app.touch(QStringLiteral("roms/gale.zip"));
        app.touch(QStringLiteral("roms2/moonf.zip"));
        app.writeRecords(QStringLiteral("cfg/romdirs.txt"),
                         {{app.path(QStringLiteral("roms/"))}, {app.path(QStringLiteral("roms2/"))}});
        PadHub w(app);
        VirtualPad pad;
        PLUG_IN(pad);
        ACT(showWithPad(w));
        ACT(user::click(w.findChild<QPushButton *>(QStringLiteral("Command12"))));
        EmuSetupPage &page = w.emuSetupPage();
        ACT(user::click(page.findChild<QRadioButton *>(QStringLiteral("Option14")))); // Split
        auto *search = page.findChild<QPushButton *>(QStringLiteral("Command21"));
        SearchGate gate(&page, 2);

        ACT(user::click(search));
        QVERIFY(gate.waitUntilHeld());
        QVERIFY(pad.pressRepeatedly("a", 3));
        QVERIFY(pad.press("start"));
        QVERIFY(!app.exists(QStringLiteral("data/Available.txt")));
        gate.release();

        QTRY_VERIFY(search->isEnabled());
        QCOMPARE(gate.started(), 1);
        QStringList found;
        for (const catalogue::GameRecord &game :
             catalogue::readGames(w.app(), QStringLiteral("Available")).records)
            found << game.romName;
        QCOMPARE(found, (QStringList{"gale", "moonf"}));
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("Label57"))->text(),
                 QStringLiteral("Done: 2 of 3 games found"));
    }
};

QTEST_MAIN(TestGamepad)
#include "tst_gamepad.moc"
