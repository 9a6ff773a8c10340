/*
 * Tests the move importer: command lists are written as text pages into a temporary application
 * folder, and each test checks the files the import writes, its summary and problem lines, and
 * that a second run writes nothing more. Notation::defaults().convert is also tested on its own,
 * on single code strings. The import is further run with an author's own notation table, as a dry
 * run that must leave the folder unchanged, and with a progress callback that cancels at chosen
 * calls. Each pages row imports twice into one folder, so every row's output must read back to the
 * same bytes.
 */
#include "ImportFixture.h"

#include "MoveImport.h"
#include "Notation.h"

#include "Catalogue.h"
#include "CharacterFiles.h"

#include <QTemporaryDir>
#include <QTest>

using namespace importer;

namespace {

// Builds one expected move record from its name, command and game fields, passed to record() with
// the same 22 every move and character record in these tests uses.
QByteArray move(const QString &name, const QString &command, const QString &game)
{
    return record({name, command, game}, 22);
}

// Builds one command-list page in CR LF form: an $info line naming the roms (comma separated, as
// the "smash,brawlk" row shows), $cmd, the bracketed character name, the move lines and $end. Rows
// that test other line ends replace the CR LF afterwards.
QByteArray page(const QByteArray &roms, const QByteArray &name, const QByteArray &lines)
{
    return "$info=" + roms + "\r\n$cmd\r\n[" + name + "]\r\n" + lines + "$end\r\n";
}

// A request against the temporary folder that reads command.dat from its top; with dryRun the plan
// is returned in report.planned and nothing is written, as dryRunWritesNothing checks.
MovesRequest requestFor(const QTemporaryDir &dir, bool dryRun = false)
{
    MovesRequest request;
    request.appFolder = dir.path();
    request.commandList = dir.filePath(QStringLiteral("command.dat"));
    request.dryRun = dryRun;
    return request;
}

const QByteArray KaiMoves = move("Palm", "D, DF, F + A", "brawlk");

} // namespace

class TestMoveImport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void convertsCodes_data();
    void convertsCodes();
    void pages_data();
    void pages();
    void authorsNotation();
    void dryRunWritesNothing();
    void cancelledImportLeavesEveryFile_data();
    void cancelledImportLeavesEveryFile();
};

void TestMoveImport::convertsCodes_data()
{
    QTest::addColumn<QString>("codes");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("unknown");
    // Codes come as a sign and one character: _2, _3 and _6 become D, DF and F joined by commas,
    // and _+ followed by _A becomes " + A".
    QTest::newRow("the demo's form") << "_2_3_6_+_A"
                                     << "D, DF, F + A" << QStringList{};
    // The digits lay directions out as on a numeric keypad: 1 is DB, 5 is N and 9 is UF.
    QTest::newRow("every direction") << "_1_2_3_4_5_6_7_8_9"
                                     << "DB, D, DF, B, N, F, UB, U, UF" << QStringList{};
    QTest::newRow("punch and kick") << "_4_6_+_P_+_K"
                                    << "B, F + P + K" << QStringList{};
    // One letter can stand for a whole motion: _t gives the same D, DF, F as _2_3_6.
    QTest::newRow("a motion code") << "_t_+_C"
                                   << "D, DF, F + C" << QStringList{};
    // A ^ starts the other kind of code: ^4 gives Charge B and ^G gives HP, while the plain _6
    // between them still joins with a comma.
    QTest::newRow("charge and strength buttons") << "^4_6_+^G"
                                                 << "Charge B, F + HP" << QStringList{};
    QTest::newRow("text between codes") << "_2_2 (hold) _+_B"
                                        << "D, D (hold) + B" << QStringList{};
    // An unknown code is copied through as it stands and reported once in the found list.
    QTest::newRow("an unknown code stays") << "_6_+_Y"
                                           << "F + _Y" << QStringList{"_Y"};
    QTest::newRow("an unknown glyph code stays") << "^Z_A"
                                                 << "^ZA" << QStringList{"^Z"};
    // An underscore with no character after it is no code and stays as text.
    QTest::newRow("a lone underscore is text") << "_2 _"
                                               << "D _" << QStringList{};
}

