/*
 * Tests the catalogue checker by writing the clean catalogue from CleanCatalogue.h into a scratch
 * folder, changing it in one way per case, and comparing the checker's findings with what the case
 * expects. Each case builds a fresh Checker on the folder and calls run() before it reads
 * findings(), counts(), errorCount() or failure(); run() returning false marks a folder the
 * checker could not take in at all. Findings are compared as "kind file:line" strings, in the
 * order findings() gives them, so one table row states its whole expectation in one list.
 */
#include "CleanCatalogue.h"

#include "Checker.h"

#include <QMap>
#include <QTemporaryDir>
#include <QTest>

using namespace check;
using Writes = QMap<QString, QByteArray>;

namespace {

// "kind file:line" for each finding, the form the table states what it expects in.
QStringList summarise(const Findings &findings)
{
    QStringList out;
    for (const Finding &f : findings)
        out.append(QStringLiteral("%1 %2:%3").arg(f.kind, f.file).arg(f.line));
    return out;
}

// Joins each finding's full text, one per line, so a failed QVERIFY2 prints every finding rather
// than only the fact that some exist.
QString failureText(const Findings &findings)
{
    QStringList lines;
    for (const Finding &f : findings)
        lines.append(f.toText());
    return lines.join(u'\n');
}

} // namespace

// Each private slot is one test; a slot ending in _data fills a table whose rows QTest feeds one
// at a time into the slot of the same name without that ending.
class TestChecker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanCatalogueHasNoFindings();
    void eachFaultIsFound_data();
    void eachFaultIsFound();
    void aMoveForOneCloneIsNoFault();
    void demoCatalogueHasNoFindings();
    void folderThatIsNoApplicationFolder_data();
    void folderThatIsNoApplicationFolder();
    void aShiftedLineDoesNotHideTheLinesAfterIt();
    void aCategoryNamedLikeAChoiceOfTovraIsFlagged_data();
    void aCategoryNamedLikeAChoiceOfTovraIsFlagged();
};

// The counts follow from writeCleanCatalogue: two game records in data/Alpha.txt (parent one,
// clone onet), one character record, and two move records in data/moves/kai.txt.
void TestChecker::cleanCatalogueHasNoFindings()
{
    QTemporaryDir dir;
    writeCleanCatalogue(dir.path());
    Checker checker(dir.path());
    QVERIFY(checker.run());
    QVERIFY2(checker.findings().isEmpty(), qPrintable(failureText(checker.findings())));
    QCOMPARE(checker.counts().games, 2);
    QCOMPARE(checker.counts().characters, 1);
    QCOMPARE(checker.counts().moves, 2);
}

