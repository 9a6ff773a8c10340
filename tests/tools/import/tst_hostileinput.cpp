// What the importers do with files no catalogue can hold or that are not what they are said to be:
// each says so, naming the file (and the line where there is one), and writes nothing over the limit.

#include "ImportFixture.h"

#include "HistoryImport.h"
#include "ImportRequest.h"
#include "Importer.h"
#include "ListingReader.h"
#include "MoveImport.h"
#include "Selection.h"
#include "SourceText.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace importer;

namespace {

// A real picture, as a collector's folder holds one under a wrong name.
QByteArray pngBytes()
{
    // Draws a 16 by 16 picture of one colour and encodes it as PNG bytes in memory through a
    // QBuffer.
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// About 50 MB of plain text that is neither a command list nor a history.
QByteArray largeText()
{
    const QByteArray line = "The quick fighters jump over the lazy cabinet, round after round.\r\n";
    QByteArray text;
    // 50 * 1024 * 1024 is 52,428,800 bytes. Reserving it up front avoids repeated growth while the
    // line is appended until the size reaches at least that much.
    text.reserve(50 * 1024 * 1024);
    while (text.size() < 50 * 1024 * 1024)
        text += line;
    return text;
}

// Sets only the app folder and the command list, and leaves the rest of MovesRequest at its
// defaults.
MovesRequest movesFrom(const QString &root, const QString &commandList)
{
    MovesRequest request;
    request.appFolder = root;
    request.commandList = commandList;
    return request;
}

// Sets only the app folder and the history path, and leaves the rest of HistoryRequest at its
// defaults.
HistoryRequest historyFrom(const QString &root, const QString &history)
{
    HistoryRequest request;
    request.appFolder = root;
    request.history = history;
    return request;
}

// Every field of every file below data/, to show that nothing over the limit was written.
qsizetype longestWrittenField(const QString &root)
{
    // Splits each file below data/ into lines on \n and fields on commas, trims each field and
    // subtracts 2 for its quotes. For example "Palm" with its quotes is 6 bytes and counts as 4,
    // while an empty field counts as -2 and never beats the starting 0.
    qsizetype longest = 0;
    QDirIterator it(root + QStringLiteral("/data"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        for (const QByteArray &line : readFixture(it.next()).split('\n')) {
            for (const QByteArray &field : line.split(','))
                longest = std::max(longest, field.trimmed().size() - 2); // without the quotes
        }
    }
    return longest;
}

} // namespace

class TestHostileInput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void notTheFormatAskedFor_data();
    void notTheFormatAskedFor();
    void longMoveNamesArePassedOver();
    void entityBombWritesNoPlot();
    void unreadableEntryIsReported();
    void longListingNamesArePassedOver();
    void longGenreNamesArePassedOver();
};

// Every row writes its bytes as command.dat, so even the history and listing errors begin with
// that name. kind picks which importer reads the file.
void TestHostileInput::notTheFormatAskedFor_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");

    const QByteArray png = pngBytes();
    QTest::newRow("a picture as a command list")
        << "moves" << png << "command.dat: not a command list: the file holds binary data, not text";
    QTest::newRow("an empty command list")
        << "moves" << QByteArray() << "command.dat: not a command list: the file is empty";
    QTest::newRow("50 MB of text as a command list")
        << "moves" << largeText() << "command.dat: not a command list: no `$cmd` page found";
    QTest::newRow("a picture as a history")
        << "history" << png << "command.dat: not a history: the file holds binary data, not text";
    QTest::newRow("blank lines as a history")
        << "history" << QByteArray("\r\n \r\n\t") << "command.dat: not a history: the file is empty";
    QTest::newRow("text as a history")
        << "history" << QByteArray("Just a note.\r\n$info=brawlk\r\n")
        << "command.dat: not a history: no $info \u2026 $bio entry or <entry> element found";
    QTest::newRow("a picture as a listing")
        << "listing" << png << "command.dat: not a listing: an XML listing or DAT starts with <";
    QTest::newRow("an empty listing")
        << "listing" << QByteArray() << "command.dat: not a listing: it is empty";
    QTest::newRow("XML that lists no game")
        << "listing" << QByteArray("<?xml version=\"1.0\"?><history><entry/></history>")
        << "command.dat: not a listing: no <machine> or <game> element found";
}