void TestMoveImport::convertsCodes()
{
    QFETCH(QString, codes);
    QFETCH(QString, expected);
    QFETCH(QStringList, unknown);
    QStringList found;
    // The unknown codes are gathered in found; rows that have none expect it to stay empty.
    QCOMPARE(Notation::defaults().convert(codes, &found), expected);
    QCOMPARE(found, unknown);
}

void TestMoveImport::pages_data()
{
    QTest::addColumn<QByteArray>("commandList");
    QTest::addColumn<QString>("file");        // a file whose whole content is checked
    QTest::addColumn<QByteArray>("expected"); // its bytes afterwards
    QTest::addColumn<QString>("summary");     // a piece of the summary
    QTest::addColumn<QString>("problem");     // a piece of the problems, or ""

    const QString kai = QStringLiteral("data/moves/kai.txt");
    // brawlkj is a clone, so its moves go under its parent brawlk and extend Kai's existing file;
    // the summary counts Kai as extended, not added.
    QTest::newRow("a clone's page goes to its parent")
        << page("brawlkj", "Kai", "Sweep\t_2_+_B\r\n") << kai << KaiMoves + move("Sweep", "D + B", "brawlk")
        << "characters added: 0, extended: 1"
        << "";
    // KAI matches the existing Kai whatever the case, and the line of dashes before the moves is
    // read as a header, not as a move.
    QTest::newRow("a name already a character, in another case, with a header")
        << page("brawlk", "KAI", "----------\r\nDash Slash    _6_6_+_D\r\n") << kai
        << KaiMoves + move("Dash Slash", "F, F + D", "brawlk") << "moves written: 1"
        << "";
    // Kai is already in Brawl.txt for brawlk; a page for smash adds smash as another game field of
    // his record instead of adding a new character.
    QTest::newRow("a character gets the game of another category")
        << page("smash", "Kai", "Palm  _2_3_6_+_A\r\n") << QStringLiteral("data/characters/Brawl.txt")
        << record({"Kai", "kai", "brawlk", "smash"}, 22) << "games matched: 1"
        << "";
    // An unknown name becomes a new character in Brawl.txt, the first category listing brawlk,
    // with a stem made from the name in lower case with its space dropped.
    QTest::newRow("a new character, in the first category listing the game")
        << page("brawlk", "Rena Storm", "=====\r\nGale  _4_1_2_3_6_+_P\r\n")
        << QStringLiteral("data/characters/Brawl.txt")
        << record({"Kai", "kai", "brawlk"}, 22) + record({"Rena Storm", "renastorm", "brawlk"}, 22)
        << "characters added: 1"
        << "";
    // A page naming two roms writes each move once per game, in the order the roms are listed.
    QTest::newRow("a new character's moves")
        << page("smash,brawlk", "Rena Storm", "Gale  _4_1_2_3_6_+_P\r\n")
        << QStringLiteral("data/moves/renastorm.txt")
        << move("Gale", "B, DB, D, DF, F + P", "smash") + move("Gale", "B, DB, D, DF, F + P", "brawlk")
        << "moves written: 2"
        << "";
    // The slash and the dot are dropped from the stem, and since kai is taken, a 2 is appended.
    QTest::newRow("a new character's stem is unique and safe")
        << page("smash", "K/a.i", "Jab  _A\r\n") << QStringLiteral("data/characters/Smash.txt")
        << record({"K/a.i", "kai2", "smash"}, 22) << "characters added: 1"
        << "";
    // Stored as the roster holds it, so the second run below finds the character it added.
    QTest::newRow("a name with double quotes, stored with single ones")
        << page("brawlk", "Zorn \"Iron\" Vale", "Jab  _A\r\n") << QStringLiteral("data/characters/Brawl.txt")
        << record({"Kai", "kai", "brawlk"}, 22) + record({"Zorn 'Iron' Vale", "zornironvale", "brawlk"}, 22)
        << "characters added: 1"
        << "command.dat:3: the character Zorn \"Iron\" Vale is stored as Zorn 'Iron' Vale";
    QTest::newRow("an unknown code is kept and reported")
        << page("brawlk", "Kai", "Odd  _6_+_Y\r\n") << kai << KaiMoves + move("Odd", "F + _Y", "brawlk")
        << "codes unknown: 1"
        << "command.dat:4: unknown code _Y";
    // LF and CR alone each end one line too, and the line numbers stay those of CR LF.
    QTest::newRow("lines ended by LF alone")
        << page("brawlk", "Kai", "\r\nOdd  _6_+_Y\r\n").replace("\r\n", "\n") << kai
        << KaiMoves + move("Odd", "F + _Y", "brawlk") << "codes unknown: 1"
        << "command.dat:5: unknown code _Y";
    QTest::newRow("lines ended by CR alone")
        << page("brawlk", "Kai", "\r\nOdd  _6_+_Y\r\n").replace("\r\n", "\r") << kai
        << KaiMoves + move("Odd", "F + _Y", "brawlk") << "codes unknown: 1"
        << "command.dat:5: unknown code _Y";
    // A page named Common Commands is skipped as a whole and counted apart, so kai.txt keeps only
    // its existing move.
    QTest::newRow("a page to skip") << page("brawlk", "Common Commands", "Throw  _6_+_C\r\n") << kai
                                    << KaiMoves << "pages skipped: 1"
                                    << "";
    // Palm is already in kai.txt, and the second page's Kick repeats the first one's under the
    // clone's parent, so one Kick is written and two moves count as already there.
    QTest::newRow("a duplicate move, also within the file")
        << page("brawlk", "Kai", "Palm  _2_3_6_+_A\r\nKick  _B\r\n") + page("brawlkj", "Kai", "Kick  _B\r\n")
        << kai << KaiMoves + move("Kick", "B", "brawlk") << "moves written: 1 (2 already there)"
        << "";
    // A rom the catalogue does not list gives no character and no moves, and the page is counted
    // apart in the summary.
    QTest::newRow("a game the catalogue does not list")
        << page("nosuch", "Ghost", "Boo  _A\r\n") << QStringLiteral("data/characters/Brawl.txt")
        << record({"Kai", "kai", "brawlk"}, 22) << "for games the catalogue does not list: 1"
        << "";
    // The line before the first page, blank lines, # comments and a line with no code are no
    // moves; only Roll, separated by tabs, is written.
    QTest::newRow("comments, notes and blank lines are no moves")
        << QByteArray("# an invented list\r\n") +
               page("brawlk", "Kai", "\r\n# a comment\r\nA line of notes\r\nRoll\t\t_1_4\r\n")
        << kai << KaiMoves + move("Roll", "DB, B", "brawlk") << "moves written: 1"
        << "";
}

