/*
 * Tests which titles the Games tab lists for each choice in its two drop-downs: a named category,
 * "All", "Available", an emulator type or "Home Systems". Each test writes catalogue files through
 * CatalogueFixture and opens the tab through GamesHub. It then compares the listed titles, the
 * drop-downs' texts and the hand-overs GamesHub records. Sound files named after parent roms show
 * whether the next game picked plays its sound. Further cases cover missing or damaged category
 * files, duplicate titles, case-insensitive ordering and text typed into the category box.
 */
#include "AudioPlayer.h"
#include "CatalogueFixture.h"
#include "GamesHub.h"
#include "ListFill.h"
#include "UserInput.h"

#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

using Game = QStringList;

// The list tests share writeCatalogue, which fills two categories and the availability file, and
// listed, which reads the titles back in list order.
class TestGameLists : public QObject
{
    Q_OBJECT

private:
    // Two categories and the availability file; "Twin" stands in both categories. "arcade" and
    // "Pinball" are emulator types that no game names exactly.
    static void writeCatalogue(const CatalogueFixture &app)
    {
        // The second category is spelt in lower case, and the order of cats.txt is the order "All"
        // and the system lists read.
        app.writeRecords(QStringLiteral("data/cats.txt"), {{"Fighters"}, {"brawlers"}});
        writeEmulatorTypes(app);
        app.writeRecords(QStringLiteral("data/Fighters.txt"),
                         {CatalogueFixture::game("zeta Fist", "zf", "zf", "Arcade"),
                          CatalogueFixture::game("Twin", "tw", "tw", "Console", {"SKIV"}),
                          CatalogueFixture::game("alpha Strike", "as", "as", "Arcade")});
        app.writeRecords(QStringLiteral("data/brawlers.txt"),
                         {CatalogueFixture::game("Beta Brawl", "bb", "bb", "Arcade"),
                          CatalogueFixture::game("Twin", "tw2", "tw", "Console")});
        // Found Game is only in the availability file, so it is absent from "All" and from the
        // system lists.
        app.writeRecords(QStringLiteral("data/Available.txt"),
                         {CatalogueFixture::game("Found Game", "fg", "fg", "Arcade", {"Selune"})});
    }

    static void writeEmulatorTypes(const CatalogueFixture &app)
    {
        app.writeRecords(QStringLiteral("data/emutype.txt"),
                         {{"Arcade"}, {"arcade"}, {"Console"}, {"Pinball"}});
    }

    // Titles as the game list shows them, top to bottom.
    static QStringList listed(GamesHub &hub) { return listEntries(hub.page().gameList()); }

private Q_SLOTS:
    void categoryListsItsGamesAndHandsItOver()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        // Each Fighters game gets a sound named after its parent rom, so any pick can play one.
        for (const char *parent : {"zf", "tw", "as"})
            app.writeSound(QStringLiteral("soundfx/%1.mp3").arg(QLatin1String(parent)));
        GamesHub hub(app);
        ACT(hub.openGamesTab());
        // A system list leaves the sound as the change of tab left it: off for the game picked next.
        ACT(user::pick(hub.page().systemChoice(), QStringLiteral("Arcade")));
        ACT(user::clickEntry(hub.page().gameList(), QStringLiteral("zeta Fist")));
        QVERIFY(hub.audio().lastFile().isEmpty());
        hub.handOvers.clear(); // set-up: the game's own hand-over is not this test's

        ACT(user::pick(hub.page().categoryChoice(), QStringLiteral("Fighters")));

