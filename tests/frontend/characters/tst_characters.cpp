#include "AudioPlayer.h"
#include "CatalogueFixture.h"
#include "ChoiceBox.h"
#include "GifView.h"
#include "ListFill.h"
#include "MainWindow.h"
#include "RichTextView.h"
#include "Twips.h"
#include "WindowState.h"
#include "characters/CharactersPage.h"
#include "games/GamesPage.h"
#include "stages/StagesPage.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QtTest>

namespace {

// A move record: name, command, then its leading game slots.
QStringList move(const QString &name, const QString &command, const QStringList &slots = {})
{
    QStringList fields{name, command};
    for (int i = 0; i < 20; ++i)
        fields.append(i < slots.size() ? slots.at(i) : QString());
    return fields;
}

// Two categories. "Storm" stands in both with different parents; "Brawl" in both with the same one.
// Ryo is in both rosters, Legends' record last; Ann leaves the clone "stormt" out; Ken's one game
// is in slot 20; Boss and Guard are non-player characters; Visitor names Street's game from Legends.
void writeCatalogue(const CatalogueFixture &app)
{
    app.writeMinimal();
    app.writeRecords(QStringLiteral("data/cats.txt"), {{"Street"}, {"Legends"}});
    app.writeRecords(QStringLiteral("data/Street.txt"),
                     {CatalogueFixture::game("Storm", "storm", "storm", "Arcade"),
                      CatalogueFixture::game("Storm Turbo", "stormt", "storm", "Arcade"),
                      CatalogueFixture::game("Storm Alpha", "storma", "storm", "Arcade"),
                      CatalogueFixture::game("Brawl", "brawl", "brawl", "Arcade")});
    app.writeRecords(QStringLiteral("data/Legends.txt"),
                     {CatalogueFixture::game("Legend", "leg", "leg", "Console"),
                      CatalogueFixture::game("Storm", "stormj", "stormj", "Console"),
                      CatalogueFixture::game("Brawl", "brawl", "brawl", "Arcade")});
    QStringList kenSlots(19, QString());
    kenSlots.append(QStringLiteral("brawl"));
    app.writeRecords(QStringLiteral("data/characters/Street.txt"),
                     {CatalogueFixture::character("Ryo", "ryo", {"storm"}),
                      CatalogueFixture::character("Ann", "ann", {"storm", "-stormt"}),
                      CatalogueFixture::character("Boss", "boss", {"npc", "storm"}),
                      CatalogueFixture::character("Ken", "ken", kenSlots)});
    app.writeRecords(QStringLiteral("data/characters/Legends.txt"),
                     {CatalogueFixture::character("Zed", "zed", {"leg", "stormj"}),
                      CatalogueFixture::character("Guard", "guard", {"npc", "leg"}),
                      CatalogueFixture::character("Ryo", "ryo2", {"leg"}),
                      CatalogueFixture::character("Visitor", "visitor", {"", "storm"})});
    app.writeRecords(QStringLiteral("data/Available.txt"),
                     {CatalogueFixture::game("Storm", "storm", "storm", "Arcade")});
}

// Picks an entry from a choice's list the way the user does.
void pick(ChoiceBox *box, const QString &entry)
{
    int index = box->findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        box->addEntry(entry);
        index = box->findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive);
    }
    box->setCurrentIndex(index);
    Q_EMIT box->activated(index);
}

void select(QListWidget *list, const QString &text)
{
    const QList<QListWidgetItem *> items = list->findItems(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(!items.isEmpty(), qPrintable(text));
    list->setCurrentItem(items.constFirst());
}

QList<int> enabledOptions(CharactersPage &page)
{
    QList<int> enabled;
    for (int n = 1; n <= 12; ++n) {
        if (page.option(n)->isEnabled())
            enabled.append(n);
    }
    return enabled;
}

} // namespace