void TestMoveImport::pages()
{
    QFETCH(QByteArray, commandList);
    QFETCH(QString, file);
    QFETCH(QByteArray, expected);
    QFETCH(QString, summary);
    QFETCH(QString, problem);
    QTemporaryDir dir;
    writeCollectorCatalogue(dir.path(), QStringLiteral("command.dat"), commandList);

    // An empty fault means the report matched the row's summary and problem pieces; any other text
    // becomes the failure message.
    const QString fault = importFault(importMoves(requestFor(dir)), summary, problem);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QCOMPARE(readFixture(dir.filePath(file)), expected);
    // The author's table is there to edit, and the result reads cleanly.
    QCOMPARE(readFixture(dir.filePath(QStringLiteral("data/notation.txt"))), Notation::defaultFile());
    QCOMPARE(checkerErrors(dir.path()), QStringList{});
    // A second run finds every move there already.
    const ImportReport again = importMoves(requestFor(dir));
    QVERIFY(again.ok);
    QVERIFY2(again.summary.join(u'\n').contains(QLatin1String("moves written: 0")),
             qPrintable(again.summary.join(u'\n')));
    QCOMPARE(readFixture(dir.filePath(file)), expected);
}

void TestMoveImport::authorsNotation()
{
    QTemporaryDir dir;
    writeCollectorCatalogue(dir.path());
    // The author's table replaces the defaults: join sets what goes between the directions, each
    // code maps to its own text, and skip names a page to leave out, here Kai's.
    writeFixture(dir.path(), QStringLiteral("data/notation.txt"),
                 record({"join", " "}, 2) + record({"_2", "2"}, 2) + record({"_3", "3"}, 2) +
                     record({"_6", "6"}, 2) + record({"_+", " + "}, 2) + record({"_A", "LP"}, 2) +
                     record({"skip", "Kai"}, 2));
    writeFixture(dir.path(), QStringLiteral("command.dat"),
                 page("brawlk", "Rena", "Gale  _2_3_6_+_A\r\n") + page("brawlk", "Kai", "Jab  _A\r\n"));
    const ImportReport report = importMoves(requestFor(dir));
    QVERIFY2(report.ok, qPrintable(report.error));
    QCOMPARE(readFixture(dir.filePath(QStringLiteral("data/moves/rena.txt"))),
             move("Gale", "2 3 6 + LP", "brawlk"));
    // Kai's page is skipped by the table, so his file keeps its bytes.
    QCOMPARE(readFixture(dir.filePath(QStringLiteral("data/moves/kai.txt"))), KaiMoves);
}