// Each row names files to write over the clean catalogue (writes), files to delete from it
// (removals) and the complete list of findings expected afterwards; everything else stays as
// writeCleanCatalogue leaves it, so each row shows exactly what its one change sets off.
void TestChecker::eachFaultIsFound_data()
{
    QTest::addColumn<Writes>("writes"); // path -> new content
    QTest::addColumn<QStringList>("removals");
    QTest::addColumn<QStringList>("expected");

    const QByteArray parent = record({"Game One", "one", "one", "Board", "Console"}, 19);
    const QByteArray clone = record({"Game One Turbo", "onet", "one", "Board"}, 19);
    const auto games = [&](const QByteArray &second) { return Writes{{"data/Alpha.txt", parent + second}}; };
    const auto moves = [](const QByteArray &first) {
        return Writes{{"data/moves/kai.txt", first + record({"Sweep", "D+K", "all"}, 22)}};
    };

    // Game records have 19 fields in the clean catalogue; 18 here and 20 in the next row are both
    // reported as shifted, on the line with the wrong count.
    QTest::newRow("a line with a field too few")
        << Writes{{"data/Alpha.txt", record({"Game One", "one", "one", "Board", "Console"}, 18) + clone}}
        << QStringList() << QStringList{"shifted data/Alpha.txt:1"};
    QTest::newRow("a line with a field too many")
        << games(record({"Game One Turbo", "onet", "one", "Board"}, 20)) << QStringList()
        << QStringList{"shifted data/Alpha.txt:2"};
    // The record stops after its third field with no closing quote and no line end, which is
    // reported as cut-short rather than shifted.
    QTest::newRow("the file ends inside a record")
        << games("\"Game One Turbo\",\"onet\",\"one\"") << QStringList()
        << QStringList{"cut-short data/Alpha.txt:2"};
    // The opening quote is never closed, so the rest of the line is one field; the only finding
    // expected is quote, with no shifted as well.
    QTest::newRow("a quote never closed") << games("\"Game One Turbo,onet,one,Board,,,,,,,,,,,,,,,\r\n")
                                          << QStringList() << QStringList{"quote data/Alpha.txt:2"};
    QTest::newRow("a double quote inside a field")
        << games(record({"Game \"One\" Turbo", "onet", "one", "Board"}, 19)) << QStringList()
        << QStringList{"quote data/Alpha.txt:2"};
    QTest::newRow("a category without category file")
        << Writes{{"data/cats.txt", record({"Alpha"}, 1) + record({"Beta"}, 1)},
                  {"data/characters/Beta.txt", ""}}
        << QStringList() << QStringList{"missing-category-file data/cats.txt:2"};
    QTest::newRow("a category without roster file")
        << Writes{{"data/cats.txt", record({"Alpha"}, 1) + record({"Beta"}, 1)}, {"data/Beta.txt", ""}}
        << QStringList() << QStringList{"missing-roster-file data/cats.txt:2"};
    // Bord is not in data/emutype.txt, which lists only Board.
    QTest::newRow("an emulator type not listed")
        << games(record({"Game One Turbo", "onet", "one", "Bord"}, 19)) << QStringList()
        << QStringList{"unknown-emulator-type data/Alpha.txt:2"};
    QTest::newRow("one rom name, two titles")
        << Writes{{"data/Alpha.txt", parent + clone + record({"Other Game", "onet", "one", "Board"}, 19)}}
        << QStringList() << QStringList{"rom-clash data/Alpha.txt:3"};
    // The roster's fourth field holds onet, the clone's rom name, in the slot the row name says is
    // for a parent.
    QTest::newRow("a roster slot naming no parent")
        << Writes{{"data/characters/Alpha.txt", record({"Kai", "kai", "one", "onet"}, 22)}} << QStringList()
        << QStringList{"slot-names-no-game data/characters/Alpha.txt:1"};
    // The clean move file's second line uses all in lower case; All here is reported as naming no
    // game, so this field's match depends on case.
    QTest::newRow("a move slot naming no game")
        << moves(record({"Palm", "QCF+P", "All"}, 22)) << QStringList()
        << QStringList{"move-slot-names-no-game data/moves/kai.txt:1"};
    // The roster's -onet leaves the clone out, so a move for onet alone is reported, unlike
    // aMoveForOneCloneIsNoFault, where the roster only names the parent.
    QTest::newRow("a move for a clone the roster leaves out")
        << Writes{{"data/characters/Alpha.txt", record({"Kai", "kai", "one", "-onet"}, 22)},
                  {"data/moves/kai.txt", record({"Palm", "QCF+P", "onet"}, 22)}}
        << QStringList() << QStringList{"move-game-not-in-roster data/moves/kai.txt:1"};
    // Beta Game gets every file the checker looks for, its in-game picture as .jpg where the clean
    // catalogue's is .gif, so the one finding left is the move for beta, a game Kai's roster in
    // Alpha does not list.
    QTest::newRow("a move for a game the roster does not list")
        << Writes{{"data/cats.txt", record({"Alpha"}, 1) + record({"Beta"}, 1)},
                  {"data/Beta.txt", record({"Beta Game", "beta", "beta", "Board"}, 19)},
                  {"data/characters/Beta.txt", ""},
                  {"screens/title/beta.jpg", "x"},
                  {"screens/ingame/beta.jpg", "x"},
                  {"soundfx/beta.mp3", "x"},
                  {"data/plot/beta.txt", smallRtf()},
                  {"data/tips/beta.txt", smallRtf()},
                  {"data/moves/kai.txt", record({"Palm", "QCF+P", "beta"}, 22)}}
        << QStringList() << QStringList{"move-game-not-in-roster data/moves/kai.txt:1"};
    // A character's missing move file, picture or biography is reported on its roster line,
    // data/characters/Alpha.txt:1, not on the path of the missing file.
    QTest::newRow("a character without move file")
        << Writes() << QStringList{"data/moves/kai.txt"}
        << QStringList{"missing-moves data/characters/Alpha.txt:1"};
    QTest::newRow("a character without picture")
        << Writes() << QStringList{"pics/kai.jpg"}
        << QStringList{"missing-picture data/characters/Alpha.txt:1"};
    QTest::newRow("a character without biography")
        << Writes() << QStringList{"data/biogs/kai.txt"}
        << QStringList{"missing-biography data/characters/Alpha.txt:1"};
    // The clean catalogue has title and in-game pictures only under the name one, yet the clone
    // onet raises nothing there, so both lines rely on that file and both are reported once it
    // goes.
    QTest::newRow("games without title picture")
        << Writes() << QStringList{"screens/title/one.jpg"}
        << QStringList{"missing-title-picture data/Alpha.txt:1", "missing-title-picture data/Alpha.txt:2"};
    QTest::newRow("games without in-game picture")
        << Writes() << QStringList{"screens/ingame/one.gif"}
        << QStringList{"missing-ingame-picture data/Alpha.txt:1", "missing-ingame-picture data/Alpha.txt:2"};
    QTest::newRow("a parent without plot")
        << Writes() << QStringList{"data/plot/one.txt"} << QStringList{"missing-plot data/Alpha.txt:1"};
    QTest::newRow("a parent without play guide")
        << Writes() << QStringList{"data/tips/one.txt"} << QStringList{"missing-play-guide data/Alpha.txt:1"};
    QTest::newRow("a parent without sound")
        << Writes() << QStringList{"soundfx/one.mp3"} << QStringList{"missing-sound data/Alpha.txt:1"};
    QTest::newRow("a plot cut short") << Writes{{"data/plot/one.txt", "{\\rtf1 Some\r\n{\\b words}\r\n"}}
                                      << QStringList() << QStringList{"rtf data/plot/one.txt:1"};
    QTest::newRow("a biography that is plain text")
        << Writes{{"data/biogs/kai.txt", "Kai was born.\r\n"}} << QStringList()
        << QStringList{"rtf data/biogs/kai.txt:1"};
    QTest::newRow("a picture no record names")
        << Writes{{"pics/kia.jpg", "x"}} << QStringList() << QStringList{"unnamed pics/kia.jpg:0"};
    // The expected findings treat .mp4, .webm and .flv files named after a game's rom name as that
    // game's videos, and report one.mov and zeta.mp4, the latter naming no game.
    QTest::newRow("videos no game has")
        << Writes{{"videos/one.mp4", "x"},
                  {"videos/onet.webm", "x"},
                  {"videos/one.flv", "x"},
                  {"videos/zeta.mp4", "x"},
                  {"videos/one.mov", "x"}}
        << QStringList() << QStringList{"unnamed videos/one.mov:0", "unnamed videos/zeta.mp4:0"};
    // ONE.avi differs from the rom name one only in case; the finding lands on that game's line in
    // data/Alpha.txt, not on the video's path.
    QTest::newRow("a video named in another case")
        << Writes{{"videos/ONE.avi", "x"}} << QStringList() << QStringList{"case data/Alpha.txt:1"};
    // pics/kai.jpg is removed and pics/Kai.jpg written, so the only finding is case on Kai's
    // roster line, with no missing-picture beside it.
    QTest::newRow("a picture named in another case")
        << Writes{{"pics/Kai.jpg", "x"}} << QStringList{"pics/kai.jpg"}
        << QStringList{"case data/characters/Alpha.txt:1"};
    // The rom name holds a literal backslash and the move name in the next row a slash; each is
    // reported as separator on its record's line.
    QTest::newRow("a rom name holding a separator")
        << games(record({"Game One Turbo", "one\\t", "one", "Board"}, 19)) << QStringList()
        << QStringList{"separator data/Alpha.txt:2"};
    QTest::newRow("a move name holding a separator")
        << moves(record({"Palm/Strike", "QCF+P", "one"}, 22)) << QStringList()
        << QStringList{"separator data/moves/kai.txt:1"};
    // Consol is not in data/hsemus.txt, which lists Console.
    QTest::newRow("a home version of no home system")
        << Writes{{"data/Alpha.txt", record({"Game One", "one", "one", "Board", "Consol"}, 19) + clone}}
        << QStringList() << QStringList{"unknown-home-system data/Alpha.txt:1"};
    QTest::newRow("no emulator type list")
        << Writes() << QStringList{"data/emutype.txt"} << QStringList{"missing-list data/emutype.txt:0"};
    QTest::newRow("an empty emulator type list: every type is unknown")
        << Writes{{"data/emutype.txt", ""}} << QStringList()
        << QStringList{"unknown-emulator-type data/Alpha.txt:1", "unknown-emulator-type data/Alpha.txt:2",
                       "unknown-emulator-type data/emus.txt:1"};
    // secondCategory adds Beta with an empty roster; the two rows below differ only in what
    // data/Beta.txt holds.
    const Writes secondCategory{{"data/cats.txt", record({"Alpha"}, 1) + record({"Beta"}, 1)},
                                {"data/characters/Beta.txt", ""}};
    Writes twoCategories = secondCategory;
    twoCategories.insert("data/Beta.txt", record({"Beta Game", "beta", "one", "Board"}, 19) +
                                              record({"Game One Turbo", "onet", "one", "Board"}, 19));
    QTest::newRow("a title listed in two categories")
        << twoCategories << QStringList() << QStringList{"title-in-two-categories data/Beta.txt:2"};
    Writes twiceInOneFile = secondCategory;
    twiceInOneFile.insert("data/Beta.txt", record({"Beta Game", "beta", "one", "Board"}, 19) +
                                               record({"Beta Game", "beta", "one", "Board"}, 19));
    // The same title under the same rom name twice in one file gives no finding, neither this
    // warning nor rom-clash, since title and rom name agree.
    QTest::newRow("a title twice in one category is no such warning")
        << twiceInOneFile << QStringList() << QStringList();
}

