/*
 * Tests the Stages tab of the real main window: choosing a category, filling the stage list for a
 * game, showing a stage's picture and music, launching a game and opening a fighter on the
 * Characters tab. writeCatalogue builds one shared fixture catalogue, StagesHub records launches
 * instead of starting them, and openStages shows the window on the Stages tab with a category
 * picked. Each picture file is written with its own size, and shownSize reads that number back as
 * the width of the pixmap shown, so a test can tell which file is on screen.
 */
#include "AudioPlayer.h"
#include "CatalogueFixture.h"
#include "ChoiceBox.h"
#include "ListFill.h"
#include "MainWindow.h"
#include "UserInput.h"
#include "characters/CharactersPage.h"
#include "games/GamesPage.h"
#include "stages/StagesPage.h"

#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

namespace {

// Gives 0 when the label shows no pixmap, so "nothing shown" never matches a picture size.
int shownSize(const QLabel *label)
{
    return label->pixmap().isNull() ? 0 : label->pixmap().width();
}

// Size of screens/na.jpg; the rows with no stage picture of their own expect this size.
const int Placeholder = 10;

// What a launch read at the moment it was asked for; it holds no process or result.
struct Launch
{
    QString romName;
    QString emuType;
    QString emulator;

    // All three fields must match, so a launch with the right rom name but a stale type or
    // emulator still fails.
    bool operator==(const Launch &other) const
    {
        return romName == other.romName && emuType == other.emuType && emulator == other.emulator;
    }
};

// Failure text only, for example "blaze/Console/Default".
QString toString(const Launch &launch)
{
    return launch.romName + QLatin1Char('/') + launch.emuType + QLatin1Char('/') + launch.emulator;
}

// The real main window with its launches recorded, together with the emulator type and choice that
// the launch would read at that moment, instead of started.
class StagesHub : public MainWindow
{
public:
    // The window reads from the fixture's root; each test declares the fixture before the window,
    // so the files outlive it.
    explicit StagesHub(const CatalogueFixture &app) : MainWindow(app.root()) {}

    // Reads the Games page's type label and emulator choice at call time, so the record shows
    // whether they were set for this game before the launch.
    void launchGame(const QString &romName) override
    {
        launches.append(
            {romName, gamesPage().emuTypeLabel()->text(), gamesPage().emulatorChoice()->currentText()});
    }

    StagesPage &page() { return stagesPage(); }

    // In call order; the tests compare them index by index.
    QList<Launch> launches;
};

// The navigation bar's buttons.
const char *const GamesButton = "Command14";
// findChild matches object names, so these must equal the names the window gives its buttons.
const char *const StagesButton = "Command9";

QPushButton *navigation(MainWindow &w, const char *name)
{
    return w.findChild<QPushButton *>(QString::fromLatin1(name));
}

// QList::value gives an empty string when nothing is selected, so "selects nothing" compares
// against "".
QString selectedEntry(const QAbstractItemView *list)
{
    return user::selectedEntries(list).value(0);
}

} // namespace

