/*
 * Tests the Characters tab of the main window against a catalogue of text files written into a
 * fixture directory before the window is built. Each test writes category, roster, game and move
 * records, drives the window through the user:: helpers (page buttons, picks, clicks, key presses
 * and double-clicks), then compares the page's widgets with what those files should produce.
 * Data-driven tests pair a _data slot that adds rows with a slot that reads them through QFETCH.
 * Several tests first leave a character and a move shown, so the checks tell whether a later
 * action cleared or kept it. Some rewrite a file after a list was built, to show which step reads
 * the files.
 */
#include "AudioPlayer.h"
#include "CatalogueFixture.h"
#include "ChoiceBox.h"
#include "ListFill.h"
#include "MainWindow.h"
#include "RichTextView.h"
#include "Twips.h"
#include "UserInput.h"
#include "characters/CharactersPage.h"
#include "games/GamesPage.h"
#include "stages/StagesPage.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

// The navigation buttons, by their design names.
const QString GamesButton = QStringLiteral("Command14");
const QString CharactersButton = QStringLiteral("Command13");
const QString StagesButton = QStringLiteral("Command9");

// A move record: name, command, then its leading game slots.
QStringList move(const QString &name, const QString &command, const QStringList &slots = {})
{
    // Builds a fixed-length record: name, command, then exactly 20 slot fields. Slots not given
    // are padded with empty strings and any past the twentieth are dropped. For example,
    // move("Jab", "lp", {"all"}) gives 22 fields: "Jab", "lp", "all" and 19 empty ones.
    QStringList fields{name, command};
    for (int i = 0; i < 20; ++i)
        fields.append(i < slots.size() ? slots.at(i) : QString());
    return fields;
}

// Two categories. "Storm" stands in both with different parents; "Brawl" in both with the same one.
// Rook is in both rosters, Legends' record last; Ann leaves the clone "stormt" out; Kit's one game
// is in slot 20; Boss and Guard are non-player characters; Visitor names Street's game from Legends.
void writeCatalogue(const CatalogueFixture &app, const QStringList &moreCategories = {})
{
    app.writeMinimal();
    // Extra categories are appended after Street and Legends. A name added this way gets no game
    // or roster file unless the caller writes one, as "Nowhere" relies on.
    QList<QStringList> categories{{"Street"}, {"Legends"}};
    for (const QString &category : moreCategories)
        categories.append({category});
    app.writeRecords(QStringLiteral("data/cats.txt"), categories);
    // As the tests use it, a game record is title, stem, parent, then type. Storm Turbo and Storm
    // Alpha share the parent "storm", so a character naming "storm" reaches all three Storm titles
    // unless it excludes one.
    app.writeRecords(QStringLiteral("data/Street.txt"),
                     {CatalogueFixture::game("Storm", "storm", "storm", "Arcade"),
                      CatalogueFixture::game("Storm Turbo", "stormt", "storm", "Arcade"),
                      CatalogueFixture::game("Storm Alpha", "storma", "storm", "Arcade"),
                      CatalogueFixture::game("Brawl", "brawl", "brawl", "Arcade")});
    // Legends reuses the title "Storm" with its own parent "stormj", and repeats Brawl's record
    // unchanged. These rows drive the "last of two titles" and "listed once" cases.
    app.writeRecords(QStringLiteral("data/Legends.txt"),
                     {CatalogueFixture::game("Legend", "leg", "leg", "Console"),
                      CatalogueFixture::game("Storm", "stormj", "stormj", "Console"),
                      CatalogueFixture::game("Brawl", "brawl", "brawl", "Arcade")});
    // Nineteen empty slots and then "brawl", so Kit's only game sits in the twentieth and last
    // slot.
    QStringList kitSlots(19, QString());
    kitSlots.append(QStringLiteral("brawl"));
    // A character record is name, stem, then its slots. "npc" in the first slot marks a
    // non-player, and a leading "-" marks an excluded clone, as Ann's "-stormt" does.
    app.writeRecords(QStringLiteral("data/characters/Street.txt"),
                     {CatalogueFixture::character("Rook", "rook", {"storm"}),
                      CatalogueFixture::character("Ann", "ann", {"storm", "-stormt"}),
                      CatalogueFixture::character("Boss", "boss", {"npc", "storm"}),
                      CatalogueFixture::character("Kit", "kit", kitSlots)});
    app.writeRecords(QStringLiteral("data/characters/Legends.txt"),
                     {CatalogueFixture::character("Zed", "zed", {"leg", "stormj"}),
                      CatalogueFixture::character("Guard", "guard", {"npc", "leg"}),
                      CatalogueFixture::character("Rook", "rook2", {"leg"}),
                      CatalogueFixture::character("Visitor", "visitor", {"", "storm"})});
    // Available has a game list but no roster file under data/characters. The hand-over test
    // relies on that gap.
    app.writeRecords(QStringLiteral("data/Available.txt"),
                     {CatalogueFixture::game("Storm", "storm", "storm", "Arcade")});
}