// Removals run before writes, so a row can delete a file and write one whose name differs only in
// case, as the picture case row does; a failing QFile::remove fails the row, so each removal must
// name a file the clean catalogue has.
void TestChecker::eachFaultIsFound()
{
    QFETCH(Writes, writes);
    QFETCH(QStringList, removals);
    QFETCH(QStringList, expected);

    QTemporaryDir dir;
    writeCleanCatalogue(dir.path());
    for (const QString &path : removals)
        QVERIFY(QFile::remove(dir.filePath(path)));
    for (auto it = writes.cbegin(); it != writes.cend(); ++it)
        writeFixture(dir.path(), it.key(), it.value());

    // Comparing the whole list makes sure nothing beyond the expected findings appears; the loop
    // after it requires every finding to carry a message and names the kind of any that does not.
    Checker checker(dir.path());
    QVERIFY(checker.run());
    QCOMPARE(summarise(checker.findings()), expected);
    for (const Finding &finding : checker.findings())
        QVERIFY2(!finding.message.isEmpty(), qPrintable(finding.kind));
}

void TestChecker::aMoveForOneCloneIsNoFault()
{
    // The roster names the parent; a move for the clone alone is shown for that clone.
    QTemporaryDir dir;
    writeCleanCatalogue(dir.path());
    // This replaces the whole move file, so the single move for onet is the file's only line.
    writeFixture(dir.path(), QStringLiteral("data/moves/kai.txt"),
                 record({"Turbo Palm", "QCF+P+K", "onet"}, 22));
    Checker checker(dir.path());
    QVERIFY(checker.run());
    QVERIFY2(checker.findings().isEmpty(), qPrintable(failureText(checker.findings())));
}

