/*
 * Tests reading a rom selection from a genre file in two layouts and from a hand-written rom list.
 * readGenreSelection is given a [Category] section of rom=genre lines or a file with one section
 * per genre listing its roms, and must pick the same roms from both for each genre asked for.
 * readGenres and noGenreMessage explain a genre that matches nothing, and readRomList reads one
 * rom per line.
 */
#include "Selection.h"

#include <QBuffer>
#include <QTest>

#include <utility>

using namespace importer;

namespace {

// The rom=genre lines under [Category] vary the blanks and case around the slash, and the
// [VerAdded] line must not count even though its value is Fighter.
const QByteArray GenreFile = ";; an invented genre file\r\n"
                             "[FOLDER_SETTINGS]\r\n"
                             "RootFolderIcon zemu\r\n"
                             "[Category]\r\n"
                             "brawlk=Fighter / Versus\r\n"
                             "brawlkj = Fighter/Versus\r\n"
                             "smashd=Fighter / 2D *Mature*\r\n"
                             "fightmaze=Fighters Maze\r\n"
                             "puzzle=Puzzle / Drop\r\n"
                             "[VerAdded]\r\n"
                             "outside=Fighter\r\n";

// The other common layout: one section per genre, its lines the rom names.
const QByteArray SectionGenreFile = "[FOLDER_SETTINGS]\r\n"
                                    "RootFolderIcon=zemu\r\n"
                                    "[ROOT_FOLDER]\r\n"
                                    "\r\n"
                                    "[Fighter / Versus]\r\n"
                                    "brawlk\r\n"
                                    "brawlkj\r\n"
                                    "[Fighter / 2D *Mature*]\n"
                                    "smashd\n"
                                    "[Fighters Maze]\n"
                                    "fightmaze\n"
                                    "[Puzzle / Drop]\n"
                                    "puzzle\n";

// Sorts the set into a list so comparisons do not depend on the set's order.
QStringList sorted(const QSet<QString> &set)
{
    QStringList out(set.cbegin(), set.cend());
    out.sort();
    return out;
}

} // namespace

class TestSelection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void byGenre_data();
    void byGenre();
    void noMatchNamesLayoutsAndSections();
    void romList();
};

void TestSelection::byGenre_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("genre");
    QTest::addColumn<QStringList>("expected");
    // Every case runs for both layouts and expects the same roms.
    for (const auto &[layout, file] :
         {std::pair{"category section", GenreFile}, std::pair{"section per genre", SectionGenreFile}}) {
        // A genre picks each rom filed under it or under one of its subgenres: Fighter gives
        // brawlk, brawlkj and smashd, but not fightmaze.
        QTest::addRow("%s: a genre and everything below it", layout)
            << file << "Fighter" << QStringList{"brawlk", "brawlkj", "smashd"};
        QTest::addRow("%s: a subgenre, whatever the blanks and case", layout)
            << file << "fighter/ VERSUS" << QStringList{"brawlk", "brawlkj"};
        // The *Mature* marker after a subgenre is not part of its name, so Fighter / 2D still
        // picks smashd.
        QTest::addRow("%s: a subgenre with a marker after it", layout)
            << file << "Fighter / 2D" << QStringList{"smashd"};
        // Matching goes by whole genre names, so Fight picks nothing, not even Fighters Maze.
        QTest::addRow("%s: a name that only begins alike", layout) << file << "Fight" << QStringList{};
        // An empty genre picks nothing.
        QTest::addRow("%s: nothing asked for", layout) << file << "" << QStringList{};
    }
}

void TestSelection::byGenre()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, genre);
    QFETCH(QStringList, expected);
    QBuffer buffer;
    buffer.setData(file);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QCOMPARE(sorted(readGenreSelection(buffer, genre)), expected);
}

void TestSelection::noMatchNamesLayoutsAndSections()
{
    QBuffer buffer;
    buffer.setData(SectionGenreFile);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    const GenreSelection selection = readGenres(buffer, QStringLiteral("Shooter"));
    QVERIFY(selection.roms.isEmpty());
    const QString message = noGenreMessage(selection, QStringLiteral("Shooter"), QStringLiteral("genre.ini"));
    // The message must describe both layouts, name the file, and list the sections found,
    // ROOT_FOLDER among them.
    for (const char *part : {"[Category]", "rom=Genre", "one [Genre / Sub] section per genre", "genre.ini",
                             "Fighter / Versus", "Puzzle / Drop", "ROOT_FOLDER"})
        QVERIFY2(message.contains(QLatin1String(part)), qPrintable(message));
}

void TestSelection::romList()
{
    QBuffer buffer;
    // Lines starting with # or ; are comments, names are trimmed, empty lines are skipped, a
    // duplicate counts once and the last line needs no line end.
    buffer.setData("# chosen by hand\r\nbrawlk\r\n\r\n  smashd  \n; not this\nbrawlk");
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QCOMPARE(sorted(readRomList(buffer)), (QStringList{"brawlk", "smashd"}));
}

QTEST_GUILESS_MAIN(TestSelection)
#include "tst_selection.moc"