// A roster cut short: the second record ends after its third field.
void writeCutCategory(const CatalogueFixture &app)
{
    app.writeRecords(QStringLiteral("data/Cut.txt"),
                     {CatalogueFixture::game("Cut Game", "cut", "cut", "Arcade")});
    // Written as raw text so the second record can stop after three fields. The first record has
    // "cut" plus 19 empty fields, 20 slots in all, while "Second" has none. The tests expect
    // "First" kept and "Second" left out.
    app.write(QStringLiteral("data/characters/Cut.txt"),
              QStringLiteral("\"First\",\"first\",\"cut\"") + QStringLiteral(",\"\"").repeated(19) +
                  QStringLiteral("\n\"Second\",\"second\",\"cut\"\n"));
}

// Moves to another page by its navigation button, showing the window first as start-up does.
user::Outcome openPage(MainWindow &w, const QString &button)
{
    // The window is shown only once. If showing it fails, that outcome is returned before any
    // button is clicked.
    if (!w.isVisible()) {
        if (user::Outcome shown = user::showWindow(&w); !shown)
            return shown;
    }
    // The button is found by its object name among the window's children.
    return user::click(w.findChild<QPushButton *>(button));
}

// What an earlier visit to the tab leaves shown: Legends' list, Zed and the command of his move.
void leaveZedShown(const CatalogueFixture &app, MainWindow &w)
{
    // Zed's move file must exist before the tab is opened, so that "Jab" is listed and its command
    // "lp" can be shown as leftover state.
    app.writeRecords(QStringLiteral("data/moves/zed.txt"), {move("Jab", "lp", {"all"})});
    CharactersPage &page = w.charactersPage();
    ACT(openPage(w, CharactersButton));
    ACT(user::pick(page.categoryChoice(), QStringLiteral("Legends")));
    ACT(user::clickEntry(page.characterList(), QStringLiteral("Zed")));
    ACT(user::clickEntry(page.moveList(), QStringLiteral("Jab")));
    // A failed QCOMPARE here returns only from this helper, so callers check
    // QTest::currentTestFailed() before going on.
    QCOMPARE(page.commandLabel()->text(), QStringLiteral("lp"));
}

// Collects the numbers of the page's twelve options that are enabled, in ascending order. The
// result compares directly with lists such as {3, 8, 9, 10, 11, 12}.
QList<int> enabledOptions(CharactersPage &page)
{
    QList<int> enabled;
    for (int n = 1; n <= 12; ++n) {
        if (page.option(n)->isEnabled())
            enabled.append(n);
    }
    return enabled;
}

QString selectedEntry(const QAbstractItemView *list)
{
    // value(0) yields an empty string when nothing is selected. Tests can therefore compare with
    // an empty name to mean no selection.
    return user::selectedEntries(list).value(0);
}

} // namespace

