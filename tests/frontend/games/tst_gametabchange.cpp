#include "AudioPlayer.h"
#include "CatalogueFixture.h"
#include "GamesCatalogue.h"
#include "GamesHub.h"
#include "ListFill.h"
#include "MainWindow.h"
#include "RichTextView.h"
#include "UserInput.h"
#include "characters/CharactersPage.h"
#include "emulators/EmuSetupPage.h"
#include "games/GamePicsWindow.h"
#include "stages/PlayGuidesPage.h"
#include "stages/StagesPage.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace gamesCatalogue;

// The game of the Games tab shown again on a change of tab, silently, and what its category hands
// over to the other tabs.
class TestGameTabChange : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Through the main window: start-up leaves the sound switch at "1".
    void soundSwitch_data()
    {
        QTest::addColumn<bool>("bySystem");
        QTest::addColumn<bool>("plays");

        QTest::newRow("first game from a category list plays") << false << true;
        QTest::newRow("first game from a system list is silent") << true << false;
    }

    void soundSwitch()
    {
        QFETCH(bool, bySystem);
        QFETCH(bool, plays);

        CatalogueFixture app;
        writeCatalogue(app);
        app.writeSound(QStringLiteral("soundfx/storm.mp3"));
        MainWindow w(app.root());
        QVERIFY(w.missingFile().isEmpty());
        ACT(user::showWindow(&w));
        ACT(user::click(navigation(w, "Command14")));
        if (bySystem)
            ACT(user::pick(w.gamesPage().systemChoice(), QStringLiteral("Arcade")));
        else
            ACT(user::pick(w.gamesPage().categoryChoice(), QStringLiteral("Fighters")));

        ACT(user::clickEntry(w.gamesPage().gameList(), QStringLiteral("Storm")));
        QCOMPARE(!w.audio().lastFile().isEmpty(), plays);

        // Once a game has been shown, the next one plays whichever list it came from.
        ACT(user::clickEntry(w.gamesPage().gameList(), QStringLiteral("Storm Turbo")));
        QTRY_VERIFY(w.audio().lastFile().endsWith(QLatin1String("storm.mp3")));
    }

    void changeOfTabShowsTheGameAgainSilently()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        app.writeRecords(QStringLiteral("data/cats.txt"), {{"Fighters"}, {"Other"}});
        app.writeRecords(QStringLiteral("data/Other.txt"),
                         {CatalogueFixture::game("Else", "else", "else", "Console")});
        app.touch(QStringLiteral("data/characters/Other.txt"));
        MainWindow w(app.root());
        GamesPage &page = w.gamesPage();
        ACT(user::showWindow(&w));
        ACT(showGame(w, QStringLiteral("Fighters"), QStringLiteral("Storm")));
        QVERIFY(w.audio().lastFile().isEmpty());
        // The game's sound arrives only now, so that any showing after this one would play it.
        app.writeSound(QStringLiteral("soundfx/storm.mp3"));

        ACT(user::click(navigation(w, "Command13"))); // "Characters"

        QVERIFY(w.audio().lastFile().isEmpty());
        QCOMPARE(w.emuSetupPage().gameTitleBox()->text(), QStringLiteral("Storm"));
        QCOMPARE(page.emulatorChoice()->currentText(), QStringLiteral("Default"));
        QCOMPARE(page.homeVersions()->entries(), (QStringList{"Selune", "SKIV"}));
        for (ChoiceBox *box : {w.charactersPage().categoryChoice(), w.stagesPage().categoryChoice(),
                               w.playGuidesPage().categoryChoice()})
            QCOMPARE(box->currentText(), QStringLiteral("Fighters"));

        // Another category leaves nothing selected: the game shown before is shown again, untitled.
        ACT(user::click(navigation(w, "Command14")));
        ACT(user::pick(page.categoryChoice(), QStringLiteral("Other")));
        ACT(user::click(navigation(w, "Command9"))); // "Stages"
        QCOMPARE(page.romNameBox()->text(), QStringLiteral("storm"));
        QCOMPARE(w.emuSetupPage().gameTitleBox()->text(), QString());
        QVERIFY(page.homeVersions()->entries().isEmpty());
        QCOMPARE(page.emulatorChoice()->entries(), (QStringList{"alpha Emu", "Zed Emu"}));
        QCOMPARE(listEntries(page.fighterList()), (QStringList{"Ann", "Boss", "Rix"}));
        QVERIFY(w.audio().lastFile().isEmpty());
        QCOMPARE(w.stagesPage().categoryChoice()->currentText(), QStringLiteral("Other"));
    }

    // Picking games of one category does not list it again on the other tabs each time, yet they
    // show what a listing of it would: a tab looked at since is listed anew, and so is one whose
    // category file was written meanwhile.
    void theOtherTabsFollowTheCategoryWithoutListingItForEveryPick()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        MainWindow w(app.root());
        GamesPage &page = w.gamesPage();
        StagesPage &stages = w.stagesPage();
        ACT(user::showWindow(&w));
        ACT(showGame(w, QStringLiteral("Fighters"), QStringLiteral("Storm")));
        ACT(user::clickEntry(page.gameList(), QStringLiteral("Storm Turbo")));

        // On the Stages tab the category is listed, nothing selected; a game picked there is
        // forgotten once the Games tab hands the category over again.
        ACT(user::click(navigation(w, "Command9")));
        QCOMPARE(listEntries(stages.gameList()), (QStringList{"Storm", "Storm Turbo"}));
        QVERIFY(selectedEntries(stages.gameList()).isEmpty());
        ACT(user::clickEntry(stages.gameList(), QStringLiteral("Storm")));
        ACT(user::click(navigation(w, "Command14")));
        ACT(user::clickEntry(page.gameList(), QStringLiteral("Storm")));
        ACT(user::click(navigation(w, "Command9")));
        QVERIFY(selectedEntries(stages.gameList()).isEmpty());

        // set-up: an import adds a game to the category while the Games tab is shown.
        ACT(user::click(navigation(w, "Command14")));
        app.writeRecords(QStringLiteral("data/Fighters.txt"),
                         {CatalogueFixture::game("Storm", "storm", "storm", "Arcade"),
                          CatalogueFixture::game("Storm Turbo", "stormt", "storm", "Arcade"),
                          CatalogueFixture::game("Storm Zero", "stormz", "storm", "Arcade")});
        ACT(user::clickEntry(page.gameList(), QStringLiteral("Storm Turbo")));
        ACT(user::click(navigation(w, "Command9")));
        QCOMPARE(listEntries(stages.gameList()), (QStringList{"Storm", "Storm Turbo", "Storm Zero"}));
        ACT(user::click(navigation(w, "Command13")));
        QCOMPARE(w.charactersPage().gameFilter()->entries(),
                 (QStringList{"Storm", "Storm Turbo", "Storm Zero"}));
    }

    // Choosing a category on the Games tab lists it on the other tabs only once each is shown, and
    // then as a listing at once would have: the same entries, and a category without a roster still
    // not handed on past the Characters tab.
    void aHandedCategoryIsListedWhenItsTabIsShown()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        app.writeRecords(QStringLiteral("data/cats.txt"), {{"Fighters"}, {"Loners"}});
        app.writeRecords(QStringLiteral("data/Loners.txt"),
                         {CatalogueFixture::game("Gale", "gale", "gale", "Arcade")});
        MainWindow w(app.root());
        GamesPage &page = w.gamesPage();
        CharactersPage &characters = w.charactersPage();
        StagesPage &stages = w.stagesPage();
        ACT(user::showWindow(&w));
        ACT(user::click(navigation(w, "Command14")));

        ACT(user::pick(page.categoryChoice(), QStringLiteral("Fighters")));
        QCOMPARE(characters.categoryChoice()->currentText(), QStringLiteral("Fighters"));
        QCOMPARE(stages.categoryChoice()->currentText(), QStringLiteral("Fighters"));
        // Nothing is listed on a tab nobody looks at.
        QVERIFY(listEntries(characters.characterList()).isEmpty());
        QVERIFY(characters.gameFilter()->entries().isEmpty());
        QVERIFY(listEntries(stages.gameList()).isEmpty());

        ACT(user::click(navigation(w, "Command13")));
        QCOMPARE(listEntries(characters.characterList()), (QStringList{"Ann", "Kov", "Rix"}));
        QCOMPARE(characters.gameFilter()->entries(), (QStringList{"Storm", "Storm Turbo"}));
        QCOMPARE(characters.gameFilter()->currentText(), QStringLiteral("Filter To Game"));
        ACT(user::click(navigation(w, "Command9")));
        QCOMPARE(listEntries(stages.gameList()), (QStringList{"Storm", "Storm Turbo"}));

        // "Loners" has no roster: the Characters tab takes it and the tabs after it keep theirs.
        ACT(user::click(navigation(w, "Command14")));
        ACT(user::pick(page.categoryChoice(), QStringLiteral("Loners")));
        QCOMPARE(characters.categoryChoice()->currentText(), QStringLiteral("Loners"));
        QCOMPARE(stages.categoryChoice()->currentText(), QStringLiteral("Fighters"));
        ACT(user::click(navigation(w, "Command13")));
        QVERIFY(listEntries(characters.characterList()).isEmpty());
        QCOMPARE(characters.gameFilter()->entries(), QStringList{"Gale"});
        ACT(user::click(navigation(w, "Command9")));
        QCOMPARE(stages.categoryChoice()->currentText(), QStringLiteral("Fighters"));
        QCOMPARE(listEntries(stages.gameList()), (QStringList{"Storm", "Storm Turbo"}));
    }

    // A record with an empty title or an empty parent rom name is a slip of the catalogue's authors:
    // it must not stand in for "nothing selected", nor make every empty roster slot a match.
    void emptyValuesMatchNothing()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        app.writeRecords(QStringLiteral("data/Fighters.txt"),
                         {CatalogueFixture::game("Storm", "storm", "storm", "Arcade"),
                          CatalogueFixture::game("", "ghost", "ghost", "Console"),
                          CatalogueFixture::game("Orphan", "orphan", "", "Arcade")});
        GamesHub hub(app);
        GamesPage &page = hub.page();
        ACT(hub.openGamesTab());
        ACT(hub.showGame(QStringLiteral("Fighters"), QStringLiteral("Storm")));

        // The list filled again has nothing selected; the change of tab shows "no selection".
        ACT(user::pick(page.categoryChoice(), QStringLiteral("Fighters")));
        QVERIFY(user::selectedEntries(page.gameList()).isEmpty());
        ACT(user::click(hub.navigation("Command13")));
        QCOMPARE(page.romNameBox()->text(), QStringLiteral("storm"));
        QCOMPARE(listEntries(page.fighterList()), (QStringList{"Ann", "Boss", "Rix"}));

        ACT(user::click(hub.navigation("Command14")));
        ACT(user::clickEntry(page.gameList(), QStringLiteral("Orphan")));
        QCOMPARE(page.romNameBox()->text(), QStringLiteral("orphan"));
        QCOMPARE(page.fighterList()->count(), 0);
    }

    // Before any list is chosen a change of tab only clears what the user may have typed.
    void beforeAnyListOnlyTheFirstStepsRun()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        GamesHub hub(app);
        GamesPage &page = hub.page();
        ACT(user::showWindow(&hub));
        ACT(user::click(hub.navigation("Command14")));
        ACT(user::type(page.emulatorChoice(), QStringLiteral("Stale")));
        QCOMPARE(page.emulatorChoice()->currentText(), QStringLiteral("Stale"));

        ACT(user::click(hub.navigation("Command9"))); // "Stages"

        QVERIFY(page.emulatorChoice()->entries().isEmpty());
        QCOMPARE(page.emulatorChoice()->currentText(), QString());
        QCOMPARE(page.homeVersions()->currentText(), QStringLiteral("Home Versions"));
        QVERIFY(!page.picturesIfCreated());

        ACT(user::click(hub.navigation("Command12"))); // "Emu Setup"
        ACT(user::type(hub.emuSetupPage().gameTitleBox(), QStringLiteral("Stale")));
        QCOMPARE(hub.emuSetupPage().gameTitleBox()->text(), QStringLiteral("Stale"));

        ACT(user::click(hub.navigation("Command14")));

        QCOMPARE(hub.emuSetupPage().gameTitleBox()->text(), QString());
        QCOMPARE(page.plotBox()->toPlainText(), QStringLiteral("Game Background/plot"));
        QVERIFY(!page.picturesIfCreated());
        QVERIFY(hub.handOvers.isEmpty());
    }

    // Leaving a drop-down is no pick: after the Games tab handed its category over, a fighter
    // double-clicked there opens on the Characters tab, and a click on one of the fighter's moves
    // shows its command with the lists as they were.
    void aFighterOpenedFromTheGamesTabKeepsItsMoves()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        writeMoves(app);
        MainWindow w(app.root());
        ACT(user::showWindow(&w));
        GamesPage &games = w.gamesPage();
        ACT(showGame(w, QStringLiteral("Fighters"), QStringLiteral("Storm")));

        ACT(user::doubleClickEntry(games.fighterList(), QStringLiteral("Rix")));

        CharactersPage &characters = w.charactersPage();
        QVERIFY(characters.isVisible());
        QCOMPARE(characters.categoryChoice()->currentText(), QStringLiteral("Fighters"));
        QCOMPARE(selectedEntries(characters.characterList()), QStringList{"Rix"});
        const QStringList moves{"Rising Kick", "Wave Fist"};
        QCOMPARE(listEntries(characters.moveList()), moves);

        ACT(user::clickEntry(characters.moveList(), QStringLiteral("Wave Fist")));

        QCOMPARE(listEntries(characters.moveList()), moves);
        QCOMPARE(characters.commandLabel()->text(), QStringLiteral("D, DF, F + P"));
        QCOMPARE(selectedEntries(characters.characterList()), QStringList{"Rix"});
        QCOMPARE(listEntries(characters.characterList()), (QStringList{"Ann", "Kov", "Rix"}));

        ACT(user::clickEntry(characters.moveList(), QStringLiteral("Rising Kick")));
        QCOMPARE(characters.commandLabel()->text(), QStringLiteral("F, D, DF + K"));
    }

    // A game listed in two categories lists the fighters of both rosters and hands the last category
    // over; a fighter double-clicked opens in the category whose roster lists them, the one picked
    // on the Games tab when both do, else the game's own.
    void aFighterOfAGameInTwoCategoriesOpensInTheirRoster_data()
    {
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QString>("fighter");
        QTest::addColumn<QString>("category");

        QTest::newRow("only in the category not picked") << "Other"
                                                         << "Ann"
                                                         << "Fighters";
        QTest::newRow("only in the category picked") << "Fighters"
                                                     << "Ann"
                                                     << "Fighters";
        QTest::newRow("only in the last category") << "Fighters"
                                                   << "Vel"
                                                   << "Other";
        QTest::newRow("in both: the one picked") << "Fighters"
                                                 << "Rix"
                                                 << "Fighters";
        QTest::newRow("in both: the one picked, the last") << "Other"
                                                           << "Rix"
                                                           << "Other";
        QTest::newRow("in both, picked from All: the game's last category") << "All"
                                                                            << "Rix"
                                                                            << "Other";
    }

    void aFighterOfAGameInTwoCategoriesOpensInTheirRoster()
    {
        QFETCH(QString, picked);
        QFETCH(QString, fighter);
        QFETCH(QString, category);
        CatalogueFixture app;
        writeCatalogue(app);
        app.writeRecords(QStringLiteral("data/cats.txt"), {{"Fighters"}, {"Other"}});
        app.writeRecords(QStringLiteral("data/Other.txt"),
                         {CatalogueFixture::game("Storm", "storm", "storm", "Arcade")});
        app.writeRecords(QStringLiteral("data/characters/Other.txt"),
                         {CatalogueFixture::character("Vel", "vel", {"storm"}),
                          CatalogueFixture::character("Rix", "rix", {"storm"})});
        MainWindow w(app.root());
        ACT(user::showWindow(&w));
        GamesPage &games = w.gamesPage();
        ACT(showGame(w, picked, QStringLiteral("Storm")));
        QCOMPARE(listEntries(games.fighterList()), (QStringList{"Ann", "Boss", "Rix", "Rix", "Vel"}));

        ACT(user::doubleClickEntry(games.fighterList(), fighter));

        CharactersPage &characters = w.charactersPage();
        QVERIFY(characters.isVisible());
        QCOMPARE(characters.categoryChoice()->currentText(), category);
        QCOMPARE(selectedEntries(characters.characterList()), QStringList{fighter});
    }

    // Escape closes the open category list of the Characters or the Stages tab without a pick:
    // neither the Escape nor leaving the box afterwards chooses the category again.
    void escapeOnAnOpenCategoryListKeepsTheLists_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<bool>("moveFirst");

        QTest::newRow("Characters") << "Characters" << false;
        QTest::newRow("Characters, after moving in the list") << "Characters" << true;
        QTest::newRow("Stages") << "Stages" << false;
        QTest::newRow("Stages, after moving in the list") << "Stages" << true;
    }

    void escapeOnAnOpenCategoryListKeepsTheLists()
    {
        QFETCH(QString, tab);
        QFETCH(bool, moveFirst);

        CatalogueFixture app;
        writeCatalogue(app);
        writeMoves(app);
        MainWindow w(app.root());
        ACT(user::showWindow(&w));
        ACT(showGame(w, QStringLiteral("Fighters"), QStringLiteral("Storm")));

        const bool characters = tab == QLatin1String("Characters");
        ChoiceBox *box = characters ? w.charactersPage().categoryChoice() : w.stagesPage().categoryChoice();
        // The first list holds what the category gave; the second what the pick in the first gave.
        QAbstractItemView *first = characters
                                       ? static_cast<QAbstractItemView *>(w.charactersPage().characterList())
                                       : w.stagesPage().gameList();
        QAbstractItemView *second = characters ? w.charactersPage().moveList() : w.stagesPage().stageList();
        const QString firstPick = characters ? QStringLiteral("Rix") : QStringLiteral("Storm");
        const QString secondPick = characters ? QStringLiteral("Wave Fist") : QStringLiteral("Rix");
        ACT(user::click(navigation(w, characters ? "Command13" : "Command9")));
        ACT(user::clickEntry(first, firstPick));
        const QStringList firstEntries = listEntries(first);
        const QStringList secondEntries = listEntries(second);
        QVERIFY(!secondEntries.isEmpty());

        ACT(user::openList(box));
        if (moveFirst)
            ACT(user::press(&w, Qt::Key_Down));
        ACT(user::press(&w, Qt::Key_Escape));
        QVERIFY(!box->view()->isVisible());
        QCOMPARE(box->currentText(), QStringLiteral("Fighters"));
        QCOMPARE(listEntries(first), firstEntries);
        QCOMPARE(listEntries(second), secondEntries);

        // Leaving the box with a click on the second list.
        ACT(user::clickEntry(second, secondPick));

        QCOMPARE(box->currentText(), QStringLiteral("Fighters"));
        QCOMPARE(listEntries(first), firstEntries);
        QCOMPARE(selectedEntries(first), QStringList{firstPick});
        QCOMPARE(listEntries(second), secondEntries);
        QCOMPARE(selectedEntries(second), QStringList{secondPick});
        if (characters)
            QCOMPARE(w.charactersPage().commandLabel()->text(), QStringLiteral("D, DF, F + P"));
    }
};

QTEST_MAIN(TestGameTabChange)
#include "tst_gametabchange.moc"
