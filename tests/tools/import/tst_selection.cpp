#include "Selection.h"

#include <QBuffer>
#include <QTest>

using namespace importer;

namespace {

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
    void romList();
};

void TestSelection::byGenre_data()
{
    QTest::addColumn<QString>("genre");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("a genre and everything below it")
        << "Fighter" << QStringList{"brawlk", "brawlkj", "smashd"};
    QTest::newRow("a subgenre, whatever the blanks and case")
        << "fighter/ VERSUS" << QStringList{"brawlk", "brawlkj"};
    QTest::newRow("a subgenre with a marker after it") << "Fighter / 2D" << QStringList{"smashd"};
    QTest::newRow("a name that only begins alike") << "Fight" << QStringList{};
    QTest::newRow("nothing asked for") << "" << QStringList{};
}

void TestSelection::byGenre()
{
    QFETCH(QString, genre);
    QFETCH(QStringList, expected);
    QBuffer buffer;
    buffer.setData(GenreFile);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QCOMPARE(sorted(readGenreSelection(buffer, genre)), expected);
}

void TestSelection::romList()
{
    QBuffer buffer;
    buffer.setData("# chosen by hand\r\nbrawlk\r\n\r\n  smashd  \n; not this\nbrawlk");
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QCOMPARE(sorted(readRomList(buffer)), (QStringList{"brawlk", "smashd"}));
}

QTEST_GUILESS_MAIN(TestSelection)
#include "tst_selection.moc"