// Each slot builds its own fixture and window, so no state passes from one test to the next.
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

        // Street's roster holds Rook, Ann, Boss and Kit, but Boss's "npc" slot keeps him out. The
        // filter offers Street's four titles, Brawl listed first.
        QTest::newRow("one category leaves out non-players")
            << "Street" << QStringList{"Brawl", "Storm", "Storm Alpha", "Storm Turbo"} << "Filter To Game"
            << QStringList{"Ann", "Kit", "Rook"};
        // Brawl and Storm each appear twice because both category files list a title of that name.
        // Rook appears twice because both rosters hold him, and non-players are included here.
        QTest::newRow("All lists everyone, twice when in two rosters")
            << "All"
            << QStringList{"Brawl", "Brawl", "Legend", "Storm", "Storm", "Storm Alpha", "Storm Turbo"}
            << "Filter To Game"
            << QStringList{"Ann", "Boss", "Guard", "Kit", "Rook", "Rook", "Visitor", "Zed"};
        // With the non-player category, the filter lists category names instead of games, and its
        // caption changes to match.
        QTest::newRow("N.P.C. lists only non-players and offers categories")
            << "(N.P.C.)" << QStringList{"Legends", "Street"} << "Filter To Category"
            << QStringList{"Boss", "Guard"};
        // "Nowhere" is only in the category file, with neither a game nor a roster file, so both
        // lists stay empty.
        QTest::newRow("no files at all") << "Nowhere" << QStringList{} << "Filter To Game" << QStringList{};
        QTest::newRow("roster cut short keeps what came before")
            << "Cut" << QStringList{"Cut Game"} << "Filter To Game" << QStringList{"First"};
    }

    void categoryChoice()
    {
        QFETCH(QString, category);
        QFETCH(QStringList, filter);
        QFETCH(QString, filterText);
        QFETCH(QStringList, characters);

        CatalogueFixture app;
        // Only "Nowhere" and "Cut" must be added to the category file. The other rows use the two
        // base categories.
        const bool ownFiles = category == QLatin1String("Nowhere") || category == QLatin1String("Cut");
        writeCatalogue(app, ownFiles ? QStringList{category} : QStringList{});
        // Cut's files are written in every row; only the category file decides whether Cut is
        // offered.
        writeCutCategory(app);
        MainWindow w(app.root());
        CharactersPage &page = w.charactersPage();
        // Left over from an earlier choice: all of it goes.
        leaveZedShown(app, w);
        // Stops here when the set-up helper failed, since its QCOMPARE could not end this test
        // itself.
        if (QTest::currentTestFailed())
            return;

        ACT(user::pick(page.categoryChoice(), category));

        // The last three checks show that Zed's move list and the command left by leaveZedShown
        // are cleared by the new category.
        QCOMPARE(page.categoryChoice()->currentText(), category);
        QCOMPARE(page.gameFilter()->entries(), filter);
        QCOMPARE(page.gameFilter()->currentText(), filterText);
        QCOMPARE(listEntries(page.characterList()), characters);
        QCOMPARE(page.moveList()->count(), 0);
        QCOMPARE(page.commandLabel()->text(), QString());
    }

    void filterChoice_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("dropped");
        QTest::addColumn<QStringList>("characters");

        // Every roster, npc and other categories included; an exclusion of the clone is not honoured.
        QTest::newRow("clone lists its parent's characters everywhere")
            << "Street"
            << "Brawl"
            << "Storm Turbo" << false << QStringList{"Ann", "Boss", "Rook", "Visitor"};
        QTest::newRow("slot 20 counts") << "Street"
                                        << "Storm"
                                        << "Brawl" << false << QStringList{"Kit"};
        // Under All, "Storm" matches titles in both files. Legends comes later in the category
        // file, so its parent "stormj" is used, and only Zed names it.
        QTest::newRow("All takes the last of two titles") << "All"
                                                          << "Brawl"
                                                          << "Storm" << false << QStringList{"Zed"};
        QTest::newRow("one category looks in its own file")
            << "Street"
            << "Brawl"
            << "Storm" << false << QStringList{"Ann", "Boss", "Rook", "Visitor"};
        // Visitor's first slot is empty: a game without a parent must not name it.
        QTest::newRow("game without a parent lists nobody") << "Street"
                                                            << "Brawl"
                                                            << "Orphan" << false << QStringList{};
        // Storm Alpha is offered when the filter is filled, then removed from the file before it
        // is picked, as the dropped flag directs.
        QTest::newRow("title gone from the category file lists nobody")
            << "Street"
            << "Brawl"
            << "Storm Alpha" << true << QStringList{};
        // With the non-player category, the entry is a category name. Legends' only non-player is
        // Guard.
        QTest::newRow("N.P.C. filter by category") << "(N.P.C.)"
                                                   << "Street"
                                                   << "Legends" << false << QStringList{"Guard"};
        // "Nowhere" is added to the category file by filterChoice but has no roster, so no
        // non-player is found.
        QTest::newRow("N.P.C. category without npcs") << "(N.P.C.)"
                                                      << "Legends"
                                                      << "Nowhere" << false << QStringList{};
    }

    void filterChoice()
    {
        QFETCH(QString, category);
        QFETCH(QString, before);
        QFETCH(QString, entry);
        QFETCH(bool, dropped);
        QFETCH(QStringList, characters);

        CatalogueFixture app;
        // "Nowhere" is added for the last row. Street's game file is then rewritten with Orphan,
        // whose parent field is empty.
        writeCatalogue(app, {QStringLiteral("Nowhere")});
        QList<QStringList> streetGames{CatalogueFixture::game("Storm", "storm", "storm", "Arcade"),
                                       CatalogueFixture::game("Storm Turbo", "stormt", "storm", "Arcade"),
                                       CatalogueFixture::game("Storm Alpha", "storma", "storm", "Arcade"),
                                       CatalogueFixture::game("Brawl", "brawl", "brawl", "Arcade"),
                                       CatalogueFixture::game("Orphan", "orphan", "", "Arcade")};
        app.writeRecords(QStringLiteral("data/Street.txt"), streetGames);
        // Every character gets a "Jab" move, so whichever one is clicked first has a move to
        // select and a command to clear.
        for (const char *stem : {"ann", "boss", "guard", "kit", "rook", "rook2", "visitor", "zed"})
            app.writeRecords(QStringLiteral("data/moves/%1.txt").arg(QLatin1String(stem)),
                             {move("Jab", "lp", {"all"})});
        MainWindow w(app.root());
        CharactersPage &page = w.charactersPage();
        ACT(openPage(w, CharactersButton));
        ACT(user::pick(page.categoryChoice(), category));
        // An earlier filter, a character it listed and a move of that character.
        ACT(user::pick(page.gameFilter(), before));
        // Guards the constFirst() below: the earlier filter must have listed someone.
        QVERIFY(user::entryCount(page.characterList()) > 0);
        ACT(user::clickEntry(page.characterList(), listEntries(page.characterList()).constFirst()));
        ACT(user::clickEntry(page.moveList(), QStringLiteral("Jab")));
        QCOMPARE(page.commandLabel()->text(), QStringLiteral("lp"));
        // The file is rewritten after the filter list was filled, so the pick names a title the
        // file no longer holds.
        if (dropped) {
            // Records are matched by their first field, the title.
            streetGames.removeIf([&entry](const QStringList &game) { return game.constFirst() == entry; });
            app.writeRecords(QStringLiteral("data/Street.txt"), streetGames);
        }

        // The checks after this pick expect the move list and the command of the earlier character
        // to be empty.
        ACT(user::pick(page.gameFilter(), entry));

        // The earlier filter's characters are replaced by the new one's.
        QCOMPARE(listEntries(page.characterList()), characters);
        QCOMPARE(page.moveList()->count(), 0);
        QCOMPARE(page.commandLabel()->text(), QString());
    }

    void characterDisplay_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QStringList>("games");
        QTest::addColumn<QList<int>>("options");

        // Still (3), Head Shot (8), Outfits 5 to 8 (9 to 12); animation 10 does not offer "Anim".
        QTest::newRow("exclusion keeps the clone out")
            << "Street"
            << "Kit"
            << "Ann"
            << "ann" << QStringList{"Storm", "Storm Alpha"} << QList<int>{3, 8, 9, 10, 11, 12};
        // The last roster record of the name decides: Legends' Rook.
        QTest::newRow("last of two rosters wins") << "All"
                                                  << "Ann"
                                                  << "Rook"
                                                  << "rook2" << QStringList{"Legend"} << QList<int>{};
        // Two categories list "Brawl": one game, listed once.
        QTest::newRow("game in two category files once") << "Street"
                                                         << "Ann"
                                                         << "Kit"
                                                         << "kit" << QStringList{"Brawl"} << QList<int>{};
        // Anim (1) from animation 3, Comic Art (2), Outfit 4 (7).
        QTest::newRow("parent of another category")
            << "All"
            << "Ann"
            << "Zed"
            << "zed" << QStringList{"Legend", "Storm"} << QList<int>{1, 2, 7};
    }

    void characterDisplay()
    {
        QFETCH(QString, category);
        QFETCH(QString, before);
        QFETCH(QString, name);
        QFETCH(QString, stem);
        QFETCH(QStringList, games);
        QFETCH(QList<int>, options);

        CatalogueFixture app;
        writeCatalogue(app);
        // Only the files' presence is set up here. Each name is a stem plus a suffix, so only the
        // character with that stem is affected.
        for (const char *file :
             {"pics/ann.jpg", "pics/annhead.jpg", "pics/ann5.gif", "pics/ann6.jpg", "pics/ann7.gif",
              "pics/ann8.gif", "anims/ann10.gif", "anims/ann20.gif", "anims/zed3.gif", "pics/zedcomic.gif",
              "pics/zed4.jpg", "pics/rook.jpg", "anims/rook.gif"})
            app.touch(QLatin1String(file));
        MainWindow w(app.root());
        CharactersPage &page = w.charactersPage();
        ACT(openPage(w, CharactersButton));
        ACT(user::pick(page.categoryChoice(), category));
        // Another character shown, and one of its games picked to launch.
        ACT(user::clickEntry(page.characterList(), before));
        ACT(user::clickEntry(page.gameList(), listEntries(page.gameList()).value(0)));
        QVERIFY(!w.shownGame().romName.isEmpty());

        ACT(user::clickEntry(page.characterList(), name));

        QCOMPARE(selectedEntry(page.characterList()), name);
        QCOMPARE(w.shownGame().romName, QString());
        QCOMPARE(listEntries(page.gameList()), games);
        QCOMPARE(enabledOptions(page), options);
        // No biography file exists for these characters, so the box holds the text "Biography".
        QCOMPARE(page.biographyBox()->toPlainText(), QStringLiteral("Biography"));
        QCOMPARE(page.moveList()->count(), 0);
    }

    // A mouse press moves the list's cursor before its selection: the character shown must be the
    // one clicked, never the one clicked before it, and a key move must agree. The same for moves.
    void aClickShowsTheCharacterClicked()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        app.writeRecords(QStringLiteral("data/moves/ann.txt"),
                         {move("Fireball", "qcf+p", {"all"}), move("Wave", "qcb+k", {"all"}),
                          move("Zoom", "ff", {"all"})});
        MainWindow w(app.root());
        CharactersPage &page = w.charactersPage();
        ACT(openPage(w, CharactersButton));
        ACT(user::pick(page.categoryChoice(), QStringLiteral("Street")));

        // Kit has no moves of his own: an empty move list is his. "Brawl", which both categories
        // list, is one game.
        ACT(user::clickEntry(page.characterList(), QStringLiteral("Kit")));
        QCOMPARE(listEntries(page.gameList()), QStringList{"Brawl"});
        QCOMPARE(page.moveList()->count(), 0);

        ACT(user::clickEntry(page.characterList(), QStringLiteral("Ann")));
        QCOMPARE(listEntries(page.gameList()), (QStringList{"Storm", "Storm Alpha"}));
        // Ann's three moves are all tagged "all", so they show without a game picked.
        QCOMPARE(listEntries(page.moveList()), (QStringList{"Fireball", "Wave", "Zoom"}));

        // The list order is Ann, Kit, Rook, so Down from Ann selects Kit. The display must follow
        // the key move, not only mouse clicks.
        ACT(user::press(&w, Qt::Key_Down));
        QCOMPARE(selectedEntry(page.characterList()), QStringLiteral("Kit"));
        QCOMPARE(listEntries(page.gameList()), QStringList{"Brawl"});
        QCOMPARE(page.moveList()->count(), 0);
        ACT(user::press(&w, Qt::Key_Up));
        QCOMPARE(listEntries(page.gameList()), (QStringList{"Storm", "Storm Alpha"}));
        QCOMPARE(listEntries(page.moveList()), (QStringList{"Fireball", "Wave", "Zoom"}));

        ACT(user::clickEntry(page.moveList(), QStringLiteral("Wave")));
        QCOMPARE(page.commandLabel()->text(), QStringLiteral("qcb+k"));
        ACT(user::clickEntry(page.moveList(), QStringLiteral("Fireball")));
        QCOMPARE(page.commandLabel()->text(), QStringLiteral("qcf+p"));
        ACT(user::clickEntry(page.moveList(), QStringLiteral("Zoom")));
        QCOMPARE(page.commandLabel()->text(), QStringLiteral("ff"));
        // Up from Zoom selects Wave, and its command replaces "ff".
        ACT(user::press(&w, Qt::Key_Up));
        QCOMPARE(page.commandLabel()->text(), QStringLiteral("qcb+k"));
    }

    void slotsGoToTheirLabels()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        // One game for each of twenty parents; the character names each parent in its own slot.
        QStringList slots;
        QList<QStringList> games;
        for (int i = 1; i <= 20; ++i) {
            slots.append(QStringLiteral("s%1").arg(i));
            // Titles are padded to two digits, "Slot 01" to "Slot 20", so alphabetical order and
            // slot order agree. Each game is its own parent, s1 to s20, and Ann names all twenty
            // in order.
            games.append(CatalogueFixture::game(QStringLiteral("Slot %1").arg(i, 2, 10, QLatin1Char('0')),
                                                slots.constLast(), slots.constLast(),
                                                QStringLiteral("Arcade")));
        }
        app.writeRecords(QStringLiteral("data/Street.txt"), games);
        app.writeRecords(QStringLiteral("data/characters/Street.txt"),
                         {CatalogueFixture::character("Ann", "ann", slots)});
        MainWindow w(app.root());
        ACT(openPage(w, CharactersButton));
        ACT(user::pick(w.charactersPage().categoryChoice(), QStringLiteral("Street")));
        ACT(user::clickEntry(w.charactersPage().characterList(), QStringLiteral("Ann")));

        // Every slot counts, the first, the ninth, the thirteenth and the last among them.
        QStringList expected;
        for (const QStringList &game : std::as_const(games))
            expected.append(game.constFirst());
        // All twenty titles are expected, so every slot from the first to the twentieth was read.
        QCOMPARE(listEntries(w.charactersPage().gameList()), expected);
    }

    void showsMediaBiographyAndMoves()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        // A 40 by 10 picture whose size and position the checks below compare.
        app.writeGif(QStringLiteral("pics/annname.gif"), 40, 10);
        app.writeSound(QStringLiteral("soundfx/ann.mp3"));
        app.write(QStringLiteral("data/biogs/ann.txt"), QStringLiteral("{\\rtf1 Ann grew up by the sea.}"));
        // The "Kick" move is tagged "storm". "Taunt" has no tag, "Wave" is tagged "All" with a
        // capital letter, and "Fireball" appears twice.
        app.writeRecords(QStringLiteral("data/moves/ann.txt"),
                         {move("Fireball", "qcf+p", {"all"}), move("Kick", "fk", {"storm"}),
                          move("Taunt", "st"), move("Wave", "qcb+k", {"All"}),
                          move("Fireball", "qcf+jp", {"all"})});
        MainWindow w(app.root());
        CharactersPage &page = w.charactersPage();
        ACT(openPage(w, CharactersButton));
        ACT(user::pick(page.categoryChoice(), QStringLiteral("Street")));

        ACT(user::clickEntry(page.characterList(), QStringLiteral("Ann")));

        QLabel *name = page.namePicture();
        QCOMPARE(name->pixmap().size(), QSize(40, 10));
        // 40 pixels are 600 twips: centred on 6127 the left edge is 5827.
        QCOMPARE(name->x(), twips(5827));
        QVERIFY(w.audio().lastFile().endsWith(QLatin1String("soundfx/ann.mp3")));
        QVERIFY(page.biographyBox()->toPlainText().contains(QLatin1String("Ann grew up by the sea.")));
        // With no game picked, only the two "all" Fireballs show. "All" does not count, and the
        // duplicate name is kept.
        QCOMPARE(listEntries(page.moveList()), (QStringList{"Fireball", "Fireball"}));

        // "Show All" runs the whole display again, with every move, and forgets the game picked.
        ACT(user::clickEntry(page.gameList(), QStringLiteral("Storm Alpha")));
        // Storm Alpha's parent is "storm", so Kick, tagged "storm", joins the list.
        QCOMPARE(listEntries(page.moveList()), (QStringList{"Fireball", "Fireball", "Kick"}));
        ACT(user::click(page.showAllBox()));
        QVERIFY(page.showAllBox()->isChecked());
        QCOMPARE(listEntries(page.moveList()),
                 (QStringList{"Fireball", "Fireball", "Kick", "Taunt", "Wave"}));
        // Show All clears the game list's current entry but keeps the list itself.
        QCOMPARE(user::currentEntry(page.gameList()), QString());
        QCOMPARE(listEntries(page.gameList()), (QStringList{"Storm", "Storm Alpha"}));
        ACT(user::click(page.showAllBox()));
        QVERIFY(!page.showAllBox()->isChecked());
        // Unchecking shows the untagged view again, not the Storm Alpha view, because the game
        // pick was cleared.
        QCOMPARE(listEntries(page.moveList()), (QStringList{"Fireball", "Fireball"}));

        // Another character clears what this one showed.
        ACT(user::clickEntry(page.characterList(), QStringLiteral("Kit")));
        // Kit has no name picture, so the label's pixmap is emptied, not left as Ann's.
        QVERIFY(name->pixmap().isNull());
        QCOMPARE(page.biographyBox()->toPlainText(), QStringLiteral("Biography"));
        QCOMPARE(page.moveList()->count(), 0);
    }

    void showAllWithoutSelectionShowsTheLastCharacter()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        // Ann's only move is tagged "storm", so it is hidden until a game or Show All reveals it.
        app.writeRecords(QStringLiteral("data/moves/ann.txt"), {move("Wave", "qcb+k", {"storm"})});
        MainWindow w(app.root());
        CharactersPage &page = w.charactersPage();
        ACT(openPage(w, CharactersButton));
        ACT(user::pick(page.categoryChoice(), QStringLiteral("Street")));
        ACT(user::clickEntry(page.characterList(), QStringLiteral("Ann")));

        // A new category empties the character list but keeps the character shown.
        ACT(user::pick(page.categoryChoice(), QStringLiteral("(N.P.C.)")));
        // The non-player list holds no Ann, so nothing is selected, yet her game list remains.
        QCOMPARE(selectedEntry(page.characterList()), QString());
        QCOMPARE(listEntries(page.gameList()), (QStringList{"Storm", "Storm Alpha"}));

        // "Show All" lists every move of the character shown: Ann's.
        ACT(user::click(page.showAllBox()));
        QCOMPARE(listEntries(page.gameList()), (QStringList{"Storm", "Storm Alpha"}));
        QCOMPARE(listEntries(page.moveList()), QStringList{"Wave"});

        // A name no roster holds any more changes nothing either: Kit leaves the roster after the
        // list was made.
        ACT(user::pick(page.categoryChoice(), QStringLiteral("Street")));
        // Kit is removed from the file after Street's list was built, so the list still offers him
        // when he is clicked.
        app.writeRecords(QStringLiteral("data/characters/Street.txt"),
                         {CatalogueFixture::character("Ann", "ann", {"storm", "-stormt"})});
        ACT(user::clickEntry(page.characterList(), QStringLiteral("Kit")));
        // Clicking a name no roster holds now leaves Ann's games in place.
        QCOMPARE(listEntries(page.gameList()), (QStringList{"Storm", "Storm Alpha"}));
    }

    void handOverFromTheGamesTab_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QStringList>("filter");
        QTest::addColumn<QStringList>("characters");
        QTest::addColumn<QString>("stagesText");

        // Picking Street on the Games tab sets the same category here and on the Stages tab.
        QTest::newRow("category reaches every tab")
            << "Street" << QStringList{"Brawl", "Storm", "Storm Alpha", "Storm Turbo"}
            << QStringList{"Ann", "Kit", "Rook"} << "Street";
        // No roster for "Available": the Characters tab lists its games and stops the hand-over.
        QTest::newRow("Available stops at the Characters tab")
            << "Available" << QStringList{"Storm"} << QStringList{} << "Select Category";
        // Cut's roster loads only "First", and the Stages tab stays at its "Select Category"
        // prompt.
        QTest::newRow("roster cut short stops at the Characters tab")
            << "Cut" << QStringList{"Cut Game"} << QStringList{"First"} << "Select Category";
    }

    void handOverFromTheGamesTab()
    {
        QFETCH(QString, category);
        QFETCH(QStringList, filter);
        QFETCH(QStringList, characters);
        QFETCH(QString, stagesText);

        CatalogueFixture app;
        // Cut is added to the category file here so it can be picked on the Games tab.
        writeCatalogue(app, {QStringLiteral("Cut")});
        writeCutCategory(app);
        MainWindow w(app.root());
        CharactersPage &page = w.charactersPage();
        // Zed and his "lp" command are left shown, and the checks below expect both cleared by the
        // hand-over.
        leaveZedShown(app, w);
        if (QTest::currentTestFailed())
            return;

        // The category is picked on the Games tab and only then is this tab opened, so what it
        // shows comes from the hand-over.
        ACT(openPage(w, GamesButton));
        ACT(user::pick(w.gamesPage().categoryChoice(), category));
        ACT(openPage(w, CharactersButton));

        QCOMPARE(page.categoryChoice()->currentText(), category);
        QCOMPARE(page.gameFilter()->entries(), filter);
        // The filter always returns to its "Filter To Game" prompt, even when it now lists titles.
        QCOMPARE(page.gameFilter()->currentText(), QStringLiteral("Filter To Game"));
        QCOMPARE(listEntries(page.characterList()), characters);
        QCOMPARE(page.moveList()->count(), 0);
        QCOMPARE(page.commandLabel()->text(), QString());
        QCOMPARE(w.stagesPage().categoryChoice()->currentText(), stagesText);
    }

    void changeOfTabResetsTheList()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        // Boss gets a move so that Show All at the end shows whose moves remain.
        app.writeRecords(QStringLiteral("data/moves/boss.txt"), {move("Boss move", "bm", {"all"})});
        MainWindow w(app.root());
        CharactersPage &page = w.charactersPage();
        ACT(openPage(w, GamesButton));
        ACT(user::pick(w.gamesPage().categoryChoice(), QStringLiteral("Street")));
        // A game is picked on the Games tab before this tab is used.
        ACT(user::clickEntry(w.gamesPage().gameList(), QStringLiteral("Storm Turbo")));
        ACT(openPage(w, CharactersButton));
        // The non-player category and Boss are chosen here, and the return below is expected to
        // undo the category.
        ACT(user::pick(page.categoryChoice(), QStringLiteral("(N.P.C.)")));
        ACT(user::clickEntry(page.characterList(), QStringLiteral("Boss")));

        // Leaving for the Stages tab and coming back is what resets the list.
        ACT(openPage(w, StagesButton));
        ACT(openPage(w, CharactersButton));

        // The category returns to the Games tab's Street, not the non-player category picked here,
        // and no entry is current.
        QCOMPARE(page.categoryChoice()->currentText(), QStringLiteral("Street"));
        QCOMPARE(listEntries(page.characterList()), (QStringList{"Ann", "Kit", "Rook"}));
        QCOMPARE(user::currentEntry(page.characterList()), QString());
        // The character shown stays until another is picked.
        QCOMPARE(listEntries(page.gameList()), (QStringList{"Storm", "Storm Alpha", "Storm Turbo"}));
        ACT(user::click(page.showAllBox()));
        QCOMPARE(listEntries(page.moveList()), QStringList{"Boss move"});
    }

    // The Stages tab's fighters and the Games tab's fighters open a character here with a
    // double-click: the character double-clicked is shown, in the category browsed there. A
    // non-player is not in that list, and the character shown before stays.
    void aJumpFromAnotherTabShowsTheCharacter_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QStringList>("games");

        QTest::newRow("Stages tab") << StagesButton << "Ann"
                                    << "Ann"
                                    << "ann" << QStringList{"Storm", "Storm Alpha"};
        QTest::newRow("Stages tab, a name in two rosters") << StagesButton << "Rook"
                                                           << "Rook"
                                                           << "rook2" << QStringList{"Legend"};
        // A non-player is not in this tab's list, so nothing is selected and Zed, shown earlier,
        // stays: his stem and games are expected.
        QTest::newRow("Stages tab, a non-player") << StagesButton << "Boss"
                                                  << ""
                                                  << "zed" << QStringList{"Legend", "Storm"};
        QTest::newRow("Games tab") << GamesButton << "Ann"
                                   << "Ann"
                                   << "ann" << QStringList{"Storm", "Storm Alpha"};
        QTest::newRow("Games tab, a name in two rosters") << GamesButton << "Rook"
                                                          << "Rook"
                                                          << "rook2" << QStringList{"Legend"};
        QTest::newRow("Games tab, a non-player") << GamesButton << "Boss"
                                                 << ""
                                                 << "zed" << QStringList{"Legend", "Storm"};
    }

    void aJumpFromAnotherTabShowsTheCharacter()
    {
        QFETCH(QString, button);
        QFETCH(QString, name);
        QFETCH(QString, selected);
        QFETCH(QString, stem);
        QFETCH(QStringList, games);

        CatalogueFixture app;
        writeCatalogue(app);
        // Each character's one move is named after its file stem, so the move list tells which is shown.
        for (const char *each : {"ann", "rook", "rook2", "zed"})
            app.writeRecords(QStringLiteral("data/moves/%1.txt").arg(QLatin1String(each)),
                             {move(QLatin1String(each) + QStringLiteral(" move"), "x", {"all"})});
        MainWindow w(app.root());
        CharactersPage &page = w.charactersPage();
        // Another character shown first, from another category.
        ACT(openPage(w, CharactersButton));
        ACT(user::pick(page.categoryChoice(), QStringLiteral("Legends")));
        // Zed is shown from Legends first, so a jump that shows nobody leaves his display in
        // place.
        ACT(user::clickEntry(page.characterList(), QStringLiteral("Zed")));

        ACT(openPage(w, button));
        QListWidget *fighters = nullptr;
        // Each tab is set to Street's Storm Turbo, whose fighters are the four characters naming
        // "storm".
        if (button == StagesButton) {
            ACT(user::pick(w.stagesPage().categoryChoice(), QStringLiteral("Street")));
            ACT(user::clickEntry(w.stagesPage().gameList(), QStringLiteral("Storm Turbo")));
            fighters = w.stagesPage().stageList();
        } else {
            ACT(user::pick(w.gamesPage().categoryChoice(), QStringLiteral("Street")));
            ACT(user::clickEntry(w.gamesPage().gameList(), QStringLiteral("Storm Turbo")));
            fighters = w.gamesPage().fighterList();
        }
        QCOMPARE(listEntries(fighters), (QStringList{"Ann", "Boss", "Rook", "Visitor"}));
        // The double-click is expected to switch tabs and show the named character.
        ACT(user::doubleClickEntry(fighters, name));

        QCOMPARE(w.currentTab(), FrontendHub::CharactersTab);
        // The category browsed on the other tab, Street, is set here, and its list is rebuilt
        // without non-players.
        QCOMPARE(page.categoryChoice()->currentText(), QStringLiteral("Street"));
        QCOMPARE(listEntries(page.characterList()), (QStringList{"Ann", "Kit", "Rook"}));
        QCOMPARE(selectedEntry(page.characterList()), selected);
        QCOMPARE(listEntries(page.gameList()), games);
        // "Show All" lists every move of the character shown.
        ACT(user::click(page.showAllBox()));
        // The one move listed names the stem shown. For Rook it is "rook2 move", the last of his
        // two rosters.
        QCOMPARE(listEntries(page.moveList()), QStringList{stem + QStringLiteral(" move")});
    }
};

// Supplies main(), which creates the application object and runs every private slot of
// TestCharacters.
QTEST_MAIN(TestCharacters)
#include "tst_characters.moc"