// Builds the request that matches the kind from one ImportOptions through withOptions and runs it
// through runImport. The test expects a failure whose whole error text is the shown folder path, a
// '/', and the row's message, with the folder left exactly as it was.
void TestHostileInput::notTheFormatAskedFor()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    QTemporaryDir dir;
    writeCollectorCatalogue(dir.path(), QStringLiteral("command.dat"), bytes);
    const auto before = snapshot(dir.path());
    const QString file = dir.filePath(QStringLiteral("command.dat"));

    ImportOptions options;
    options.appFolder = dir.path();
    ImportRequest request;
    if (kind == u"moves") {
        auto moves = withOptions<MovesRequest>(options);
        moves.commandList = file;
        request = moves;
    } else if (kind == u"history") {
        auto history = withOptions<HistoryRequest>(options);
        history.history = file;
        request = history;
    } else {
        // A games request also needs a category, an emulator type and a choice of games, or it
        // could fail for a reason other than the listing.
        auto games = withOptions<GamesRequest>(options);
        games.listing = file;
        games.category = QStringLiteral("New");
        games.emuType = QStringLiteral("Board");
        games.choice = GameChoice::byNames({QStringLiteral("brawlk")});
        request = games;
    }
    const ImportReport report = runImport(request);
    QVERIFY(!report.ok);
    QCOMPARE(report.error, shownPath(dir.path()) + u'/' + error);
    QCOMPARE(snapshot(dir.path()), before);
}

// A move name of 20 MB (and a long command, and a long page name) is passed over with a problem
// naming the line; the other moves of the list go in, and no field written is over the limit.
void TestHostileInput::longMoveNamesArePassedOver()
{
    // The move name is 20,000,000 characters of 'x', far past the limit, as the expected problem
    // spells out.
    QTemporaryDir dir;
    const QByteArray huge(20 * 1000 * 1000, 'x');
    const QByteArray list = "$info=brawlk\r\n$cmd\r\n[Kai]\r\n" + huge +
                            "  _2_3_6_+_A\r\nSweep  _2_+_B\r\nJab  " + QByteArray(201, 'A') +
                            "\r\n$end\r\n$info=smash\r\n$cmd\r\n[" + QByteArray(300, 'N') +
                            "]\r\nJab  _A\r\n$end\r\n";
    writeCollectorCatalogue(dir.path(), QStringLiteral("command.dat"), list);

    const ImportReport report =
        importMoves(movesFrom(dir.path(), dir.filePath(QStringLiteral("command.dat"))));

    QVERIFY2(report.ok, qPrintable(report.error));
    const QString shown = shownPath(dir.filePath(QStringLiteral("command.dat")));
    QCOMPARE(report.problems,
             (QStringList{
                 shown + QStringLiteral(":4: a move name of 20,000,000 characters (over 200) is passed over"),
                 shown + QStringLiteral(":6: a command of 201 characters (over 200) is passed over"),
                 shown + QStringLiteral(":10: a page name of 300 characters (over 200) is passed over "
                                        "with its moves")}));
    // Of the moves, Sweep is the only one within every limit, so exactly 1 is counted as written.
    // smash's Jab is dropped along with its over-long page.
    QVERIFY2(report.summary.contains(QStringLiteral("moves written: 1 (0 already there)")),
             qPrintable(report.summary.join(u'\n')));
    QCOMPARE(readFixture(dir.filePath(QStringLiteral("data/moves/kai.txt"))),
             record({"Palm", "D, DF, F + A", "brawlk"}, 22) + record({"Sweep", "D + B", "brawlk"}, 22));
    // A last check that, whatever else was written, no field in any data file is longer than
    // LongestName.
    QVERIFY(longestWrittenField(dir.path()) <= LongestName);
}

// A history whose text is an entity bomb is refused at its entity declarations: the import says so
// and writes no plot, empty or not.
void TestHostileInput::entityBombWritesNoPlot()
{
    QTemporaryDir dir;
    QByteArray bomb = "<?xml version=\"1.0\"?>\n<!DOCTYPE history [\n<!ENTITY a \"aaaaaaaaaaaaaaaa\">\n";
    for (char level = 'b'; level <= 'k'; ++level) {
        bomb += QByteArray("<!ENTITY ") + level + " \"";
        for (int i = 0; i < 16; ++i)
            bomb += QByteArray("&") + char(level - 1) + ';';
        bomb += "\">\n";
    }
    bomb += "]>\n<history><entry><systems><system "
            "name=\"brawlk\"/></systems><text>&k;</text></entry></history>\n";
    writeCollectorCatalogue(dir.path(), QStringLiteral("history.xml"), bomb);
    const auto before = snapshot(dir.path());

    const ImportReport report =
        importHistory(historyFrom(dir.path(), dir.filePath(QStringLiteral("history.xml"))));

    QVERIFY(!report.ok);
    const QString shown = shownPath(dir.filePath(QStringLiteral("history.xml")));
    QCOMPARE(report.problems,
             QStringList{shown + QStringLiteral(":14: the file declares entities of its own "
                                                "(<!ENTITY>), which are not expanded; nothing "
                                                "after it is read")});
    QCOMPARE(report.error, shown + QStringLiteral(": no entry could be read"));
    // Since no entry could be read, the import fails as a whole and the folder is left exactly as
    // it was.
    QCOMPARE(snapshot(dir.path()), before);
}

