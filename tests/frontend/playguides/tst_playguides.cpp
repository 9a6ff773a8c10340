/*
 * Checks the Play Guides tab through a real main window built over a small catalogue written into
 * a fixture folder. Each test writes categories, games, rosters, guides and pictures, opens the
 * tab by clicking navigation buttons and picks through the user helpers. It then reads the game
 * list, the guide box and the in-game screen. Pictures are each written with a size of their own,
 * so shownSize tells which file the page loaded. The later tests start on the Games tab and follow
 * its Play Guide button or a double-clicked fighter to check what the hand-over selects on the
 * receiving tab.
 */
#include "CatalogueFixture.h"
#include "ChoiceBox.h"
#include "ListFill.h"
#include "MainWindow.h"
#include "RichTextView.h"
#include "UserInput.h"
#include "characters/CharactersPage.h"
#include "games/GamesPage.h"
#include "stages/PlayGuidesPage.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

namespace {

// Width of the label's pixmap, or 0 when it shows none; tests compare it with the size a picture
// was written with to tell which file is shown.
int shownSize(const QLabel *label)
{
    return label->pixmap().isNull() ? 0 : label->pixmap().width();
}

// Size of screens/na.jpg, so a shown size of 10 means the placeholder picture.
const int Placeholder = 10;

// The navigation bar's buttons.
const char *const GamesButton = "Command14";
const char *const CharactersButton = "Command13";
const char *const PlayGuidesButton = "Command10";

// findChild returns null when no button has that object name.
QPushButton *navigation(MainWindow &w, const char *name)
{
    return w.findChild<QPushButton *>(QString::fromLatin1(name));
}

QString currentEntry(const QAbstractItemView *list)
{
    return user::currentEntry(list);
}

} // namespace

class TestPlayGuides : public QObject
{
    Q_OBJECT

private:
    // Two categories: a parent and its clone that share one guide, a game without a guide, a game
    // whose guide is named in other capitals; a category without guides; rosters for both.
    static void writeCatalogue(const CatalogueFixture &app)
    {
        // Storm and Storm Turbo share the third field, storm, which names data/tips/storm.txt and
        // is also the parent name in the screen tests. Blade has no tips file, and Zeta's is
        // ZETA.txt, which matches only when case is ignored. Both rosters list storm, so Storm's
        // fighters come from two categories.
        app.writeMinimal();
        app.writeRecords(QStringLiteral("data/cats.txt"), {{"Fighters"}, {"Other"}});
        app.writeRecords(QStringLiteral("data/emutype.txt"), {{"Arcade"}});
        app.writeRecords(QStringLiteral("data/Fighters.txt"),
                         {CatalogueFixture::game("Storm", "storm", "storm", "Arcade"),
                          CatalogueFixture::game("Storm Turbo", "stormt", "storm", "Arcade"),
                          CatalogueFixture::game("Blade", "blade", "blade", "Arcade"),
                          CatalogueFixture::game("Zeta", "zeta", "zeta", "Arcade")});
        app.writeRecords(QStringLiteral("data/Other.txt"),
                         {CatalogueFixture::game("Calm", "calm", "calm", "Arcade")});
        app.writeRecords(QStringLiteral("data/characters/Fighters.txt"),
                         {CatalogueFixture::character("Rix", "rix", {"storm"}),
                          CatalogueFixture::character("Kov", "kov", {"blade", "storm"})});
        app.writeRecords(QStringLiteral("data/characters/Other.txt"),
                         {CatalogueFixture::character("Guest", "guest", {"calm", "storm"})});
        // RTF content; the guide box shows it as plain text, e.g. Storm tips.
        app.write(QStringLiteral("data/tips/storm.txt"), QStringLiteral("{\\rtf1 Storm tips}"));
        app.write(QStringLiteral("data/tips/ZETA.txt"), QStringLiteral("{\\rtf1 Zeta tips}"));
        app.writePicture(QStringLiteral("screens/na.jpg"), Placeholder);
    }

    static PlayGuidesPage &guides(MainWindow &w) { return w.playGuidesPage(); }