class TestCharacters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void categoryChoice_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QStringList>("filter");
        QTest::addColumn<QString>("filterText");
        QTest::addColumn<QStringList>("characters");
        QTest::addColumn<bool>("goesOn");

        QTest::newRow("one category leaves out non-players")
            << "Street" << QStringList{"Brawl", "Storm", "Storm Alpha", "Storm Turbo"} << "Filter To Game"
            << QStringList{"Ann", "Ken", "Ryo"} << true;
        QTest::newRow("All lists everyone, twice when in two rosters")
            << "All"
            << QStringList{"Brawl", "Brawl", "Legend", "Storm", "Storm", "Storm Alpha", "Storm Turbo"}
            << "Filter To Game" << QStringList{"Ann", "Boss", "Guard", "Ken", "Ryo", "Ryo", "Visitor", "Zed"}
            << true;
        QTest::newRow("N.P.C. lists only non-players and offers categories")
            << "(N.P.C.)" << QStringList{"Legends", "Street"} << "Filter To Category"
            << QStringList{"Boss", "Guard"} << true;
        QTest::newRow("Available has games but no roster")
            << "Available" << QStringList{"Storm"} << "Filter To Game" << QStringList{} << false;
        QTest::newRow("no files at all")
            << "Nowhere" << QStringList{} << "Filter To Game" << QStringList{} << false;
        QTest::newRow("roster cut short keeps what came before")
            << "Cut" << QStringList{"Cut Game"} << "Filter To Game" << QStringList{"First"} << false;
    }

    void categoryChoice()
    {
        QFETCH(QString, category);
        QFETCH(QStringList, filter);
        QFETCH(QString, filterText);
        QFETCH(QStringList, characters);
        QFETCH(bool, goesOn);

        CatalogueFixture app;
        writeCatalogue(app);
        app.writeRecords(QStringLiteral("data/Cut.txt"),
                         {CatalogueFixture::game("Cut Game", "cut", "cut", "Arcade")});
        app.write(QStringLiteral("data/characters/Cut.txt"),
                  QStringLiteral("\"First\",\"first\",\"cut\"") + QStringLiteral(",\"\"").repeated(19) +
                      QStringLiteral("\n\"Second\",\"second\",\"cut\"\n"));
        MainWindow w(app.root());
        CharactersPage &page = w.charactersPage();
        // Left over from an earlier choice: all of it goes.
        page.gameFilter()->setEntries({"Old Game"});
        page.characterList()->addItem(QStringLiteral("Old"));
        page.moveList()->addItem(QStringLiteral("Old Move"));
        page.commandLabel()->setText(QStringLiteral("qcf+p"));

        page.categoryChoice()->showText(category);
        QCOMPARE(page.chooseCategory(category), goesOn);

        QCOMPARE(page.gameFilter()->entries(), filter);
        QCOMPARE(page.gameFilter()->currentText(), filterText);
        QCOMPARE(listEntries(page.characterList()), characters);
        QCOMPARE(page.moveList()->count(), 0);
        QCOMPARE(page.commandLabel()->text(), QString());
    }

    void filterChoice_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QStringList>("characters");

        // Every roster, npc and other categories included; an exclusion of the clone is not honoured.
        QTest::newRow("clone lists its parent's characters everywhere")
            << "Street"
            << "Storm Turbo"
            << "storm" << QStringList{"Ann", "Boss", "Ryo", "Visitor"};
        QTest::newRow("slot 20 counts") << "Street"
                                        << "Brawl"
                                        << "brawl" << QStringList{"Ken"};
        QTest::newRow("All takes the last of two titles") << "All"
                                                          << "Storm"
                                                          << "stormj" << QStringList{"Zed"};
        QTest::newRow("one category looks in its own file")
            << "Street"
            << "Storm"
            << "storm" << QStringList{"Ann", "Boss", "Ryo", "Visitor"};
        QTest::newRow("title not in the category lists nobody") << "Street"
                                                                << "Legend"
                                                                << "" << QStringList{};
        QTest::newRow("N.P.C. filter by category") << "(N.P.C.)"
                                                   << "Legends"
                                                   << "" << QStringList{"Guard"};
        QTest::newRow("N.P.C. category without npcs") << "(N.P.C.)"
                                                      << "Nowhere"
                                                      << "" << QStringList{};
    }

    void filterChoice()
    {
        QFETCH(QString, category);
        QFETCH(QString, entry);
        QFETCH(QString, parent);
        QFETCH(QStringList, characters);

        CatalogueFixture app;
        writeCatalogue(app);
        MainWindow w(app.root());
        CharactersPage &page = w.charactersPage();
        pick(page.categoryChoice(), category);
        w.state().Label52 = QStringLiteral("stale");
        page.moveList()->addItem(QStringLiteral("Old Move"));
        page.commandLabel()->setText(QStringLiteral("qcf+p"));

        pick(page.gameFilter(), entry);

        QCOMPARE(w.state().Label52, parent);
        QCOMPARE(listEntries(page.characterList()), characters);
        QCOMPARE(page.moveList()->count(), 0);
        QCOMPARE(page.commandLabel()->text(), QString());
    }

    void characterDisplay_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QStringList>("games");
        QTest::addColumn<QList<int>>("options");

        // Still (3), Head Shot (8), Outfits 5 to 8 (9 to 12); animation 10 does not offer "Anim".
        QTest::newRow("exclusion keeps the clone out")
            << "Street"
            << "Ann"
            << "ann" << QStringList{"Storm", "Storm Alpha"} << QList<int>{3, 8, 9, 10, 11, 12};
        // The last roster record of the name decides: Legends' Ryo.
        QTest::newRow("last of two rosters wins") << "All"
                                                  << "Ryo"
                                                  << "ryo2" << QStringList{"Legend"} << QList<int>{};
        QTest::newRow("game in two category files twice")
            << "Street"
            << "Ken"
            << "ken" << QStringList{"Brawl", "Brawl"} << QList<int>{};
        // Anim (1) from animation 3, Comic Art (2), Outfit 4 (7).
        QTest::newRow("parent of another category")
            << "All"
            << "Zed"
            << "zed" << QStringList{"Legend", "Storm"} << QList<int>{1, 2, 7};
    }

    void characterDisplay()
    {
        QFETCH(QString, category);
        QFETCH(QString, name);
        QFETCH(QString, stem);
        QFETCH(QStringList, games);
        QFETCH(QList<int>, options);

        CatalogueFixture app;
        writeCatalogue(app);
        for (const char *file :
             {"pics/ann.jpg", "pics/annhead.jpg", "pics/ann5.gif", "pics/ann6.jpg", "pics/ann7.gif",
              "pics/ann8.gif", "anims/ann10.gif", "anims/ann20.gif", "anims/zed3.gif", "pics/zedcomic.gif",
              "pics/zed4.jpg", "pics/ryo.jpg", "anims/ryo.gif"})
            app.touch(QLatin1String(file));
        MainWindow w(app.root());
        CharactersPage &page = w.charactersPage();
        WindowState &state = w.state();
        pick(page.categoryChoice(), category);
        state.Label47 = QStringLiteral("7");
        state.Label51 = QStringLiteral("stormt");

        select(page.characterList(), name);

        QCOMPARE(state.Label8, stem);
        QCOMPARE(state.Label48, stem);
        QCOMPARE(state.Label47, QStringLiteral("0"));
        QCOMPARE(state.Label51, QString());
        QCOMPARE(listEntries(page.gameList()), games);
        QCOMPARE(enabledOptions(page), options);
        QCOMPARE(page.biographyBox()->toPlainText(), QStringLiteral("Biography"));
        QCOMPARE(page.moveList()->count(), 0);
    }

    void slotsGoToTheirLabels()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        QStringList slots;
        for (int i = 1; i <= 20; ++i)
            slots.append(QStringLiteral("s%1").arg(i));
        app.writeRecords(QStringLiteral("data/characters/Street.txt"),
                         {CatalogueFixture::character("Ann", "ann", slots)});
        MainWindow w(app.root());
        pick(w.charactersPage().categoryChoice(), QStringLiteral("Street"));
        select(w.charactersPage().characterList(), QStringLiteral("Ann"));

        WindowState &state = w.state();
        QCOMPARE(state.Label9, QStringLiteral("s1"));
        QCOMPARE(state.Label30, QStringLiteral("s9"));
        QCOMPARE(state.Label39, QStringLiteral("s13"));
        QCOMPARE(state.Label46, QStringLiteral("s20"));
    }

    void showsMediaBiographyAndMoves()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        app.writeGif(QStringLiteral("pics/annname.gif"), 40, 10);
        app.touch(QStringLiteral("soundfx/ann.mp3"));
        app.write(QStringLiteral("data/biogs/ann.txt"), QStringLiteral("{\\rtf1 Ann grew up by the sea.}"));
        app.writeRecords(QStringLiteral("data/moves/ann.txt"),
                         {move("Fireball", "qcf+p", {"all"}), move("Kick", "fk", {"storm"}),
                          move("Taunt", "st"), move("Wave", "qcb+k", {"All"}),
                          move("Fireball", "qcf+jp", {"all"})});
        MainWindow w(app.root());
        CharactersPage &page = w.charactersPage();
        pick(page.categoryChoice(), QStringLiteral("Street"));

        select(page.characterList(), QStringLiteral("Ann"));

        QLabel *name = page.namePicture();
        QCOMPARE(name->pixmap().size(), QSize(40, 10));
        // 40 pixels are 600 twips: centred on 6127 the left edge is 5827.
        QCOMPARE(name->x(), twips(5827));
        QVERIFY(w.audio().lastFile().endsWith(QLatin1String("soundfx/ann.mp3")));
        QVERIFY(page.biographyBox()->toPlainText().contains(QLatin1String("Ann grew up by the sea.")));
        QCOMPARE(listEntries(page.moveList()), (QStringList{"Fireball", "Fireball"}));

        // "Show All" runs the whole display again, with every move.
        page.gameList()->setCurrentRow(0);
        page.showAllBox()->click();
        QCOMPARE(listEntries(page.moveList()),
                 (QStringList{"Fireball", "Fireball", "Kick", "Taunt", "Wave"}));
        QCOMPARE(page.gameList()->currentRow(), -1);
        QCOMPARE(listEntries(page.gameList()), (QStringList{"Storm", "Storm Alpha"}));
        page.showAllBox()->click();
        QCOMPARE(listEntries(page.moveList()), (QStringList{"Fireball", "Fireball"}));

        // Another character clears what this one showed.
        select(page.characterList(), QStringLiteral("Ken"));
        QVERIFY(name->pixmap().isNull());
        QCOMPARE(page.biographyBox()->toPlainText(), QStringLiteral("Biography"));
        QCOMPARE(page.moveList()->count(), 0);
    }

    void showAllWithoutSelectionShowsTheLastCharacter()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        MainWindow w(app.root());
        CharactersPage &page = w.charactersPage();
        pick(page.categoryChoice(), QStringLiteral("Street"));
        select(page.characterList(), QStringLiteral("Ann"));

        // A new category empties the character list but keeps the character shown.
        pick(page.categoryChoice(), QStringLiteral("(N.P.C.)"));
        QCOMPARE(w.state().Label8, QStringLiteral("ann"));
        QCOMPARE(listEntries(page.gameList()), (QStringList{"Storm", "Storm Alpha"}));

        page.showAllBox()->click();
        QCOMPARE(w.state().Label8, QStringLiteral("ann"));
        QCOMPARE(listEntries(page.gameList()), (QStringList{"Storm", "Storm Alpha"}));

        // A name no roster holds any more changes nothing either.
        page.characterList()->addItem(QStringLiteral("Gone"));
        select(page.characterList(), QStringLiteral("Gone"));
        QCOMPARE(w.state().Label8, QStringLiteral("ann"));
    }

    void handOverFromTheGamesTab_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QStringList>("filter");
        QTest::addColumn<QStringList>("characters");
        QTest::addColumn<QString>("stagesText");

        QTest::newRow("category reaches every tab")
            << "Street" << QStringList{"Brawl", "Storm", "Storm Alpha", "Storm Turbo"}
            << QStringList{"Ann", "Ken", "Ryo"} << "Street";
        // No roster for "Available": the Characters tab lists its games and stops the hand-over.
        QTest::newRow("Available stops at the Characters tab")
            << "Available" << QStringList{"Storm"} << QStringList{} << "Select Category";
    }

    void handOverFromTheGamesTab()
    {
        QFETCH(QString, category);
        QFETCH(QStringList, filter);
        QFETCH(QStringList, characters);
        QFETCH(QString, stagesText);

        CatalogueFixture app;
        writeCatalogue(app);
        MainWindow w(app.root());
        CharactersPage &page = w.charactersPage();

        pick(w.gamesPage().categoryChoice(), category);

        QCOMPARE(page.categoryChoice()->currentText(), category);
        QCOMPARE(page.gameFilter()->entries(), filter);
        QCOMPARE(listEntries(page.characterList()), characters);
        QCOMPARE(w.stagesPage().categoryChoice()->currentText(), stagesText);
    }

    void changeOfTabResetsTheList()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        MainWindow w(app.root());
        CharactersPage &page = w.charactersPage();
        pick(w.gamesPage().categoryChoice(), QStringLiteral("Street"));
        select(w.gamesPage().gameList(), QStringLiteral("Storm Turbo"));
        pick(page.categoryChoice(), QStringLiteral("(N.P.C.)"));
        select(page.characterList(), QStringLiteral("Boss"));

        w.selectTab(FrontendHub::CharactersTab);

        QCOMPARE(page.categoryChoice()->currentText(), QStringLiteral("Street"));
        QCOMPARE(listEntries(page.characterList()), (QStringList{"Ann", "Ken", "Ryo"}));
        QCOMPARE(page.characterList()->currentRow(), -1);
        // The character shown stays until another is picked.
        QCOMPARE(w.state().Label8, QStringLiteral("boss"));
    }
};

QTEST_MAIN(TestCharacters)
#include "tst_characters.moc"