void TestChecker::demoCatalogueHasNoFindings()
{
    // The demo lists its crossover game in two categories on purpose, to show that case; the warning
    // about it is its only finding.
    Checker checker(QStringLiteral(TOVRA_SOURCE_DIR "/demo"));
    // TOVRA_SOURCE_DIR is pasted in front of "/demo" as one string literal, so the checker reads
    // the demo catalogue in the source tree itself.
    QVERIFY(checker.run());
    QVERIFY2(summarise(checker.findings()) == QStringList{"title-in-two-categories data/Blade Saga.txt:5"},
             qPrintable(failureText(checker.findings())));
    QCOMPARE(checker.counts().categories, 3);
}

// Both rows leave run() nothing to read: a path that does not exist, and the scratch folder
// itself, which holds data/emutype.txt but no data/cats.txt.
void TestChecker::folderThatIsNoApplicationFolder_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<bool>("withList");
    QTest::newRow("no such folder") << "missing" << false;
    QTest::newRow("a folder without data/cats.txt") << "" << false;
}

void TestChecker::folderThatIsNoApplicationFolder()
{
    QFETCH(QString, relative);
    QTemporaryDir dir;
    // The emutype list is written so the folder is not empty; for the second row the missing
    // data/cats.txt alone must make run() fail.
    writeFixture(dir.path(), QStringLiteral("data/emutype.txt"), record({"Board"}, 1));
    Checker checker(dir.filePath(relative));
    // A failed run must still give a reason through failure(); findings are not looked at.
    QVERIFY(!checker.run());
    QVERIFY(!checker.failure().isEmpty());
}