void TestMoveImport::dryRunWritesNothing()
{
    QTemporaryDir dir;
    writeCollectorCatalogue(dir.path(), QStringLiteral("command.dat"),
                            page("brawlk", "Rena", "Gale  _2_3_6_+_A\r\n"));
    // Snapshots of the whole tree, taken before and after, show that the dry run changed no file.
    const auto before = snapshot(dir.path());
    const ImportReport report = importMoves(requestFor(dir, true));
    QVERIFY(report.ok);
    QCOMPARE(snapshot(dir.path()), before);
    const QString planned = report.planned.join(u'\n');
    // A planned line names the move file, then the move's fields joined by " | ".
    QVERIFY2(planned.contains(QLatin1String("data/moves/rena.txt: Gale | D, DF, F + A | brawlk")),
             qPrintable(planned));
    QVERIFY2(planned.contains(QLatin1String("data/characters/Brawl.txt")), qPrintable(planned));
}

void TestMoveImport::cancelledImportLeavesEveryFile_data()
{
    QTest::addColumn<int>("cancelAt"); // the progress call that cancels
    // Reading asks every 128 pages, writing before every file: the notation table, 301 move files,
    // the roster last; before the roster, once before each of the 301 new files is renamed in.
    QTest::newRow("while reading") << 1;
    // Two reading calls come first, so call 6 is the fourth writing call and cancels after a few
    // files were prepared.
    QTest::newRow("after the first files were written") << 6;
    // Two reading calls, then one before each of the 303 files, make call 305 the one just before
    // the roster.
    QTest::newRow("before the roster, the last file") << 2 + 303;
#ifdef Q_OS_LINUX
    // Where new files wait beside their places and are renamed in together.
    QTest::newRow("while the new files are renamed into place") << 2 + 303 + 150;
#endif
}

void TestMoveImport::cancelledImportLeavesEveryFile()
{
    QFETCH(int, cancelAt);
    QTemporaryDir dir;
    writeCollectorCatalogue(dir.path());
    QByteArray list;
    // 300 new fighters plus Kai make the 301 pages and 301 move files that the cancel points count
    // on.
    for (int i = 0; i < 300; ++i)
        list += page("brawlk", "Fighter " + QByteArray::number(i), "Jab  _A\r\n");
    list += page("brawlk", "Kai", "Jab  _A\r\n");
    writeFixture(dir.path(), QStringLiteral("command.dat"), list);
    const auto before = snapshot(dir.path());
    MovesRequest request = requestFor(dir);
    int calls = 0;
    // The callback returns false on call number cancelAt; checking calls afterwards proves the
    // import asked no further once cancelled.
    request.progress = [&](qint64, qint64) { return ++calls < cancelAt; };
    const ImportReport report = importMoves(request);
    QCOMPARE(calls, cancelAt);
    QVERIFY(!report.ok);
    QVERIFY(report.cancelled);
    QCOMPARE(report.error, QStringLiteral("cancelled"));
    // Wherever the cancel came, the folder still matches its snapshot, files already prepared
    // included.
    QCOMPARE(snapshot(dir.path()), before);
}

QTEST_GUILESS_MAIN(TestMoveImport)
#include "tst_moveimport.moc"
