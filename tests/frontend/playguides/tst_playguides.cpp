#include "CatalogueFixture.h"
#include "ChoiceBox.h"
#include "ListFill.h"
#include "MainWindow.h"
#include "RichTextView.h"
#include "characters/CharactersPage.h"
#include "games/GamesPage.h"
#include "stages/PlayGuidesPage.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

namespace {

int shownSize(const QLabel *label)
{
    return label->pixmap().isNull() ? 0 : label->pixmap().width();
}

const int Placeholder = 10;

// Picks an entry from a choice's list the way the user does: the text becomes the entry, then the
// choice's handler runs.
void pick(ChoiceBox *box, const QString &entry)
{
    const int index = box->findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(index >= 0, qPrintable(entry));
    box->setCurrentIndex(index);
    Q_EMIT box->activated(index);
}

void select(QListWidget *list, const QString &entry)
{
    const QList<QListWidgetItem *> items = list->findItems(entry, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(!items.isEmpty(), qPrintable(entry));
    list->setCurrentItem(items.constFirst());
}

QString currentEntry(const QListWidget *list)
{
    return list->currentItem() ? list->currentItem()->text() : QString();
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
                         {CatalogueFixture::character("Ryo", "ryo", {"storm"}),
                          CatalogueFixture::character("Ken", "ken", {"blade", "storm"})});
        app.writeRecords(QStringLiteral("data/characters/Other.txt"),
                         {CatalogueFixture::character("Guest", "guest", {"calm", "storm"})});
        app.write(QStringLiteral("data/tips/storm.txt"), QStringLiteral("{\\rtf1 Storm tips}"));
        app.write(QStringLiteral("data/tips/ZETA.txt"), QStringLiteral("{\\rtf1 Zeta tips}"));
        app.writePicture(QStringLiteral("screens/na.jpg"), Placeholder);
    }

    static PlayGuidesPage &guides(MainWindow &w) { return w.playGuidesPage(); }

private Q_SLOTS:

    void listsTheGamesWithAGuide_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<bool>("ok");