void TestChecker::aShiftedLineDoesNotHideTheLinesAfterIt()
{
    // Two damaged lines and a sound one after them: each damaged line is reported where it is, and
    // the last game is still checked (its emulator type is wrong).
    QTemporaryDir dir;
    writeCleanCatalogue(dir.path());
    writeFixture(dir.path(), QStringLiteral("data/Alpha.txt"),
                 record({"Game One", "one", "one", "Board", "Console"}, 19) + "\r\n  \r\n" +
                     record({"Game One Turbo", "onet", "one", "Board"}, 17) +
                     record({"Game One Hyper", "oneh", "one", "Board"}, 21) +
                     record({"Game One Final", "onef", "one", "Bord"}, 19));
    Checker checker(dir.path());
    QVERIFY(checker.run());
    QCOMPARE(summarise(checker.findings()),
             (QStringList{"shifted data/Alpha.txt:4", "shifted data/Alpha.txt:5",
                          "unknown-emulator-type data/Alpha.txt:6"}));
    QVERIFY(checker.findings().at(0).message.contains(QLatin1String("17 fields")));
    // All three findings, both shifted ones included, count as errors.
    QCOMPARE(checker.errorCount(), 3);
}

// Each of the five names, and one of them in lower case, must be flagged as reserved-category; a
// longer name that only begins with one must not.
void TestChecker::aCategoryNamedLikeAChoiceOfTovraIsFlagged_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("flagged");
    for (const char *reserved : {"All", "Available", "Favourites", "Recently Played", "(N.P.C.)"})
        QTest::newRow(reserved) << QString::fromLatin1(reserved) << true;
    // A category's file is found whatever its case, so another case is the same name.
    QTest::newRow("another case") << "favourites" << true;
    QTest::newRow("a longer name") << "Recently Played Games" << false;
}

void TestChecker::aCategoryNamedLikeAChoiceOfTovraIsFlagged()
{
    QFETCH(QString, name);
    QFETCH(bool, flagged);
    QTemporaryDir dir;
    writeCleanCatalogue(dir.path());
    writeFixture(dir.path(), QStringLiteral("data/cats.txt"), record({"Alpha"}, 1) + record({name}, 1));
    // The file names use the name as given, so the lower-case row writes data/favourites.txt and
    // data/characters/favourites.txt.
    writeFixture(dir.path(), QStringLiteral("data/") + name + QStringLiteral(".txt"), QByteArray());
    writeFixture(dir.path(), QStringLiteral("data/characters/") + name + QStringLiteral(".txt"),
                 QByteArray());

    Checker checker(dir.path());
    QVERIFY(checker.run());
    QStringList reserved;
    for (const Finding &finding : checker.findings()) {
        if (finding.kind == QLatin1String("reserved-category")) {
            reserved.append(QStringLiteral("%1:%2").arg(finding.file).arg(finding.line));
            QVERIFY2(finding.message.contains(name), qPrintable(finding.message));
        }
    }
    QCOMPARE(reserved, flagged ? QStringList{"data/cats.txt:2"} : QStringList());
}

// QTEST_GUILESS_MAIN runs the tests without a GUI application, and the moc include is needed
// because this .cpp declares a Q_OBJECT class.
QTEST_GUILESS_MAIN(TestChecker)
#include "tst_checker.moc"
