/*
 * Tests of the Games tab's detail pane. Each test writes a small catalogue on disk through
 * CatalogueFixture, opens the tab through GamesHub (or a whole MainWindow), picks a category and
 * clicks a game. It then checks what the page shows: rom names, labels, screens, plot, sound,
 * emulators, fighters and extra pictures. It also checks the hand-overs, launches and home-version
 * starts that GamesHub records. Some tests rewrite catalogue files after the first click, to show
 * that each click reads the files again. Data-driven cases pair a _data method with the slot of
 * the same name, which QFETCHes its columns.
 */
#include "AudioPlayer.h"
#include "CatalogueFixture.h"
#include "FileViewer.h"
#include "GamesCatalogue.h"
#include "GamesHub.h"
#include "ListFill.h"
#include "MainWindow.h"
#include "RichTextView.h"
#include "UserInput.h"
#include "emulators/EmuSetupPage.h"
#include "games/GamePicsWindow.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace gamesCatalogue;

namespace {

// Returns the width of the label's pixmap, or 0 when it shows none. The screen tests size each
// picture differently, so the width tells which file was chosen.
int shownSize(const QLabel *label)
{
    return label->pixmap().isNull() ? 0 : label->pixmap().width();
}

} // namespace

// What the Games tab shows about the game picked in its list, and what its buttons start.
class TestGameDetails : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A mouse press moves the list's cursor before its selection; the game shown must be the one
    // clicked, never the one clicked before it, and a key move must agree.
    void aClickShowsTheGameClicked()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        MainWindow w(app.root());
        ACT(user::showWindow(&w));
        ACT(user::click(w.findChild<QPushButton *>(QStringLiteral("Command14")))); // "Games"
        GamesPage &page = w.gamesPage();
        ACT(user::pick(page.categoryChoice(), QStringLiteral("Fighters")));

        // Storm Turbo is clicked first and Storm second, so a pane that lagged one click behind
        // would still show stormt here.
        ACT(user::clickEntry(page.gameList(), QStringLiteral("Storm Turbo")));
        QCOMPARE(page.romNameBox()->text(), QStringLiteral("stormt"));
        QCOMPARE(w.emuSetupPage().gameTitleBox()->text(), QStringLiteral("Storm Turbo"));

        ACT(user::clickEntry(page.gameList(), QStringLiteral("Storm")));
        QCOMPARE(page.romNameBox()->text(), QStringLiteral("storm"));
        QCOMPARE(w.emuSetupPage().gameTitleBox()->text(), QStringLiteral("Storm"));

        // Down from Storm lands on Storm Turbo, the entry after it in the list, so the shown rom
        // name must follow the key as it follows a click.
        ACT(user::press(&w, Qt::Key_Down));
        QCOMPARE(page.romNameBox()->text(), QStringLiteral("stormt"));
    }

    void showsEverythingAboutTheGame()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        // The tips, sound and plot files carry the parent's rom name, storm, yet the clone stormt
        // clicked below must find all three.
        app.touch(QStringLiteral("data/tips/storm.txt"));
        app.writeSound(QStringLiteral("soundfx/storm.mp3"));
        app.write(QStringLiteral("data/plot/storm.txt"), QStringLiteral("{\\rtf1 A storm is coming.}"));
        GamesHub hub(app);
        ACT(hub.openGamesTab());
        ACT(user::pick(hub.page().categoryChoice(), QStringLiteral("Fighters")));
        // Cleared so that only the hand-over caused by the click below is compared at the end.
        hub.handOvers.clear();

        ACT(user::clickEntry(hub.page().gameList(), QStringLiteral("Storm Turbo")));

        GamesPage &page = hub.page();
        QCOMPARE(page.romNameBox()->text(), QStringLiteral("stormt"));
        QCOMPARE(page.parentRomLabel()->text(), QStringLiteral("storm"));
        QCOMPARE(page.emuTypeLabel()->text(), QStringLiteral("Arcade"));
        QCOMPARE(hub.shownGame().romName, QStringLiteral("stormt"));
        QCOMPARE(hub.emuSetupPage().gameTitleBox()->text(), QStringLiteral("Storm Turbo"));
        // The click hands over the category the game was found in, here the one picked.
        QCOMPARE(hub.handOvers, QStringList{"Fighters"});
        // Enabled because the tips file touched above exists; the no-plot test shows it disabled
        // without one.
        QVERIFY(page.playGuideButton()->isEnabled());
        QVERIFY(hub.audio().lastFile().endsWith(QLatin1String("soundfx/storm.mp3")));
        QVERIFY(page.plotBox()->toPlainText().contains(QLatin1String("A storm is coming.")));
        QCOMPARE(page.emulatorChoice()->entries(), (QStringList{"alpha Emu", "Zed Emu"}));
        QCOMPARE(page.emulatorChoice()->currentText(), QStringLiteral("Default"));
        // Slots name the parent: the clone's exclusion does not count here, nor does the npc mark.
        QCOMPARE(listEntries(page.fighterList()), (QStringList{"Ann", "Boss", "Rix"}));
        // With no home versions the box lists nothing and keeps its caption as its text.
        QVERIFY(page.homeVersions()->entries().isEmpty());
        QCOMPARE(page.homeVersions()->currentText(), QStringLiteral("Home Versions"));
    }

    void lastMatchWinsAndEveryMatchHandsOver()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        // The category order matters: Missing has no file, Cut is damaged, and Classics comes last
        // with a second "Storm" record.
        app.writeRecords(QStringLiteral("data/cats.txt"), {{"Fighters"}, {"Missing"}, {"Cut"}, {"Classics"}});
        app.writeRecords(
            QStringLiteral("data/Classics.txt"),
            {CatalogueFixture::game("Storm", "stormc", "stormp", "Console", {"SKIV", "Selune"})});
        // A damaged category is read as far as it goes and the scan carries on past it.
        app.write(QStringLiteral("data/Cut.txt"), QStringLiteral("\"Storm\",\"stormx\""));
        GamesHub hub(app);
        ACT(hub.openGamesTab());
        ACT(user::pick(hub.page().categoryChoice(), QStringLiteral("All")));
        // A failed hand-over does not end the scan either.
        hub.handOverResult = [](const QString &category) { return category != QLatin1String("Fighters"); };

        ACT(user::clickEntry(hub.page().gameList(), QStringLiteral("Storm")));

        GamesPage &page = hub.page();
        // Both matching categories were handed over, in file order; Cut's broken record gave no
        // hand-over. The details below come from Classics, the last match.
        QCOMPARE(hub.handOvers, (QStringList{"Fighters", "Classics"}));
        QCOMPARE(page.romNameBox()->text(), QStringLiteral("stormc"));
        QCOMPARE(page.parentRomLabel()->text(), QStringLiteral("stormp"));
        QCOMPARE(page.emuTypeLabel()->text(), QStringLiteral("Console"));
        QCOMPARE(page.emulatorChoice()->entries(), QStringList{"Other"});
        // The expected list holds each home version twice, Selune before SKIV, from the one
        // Classics record naming SKIV and Selune.
        QCOMPARE(page.homeVersions()->entries(), (QStringList{"Selune", "Selune", "SKIV", "SKIV"}));
        // The Console game from Classics lists no fighters.
        QVERIFY(page.fighterList()->count() == 0);
    }

    void noMatchKeepsTheGameShownBefore()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        GamesHub hub(app);
        ACT(hub.openGamesTab());
        ACT(user::pick(hub.page().categoryChoice(), QStringLiteral("Fighters")));
        ACT(user::clickEntry(hub.page().gameList(), QStringLiteral("Storm")));
        // The title has gone from the catalogue since it was listed.
        app.writeRecords(QStringLiteral("data/Fighters.txt"),
                         {CatalogueFixture::game("Other", "o", "o", "Console")});
        hub.handOvers.clear();

        // Fighters.txt no longer holds Storm Turbo, so this click matches no record.
        ACT(user::clickEntry(hub.page().gameList(), QStringLiteral("Storm Turbo")));

        // The rom box still shows the game clicked before, while the emulator setup title below
        // already follows the new click.
        QCOMPARE(hub.page().romNameBox()->text(), QStringLiteral("storm"));
        QCOMPARE(hub.emuSetupPage().gameTitleBox()->text(), QStringLiteral("Storm Turbo"));
        QVERIFY(hub.handOvers.isEmpty());
        // The emulator list also stays as the earlier click left it.
        QCOMPARE(hub.page().emulatorChoice()->entries(), (QStringList{"alpha Emu", "Zed Emu"}));
    }

    // Another program's change between two clicks is in what the second click shows, however soon
    // it comes.
    void aRosterChangedSinceTheLastClickIsReadAtTheNext()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        GamesHub hub(app);
        ACT(hub.openGamesTab());
        ACT(user::pick(hub.page().categoryChoice(), QStringLiteral("Fighters")));
        ACT(user::clickEntry(hub.page().gameList(), QStringLiteral("Storm")));
        QCOMPARE(listEntries(hub.page().fighterList()), (QStringList{"Ann", "Boss", "Rix"}));
        // Mora names storm, the parent of Storm Turbo, and Rix now names another rom, so only Mora
        // should be listed after the next click.
        app.writeRecords(QStringLiteral("data/characters/Fighters.txt"),
                         {CatalogueFixture::character("Mora", "mora", {"storm"}),
                          CatalogueFixture::character("Rix", "rix", {"other"})});

        ACT(user::clickEntry(hub.page().gameList(), QStringLiteral("Storm Turbo")));

        QCOMPARE(listEntries(hub.page().fighterList()), QStringList{"Mora"});
    }

    void screens_data()
    {
        QTest::addColumn<QStringList>("files"); // name.ext of files in both screen folders, sized by position
        QTest::addColumn<int>("expected");

        // Sizes: 21 + the index of the file in the row, so the shown size names the file.
        QTest::newRow("clone's jpg before its gif") << QStringList{"stormt.gif", "stormt.jpg"} << 22;
        // storm.gif is 21 wide and stormt.gif 22, so 22 means the clone's own gif won.
        QTest::newRow("clone's gif before parent's") << QStringList{"storm.gif", "stormt.gif"} << 22;
        // For the parent the gif wins over the jpg: storm.jpg is 21 wide, storm.gif 22, and 22 is
        // expected.
        QTest::newRow("parent's gif before its jpg") << QStringList{"storm.jpg", "storm.gif"} << 22;
        QTest::newRow("parent's jpg for a clone without screens") << QStringList{"storm.jpg"} << 21;
        QTest::newRow("clone's jpg before parent's gif") << QStringList{"storm.gif", "stormt.jpg"} << 22;
        // With no files both labels must show the placeholder's width.
        QTest::newRow("placeholder when none") << QStringList{} << Placeholder;
        // The upper-case file is still found for stormt, at width 21.
        QTest::newRow("names ignore case") << QStringList{"STORMT.JPG"} << 21;
    }

    void screens()
    {
        QFETCH(QStringList, files);
        QFETCH(int, expected);

        CatalogueFixture app;
        writeCatalogue(app);
        // Every file goes into both the title and the in-game folders with the same width, 21 plus
        // its index, so both labels must agree.
        for (int i = 0; i < files.size(); ++i) {
            app.writePicture(QStringLiteral("screens/title/") + files.at(i), 21 + i);
            app.writePicture(QStringLiteral("screens/ingame/") + files.at(i), 21 + i);
        }
        GamesHub hub(app);
        ACT(hub.openGamesTab());
        ACT(user::pick(hub.page().categoryChoice(), QStringLiteral("Fighters")));

        ACT(user::clickEntry(hub.page().gameList(), QStringLiteral("Storm Turbo")));

        QCOMPARE(shownSize(hub.page().titleScreen()), expected);
        QCOMPARE(shownSize(hub.page().inGameScreen()), expected);
    }

    void brokenPicturesGiveThePlaceholderAndThePlotStillLoads()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        // Text saved under a picture's name cannot be decoded, so both screens must fall back to
        // the placeholder.
        app.write(QStringLiteral("screens/title/stormt.jpg"), QStringLiteral("not a picture"));
        app.write(QStringLiteral("screens/ingame/stormt.jpg"), QStringLiteral("not a picture"));
        app.write(QStringLiteral("data/plot/storm.txt"), QStringLiteral("{\\rtf1 Plot survives.}"));
        GamesHub hub(app);
        ACT(hub.openGamesTab());
        ACT(user::pick(hub.page().categoryChoice(), QStringLiteral("Fighters")));

        ACT(user::clickEntry(hub.page().gameList(), QStringLiteral("Storm Turbo")));

        QCOMPARE(shownSize(hub.page().titleScreen()), Placeholder);
        QCOMPARE(shownSize(hub.page().inGameScreen()), Placeholder);
        QVERIFY(hub.page().plotBox()->toPlainText().contains(QLatin1String("Plot survives.")));
    }

    void withoutPlotTheBoxKeepsItsText()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        GamesHub hub(app);
        ACT(hub.openGamesTab());
        ACT(user::pick(hub.page().categoryChoice(), QStringLiteral("Fighters")));
        ACT(user::clickEntry(hub.page().gameList(), QStringLiteral("Storm")));
        // "Game Background/plot" is the box's own text, left as it was because storm has no plot
        // file.
        QCOMPARE(hub.page().plotBox()->toPlainText(), QStringLiteral("Game Background/plot"));
        // No tips file was written, so the guide button stays disabled, and no sound file means
        // nothing is played.
        QVERIFY(!hub.page().playGuideButton()->isEnabled());
        QVERIFY(hub.audio().lastFile().isEmpty());
    }

    void morePics_data()
    {
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("shown");

        // A count of one takes the singular "Pic"; with none the button is hidden.
        QTest::newRow("none") << QStringList{} << "0 More Pics" << false;
        QTest::newRow("only a flyer") << QStringList{"flyers"} << "1 More Pic" << true;
        QTest::newRow("two") << QStringList{"cabinets", "marquees"} << "2 More Pics" << true;
        QTest::newRow("all four") << QStringList{"cabinets", "cpanels", "flyers", "marquees"} << "4 More Pics"
                                  << true;
    }

    void morePics()
    {
        QFETCH(QStringList, folders);
        QFETCH(QString, caption);
        QFETCH(bool, shown);

        CatalogueFixture app;
        writeCatalogue(app);
        for (const QString &folder : folders)
            app.writePicture(QStringLiteral("screens/%1/stormt.png").arg(folder), 30);
        // Pictures of the parent do not count for a clone.
        app.writePicture(QStringLiteral("screens/cpanels/storm.png"), 30);
        GamesHub hub(app);
        ACT(hub.openGamesTab());
        ACT(user::pick(hub.page().categoryChoice(), QStringLiteral("Fighters")));

        ACT(user::clickEntry(hub.page().gameList(), QStringLiteral("Storm Turbo")));

        QPushButton *morePics = hub.page().morePicsButton();
        QCOMPARE(morePics->text(), caption);
        QCOMPARE(!morePics->isHidden(), shown);
        // The pictures window must exist after a click even when no extra pictures were found.
        GamePicsWindow *pics = hub.page().picturesIfCreated();
        QVERIFY(pics);
        const QStringList kinds{"cabinets", "cpanels", "flyers", "marquees"};
        // Kind index k matches the order of kinds, so each button is enabled exactly when its
        // folder held stormt.png.
        for (int k = 0; k < GamePicsWindow::KindCount; ++k)
            QCOMPARE(pics->button(GamePicsWindow::Kind(k))->isEnabled(), folders.contains(kinds.at(k)));
    }

    void iconBecomesWindowIconAndPointer_data()
    {
        QTest::addColumn<QString>("icon");
        QTest::newRow("an .ico") << "screens/icons/storm.ico";
        QTest::newRow("a PNG of an icon pack") << "screens/icons/storm.png";
        QTest::newRow("a PNG, the extension in capitals") << "screens/icons/storm.PNG";
    }

    void iconBecomesWindowIconAndPointer()
    {
        QFETCH(QString, icon);
        CatalogueFixture app;
        writeCatalogue(app);
        // The icon carries the parent's rom name, storm, which is the game clicked next.
        app.writePicture(icon, 32);
        GamesHub hub(app);
        ACT(hub.openGamesTab());
        ACT(user::pick(hub.page().categoryChoice(), QStringLiteral("Fighters")));

        ACT(user::clickEntry(hub.page().gameList(), QStringLiteral("Storm")));
        GamePicsWindow *pics = hub.page().picturesIfCreated();
        QVERIFY(!pics->windowIcon().isNull());
        // The game's icon also becomes the pictures window's cursor, so the shape is a bitmap.
        QCOMPARE(pics->cursor().shape(), Qt::BitmapCursor);

        // A game picked a moment after another gets its pictures once the picking pauses.
        ACT(user::clickEntry(hub.page().gameList(), QStringLiteral("Storm Turbo")));
        // No icon file names stormt, so once its pictures load the cursor is no longer a bitmap.
        // QTRY_VERIFY polls, since the load waits for the picking to pause.
        QTRY_VERIFY(pics->cursor().shape() != Qt::BitmapCursor);
    }

    void pictureFolderOverride_data()
    {
        QTest::addColumn<bool>("finalSeparator");
        QTest::addColumn<QString>("caption");

        QTest::newRow("folder with its final separator") << true << "1 More Pic";
        QTest::newRow("folder without it names no files") << false << "0 More Pics";
    }

    void pictureFolderOverride()
    {
        QFETCH(bool, finalSeparator);
        QFETCH(QString, caption);

        CatalogueFixture app;
        writeCatalogue(app);
        // A second fixture stands for the picture folder named in the configuration.
        CatalogueFixture other;
        other.writePicture(QStringLiteral("Flyers/stormt.png"), 40);
        other.writePicture(QStringLiteral("icons/stormt.ico"), 32);
        // Pictures below screens\ of the application folder no longer count.
        app.writePicture(QStringLiteral("screens/cabinets/stormt.png"), 30);
        app.writePicture(QStringLiteral("screens/title/stormt.jpg"), 23);
        // The folder as the configuration names it: Windows separators, the last one optional.
        QString folder = QDir::toNativeSeparators(other.root()).replace(u'/', u'\\');
        if (finalSeparator)
            folder += u'\\';
        // cfg/picdir.txt names the picture folder as a one-field record.
        app.writeRecords(QStringLiteral("cfg/picdir.txt"), {{folder}});
        GamesHub hub(app);
        ACT(hub.openGamesTab());
        ACT(hub.showGame(QStringLiteral("Fighters"), QStringLiteral("Storm Turbo")));

        // Only with the final separator is Flyers/stormt.png found, which gives one picture;
        // without it none are found.
        QCOMPARE(hub.page().morePicsButton()->text(), caption);
        GamePicsWindow *pics = hub.page().picturesIfCreated();
        QCOMPARE(pics->button(GamePicsWindow::Flyer)->isEnabled(), finalSeparator);
        // The cabinet picture under the application's screens folder is not counted once a folder
        // is configured.
        QVERIFY(!pics->button(GamePicsWindow::Cabinet)->isEnabled());
        QCOMPARE(!pics->windowIcon().isNull(), finalSeparator);
        // Screens still come from the application folder.
        QCOMPARE(shownSize(hub.page().titleScreen()), 23);
        if (finalSeparator) {
            ACT(user::click(hub.page().morePicsButton()));
            ACT(user::click(pics->button(GamePicsWindow::Flyer)));
            // The files are compared by canonical path, so separators and relative parts do not
            // matter, only which file is opened.
            QCOMPARE(QFileInfo(pics->viewer()->currentFile()).canonicalFilePath(),
                     QFileInfo(other.path(QStringLiteral("Flyers/stormt.png"))).canonicalFilePath());
            QVERIFY(!pics->viewer()->isHidden());
        }
    }

    // "Launch" takes the rom name as the user left it; a double-click's first click shows the game
    // again, so it launches the rom name of the game double-clicked.
    void launchesAndHomeVersions()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        GamesHub hub(app);
        GamesPage &page = hub.page();
        ACT(hub.openGamesTab());
        ACT(hub.showGame(QStringLiteral("Fighters"), QStringLiteral("Storm")));
        // The home versions of Storm, listed Selune before SKIV.
        QCOMPARE(page.homeVersions()->entries(), (QStringList{"Selune", "SKIV"}));

        // Picking a home version starts it as a home start, not a launch.
        ACT(user::pick(page.homeVersions(), QStringLiteral("Selune")));
        QCOMPARE(hub.homeStarts, QStringList{"Selune"});
        QVERIFY(hub.launches.isEmpty());

        // Select all and Delete empty the rom box before typing, so the launch below receives
        // exactly "typed".
        ACT(user::focusOn(page.romNameBox()));
        ACT(user::press(&hub, Qt::Key_A, Qt::ControlModifier));
        ACT(user::press(&hub, Qt::Key_Delete));
        ACT(user::type(page.romNameBox(), QStringLiteral("typed")));
        ACT(user::click(page.launchButton()));
        // The first click of the double-click shows Storm Turbo again and resets the rom box to
        // stormt, which the launch then takes.
        ACT(user::doubleClickEntry(page.gameList(), QStringLiteral("Storm Turbo")));

        QCOMPARE(hub.launches, (QStringList{"typed", "stormt"}));
        QCOMPARE(page.romNameBox()->text(), QStringLiteral("stormt"));
        // Neither launch started a home version.
        QCOMPARE(hub.homeStarts, QStringList{"Selune"});
    }
};

// QTEST_MAIN supplies main for this test; the moc include is needed because the Q_OBJECT class is
// declared in this source file.
QTEST_MAIN(TestGameDetails)
#include "tst_gamedetails.moc"