// Each slot builds its own catalogue and window, so no choice or launch carries from one test to
// the next.
class TestStages : public QObject
{
    Q_OBJECT

private:
    // Two categories; in Fighters a parent with a stage list, a clone with its own, a clone without
    // one, a game without stage lists with a clone, and a game without a parent rom name.
    static void writeCatalogue(const CatalogueFixture &app)
    {
        // Lays down the files a window needs to open; the records below add to them.
        app.writeMinimal();
        app.writeRecords(QStringLiteral("data/cats.txt"), {{"Fighters"}, {"Legends"}});
        app.writeRecords(QStringLiteral("data/emutype.txt"), {{"Arcade"}, {"Console"}});
        // The third field is the parent rom name: Storm Turbo and Storm Plus are clones of storm,
        // Quiet shares blaze's name, and Orphan has none.
        app.writeRecords(QStringLiteral("data/Fighters.txt"),
                         {CatalogueFixture::game("Storm", "storm", "storm", "Arcade"),
                          CatalogueFixture::game("Storm Turbo", "stormt", "storm", "Arcade"),
                          CatalogueFixture::game("Storm Plus", "stormp", "storm", "Arcade"),
                          CatalogueFixture::game("Blaze", "blaze", "blaze", "Console"),
                          CatalogueFixture::game("Orphan", "orphan", "", "Arcade"),
                          CatalogueFixture::game("Quiet", "quiet", "blaze", "Console")});
        app.writeRecords(QStringLiteral("data/Legends.txt"),
                         {CatalogueFixture::game("Legend", "legend", "legend", "Arcade")});

        // Twenty empty slots with blaze in the last, so a roster entry is read even in its final
        // slot.
        QStringList slot20(20);
        slot20[19] = QStringLiteral("blaze");
        // Each character lists the parent roms whose stage list it joins; Boss lists npc first,
        // Dock shares a stage's name, and Nobody names no game.
        app.writeRecords(QStringLiteral("data/characters/Fighters.txt"),
                         {CatalogueFixture::character("Rix", "rix", {"blaze"}),
                          CatalogueFixture::character("Kov", "kov", slot20),
                          CatalogueFixture::character("Rix Alt", "rixo", {"blaze"}),
                          CatalogueFixture::character("Boss", "boss", {"npc", "blaze"}),
                          CatalogueFixture::character("Dock", "dock", {"storm"}),
                          CatalogueFixture::character("Nobody", "nobody")});
        // Rix appears again in the second roster, which gives Blaze's list two Rix entries; Zed
        // reaches Blaze only through this roster.
        app.writeRecords(QStringLiteral("data/characters/Legends.txt"),
                         {CatalogueFixture::character("Rix", "rix", {"blaze"}),
                          CatalogueFixture::character("Zed", "zed", {"legend", "blaze"})});

        // Stage name then key; the picture and sound files are the parent rom name followed by the
        // key, so Dock maps to stormpier rather than stormdock.
        app.writeRecords(QStringLiteral("screens/stages/storm.txt"),
                         {{"Harbour", "harbour"}, {"Dock", "pier"}});
        // Turbo Arena exists only in the clone's own list, not in storm.txt.
        app.writeRecords(QStringLiteral("screens/stages/stormt.txt"), {{"Turbo Arena", "arena"}});
        app.writePicture(QStringLiteral("screens/na.jpg"), Placeholder);
        // Both a GIF and a JPG for one stage: the GIF's size 20 is expected, not the JPG's 21.
        app.writePicture(QStringLiteral("screens/stages/stormharbour.gif"), 20);
        app.writePicture(QStringLiteral("screens/stages/stormharbour.jpg"), 21);
        app.writePicture(QStringLiteral("screens/stages/stormpier.jpg"), 22);
        app.writePicture(QStringLiteral("screens/stages/blazerix.jpg"), 23);
        // The same name as the Dock character joined with storm; the Dock stage row expects 22 and
        // no music, so these files must stay unused.
        app.writePicture(QStringLiteral("screens/stages/stormdock.gif"), 24);
        // Present under the parent's name, yet the Turbo Arena row expects the placeholder.
        app.writePicture(QStringLiteral("screens/stages/stormarena.gif"), 25);
        app.writeSound(QStringLiteral("soundfx/stormharbour.mp3"));
        app.writeSound(QStringLiteral("soundfx/blazerix.mp3"));
        // Only three stages have music; the rest test that silence leaves the earlier music
        // playing.
        app.writeSound(QStringLiteral("soundfx/stormdock.mp3"));
    }

    // The window shown on the Stages tab with a category picked there.
    static void openStages(StagesHub &w, const QString &category)
    {
        ACT(user::showWindow(&w));
        ACT(user::click(navigation(w, StagesButton)));
        // Stops the test here when the button did not open the Stages tab, before a category is
        // picked on a hidden page.
        QCOMPARE(w.currentTab(), FrontendHub::StagesTab);
        ACT(user::pick(w.page().categoryChoice(), category));
    }

private Q_SLOTS:
    void chooseCategory_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<bool>("ok");

