/*
 * Tests the search that lists which catalogued games have ROM files in the folders named by
 * cfg/romdirs.txt. Each case builds a temporary app folder with a category list, category game
 * files, ROM folders and a folder list. It then runs AvailabilitySearch with a RomLayout and
 * checks data/Available.txt, the returned counts and the progress callback. The data rows cover
 * layout, file extension, letter case, repeats across folders and rom names that stand for the
 * parent. Separate tests check that whole records are copied in category order, that an empty file
 * results with no folder list, and how romDirRecord writes one folder.
 */
#include "AppFolder.h"
#include "AvailabilitySearch.h"
#include "Catalogue.h"
#include "CatalogueFixture.h"

#include <QtTest>

using namespace catalogue;

namespace {

using Game = QStringList;

// The rom name and parent of every record of data\Available.txt, as "rom/parent", in file order.
QStringList availableGames(const CatalogueFixture &app)
{
    QStringList out;
    // Available.txt holds game records in the category format, so the category reader is used with
    // the name "Available".
    for (const GameRecord &game : readGames(AppFolder(app.root()), QStringLiteral("Available")).records)
        out << game.romName + u'/' + game.parentRom;
    return out;
}

} // namespace

class TestAvailabilitySearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void search_data()
    {
        QTest::addColumn<RomLayout>("layout");
        QTest::addColumn<QList<Game>>("games");      // rom name, parent, in one category
        QTest::addColumn<QStringList>("romFolders"); // one entry per folder: its file names, comma-separated
        QTest::addColumn<QStringList>("available");

        // sfury is its own parent and sfuryt is its clone, in the one category "Fighters".
        const QList<Game> parentAndClone{{"sfury", "sfury"}, {"sfuryt", "sfury"}};
        // With the Split layout only sfuryt.zip is there, so the clone is listed and the parent,
        // having no file of its own, is not.
        QTest::newRow("split finds each game by its own file")
            << RomLayout::Split << parentAndClone << QStringList{"sfuryt.zip"} << QStringList{"sfuryt/sfury"};
        // With the Merged layout the parent's sfury.zip is enough for both games, and each is
        // written under its own rom name.
        QTest::newRow("merged finds a clone through its parent's file")
            << RomLayout::Merged << parentAndClone << QStringList{"sfury.zip"}
            << QStringList{"sfury/sfury", "sfuryt/sfury"};
        QTest::newRow(".img counts as much as .zip")
            << RomLayout::Split << parentAndClone << QStringList{"sfury.img"} << QStringList{"sfury/sfury"};
        QTest::newRow("file names compared without regard to case")
            << RomLayout::Split << parentAndClone << QStringList{"SFuryT.ZIP,sfury.Img"}
            << QStringList{"sfury/sfury", "sfuryt/sfury"};
        // A .7z file, a .zip.bak file and a folder named sfuryt.zip are all passed over, so
        // nothing is written.
        QTest::newRow("other extensions and folders named like roms do not count")
            << RomLayout::Split << parentAndClone << QStringList{"sfury.7z,sfury.zip.bak,sfuryt.zip/"}
            << QStringList{};
        // Records follow category order, not file order: a comes first although b.zip is listed
        // first, and a is written once for each folder that holds it.
        QTest::newRow("a game in two folders is listed twice, in folder order")
            << RomLayout::Split << QList<Game>{{"a", "a"}, {"b", "b"}} << QStringList{"b.zip,a.zip", "a.img"}
            << QStringList{"a/a", "a/a", "b/b"};
        QTest::newRow("neither layout chosen writes nothing")
            << RomLayout::None << parentAndClone << QStringList{"sfury.zip,sfuryt.zip"} << QStringList{};
        QTest::newRow("no ROM folders writes nothing")
            << RomLayout::Split << parentAndClone << QStringList{} << QStringList{};

        // Only the parent's file is there: a rom name that stands for its parent is found and written
        // with the parent's name; any other name is looked for as it stands.
        const QStringList parentOnly{"p.zip,012.zip,34.zip,0.zip"};
        // Each of these is found through p.zip and written with rom name p, so three "p/p" lines
        // come out.
        QTest::newRow("1 to 33 stand for the parent")
            << RomLayout::Split << QList<Game>{{"1", "p"}, {"12", "p"}, {"33", "p"}} << parentOnly
            << QStringList{"p/p", "p/p", "p/p"};
        // 012, 34 and 0 are found by their own files and written as they are; " 12" and "12a" have
        // no file, so of five games three are listed.
        QTest::newRow("0, 012, 34 and the like are ordinary names")
            << RomLayout::Split
            << QList<Game>{{"012", "p"}, {"34", "p"}, {"0", "p"}, {" 12", "p"}, {"12a", "p"}} << parentOnly
            << QStringList{"012/p", "34/p", "0/p"};
        QTest::newRow("a name that would leave the folder finds nothing")
            << RomLayout::Split << QList<Game>{{"../p", "p"}} << QStringList{"p.zip"} << QStringList{};
    }

    void search()
    {
        QFETCH(RomLayout, layout);
        QFETCH(QList<Game>, games);
        QFETCH(QStringList, romFolders);
        QFETCH(QStringList, available);

        CatalogueFixture app;
        app.writeRecords(QStringLiteral("data/cats.txt"), {{"Fighters"}});
        QList<QStringList> records;
        for (const Game &game : games)
            records << CatalogueFixture::game(QStringLiteral("Title ") + game.at(0), game.at(0), game.at(1),
                                              QStringLiteral("Arcade"), {QStringLiteral("Orbit 16")});
        app.writeRecords(QStringLiteral("data/Fighters.txt"), records);
        QList<QStringList> dirs;
        // Folders are named roms0/, roms1/ and so on, and each is created even when its list is
        // empty.
        for (int i = 0; i < romFolders.size(); ++i) {
            const QString folder = QStringLiteral("roms%1/").arg(i);
            QDir().mkpath(app.path(folder));
            for (const QString &name : romFolders.at(i).split(u',', Qt::SkipEmptyParts)) {
                // A name ending in '/' makes a folder rather than a file, to check that folders
                // named like ROM files are not counted.
                if (name.endsWith(u'/'))
                    QDir().mkpath(app.path(folder + name));
                else
                    app.touch(folder + name);
            }
            // Each line of romdirs.txt holds one folder path, ending in a separator.
            dirs << QStringList{app.path(folder)};
        }
        // With no folders the list file is left out entirely, which is the "no ROM folders" row.
        if (!dirs.isEmpty())
            app.writeRecords(QStringLiteral("cfg/romdirs.txt"), dirs);

        QStringList shown;
        const auto result = AvailabilitySearch(AppFolder(app.root()))
                                .run(layout, [&](const QString &romName, int done, int total) {
                                    // done equals the number of earlier calls, so the callback
                                    // runs once per game with done counting up from 0, and total
                                    // is always the number of games read.
                                    QCOMPARE(done, shown.size());
                                    QCOMPARE(total, games.size());
                                    shown << romName;
                                });

        // written is expected even when no game is found.
        QVERIFY(result.written);
        QCOMPARE(result.games, games.size());
        QCOMPARE(availableGames(app), available);
        // found counts written lines, so a game found in two folders counts twice.
        QCOMPARE(result.found, available.size());
        // Progress shows every rom name as the category file gives it, also "12".
        QStringList romNames;
        for (const Game &game : games)
            romNames << game.at(0);
        QCOMPARE(shown, romNames);
    }

    void recordsAreCopiedWholeInCategoryOrder()
    {
        CatalogueFixture app;
        // Missing is listed but has no file, and the list order puts Second before First.
        app.writeRecords(QStringLiteral("data/cats.txt"), {{"Second"}, {"Missing"}, {"First"}});
        // The rom name "12" stands for the parent "bp", and the record carries a blank home slot
        // between two filled ones.
        const QStringList b =
            CatalogueFixture::game("B, the game", "12", "bp", "Hexa", {"Orbit 16", "", "Pulsar CD"});
        const QStringList a = CatalogueFixture::game("A", "a", "a", "Arcade");
        app.writeRecords(QStringLiteral("data/Second.txt"), {b});
        app.writeRecords(QStringLiteral("data/First.txt"), {a});
        app.touch(QStringLiteral("roms/a.zip"));
        app.touch(QStringLiteral("roms/bp.zip"));
        app.writeRecords(QStringLiteral("cfg/romdirs.txt"), {{app.path(QStringLiteral("roms/"))}});
        app.write(QStringLiteral("data/Available.txt"), QStringLiteral("\"old\"\n"));

        const auto result = AvailabilitySearch(AppFolder(app.root())).run(RomLayout::Split);

        // A missing category file is passed over; the previous file is replaced whole.
        QVERIFY(result.written);
        // The written record is b field for field, except that the rom name is replaced by the
        // parent's name.
        QStringList written = b;
        written[1] = QStringLiteral("bp");
        QCOMPARE(app.read(QStringLiteral("data/Available.txt")), formatRecord(written) + formatRecord(a));
    }

    // With no romdirs.txt the search still writes Available.txt, replacing the old content with an
    // empty file.
    void noFolderListLeavesAnEmptyFile()
    {
        CatalogueFixture app;
        app.writeRecords(QStringLiteral("data/cats.txt"), {{"Fighters"}});
        app.writeRecords(QStringLiteral("data/Fighters.txt"),
                         {CatalogueFixture::game("A", "a", "a", "Arcade")});
        app.write(QStringLiteral("data/Available.txt"), QStringLiteral("\"old\"\n"));

        QVERIFY(AvailabilitySearch(AppFolder(app.root())).run(RomLayout::Merged).written);
        QVERIFY(app.exists(QStringLiteral("data/Available.txt")));
        QCOMPARE(app.read(QStringLiteral("data/Available.txt")), QByteArray());
    }

    // On Windows a folder gains a trailing backslash and lower-case "c:\" stays as it is, while
    // "C:\" and "f:\" gain a second backslash; elsewhere a folder gains '/' and "/" stays
    // unchanged.
    void romDirRecord_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("record");
#ifdef Q_OS_WIN
        QTest::newRow("folder") << "C:\\roms"
                                << "C:\\roms\\";
        QTest::newRow("listed root") << "c:\\"
                                     << "c:\\";
        QTest::newRow("listed root in capitals") << "C:\\"
                                                 << "C:\\\\";
        QTest::newRow("other root") << "f:\\"
                                    << "f:\\\\";
#else
        QTest::newRow("folder") << "/home/me/roms"
                                << "/home/me/roms/";
        QTest::newRow("root stays the root") << "/"
                                             << "/";
#endif
    }

    void romDirRecord()
    {
        QFETCH(QString, path);
        QFETCH(QString, record);
        QCOMPARE(catalogue::romDirRecord(path), record);
    }
};

// GUI-less main creates a QCoreApplication before running the slots.
QTEST_GUILESS_MAIN(TestAvailabilitySearch)
#include "tst_availabilitysearch.moc"