        QTest::newRow("parent and clone share a guide; names ignore case")
            << "Fighters" << QStringList{"Storm", "Storm Turbo", "Zeta"} << true;
        QTest::newRow("no guide at all") << "Other" << QStringList{"None Available"} << true;
        QTest::newRow("missing file: empty, no None Available") << "Missing" << QStringList{} << false;
        QTest::newRow("cut short: the games read so far") << "Cut" << QStringList{"Storm"} << false;
        QTest::newRow("cut short before any guide") << "CutEarly" << QStringList{} << false;
        QTest::newRow("a name with a separator names no file") << "sub\\Fighters" << QStringList{} << false;
    }

    void listsTheGamesWithAGuide()
    {
        QFETCH(QString, category);
        QFETCH(QStringList, entries);
        QFETCH(bool, ok);
        CatalogueFixture app;
        writeCatalogue(app);
        app.write(
            QStringLiteral("data/Cut.txt"),
            QStringLiteral("\"Storm\",\"storm\",\"storm\",\"Arcade\",,,,,,,,,,,,,,,\n\"Zeta\",\"zeta\""));
        app.write(QStringLiteral("data/CutEarly.txt"), QStringLiteral("\"Blade\",\"blade\""));
        app.writeRecords(QStringLiteral("data/sub/Fighters.txt"),
                         {CatalogueFixture::game("Storm", "storm", "storm", "Arcade")});
        MainWindow w(app.root());
        PlayGuidesPage &page = guides(w);
        page.categoryChoice()->addEntry(category);
        page.guideBox()->setText(QStringLiteral("stale"));

        pick(page.categoryChoice(), category);

        QCOMPARE(listEntries(page.gameList()), entries);
        QCOMPARE(page.guideBox()->toPlainText(), QStringLiteral("Play Guide"));
        QCOMPARE(page.gameList()->currentItem(), nullptr);
        // The hand-over runs the same choice and learns whether it failed.
        page.gameList()->clear();
        QCOMPARE(page.chooseCategory(category), ok);
        QCOMPARE(listEntries(page.gameList()), entries);
    }

    void pickingAGameShowsItsScreen_data()
    {
        QTest::addColumn<QStringList>("files"); // in screens/ingame, sized 21, 22 ... by position
        QTest::addColumn<int>("expected");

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
            if (name.endsWith(QLatin1Char('!'))) // a damaged file under a picture's name
                app.write(QStringLiteral("screens/ingame/") + name.chopped(1),
                          QStringLiteral("not a picture"));
            else
                app.writePicture(QStringLiteral("screens/ingame/") + name, 21 + i);
        }
        MainWindow w(app.root());
        PlayGuidesPage &page = guides(w);
        pick(page.categoryChoice(), QStringLiteral("Fighters"));

        select(page.gameList(), QStringLiteral("Storm Turbo"));

        QCOMPARE(shownSize(page.inGameScreen()), expected);
        QCOMPARE(w.state().Label53, QStringLiteral("stormt"));
        QCOMPARE(w.state().Label26, QStringLiteral("storm"));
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
        pick(page.categoryChoice(), QStringLiteral("Fighters"));
        select(page.gameList(), QStringLiteral("Zeta")); // something else in the box first
        QVERIFY(QFile::remove(app.path(QStringLiteral("data/tips/storm.txt"))));
        if (guide == QLatin1String("<folder>"))
            QVERIFY(QDir().mkpath(app.path(QStringLiteral("data/tips/storm.txt"))));
        else if (guide != QLatin1String("<removed>"))
            app.write(QStringLiteral("data/tips/storm.txt"), guide);

        select(page.gameList(), QStringLiteral("Storm"));

        QCOMPARE(page.guideBox()->toPlainText(), shown);
        QCOMPARE(w.state().Label26, QStringLiteral("storm"));
    }

    // An entry that matches no game ("None Available", a title gone from the file) keeps the game
    // chosen before, and shows neither its screen nor its guide under the entry.
    void anEntryWithoutAGameKeepsTheGameBefore()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        app.writePicture(QStringLiteral("screens/ingame/storm.jpg"), 30);
        MainWindow w(app.root());
        PlayGuidesPage &page = guides(w);
        pick(page.categoryChoice(), QStringLiteral("Fighters"));
        select(page.gameList(), QStringLiteral("Storm"));

        pick(page.categoryChoice(), QStringLiteral("Other"));
        QCOMPARE(page.guideBox()->toPlainText(), QStringLiteral("Play Guide"));
        QCOMPARE(shownSize(page.inGameScreen()), 30); // a category choice leaves the picture
        select(page.gameList(), QStringLiteral("None Available"));

        QCOMPARE(w.state().Label26, QStringLiteral("storm"));
        QCOMPARE(w.state().Label53, QStringLiteral("storm"));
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
        pick(page.categoryChoice(), QStringLiteral("Fighters"));
        page.categoryChoice()->setEditText(QStringLiteral("Other"));

        select(page.gameList(), QStringLiteral("Zeta"));

        QCOMPARE(w.state().Label53, QStringLiteral("zeta"));
        QCOMPARE(page.guideBox()->toPlainText(), QStringLiteral("Zeta tips"));
    }

    void playGuideButtonJumpsToTheGuide_data()
    {
        QTest::addColumn<QString>("gameList"); // the Games tab's list: a category, "All" or a system
        QTest::addColumn<QString>("title");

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
        MainWindow w(app.root());
        PlayGuidesPage &page = guides(w);
        // The Play Guides tab shows another category's game before the jump.
        pick(page.categoryChoice(), QStringLiteral("Other"));
        select(page.gameList(), QStringLiteral("None Available"));
        w.selectTab(FrontendHub::GamesTab);
        GamesPage &games = w.gamesPage();
        pick(gameList == QLatin1String("Arcade") ? games.systemChoice() : games.categoryChoice(), gameList);
        select(games.gameList(), title);
        QVERIFY(games.playGuideButton()->isEnabled());

        games.playGuideButton()->click();

        QCOMPARE(w.currentTab(), FrontendHub::PlayGuidesTab);
        QCOMPARE(page.categoryChoice()->currentText(), QStringLiteral("Fighters"));
        QCOMPARE(currentEntry(page.gameList()), title);
        QCOMPARE(w.state().Label53, games.romNameBox()->text());
        QVERIFY(page.guideBox()->toPlainText().endsWith(QLatin1String(" tips")));
    }

    // A new games list leaves nothing selected there; the button still belongs to the game shown.
    void playGuideButtonWithoutASelectionOnlyChangesTab()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        MainWindow w(app.root());
        w.selectTab(FrontendHub::GamesTab);
        GamesPage &games = w.gamesPage();
        pick(games.categoryChoice(), QStringLiteral("Fighters"));
        select(games.gameList(), QStringLiteral("Storm"));
        pick(games.categoryChoice(), QStringLiteral("Other"));
        QVERIFY(games.playGuideButton()->isEnabled());

        games.playGuideButton()->click();

        QCOMPARE(w.currentTab(), FrontendHub::PlayGuidesTab);
        QCOMPARE(guides(w).gameList()->currentItem(), nullptr);
        QCOMPARE(guides(w).guideBox()->toPlainText(), QStringLiteral("Play Guide"));
    }

    void doubleClickOnAFighterJumpsToTheCharacter_data()
    {
        QTest::addColumn<QString>("fighter");
        QTest::addColumn<QString>("selected");

        QTest::newRow("in the game's category") << "Ryo"
                                                << "Ryo";
        QTest::newRow("from another category's roster") << "Guest"
                                                        << "";
    }

    void doubleClickOnAFighterJumpsToTheCharacter()
    {
        QFETCH(QString, fighter);
        QFETCH(QString, selected);
        CatalogueFixture app;
        writeCatalogue(app);
        MainWindow w(app.root());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.selectTab(FrontendHub::GamesTab);
        GamesPage &games = w.gamesPage();
        pick(games.categoryChoice(), QStringLiteral("Fighters"));
        select(games.gameList(), QStringLiteral("Storm"));
        QCOMPARE(listEntries(games.fighterList()), (QStringList{"Guest", "Ken", "Ryo"}));
        // The characters of the game's category, as the Characters tab lists them.
        setSortedEntries(w.charactersPage().characterList(), {"Ken", "Ryo"});

        QListWidget *fighters = games.fighterList();
        const QList<QListWidgetItem *> items = fighters->findItems(fighter, Qt::MatchExactly);
        QVERIFY(!items.isEmpty());
        const QPoint at = fighters->visualItemRect(items.constFirst()).center();
        QTest::mouseClick(fighters->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(fighters->viewport(), Qt::LeftButton, {}, at);

        QCOMPARE(w.currentTab(), FrontendHub::CharactersTab);
        QCOMPARE(w.state().Label54, fighter);
        QCOMPARE(currentEntry(w.charactersPage().characterList()), selected);
    }
};

QTEST_MAIN(TestPlayGuides)
#include "tst_playguides.moc"