        QTest::newRow("sorted titles")
            << "Fighters" << QStringList{"Blaze", "Orphan", "Quiet", "Storm", "Storm Plus", "Storm Turbo"}
            << true;
        // A listed category whose file has no records is still a success.
        QTest::newRow("empty file") << "Empty" << QStringList{} << true;
        // Named in cats.txt, but no file is written for it.
        QTest::newRow("missing file") << "Nowhere" << QStringList{} << false;
        // The record read before the broken one is kept and listed, yet the answer is a failure.
        QTest::newRow("cut short") << "Cut" << QStringList{"Whole"} << false;
        // A category name that climbs out of the data folder lists nothing, though it points at a
        // real file.
        QTest::newRow("name reaching outside") << "..\\data\\Fighters" << QStringList{} << false;
    }

    void chooseCategory()
    {
        QFETCH(QString, category);
        QFETCH(QStringList, titles);
        QFETCH(bool, ok);
        CatalogueFixture app;
        writeCatalogue(app);
        // Replaces the cats.txt that writeCatalogue wrote, so the extra categories can be picked.
        app.writeRecords(
            QStringLiteral("data/cats.txt"),
            {{"Fighters"}, {"Legends"}, {"Empty"}, {"Nowhere"}, {"Cut"}, {"..\\data\\Fighters"}});
        app.touch(QStringLiteral("data/Empty.txt"));
        // The first record is padded with empty fields to full length; the second stops after
        // three fields.
        app.write(QStringLiteral("data/Cut.txt"),
                  QStringLiteral("\"Whole\",\"w\",\"w\",\"Arcade\""
                                 ",,,,,,,,,,,,,,,\n\"Broken\",\"b\",\"b\"\n"));
        StagesHub w(app);
        StagesPage &page = w.page();
        openStages(w, QStringLiteral("Fighters"));
        // Starts from a game with two stages shown, so the checks below prove the pick clears
        // them.
        ACT(user::clickEntry(page.gameList(), QStringLiteral("Storm")));
        QCOMPARE(page.stageList()->count(), 2);

        ACT(user::pick(page.categoryChoice(), category));

        QCOMPARE(page.categoryChoice()->currentText(), category);
        QCOMPARE(listEntries(page.gameList()), titles);
        QCOMPARE(page.stageList()->count(), 0);
        QCOMPARE(user::currentEntry(page.gameList()), QString());
        // Every tab before this one in a hand-over reads the same category file and stops there
        // first, so no user action shows this result; the hand-over still relies on it.
        QCOMPARE(page.chooseCategory(category), ok); // set-up: the hand-over's answer, unseen by a user
        QCOMPARE(listEntries(page.gameList()), titles);
    }

    void chooseGame_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("romName");
        QTest::addColumn<QString>("emuType");

        // storm.txt holds Harbour before Dock; the list shows them sorted.
        QTest::newRow("parent's stage list") << "Storm" << QStringList{"Dock", "Harbour"} << "storm"
                                             << "Arcade";
        QTest::newRow("own list wins over parent's")
            << "Storm Turbo" << QStringList{"Turbo Arena"} << "stormt"
            << "Arcade";
        QTest::newRow("clone without a list takes parent's")
            << "Storm Plus" << QStringList{"Dock", "Harbour"} << "stormp"
            << "Arcade";
        // From every roster, npc and slot 20 included, a character in two rosters twice.
        QTest::newRow("fighters of all categories")
            << "Blaze" << QStringList{"Boss", "Kov", "Rix", "Rix", "Rix Alt", "Zed"} << "blaze"
            << "Console";
        QTest::newRow("no parent rom names no fighters") << "Orphan" << QStringList{} << "orphan"
                                                         << "Arcade";
    }

    void chooseGame()
    {
        QFETCH(QString, title);
        QFETCH(QStringList, entries);
        QFETCH(QString, romName);
        QFETCH(QString, emuType);
        CatalogueFixture app;
        writeCatalogue(app);
        StagesHub w(app);
        StagesPage &page = w.page();
        openStages(w, QStringLiteral("Fighters"));
        // Quiet's parent is blaze, so Rix is listed and its picture shows, a state the later game
        // click must clear.
        ACT(user::clickEntry(page.gameList(), QStringLiteral("Quiet")));
        ACT(user::clickEntry(page.stageList(), QStringLiteral("Rix")));
        QVERIFY(shownSize(page.stagePicture()) > 0);
        // A visit to a Games tab without a list clears the emulator choice and leaves this tab as it was.
        ACT(user::click(navigation(w, GamesButton)));
        ACT(user::click(navigation(w, StagesButton)));
        // Checks only that the choice is not already "Default", so the assertion below proves the
        // game click set it.
        QVERIFY(w.gamesPage().emulatorChoice()->currentText() != QLatin1String("Default"));
        QVERIFY(shownSize(page.stagePicture()) > 0);

        ACT(user::clickEntry(page.gameList(), title));

        QCOMPARE(listEntries(page.stageList()), entries);
        // No stage is picked after a game click; -1 is the list's row when none is current.
        QCOMPARE(page.stageList()->currentRow(), -1);
        QCOMPARE(shownSize(page.stagePicture()), 0);
        // The parent rom chosen shows in the stage list and, once a stage is picked, its picture.
        QCOMPARE(w.shownGame().romName, romName);
        QCOMPARE(w.gamesPage().emuTypeLabel()->text(), emuType);
        QCOMPARE(w.gamesPage().emulatorChoice()->currentText(), QStringLiteral("Default"));
    }

    void chooseStage_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("stage");
        QTest::addColumn<int>("picture");
        QTest::addColumn<QString>("music");

        QTest::newRow("gif before jpg") << "Storm"
                                        << "Harbour" << 20 << "soundfx/stormharbour.mp3";
        QTest::newRow("stage list beats a character of that name") << "Storm"
                                                                   << "Dock" << 22 << "";
        QTest::newRow("character's home stage") << "Blaze"
                                                << "Rix" << 23 << "soundfx/blazerix.mp3";
        QTest::newRow("variant shows the other's stage") << "Blaze"
                                                         << "Rix Alt" << 23 << "soundfx/blazerix.mp3";
        QTest::newRow("no picture, no music") << "Blaze"
                                              << "Kov" << Placeholder << "";
        QTest::newRow("character of another category") << "Blaze"
                                                       << "Zed" << Placeholder << "";
        QTest::newRow("stage only in the clone's own list") << "Storm Turbo"
                                                            << "Turbo Arena" << Placeholder << "";
    }

    void chooseStage()
    {
        QFETCH(QString, game);
        QFETCH(QString, stage);
        QFETCH(int, picture);
        QFETCH(QString, music);
        CatalogueFixture app;
        writeCatalogue(app);
        StagesHub w(app);
        StagesPage &page = w.page();
        openStages(w, QStringLiteral("Fighters"));
        ACT(user::clickEntry(page.gameList(), game));
        // Clicking a game plays nothing; any sound heard afterwards comes from the stage click.
        QVERIFY(w.audio().lastFile().isEmpty()); // nothing playing yet

        ACT(user::clickEntry(page.stageList(), stage));

        // The size identifies the file: 20 for stormharbour.gif, 22 for stormpier.jpg, 23 for
        // blazerix.jpg, 10 for the placeholder.
        QCOMPARE(shownSize(page.stagePicture()), picture);
        // An empty music value means no sound was started at all, not merely a different one.
        if (music.isEmpty())
            QVERIFY(w.audio().lastFile().isEmpty());
        else
            QVERIFY2(w.audio().lastFile().endsWith(music), qPrintable(w.audio().lastFile()));
    }

    // Each click, and each key move, shows the stage it lands on, never the one chosen before it;
    // a stage without music leaves the music before it playing.
    void aClickShowsTheStageClicked()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        StagesHub w(app);
        StagesPage &page = w.page();
        openStages(w, QStringLiteral("Fighters"));
        ACT(user::clickEntry(page.gameList(), QStringLiteral("Storm")));

        ACT(user::clickEntry(page.stageList(), QStringLiteral("Harbour")));
        QCOMPARE(shownSize(page.stagePicture()), 20);
        QVERIFY(w.audio().lastFile().endsWith(QLatin1String("soundfx/stormharbour.mp3")));

        ACT(user::clickEntry(page.stageList(), QStringLiteral("Dock")));
        QCOMPARE(shownSize(page.stagePicture()), 22);
        // Dock has no sound file, so the harbour music from the click before is still the last
        // file played.
        QVERIFY(w.audio().lastFile().endsWith(QLatin1String("soundfx/stormharbour.mp3")));

        ACT(user::clickEntry(page.stageList(), QStringLiteral("Harbour")));
        QCOMPARE(shownSize(page.stagePicture()), 20);

        // The list is sorted Dock, Harbour; Up from Harbour at row 1 lands on Dock at row 0.
        ACT(user::press(&w, Qt::Key_Up));
        QCOMPARE(selectedEntry(page.stageList()), QStringLiteral("Dock"));
        QCOMPARE(shownSize(page.stagePicture()), 22);

        // Another game's list: the first click there shows that game's stage.
        ACT(user::clickEntry(page.gameList(), QStringLiteral("Blaze")));
        // Kov has no picture, so the placeholder shows; then Rix shows blazerix, not the Storm
        // stage picked before.
        ACT(user::clickEntry(page.stageList(), QStringLiteral("Kov")));
        QCOMPARE(shownSize(page.stagePicture()), Placeholder);
        ACT(user::clickEntry(page.stageList(), QStringLiteral("Rix")));
        QCOMPARE(shownSize(page.stagePicture()), 23);
    }

    // The launch takes the game double-clicked, with its own type and the default emulator, not the
    // game clicked before it.
    void doubleClickLaunchesTheGame()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        StagesHub w(app);
        StagesPage &page = w.page();
        openStages(w, QStringLiteral("Fighters"));
        // The choice is not "Default" at the start, so the "Default" recorded below was set by the
        // launch path.
        QVERIFY(w.gamesPage().emulatorChoice()->currentText() != QLatin1String("Default"));
        ACT(user::clickEntry(page.gameList(), QStringLiteral("Storm")));

        ACT(user::doubleClickEntry(page.gameList(), QStringLiteral("Blaze")));
        // A double-click also selects the game it launches.
        QCOMPARE(selectedEntry(page.gameList()), QStringLiteral("Blaze"));
        ACT(user::doubleClickEntry(page.gameList(), QStringLiteral("Storm Turbo")));

        const QList<Launch> expected{
            {QStringLiteral("blaze"), QStringLiteral("Console"), QStringLiteral("Default")},
            {QStringLiteral("stormt"), QStringLiteral("Arcade"), QStringLiteral("Default")}};
        // Exactly two launches: the single clicks before them recorded none.
        QCOMPARE(w.launches.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(w.launches.at(i) == expected.at(i), qPrintable(toString(w.launches.at(i))));
    }

    // A game chosen on the Games tab in a category that cannot be handed over to this tab records
    // its rom name and type while this tab keeps its game selected. The launch from here still
    // starts the game selected here, by double-click and by Return.
    void launchTakesTheGameEvenAfterAnotherTabChoseOne()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        // No roster: the hand-over stops at the Characters tab and leaves this tab's lists alone.
        app.writeRecords(QStringLiteral("data/cats.txt"), {{"Fighters"}, {"Legends"}, {"Classics"}});
        app.writeRecords(QStringLiteral("data/Classics.txt"),
                         {CatalogueFixture::game("Relic", "relic", "relic", "Arcade")});
        StagesHub w(app);
        StagesPage &page = w.page();
        openStages(w, QStringLiteral("Fighters"));
        ACT(user::clickEntry(page.gameList(), QStringLiteral("Blaze")));

        // Runs twice, once before each launch, so each launch follows a fresh choice on the Games
        // tab.
        const auto chooseRelicOnTheGamesTab = [&] {
            ACT(user::click(navigation(w, GamesButton)));
            ACT(user::pick(w.gamesPage().categoryChoice(), QStringLiteral("Classics")));
            ACT(user::clickEntry(w.gamesPage().gameList(), QStringLiteral("Relic")));
            ACT(user::click(navigation(w, StagesButton)));
            QCOMPARE(w.shownGame().romName, QStringLiteral("relic"));
            QCOMPARE(w.gamesPage().emuTypeLabel()->text(), QStringLiteral("Arcade"));
            QCOMPARE(page.categoryChoice()->currentText(), QStringLiteral("Fighters"));
            QCOMPARE(selectedEntry(page.gameList()), QStringLiteral("Blaze"));
        };

        chooseRelicOnTheGamesTab();
        // A failed QCOMPARE inside the lambda only leaves the lambda, so the test stops here
        // itself.
        if (QTest::currentTestFailed())
            return;
        ACT(user::doubleClickEntry(page.gameList(), QStringLiteral("Blaze")));

        chooseRelicOnTheGamesTab();
        if (QTest::currentTestFailed())
            return;
        // Tab from the navigation bar to the games list; Return starts the entry selected there.
        for (int i = 0; i < 40 && !page.gameList()->hasFocus(); ++i)
            ACT(user::press(&w, Qt::Key_Tab));
        QVERIFY(page.gameList()->hasFocus());
        QCOMPARE(user::currentEntry(page.gameList()), QStringLiteral("Blaze"));
        // The window's shown game is still relic, so the launch below must come from the Stages
        // tab's own selection.
        QCOMPARE(w.shownGame().romName, QStringLiteral("relic"));
        ACT(user::press(&w, Qt::Key_Return));

        const Launch blaze{QStringLiteral("blaze"), QStringLiteral("Console"), QStringLiteral("Default")};
        // One launch from the double-click and one from Return, and both must be Blaze with its
        // Console type.
        QCOMPARE(w.launches.size(), 2);
        for (const Launch &launch : std::as_const(w.launches))
            QVERIFY2(launch == blaze, qPrintable(toString(launch)));
    }

    void doubleClickOpensCharacter_data()
    {
        QTest::addColumn<bool>("gameOnGamesTab");
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<QString>("selected");
        // Which roster the opened fighter is shown in decides this column.
        QTest::addColumn<QString>("category"); // the Characters tab's category afterwards

        QTest::newRow("character") << false << "Blaze"
                                   << "Rix"
                                   << "Rix"
                                   << "Fighters";
        // Harbour is a stage, not a fighter, so the Characters tab opens with no selection.
        QTest::newRow("stage name selects nothing") << false << "Storm"
                                                    << "Harbour"
                                                    << ""
                                                    << "Fighters";
        // The change of tab hands the Games tab's category (Legends) to this tab first.
        QTest::newRow("after the tab's refresh") << true << "Blaze"
                                                 << "Rix Alt"
                                                 << "Rix Alt"
                                                 << "Fighters";
        // The list holds the fighters of every roster naming the game; each opens in its own.
        QTest::newRow("a fighter of another category's roster") << false << "Blaze"
                                                                << "Zed"
                                                                << "Zed"
                                                                << "Legends";
        // Rix is in both rosters; the Stages tab's own category is preferred, not Legends.
        QTest::newRow("a fighter of two rosters: this tab's category") << true << "Blaze"
                                                                       << "Rix"
                                                                       << "Rix"
                                                                       << "Fighters";
    }

    void doubleClickOpensCharacter()
    {
        QFETCH(bool, gameOnGamesTab);
        QFETCH(QString, game);
        QFETCH(QString, clicked);
        QFETCH(QString, selected);
        QFETCH(QString, category);
        CatalogueFixture app;
        writeCatalogue(app);
        StagesHub w(app);
        ACT(user::showWindow(&w));
        // Picks Legends on the Games tab before the Stages tab is first opened, so a hand-over
        // takes place before Fighters is picked there.
        if (gameOnGamesTab) {
            ACT(user::click(navigation(w, GamesButton)));
            ACT(user::pick(w.gamesPage().categoryChoice(), QStringLiteral("Legends")));
            ACT(user::clickEntry(w.gamesPage().gameList(), QStringLiteral("Legend")));
        }
        StagesPage &page = w.page();
        openStages(w, QStringLiteral("Fighters"));
        ACT(user::clickEntry(page.gameList(), game));

        ACT(user::doubleClickEntry(page.stageList(), clicked));

        // A double-click on a stage list entry always moves to the Characters tab, even for a
        // plain stage name.
        QCOMPARE(w.currentTab(), FrontendHub::CharactersTab);
        QCOMPARE(w.charactersPage().categoryChoice()->currentText(), category);
        QCOMPARE(selectedEntry(w.charactersPage().characterList()), selected);
        if (gameOnGamesTab) {
            // The Stages tab lists the category handed to it once it is looked at again.
            ACT(user::click(navigation(w, StagesButton)));
            QCOMPARE(page.categoryChoice()->currentText(), QStringLiteral("Legends"));
            QCOMPARE(listEntries(page.gameList()), QStringList{"Legend"});
        }
    }
};

QTEST_MAIN(TestStages)
#include "tst_stages.moc"