// An entry whose text cannot be read (an entity nobody declared, markup broken inside it) is
// reported with its line, and gets no plot; the entries before it do.
void TestHostileInput::unreadableEntryIsReported()
{
    QTemporaryDir dir;
    const QByteArray history =
        "<history>\n"
        "<entry><systems><system name=\"brawlk\"/></systems><text>Brawl Kings.</text></entry>\n"
        "<entry><systems><system name=\"smash\"/></systems>\n"
        "<text>Smash &nothing; Comrades</text></entry>\n"
        "</history>\n";
    writeCollectorCatalogue(dir.path(), QStringLiteral("history.xml"), history);

    const ImportReport report =
        importHistory(historyFrom(dir.path(), dir.filePath(QStringLiteral("history.xml"))));

    // The import still succeeds, because brawlk's entry was read before the broken one.
    QVERIFY2(report.ok, qPrintable(report.error));
    const QString shown = shownPath(dir.filePath(QStringLiteral("history.xml")));
    QCOMPARE(report.problems.size(), 1);
    QVERIFY2(
        report.problems.at(0).startsWith(shown + QStringLiteral(":4: the text of the entry for smash cannot "
                                                                "be read (")),
        qPrintable(report.problems.at(0)));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("data/plot/brawlk.txt"))));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("data/plot/smash.txt"))));
}

// A game whose name or description no catalogue field takes is passed over with a note naming the
// listing's line; the others are written.
void TestHostileInput::longListingNamesArePassedOver()
{
    QTemporaryDir dir;
    const QByteArray listing = "<?xml version=\"1.0\"?>\n<datafile>\n"
                               "<game name=\"newa\"><description>New A</description></game>\n"
                               "<game name=\"" +
                               QByteArray(250, 'n') +
                               "\"><description>Long</description></game>\n"
                               "<game name=\"newb\"><description>" +
                               QByteArray(5000, 'd') + "</description></game>\n</datafile>\n";
    writeCollectorCatalogue(dir.path(), QStringLiteral("listing.dat"), listing);
    GamesRequest request;
    request.appFolder = dir.path();
    request.listing = dir.filePath(QStringLiteral("listing.dat"));
    request.category = QStringLiteral("New");
    request.emuType = QStringLiteral("Board");
    request.choice =
        GameChoice::byNames({QStringLiteral("newa"), QStringLiteral("newb"), QString(250, u'n')});

    const ImportReport result = runImport(request);

    QVERIFY2(result.ok, qPrintable(result.error));
    // Only newa is written.
    QCOMPARE(result.games, 1);
    // Problems name the listing by the path exactly as it was given in the request.
    const QString file = request.listing;
    QVERIFY2(result.problems.contains(file + QStringLiteral(":4: a game name of 250 characters (over 200) is "
                                                            "passed over with its game")),
             qPrintable(result.problems.join(u'\n')));
    QVERIFY2(result.problems.contains(file + QStringLiteral(":5: a description over 200 characters is passed "
                                                            "over with its game")),
             qPrintable(result.problems.join(u'\n')));
    QVERIFY(longestWrittenField(dir.path()) <= LongestName);
}

void TestHostileInput::longGenreNamesArePassedOver()
{
    QBuffer buffer;
    buffer.setData("[Category]\r\nbrawlk=Fighter\r\n" + QByteArray(201, 'r') + "=Fighter\r\n[Fighter]\r\n" +
                   QByteArray(300, 's') + "\r\nsmash\r\n");
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    const GenreSelection selection = readGenres(buffer, QStringLiteral("Fighter"));
    QCOMPARE(selection.roms, (QSet<QString>{QStringLiteral("brawlk"), QStringLiteral("smash")}));
    QCOMPARE(selection.problems,
             (QStringList{QStringLiteral("3: a rom name of 201 characters (over 200) is passed over"),
                          QStringLiteral("5: a rom name of 300 characters (over 200) is passed over")}));

    // The same buffer is read again from the start, this time as a plain rom list, which must also
    // pass over the 300-character line.
    buffer.seek(0);
    QStringList problems;
    const QSet<QString> roms = readRomList(buffer, &problems);
    QVERIFY(!roms.contains(QString(300, u's')));
    QVERIFY(problems.contains(QStringLiteral("5: a rom name of 300 characters (over 200) is passed over")));

    // An empty genre file gives a message naming the file and saying that no section was found.
    QBuffer empty;
    empty.setData(QByteArray());
    QVERIFY(empty.open(QIODevice::ReadOnly));
    QCOMPARE(noGenreMessage(readGenres(empty, QStringLiteral("Fighter")), QStringLiteral("Fighter"),
                            QStringLiteral("genre.ini")),
             QStringLiteral("genre.ini: not a genre file: no [section] found"));
}

QTEST_GUILESS_MAIN(TestHostileInput)
#include "tst_hostileinput.moc"
