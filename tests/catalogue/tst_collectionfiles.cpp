/*
 * Reads and writes the favourites and played-games lists under cfg in a temporary app folder,
 * checking what a damaged line costs and what a write leaves on disk. A read returns a
 * CollectionRead with the good games, one ReadProblem per damaged line and whether the file was
 * found; each problem is also logged as a warning under tovra.catalogue, which LogCapture
 * collects. Written lists are read back and compared, so writer and reader are checked against
 * each other.
 */
#include "CollectionFiles.h"
#include "Fixture.h"
#include "LogCapture.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace catalogue;

// cfg\favourites.txt and cfg\played.txt: what a damaged line costs, and what a write leaves.
class TestCollectionFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each damaged line is passed over and logged with its line; every good line, before and after
    // it, is kept.
    void damagedFavouritesKeepTheirGoodLines_data()
    {
        // Rows give raw file bytes, the titles expected in order, and the line numbers of damaged
        // lines, counted from 1.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QList<int>>("damagedLines");

        QTest::newRow("sound") << QByteArray("\"Iron Gale\",\"gale\"\r\n\"Moon Fist\",\"moonf\"\r\n")
                               << QStringList{"Iron Gale", "Moon Fist"} << QList<int>{};
        QTest::newRow("a field too few")
            << QByteArray("\"Iron Gale\",\"gale\"\r\n\"Broken\"\r\n\"Moon Fist\",\"moonf\"\r\n")
            << QStringList{"Iron Gale", "Moon Fist"} << QList<int>{2};
        // Three fields are as damaging as one: a favourite line has exactly two.
        QTest::newRow("a field too many")
            << QByteArray("\"Iron Gale\",\"gale\",\"x\"\r\n\"Moon Fist\",\"moonf\"\r\n")
            << QStringList{"Moon Fist"} << QList<int>{1};
        QTest::newRow("a quote never closed")
            << QByteArray("\"Iron Gale\",\"gale\"\r\n\"Broken,\"brk\r\n\"Moon Fist\",\"moonf\"\r\n")
            << QStringList{"Iron Gale", "Moon Fist"} << QList<int>{2};
        QTest::newRow("cut short at the end") << QByteArray("\"Iron Gale\",\"gale\"\r\n\"Moon Fist\"")
                                              << QStringList{"Iron Gale"} << QList<int>{2};
        // An empty title makes a line damaged even though both fields are present.
        QTest::newRow("no title") << QByteArray("\"\",\"gale\"\n\"Moon Fist\",\"moonf\"\n")
                                  << QStringList{"Moon Fist"} << QList<int>{1};
        // Every line end counts, blank lines included: after LF, an empty line, and spaces closed
        // by CR, the broken line is the fourth.
        QTest::newRow("blank lines, LF and CR line ends")
            << QByteArray("\"Iron Gale\",\"gale\"\n\n  \r\"Broken\"\r\"Moon Fist\",\"moonf\"")
            << QStringList{"Iron Gale", "Moon Fist"} << QList<int>{4};
        // A byte that is not valid UTF-8 on its own is taken as Windows-1252, giving the accented
        // title.
        QTest::newRow("Windows-1252") << QByteArray("\"Caf\xe9 Brawl\",\"cafe\"\r\n")
                                      << QStringList{QStringLiteral("Caf\u00e9 Brawl")} << QList<int>{};
    }
    void damagedFavouritesKeepTheirGoodLines()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, titles);
        QFETCH(QList<int>, damagedLines);
        QTemporaryDir dir;
        writeFixture(dir.path(), QStringLiteral("cfg/favourites.txt"), text);

        // The capture is set up before the read so it sees every warning the reader logs.
        LogCapture log;
        const CollectionRead<FavouriteGame> read = readFavourites(AppFolder(dir.path()));
        QVERIFY(read.found);
        QStringList readTitles;
        for (const FavouriteGame &game : read.games)
            readTitles.append(game.title);
        QCOMPARE(readTitles, titles);
        QList<int> lines;
        for (const ReadProblem &problem : read.problems)
            lines.append(problem.line);
        QCOMPARE(lines, damagedLines);
        const QStringList logged = log.messages("tovra.catalogue", QtWarningMsg);
        // Exactly one warning per damaged line, in the same order as the problems, each naming
        // favourites.txt and its line.
        QCOMPARE(logged.size(), damagedLines.size());
        for (qsizetype i = 0; i < logged.size(); ++i) {
            QVERIFY2(logged.at(i).contains(QStringLiteral("favourites.txt:%1: ").arg(damagedLines.at(i))),
                     qPrintable(logged.at(i)));
        }
    }

    void damagedPlayedGamesKeepTheirGoodLines_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a count that is no number")
            << QByteArray("\"Moon Fist\",\"moonf\",\"many\",\"2026-12-01T10:00:00Z\"") << "play count";
        // A count of zero is damage, just as a word is.
        QTest::newRow("a count of 0")
            << QByteArray("\"Moon Fist\",\"moonf\",\"0\",\"2026-12-01T10:00:00Z\"") << "play count";
        // The time must parse as a date and time; a word such as yesterday is damage.
        QTest::newRow("no time") << QByteArray("\"Moon Fist\",\"moonf\",\"2\",\"yesterday\"") << "no time";
        QTest::newRow("a field too few") << QByteArray("\"Moon Fist\",\"moonf\",\"2\"") << "3 fields";
    }
    void damagedPlayedGamesKeepTheirGoodLines()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        writeFixture(dir.path(), QStringLiteral("cfg/played.txt"),
                     "\"Iron Gale\",\"gale\",\"3\",\"2026-12-12T20:15:00Z\"\r\n" + line +
                         "\r\n\"Sky Rush\",\"skyr\",\"1\",\"2026-11-02T08:00:00Z\"\r\n");
        const CollectionRead<PlayedGame> read = readPlayedGames(AppFolder(dir.path()));
        QCOMPARE(read.games.size(), 2);
        // The first good line reads back as a full PlayedGame, its time taken as UTC from the
        // trailing Z.
        QCOMPARE(read.games.at(0), (PlayedGame{"Iron Gale", "gale", 3,
                                               QDateTime(QDate(2026, 12, 12), QTime(20, 15), Qt::UTC)}));
        QCOMPARE(read.games.at(1).title, QStringLiteral("Sky Rush"));
        QCOMPARE(read.problems.size(), 1);
        QCOMPARE(read.problems.at(0).line, 2);
        QVERIFY2(read.problems.at(0).reason.contains(reason), qPrintable(read.problems.at(0).reason));
    }

    // Written whole, as UTF-8 with CR LF and every field quoted; what is written reads back the same.
    void writtenFilesReadBack()
    {
        QTemporaryDir dir;
        const AppFolder app(dir.path());
        // The comma in one title and the accented letter in the other test quoting and UTF-8 on
        // the way out.
        const QList<FavouriteGame> favourites{{QStringLiteral("Fists, Feet and Fire"), QStringLiteral("fff")},
                                              {QStringLiteral("\u00c9lan Duel"), QStringLiteral("elan")}};
        QVERIFY(writeFavourites(app, favourites));
        QCOMPARE(readFixture(dir.filePath(QStringLiteral("cfg/favourites.txt"))),
                 QByteArray("\"Fists, Feet and Fire\",\"fff\"\r\n\"\xc3\x89lan Duel\",\"elan\"\r\n"));
        QCOMPARE(readFavourites(app).games, favourites);

        // Milliseconds are set so the written time keeps them, after the seconds and before the Z.
        const QDateTime when(QDate(2026, 12, 12), QTime(20, 15, 7, 250), Qt::UTC);
        const QList<PlayedGame> played{{QStringLiteral("Moon Fist"), QStringLiteral("moonf"), 12, when}};
        QVERIFY(writePlayedGames(app, played));
        QCOMPARE(readFixture(dir.filePath(QStringLiteral("cfg/played.txt"))),
                 QByteArray("\"Moon Fist\",\"moonf\",\"12\",\"2026-12-12T20:15:07.250Z\"\r\n"));
        QCOMPARE(readPlayedGames(app).games, played);
    }

    // A missing file reports found as false, with neither games nor problems.
    void missingFilesAreEmpty()
    {
        QTemporaryDir dir;
        const AppFolder app(dir.path());
        const auto favourites = readFavourites(app);
        QVERIFY(!favourites.found);
        QVERIFY(favourites.games.isEmpty() && favourites.problems.isEmpty());
        QVERIFY(!readPlayedGames(app).found);
    }
};

QTEST_GUILESS_MAIN(TestCollectionFiles)
#include "tst_collectionfiles.moc"