    // The window shown on the Play Guides tab with a category picked there.
    static void openGuides(MainWindow &w, const QString &category)
    {
        // Order matters: the window is shown first so the clicks reach it, and the category is
        // picked only once the tab is in front.
        ACT(user::showWindow(&w));
        ACT(user::click(navigation(w, PlayGuidesButton)));
        QCOMPARE(w.currentTab(), FrontendHub::PlayGuidesTab);
        ACT(user::pick(guides(w).categoryChoice(), category));
    }

private Q_SLOTS:

    void listsTheGamesWithAGuide_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<bool>("ok");

        QTest::newRow("parent and clone share a guide; names ignore case")
            << "Fighters" << QStringList{"Storm", "Storm Turbo", "Zeta"} << true;
        QTest::newRow("no guide at all") << "Other" << QStringList{"None Available"} << true;
        // Rows with ok false are categories whose file is missing, cut short or unnamed. The list
        // still holds the games read before the stop, and None Available appears only after a full
        // read that found no guide.
        QTest::newRow("missing file: empty, no None Available") << "Missing" << QStringList{} << false;
        QTest::newRow("cut short: the games read so far") << "Cut" << QStringList{"Storm"} << false;
        QTest::newRow("cut short before any guide") << "CutEarly" << QStringList{} << false;
        // data/sub/Fighters.txt exists, yet a category name with a backslash reads no file and
        // lists nothing.
        QTest::newRow("a name with a separator names no file") << "sub\\Fighters" << QStringList{} << false;
    }

    void listsTheGamesWithAGuide()
    {
        QFETCH(QString, category);
        QFETCH(QStringList, entries);
        QFETCH(bool, ok);
        CatalogueFixture app;
        writeCatalogue(app);
        // Overwrites the cats.txt from writeCatalogue so the extra categories can be picked.
        app.writeRecords(QStringLiteral("data/cats.txt"),
                         {{"Fighters"}, {"Other"}, {"Missing"}, {"Cut"}, {"CutEarly"}, {"sub\\Fighters"}});
        // Cut.txt holds one complete Storm record and a second record that stops after two fields;
        // CutEarly.txt stops inside its first record.
        app.write(
            QStringLiteral("data/Cut.txt"),
            QStringLiteral("\"Storm\",\"storm\",\"storm\",\"Arcade\",,,,,,,,,,,,,,,\n\"Zeta\",\"zeta\""));
        app.write(QStringLiteral("data/CutEarly.txt"), QStringLiteral("\"Blade\",\"blade\""));
        app.writeRecords(QStringLiteral("data/sub/Fighters.txt"),
                         {CatalogueFixture::game("Storm", "storm", "storm", "Arcade")});
        MainWindow w(app.root());
        PlayGuidesPage &page = guides(w);
        // A guide in the box before the choice.
        openGuides(w, QStringLiteral("Fighters"));
        // Filling the guide box first shows that picking a category resets it.
        ACT(user::clickEntry(page.gameList(), QStringLiteral("Storm")));
        QCOMPARE(page.guideBox()->toPlainText(), QStringLiteral("Storm tips"));

        ACT(user::pick(page.categoryChoice(), category));

        QCOMPARE(listEntries(page.gameList()), entries);
        QCOMPARE(page.guideBox()->toPlainText(), QStringLiteral("Play Guide"));
        // Picking a category leaves no current entry in the list.
        QCOMPARE(currentEntry(page.gameList()), QString());
        // The last hand-over's answer goes back to whoever handed the category over; no user action
        // shows it, as every tab before this one reads the same file and stops there first.
        QCOMPARE(page.chooseCategory(category), ok); // set-up: the hand-over's answer, unseen by a user
        // Choosing the same category again rebuilds the same list instead of adding to it.
        QCOMPARE(listEntries(page.gameList()), entries);
    }

    void pickingAGameShowsItsScreen_data()
    {
        QTest::addColumn<QStringList>("files"); // in screens/ingame, sized 21, 22 ... by position
        QTest::addColumn<int>("expected");

        // The rows fix the search order for Storm Turbo (rom stormt, parent storm): stormt.jpg,
        // stormt.gif, storm.gif, then storm.jpg. For example, storm.jpg written at size 21 and
        // storm.gif at 22 shows 22.
        QTest::newRow("rom's jpg before its gif") << QStringList{"stormt.gif", "stormt.jpg"} << 22;
        QTest::newRow("rom's gif before parent's") << QStringList{"stormt.gif", "storm.gif"} << 21;
        QTest::newRow("rom's jpg before parent's gif") << QStringList{"storm.gif", "stormt.jpg"} << 22;
        QTest::newRow("parent's gif before its jpg") << QStringList{"storm.jpg", "storm.gif"} << 22;
        QTest::newRow("parent's jpg") << QStringList{"storm.jpg"} << 21;
        QTest::newRow("names ignore case") << QStringList{"STORMT.JPG"} << 21;
        QTest::newRow("placeholder when none") << QStringList{} << Placeholder;
        QTest::newRow("placeholder for a picture that cannot be read")
            << QStringList{"stormt.jpg!"} << Placeholder;
    }

    void pickingAGameShowsItsScreen()
    {
        QFETCH(QStringList, files);
        QFETCH(int, expected);
        CatalogueFixture app;
        writeCatalogue(app);
        for (int i = 0; i < files.size(); ++i) {
            QString name = files.at(i);
            // Only the name is a picture's; the text content cannot be loaded, so the row expects
            // the placeholder of size 10.
            if (name.endsWith(QLatin1Char('!'))) // a damaged file under a picture's name
                app.write(QStringLiteral("screens/ingame/") + name.chopped(1),
                          QStringLiteral("not a picture"));
            else
                app.writePicture(QStringLiteral("screens/ingame/") + name, 21 + i);
        }
        MainWindow w(app.root());
        PlayGuidesPage &page = guides(w);
        openGuides(w, QStringLiteral("Fighters"));

        // Storm Turbo is picked so that its own rom name can be set against its parent's.
        ACT(user::clickEntry(page.gameList(), QStringLiteral("Storm Turbo")));

        QCOMPARE(shownSize(page.inGameScreen()), expected);
        // The clone shows its parent's guide whichever screen is found.
        QCOMPARE(page.guideBox()->toPlainText(), QStringLiteral("Storm tips"));
    }

    // Each click, and each key move, shows the game it lands on, never the one chosen before it.
    void aClickShowsTheGameClicked()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        app.writePicture(QStringLiteral("screens/ingame/storm.jpg"), 30);
        app.writePicture(QStringLiteral("screens/ingame/zeta.jpg"), 31);
        app.writePicture(QStringLiteral("screens/ingame/stormt.jpg"), 32);
        MainWindow w(app.root());
        PlayGuidesPage &page = guides(w);
        openGuides(w, QStringLiteral("Fighters"));

        ACT(user::clickEntry(page.gameList(), QStringLiteral("Zeta")));
        QCOMPARE(shownSize(page.inGameScreen()), 31);
        QCOMPARE(page.guideBox()->toPlainText(), QStringLiteral("Zeta tips"));

        ACT(user::clickEntry(page.gameList(), QStringLiteral("Storm")));
        QCOMPARE(shownSize(page.inGameScreen()), 30);
        QCOMPARE(page.guideBox()->toPlainText(), QStringLiteral("Storm tips"));

        // Storm Turbo: its own screen, its parent's guide.
        ACT(user::press(&w, Qt::Key_Down));
        // Key_Down moves from Storm to the next entry, Storm Turbo, and the key move alone updates
        // screen and guide.
        QCOMPARE(shownSize(page.inGameScreen()), 32);
        QCOMPARE(page.guideBox()->toPlainText(), QStringLiteral("Storm tips"));
    }

    void pickingAGameShowsItsGuide_data()
    {
        QTest::addColumn<QString>("guide"); // how data/tips/storm.txt stands when the game is picked
        QTest::addColumn<QString>("shown");

        QTest::newRow("rich text") << "{\\rtf1 Press {\\b up} twice}"
                                   << "Press up twice";
        QTest::newRow("plain text is shown as it is") << "Block low."
                                                      << "Block low.";
        // <removed> and <folder> are markers the test acts on: the file is deleted, or a folder
        // takes its name so it cannot be read as a file.
        QTest::newRow("gone since it was listed") << "<removed>"
                                                  << "Play Guide";
        QTest::newRow("cannot be read") << "<folder>"
                                        << "Play Guide";
    }

    void pickingAGameShowsItsGuide()
    {
        QFETCH(QString, guide);
        QFETCH(QString, shown);
        CatalogueFixture app;
        writeCatalogue(app);
        MainWindow w(app.root());
        PlayGuidesPage &page = guides(w);
        openGuides(w, QStringLiteral("Fighters"));
        ACT(user::clickEntry(page.gameList(), QStringLiteral("Zeta"))); // something else in the box first
        // The tips file is changed after the list was built, so the rows test what is read when
        // the entry is clicked.
        QVERIFY(QFile::remove(app.path(QStringLiteral("data/tips/storm.txt"))));
        if (guide == QLatin1String("<folder>"))
            QVERIFY(QDir().mkpath(app.path(QStringLiteral("data/tips/storm.txt"))));
        else if (guide != QLatin1String("<removed>"))
            app.write(QStringLiteral("data/tips/storm.txt"), guide);

        // Storm's guide is read at this click, from the file as it now stands.
        ACT(user::clickEntry(page.gameList(), QStringLiteral("Storm")));

        QCOMPARE(page.guideBox()->toPlainText(), shown);
    }

    // An entry that matches no game ("None Available", a title gone from the file) keeps the game
    // chosen before, and shows neither its screen nor its guide under the entry.
    void anEntryWithoutAGameKeepsTheGameBefore_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("entry");

        // Other lists only its None Available entry. The Zeta row removes Zeta from the category
        // file after listing, so the listed entry matches no game.
        QTest::newRow("None Available") << "Other"
                                        << "None Available";
        QTest::newRow("a title gone from the file") << "Fighters"
                                                    << "Zeta";
    }

    void anEntryWithoutAGameKeepsTheGameBefore()
    {
        QFETCH(QString, category);
        QFETCH(QString, entry);
        CatalogueFixture app;
        writeCatalogue(app);
        app.writePicture(QStringLiteral("screens/ingame/storm.jpg"), 30);
        MainWindow w(app.root());
        PlayGuidesPage &page = guides(w);
        openGuides(w, QStringLiteral("Fighters"));
        ACT(user::clickEntry(page.gameList(), QStringLiteral("Storm")));

        ACT(user::pick(page.categoryChoice(), category));
        QCOMPARE(page.guideBox()->toPlainText(), QStringLiteral("Play Guide"));
        QCOMPARE(shownSize(page.inGameScreen()), 30); // a category choice leaves the picture
        if (entry == QLatin1String("Zeta")) // the title leaves the category file after it was listed
            app.writeRecords(QStringLiteral("data/Fighters.txt"),
                             {CatalogueFixture::game("Storm", "storm", "storm", "Arcade")});
        // The click finds no game, so the Storm screen of size 30 stays and the guide box keeps
        // Play Guide.
        ACT(user::clickEntry(page.gameList(), entry));

        QCOMPARE(page.guideBox()->toPlainText(), QStringLiteral("Play Guide"));
        QCOMPARE(shownSize(page.inGameScreen()), 30);
    }

    // Typing into the category box chooses nothing: a game is still found in the listed category.
    void typedCategoryTextIsNotRead()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        MainWindow w(app.root());
        PlayGuidesPage &page = guides(w);
        openGuides(w, QStringLiteral("Fighters"));
        // Select all, delete and type replace the box's text without picking one of its items.
        ACT(user::focusOn(page.categoryChoice()));
        ACT(user::press(&w, Qt::Key_A, Qt::ControlModifier));
        ACT(user::press(&w, Qt::Key_Backspace));
        ACT(user::type(page.categoryChoice(), QStringLiteral("Other")));
        QCOMPARE(page.categoryChoice()->currentText(), QStringLiteral("Other"));
        // The list still holds the Fighters games, since typed text picks no category.
        QCOMPARE(listEntries(page.gameList()), (QStringList{"Storm", "Storm Turbo", "Zeta"}));

        ACT(user::clickEntry(page.gameList(), QStringLiteral("Zeta")));

        // Zeta is looked up in Fighters, the category last picked, not in the typed Other.
        QCOMPARE(page.guideBox()->toPlainText(), QStringLiteral("Zeta tips"));
    }

    // A title wider than the list can still be read to its end: the list scrolls sideways.
    void aLongTitleCanBeRead()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        const QString longTitle =
            QStringLiteral("Storm Championship Edition of the Grand Northern Tournament Finals");
        app.writeRecords(QStringLiteral("data/Fighters.txt"),
                         {CatalogueFixture::game("Storm", "storm", "storm", "Arcade"),
                          CatalogueFixture::game(longTitle, "stormc", "storm", "Arcade"),
                          CatalogueFixture::game("Zeta", "zeta", "zeta", "Arcade")});
        MainWindow w(app.root());
        PlayGuidesPage &page = guides(w);
        openGuides(w, QStringLiteral("Fighters"));
        QListView *list = page.gameList();
        QCOMPARE(listEntries(list), (QStringList{"Storm", longTitle, "Zeta"}));
        const int textWidth = list->fontMetrics().horizontalAdvance(longTitle);
        // Guards the test itself: if the title fitted in the list, the checks below would prove
        // nothing.
        QVERIFY2(textWidth > list->viewport()->width(), "the title must be wider than the list");

        ACT(user::clickEntry(list, longTitle));
        QCOMPARE(page.guideBox()->toPlainText(), QStringLiteral("Storm tips"));

        // The entry is laid out at least as wide as its text, not cut to the viewport.
        const QRect entry = list->visualRect(list->currentIndex());
        QVERIFY2(entry.width() >= textWidth, qPrintable(QString::number(entry.width())));
        QScrollBar *sideways = list->horizontalScrollBar();
        // Scroll range plus visible width covering the entry means its end can be scrolled into
        // view.
        QVERIFY2(sideways->maximum() + list->viewport()->width() >= entry.width(),
                 qPrintable(QString::number(sideways->maximum())));

        // Titles that fit need no scrolling.
        ACT(user::pick(page.categoryChoice(), QStringLiteral("Other")));
        // None Available fits the list, so after the new list the sideways range drops to 0.
        ACT(user::clickEntry(list, QStringLiteral("None Available")));
        QCOMPARE(sideways->maximum(), 0);
    }

    void playGuideButtonJumpsToTheGuide_data()
    {
        QTest::addColumn<QString>("gameList"); // the Games tab's list: a category, "All" or a system
        QTest::addColumn<QString>("title");

        // Each row reaches a Fighters game from a different Games-tab list; Arcade is a system and
        // is picked through systemChoice, not the category choice.
        QTest::newRow("category list, clone") << "Fighters"
                                              << "Storm Turbo";
        QTest::newRow("all games") << "All"
                                   << "Zeta";
        QTest::newRow("system list") << "Arcade"
                                     << "Storm";
    }

    void playGuideButtonJumpsToTheGuide()
    {
        QFETCH(QString, gameList);
        QFETCH(QString, title);
        CatalogueFixture app;
        writeCatalogue(app);
        // Each game's screen has a size of its own, so the screen shown tells the game.
        const QHash<QString, int> screens{{"storm", 41}, {"stormt", 42}, {"zeta", 43}};
        // For example, Storm Turbo has the rom stormt, so its screen is 42.
        for (auto it = screens.cbegin(); it != screens.cend(); ++it)
            app.writePicture(QStringLiteral("screens/ingame/%1.jpg").arg(it.key()), it.value());
        MainWindow w(app.root());
        PlayGuidesPage &page = guides(w);
        // The Play Guides tab shows another category's game before the jump.
        openGuides(w, QStringLiteral("Other"));
        // Other differs from every row's category, so the checks below show that the jump switched
        // the category.
        ACT(user::clickEntry(page.gameList(), QStringLiteral("None Available")));
        ACT(user::click(navigation(w, GamesButton)));
        GamesPage &games = w.gamesPage();
        ACT(user::pick(gameList == QLatin1String("Arcade") ? games.systemChoice() : games.categoryChoice(),
                       gameList));
        ACT(user::clickEntry(games.gameList(), title));

        ACT(user::click(games.playGuideButton()));

        QCOMPARE(w.currentTab(), FrontendHub::PlayGuidesTab);
        // Whatever list the game came from, the Play Guides tab switches to the game's own
        // category, Fighters, and selects exactly that entry.
        QCOMPARE(page.categoryChoice()->currentText(), QStringLiteral("Fighters"));
        QCOMPARE(currentEntry(page.gameList()), title);
        QCOMPARE(user::selectedEntries(page.gameList()).size(), 1);
        // The screen follows the rom name the Games tab shows in romNameBox, e.g. zeta gives 43.
        QCOMPARE(shownSize(page.inGameScreen()), screens.value(games.romNameBox()->text()));
        // Storm Turbo shows Storm tips and Zeta shows Zeta tips, so the check only asks for some
        // guide text.
        QVERIFY(page.guideBox()->toPlainText().endsWith(QLatin1String(" tips")));
    }

    // A new games list leaves nothing selected there; the button still belongs to the game shown.
    void playGuideButtonWithoutASelectionOnlyChangesTab()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        MainWindow w(app.root());
        ACT(user::showWindow(&w));
        ACT(user::click(navigation(w, GamesButton)));
        GamesPage &games = w.gamesPage();
        ACT(user::pick(games.categoryChoice(), QStringLiteral("Fighters")));
        ACT(user::clickEntry(games.gameList(), QStringLiteral("Storm")));
        // Picking Other refills the games list with nothing selected in it.
        ACT(user::pick(games.categoryChoice(), QStringLiteral("Other")));

        ACT(user::click(games.playGuideButton()));

        QCOMPARE(w.currentTab(), FrontendHub::PlayGuidesTab);
        // The Play Guides tab comes forward with no entry chosen and the default guide text.
        QCOMPARE(currentEntry(guides(w).gameList()), QString());
        QCOMPARE(guides(w).guideBox()->toPlainText(), QStringLiteral("Play Guide"));
    }

    void doubleClickOnAFighterJumpsToTheCharacter_data()
    {
        QTest::addColumn<QString>("fighter");
        QTest::addColumn<QString>("category"); // the Characters tab's afterwards

        QTest::newRow("in the game's category") << "Rix"
                                                << "Fighters";
        // The fighter opens in the category whose roster lists them.
        QTest::newRow("from another category's roster") << "Guest"
                                                        << "Other";
    }

    void doubleClickOnAFighterJumpsToTheCharacter()
    {
        QFETCH(QString, fighter);
        QFETCH(QString, category);
        CatalogueFixture app;
        writeCatalogue(app);
        MainWindow w(app.root());
        ACT(user::showWindow(&w));
        ACT(user::click(navigation(w, GamesButton)));
        GamesPage &games = w.gamesPage();
        ACT(user::pick(games.categoryChoice(), QStringLiteral("Fighters")));
        ACT(user::clickEntry(games.gameList(), QStringLiteral("Storm")));
        // Storm's fighter list holds both rosters that name storm: Guest from Other, Kov and Rix
        // from Fighters.
        QCOMPARE(listEntries(games.fighterList()), (QStringList{"Guest", "Kov", "Rix"}));
        // The game's hand-over lists its category's characters on the Characters tab.
        ACT(user::click(navigation(w, CharactersButton)));
        // The Characters tab lists only the Fighters roster, so Guest is absent there.
        QCOMPARE(listEntries(w.charactersPage().characterList()), (QStringList{"Kov", "Rix"}));
        // Back to the Games tab so the double-click lands on its fighter list.
        ACT(user::click(navigation(w, GamesButton)));

        ACT(user::doubleClickEntry(games.fighterList(), fighter));

        QCOMPARE(w.currentTab(), FrontendHub::CharactersTab);
        // Guest comes from the Other roster, so the Characters tab switches to Other for Guest and
        // stays on Fighters for Rix.
        QCOMPARE(w.charactersPage().categoryChoice()->currentText(), category);
        QCOMPARE(currentEntry(w.charactersPage().characterList()), fighter);
    }
};

// QTEST_MAIN supplies main with an application object; the moc include is needed because this
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestPlayGuides)
#include "tst_playguides.moc"