        // Listed case-insensitively in alphabetical order, not in file order.
        QCOMPARE(listed(hub), (QStringList{"alpha Strike", "Twin", "zeta Fist"}));
        // A freshly loaded list has no selection.
        QCOMPARE(user::selectedEntries(hub.page().gameList()).size(), 0);
        // Picking a category resets the system drop-down to its caption.
        QCOMPARE(hub.page().systemChoice()->currentText(), QStringLiteral("By System"));
        QCOMPARE(hub.page().categoryChoice()->currentText(), QStringLiteral("Fighters"));
        QCOMPARE(hub.handOvers, QStringList{"Fighters"});
        // A category list turns the sound on for the game picked next.
        ACT(user::clickEntry(hub.page().gameList(), QStringLiteral("Twin")));
        // QTRY_VERIFY polls because the sound may start after the click returns.
        QTRY_VERIFY(hub.audio().lastFile().endsWith(QLatin1String("soundfx/tw.mp3")));
    }

    // A title that two categories list is one game, listed once.
    void allListsEveryGameOfEveryCategoryWithoutHandOver()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        GamesHub hub(app);
        ACT(hub.openGamesTab());

        ACT(user::pick(hub.page().categoryChoice(), QStringLiteral("All")));

        // Twin, in both categories, appears once; Found Game from the availability file does not
        // appear.
        QCOMPARE(listed(hub), (QStringList{"alpha Strike", "Beta Brawl", "Twin", "zeta Fist"}));
        QVERIFY(hub.handOvers.isEmpty());
    }

    // The search found two roms of one title: one game, listed once.
    void availableListsAGameOnce()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        // Two records share the title Twin with different roms, tw and tw2.
        app.writeRecords(QStringLiteral("data/Available.txt"),
                         {CatalogueFixture::game("Twin", "tw", "tw", "Console"),
                          CatalogueFixture::game("Found Game", "fg", "fg", "Arcade"),
                          CatalogueFixture::game("Twin", "tw2", "tw", "Console")});
        GamesHub hub(app);
        ACT(hub.openGamesTab());

        ACT(user::pick(hub.page().categoryChoice(), QStringLiteral("Available")));

        QCOMPARE(listed(hub), (QStringList{"Found Game", "Twin"}));
        ACT(user::clickEntry(hub.page().gameList(), QStringLiteral("Twin")));
        QCOMPARE(hub.shownGame().title, QStringLiteral("Twin"));
    }

    void availableReadsTheAvailabilityFile()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        GamesHub hub(app);
        ACT(hub.openGamesTab());

        ACT(user::pick(hub.page().categoryChoice(), QStringLiteral("Available")));

        QCOMPARE(listed(hub), QStringList{"Found Game"});
        // Unlike "All", "Available" is handed over by name.
        QCOMPARE(hub.handOvers, QStringList{"Available"});
    }

    void categoryFailureEndsTheChoiceQuietly_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("brawlersFile");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("handOvers");

        // A whole record: four quoted fields and 15 empty ones, 19 fields in all.
        const QString good =
            QStringLiteral("\"Beta Brawl\",\"bb\",\"bb\",\"Arcade\"") + QString(15, u',') + u'\n';
        // The second record stops after three fields, short of a whole record.
        const QString cutShort = good + QStringLiteral("\"Broken\",\"br\",\"br\"\n");
        // A null file content means no file is written: nothing is listed and nothing is handed
        // over.
        QTest::newRow("missing file") << "brawlers" << QString() << QStringList() << QStringList();
        QTest::newRow("record cut short keeps the titles before it")
            << "brawlers" << cutShort << QStringList{"Beta Brawl"} << QStringList();
        // An empty but non-null string writes an empty file, which lists nothing yet still hands
        // the category over.
        QTest::newRow("empty file still hands over")
            << "brawlers" << QString("") << QStringList() << QStringList{"brawlers"};
        // "All" keeps the Fighters titles read before the missing file, but Later Game, after it,
        // is never listed.
        QTest::newRow("All stops at a missing category")
            << "All" << QString() << QStringList{"alpha Strike", "Twin", "zeta Fist"} << QStringList();
        // The cut-short file still yields Beta Brawl, but "All" stops there and Later Game is not
        // listed.
        QTest::newRow("All keeps what it read of a cut-short category")
            << "All" << cutShort << QStringList{"alpha Strike", "Beta Brawl", "Twin", "zeta Fist"}
            << QStringList();
    }

    void categoryFailureEndsTheChoiceQuietly()
    {
        QFETCH(QString, choice);
        QFETCH(QString, brawlersFile);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, handOvers);

        CatalogueFixture app;
        // A third category after the damaged one shows whether "All" went on past it.
        app.writeRecords(QStringLiteral("data/cats.txt"), {{"Fighters"}, {"brawlers"}, {"Later"}});
        app.writeRecords(QStringLiteral("data/Fighters.txt"),
                         {CatalogueFixture::game("zeta Fist", "zf", "zf", "Arcade"),
                          CatalogueFixture::game("Twin", "tw", "tw", "Console"),
                          CatalogueFixture::game("alpha Strike", "as", "as", "Arcade")});
        app.writeRecords(QStringLiteral("data/Later.txt"),
                         {CatalogueFixture::game("Later Game", "lg", "lg", "Arcade")});
        // Only a null string skips the file; QString("") writes an empty one.
        if (!brawlersFile.isNull())
            app.write(QStringLiteral("data/brawlers.txt"), brawlersFile);
        GamesHub hub(app);
        ACT(hub.openGamesTab());

        ACT(user::pick(hub.page().categoryChoice(), choice));

        QCOMPARE(listed(hub), expected);
        QCOMPARE(hub.handOvers, handOvers);
    }

    void availableWithoutSearchListsNothing()
    {
        // Neither an availability file nor category files are written.
        CatalogueFixture app;
        app.writeRecords(QStringLiteral("data/cats.txt"), {{"Fighters"}});
        GamesHub hub(app);
        ACT(hub.openGamesTab());
        ACT(user::pick(hub.page().categoryChoice(), QStringLiteral("Available")));
        QVERIFY(listed(hub).isEmpty());
        QVERIFY(hub.handOvers.isEmpty());
    }

    void systemLists_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QStringList>("expected");

        // Arcade matches games of that type from both categories, but not Found Game, which is
        // only in the availability file.
        QTest::newRow("emulator type") << "Arcade" << QStringList{"alpha Strike", "Beta Brawl", "zeta Fist"};
        QTest::newRow("type no game names") << "Pinball" << QStringList();
        // The lower-case type matches no game, since types are compared exactly.
        QTest::newRow("type compared exactly") << "arcade" << QStringList();
        // Twin has SKIV and Last Slot has one in its last slot; Found Game's home version is not
        // counted because it is not in a category.
        QTest::newRow("home systems") << "Home Systems" << QStringList{"Last Slot", "Twin"};
        // Twin, listed in both categories, appears once.
        QTest::newRow("a game of two categories once") << "Console" << QStringList{"Last Slot", "Twin"};
    }

    void systemLists()
    {
        QFETCH(QString, system);
        QFETCH(QStringList, expected);

        CatalogueFixture app;
        writeCatalogue(app);
        // A game whose only home version stands in the last of the fifteen slots.
        QStringList lastSlot = CatalogueFixture::game("Last Slot", "ls", "ls", "Console");
        // Fields 0 to 3 are title, rom, parent and type, and the fifteen slots run from index 4 to
        // 18, so index 18 is the last.
        lastSlot[18] = QStringLiteral("Vantacore");
        app.writeRecords(QStringLiteral("data/cats.txt"), {{"Fighters"}, {"brawlers"}, {"Extra"}});
        app.writeRecords(QStringLiteral("data/Extra.txt"), {lastSlot});
        for (const char *parent : {"zf", "tw", "as", "bb", "fg", "ls"})
            app.writeSound(QStringLiteral("soundfx/%1.mp3").arg(QLatin1String(parent)));
        GamesHub hub(app);
        ACT(hub.openGamesTab());
        ACT(user::pick(hub.page().categoryChoice(), QStringLiteral("Fighters")));
        hub.handOvers.clear();

        ACT(user::pick(hub.page().systemChoice(), system));

        QCOMPARE(listed(hub), expected);
        // Picking a system resets the category drop-down to its caption.
        QCOMPARE(hub.page().categoryChoice()->currentText(), QStringLiteral("By Category"));
        QCOMPARE(hub.page().systemChoice()->currentText(), system);
        // System lists hand nothing over.
        QVERIFY(hub.handOvers.isEmpty());
        // The category listed before turned the sound on; the system list leaves it so.
        if (!expected.isEmpty()) {
            ACT(user::clickEntry(hub.page().gameList(), expected.constFirst()));
            // The sound check polls because playing may start after the click.
            QTRY_VERIFY(!hub.audio().lastFile().isEmpty());
        }
    }

    void systemListGoesPastDamagedCategories()
    {
        CatalogueFixture app;
        app.writeRecords(QStringLiteral("data/cats.txt"), {{"Missing"}, {"Cut"}, {"Fine"}});
        // Cut.txt holds one whole record and then one cut short.
        app.write(QStringLiteral("data/Cut.txt"),
                  QStringLiteral("\"Whole\",\"wh\",\"wh\",\"Arcade\"") + QString(15, u',') +
                      QStringLiteral("\n\"Half\",\"hf\",\"hf\",\"Arcade\"\n"));
        app.writeRecords(QStringLiteral("data/Fine.txt"),
                         {CatalogueFixture::game("Fine Game", "fg", "fg", "Arcade")});
        writeEmulatorTypes(app);
        GamesHub hub(app);
        ACT(hub.openGamesTab());

        ACT(user::pick(hub.page().systemChoice(), QStringLiteral("Arcade")));

        // The missing file is skipped, Whole is kept, the cut-short Half is dropped, and the scan
        // goes on to Fine.
        QCOMPARE(listed(hub), (QStringList{"Fine Game", "Whole"}));
    }

    void listOrderIgnoresCase()
    {
        // The titles mix case pairs, accented letters, ß, letters outside the Basic Multilingual
        // Plane and an empty title.
        const QStringList titles{"beta", "Beta",   "BETA",    "alpha",  "Ärger", "arm",         "Zed",
                                 "zed",  "ß-Team", "SS-Team", "émile",  "Emile", "\U00010428x", "\U00010400y",
                                 "a",    "",       "A",       "straße", "Straße"};
        CatalogueFixture app;
        QList<QStringList> records;
        for (const QString &title : titles)
            records.append(CatalogueFixture::game(title, "r", "r", "Arcade"));
        app.writeRecords(QStringLiteral("data/cats.txt"), {{"Fighters"}});
        app.writeRecords(QStringLiteral("data/Fighters.txt"), records);
        GamesHub hub(app);
        ACT(hub.openGamesTab());

        ACT(user::pick(hub.page().categoryChoice(), QStringLiteral("Fighters")));

        QStringList expected = titles;
        // The expected order is the file order stable-sorted with lessIgnoringCase, so titles it
        // ranks equal must keep their file order.
        std::stable_sort(expected.begin(), expected.end(), lessIgnoringCase);
        QCOMPARE(listed(hub), expected);
    }

    // Only a pick from the open list chooses a category: a category's name typed into the box and
    // then Return, or leaving the box with it, loads nothing and hands nothing over.
    void aTypedCategoryLoadsNothing_data()
    {
        QTest::addColumn<QString>("then");
        QTest::newRow("Return in the box") << "Return";
        QTest::newRow("Tab out of the box") << "Tab";
        QTest::newRow("click on the game list") << "click";
        QTest::newRow("click on the other drop-down") << "other box";
    }

    void aTypedCategoryLoadsNothing()
    {
        QFETCH(QString, then);

        CatalogueFixture app;
        writeCatalogue(app);
        GamesHub hub(app);
        ACT(hub.openGamesTab());
        ChoiceBox *categoryBox = hub.page().categoryChoice();
        ACT(user::focusOn(categoryBox));
        ACT(user::press(&hub, Qt::Key_A, Qt::ControlModifier));
        ACT(user::type(categoryBox, QStringLiteral("Fighters")));
        // The typed text stands in the box, yet it must not count as a pick.
        QCOMPARE(categoryBox->currentText(), QStringLiteral("Fighters"));

        if (then == QLatin1String("Return")) {
            ACT(user::press(&hub, Qt::Key_Return));
        } else if (then == QLatin1String("Tab")) {
            ACT(user::press(&hub, Qt::Key_Tab));
            QVERIFY(!categoryBox->hasFocus());
        } else if (then == QLatin1String("click")) {
            ACT(user::clickWidget(hub.page().gameList()));
            QVERIFY(hub.page().gameList()->hasFocus());
        } else {
            ACT(user::focusOn(hub.page().systemChoice()));
        }

        // However the box was left, nothing was loaded, nothing was handed over, and the system
        // drop-down kept its caption.
        QVERIFY(listed(hub).isEmpty());
        QVERIFY(hub.handOvers.isEmpty());
        QCOMPARE(hub.page().systemChoice()->currentText(), QStringLiteral("By System"));

        // A pick from the list still chooses it.
        ACT(user::pick(categoryBox, QStringLiteral("Fighters")));
        // The same name, once picked from the open list, loads and hands over as usual.
        QCOMPARE(listed(hub), (QStringList{"alpha Strike", "Twin", "zeta Fist"}));
        QCOMPARE(hub.handOvers, QStringList{"Fighters"});
    }
};

// QTEST_MAIN supplies main for this test; the moc include builds the Q_OBJECT class declared in
// this file.
QTEST_MAIN(TestGameLists)
#include "tst_gamelists.moc"
