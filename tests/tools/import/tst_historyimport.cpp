/*
 * Tests of the history importer: historyToRtf turns plain entry text into RTF, and importHistory
 * writes one RTF plot per rom into data/plot of an app folder made by writeCollectorCatalogue. The
 * rows cover text and XML histories, a clone's entry going to its parent, and an unfinished last
 * entry reported with the same line number under CR LF, LF or CR line ends. A further test shows
 * that a plot already there, found whatever the case of its folder and name, is kept unless
 * replaceExisting is set, and is then overwritten under its existing name.
 */
#include "ImportFixture.h"

#include "HistoryImport.h"

#include <QTemporaryDir>
#include <QTest>

using namespace importer;

namespace {

// One entry shared by brawlk and smash, with a trailing comma in its rom list, followed by an
// entry for nosuch. The summary row counts nosuch as the one entry whose game the catalogue does
// not list. The text is 16 lines long, which the unfinished rows below depend on.
const QByteArray TextHistory = "## an invented history\r\n"
                               "$info=brawlk,smash,\r\n"
                               "$bio\r\n"
                               "\r\n"
                               "Brawl Kings (c) 1994 Invented Games.\r\n"
                               "\r\n"
                               "Eight fighters meet on a {pier}.\r\n"
                               "\r\n"
                               "- TRIVIA -\r\n"
                               "\r\n"
                               "The pier was built twice.\r\n"
                               "$end\r\n"
                               "$info=nosuch\r\n"
                               "$bio\r\n"
                               "A game nobody lists.\r\n"
                               "$end\r\n";

// The entry names only brawlkj and smash, yet the test expects brawlk.txt, so a clone's entry has
// to be filed under its parent. The &amp; reaches the plot as a plain &.
const QByteArray XmlHistory = R"(<?xml version="1.0" encoding="UTF-8"?>
<history version="1.0">
	<entry>
		<systems>
			<system name="brawlkj" />
			<system name="smash" />
		</systems>
		<text>Brawl Kings Japan &amp; more
- CREDITS -
Made up by nobody.</text>
	</entry>
</history>
)";

// Only the app folder, the history path and the replace flag are set, and every other field keeps
// its default.
HistoryRequest requestFor(const QTemporaryDir &dir, const QString &file, bool force = false)
{
    HistoryRequest request;
    request.appFolder = dir.path();
    request.history = dir.filePath(file);
    request.replaceExisting = force;
    return request;
}

} // namespace

class TestHistoryImport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rtfKeepsHeadingParagraphsAndSections();
    void writesPlots_data();
    void writesPlots();
    void keepsAPlotUnlessForced();
};

// The input starts with a blank line and ends with two. The expected RTF shows that the leading
// and trailing blanks are dropped and that the three line ends after "First para." become a single
// empty paragraph. It also shows that the first line and the "- TRIVIA -" line are set bold,
// braces are escaped as \{ \}, and é is written as the RTF escape \'e9.
void TestHistoryImport::rtfKeepsHeadingParagraphsAndSections()
{
    const QByteArray rtf = historyToRtf(
        QStringLiteral("\nBrawl Kings {1994}\n\nFirst para.\n\n\n- TRIVIA -\nCaf\u00e9 line.\n\n"));
    QVERIFY(rtf.startsWith("{\\rtf1"));
    QVERIFY2(rtf.contains(
                 "\\pard\\b Brawl Kings \\{1994\\}\\b0\\par\r\n\\pard \\par\r\n\\pard First para.\\par\r\n"
                 "\\pard \\par\r\n\\pard\\b - TRIVIA -\\b0\\par\r\n\\pard Caf\\'e9 line.\\par\r\n}"),
             rtf.constData());
}

void TestHistoryImport::writesPlots_data()
{
    QTest::addColumn<QByteArray>("history");
    QTest::addColumn<QStringList>("plots");  // data/plot/ files written
    QTest::addColumn<QByteArray>("heading"); // in the first of them
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("problem"); // among the problems, or "" for none
    // The heading is the first non-blank line of the text entry, set in bold.
    const QByteArray heading("\\b Brawl Kings (c) 1994 Invented Games.\\b0");
    QTest::newRow("text: one entry for two roms") << TextHistory << QStringList{"brawlk", "smash"} << heading
                                                  << "entries for games the catalogue does not list: 1"
                                                  << "";
    QTest::newRow("XML: a clone's entry goes to its parent")
        << XmlHistory << QStringList{"brawlk", "smash"} << QByteArray("\\b Brawl Kings Japan & more\\b0")
        << "plots written: 2"
        << "";
    // However its lines end, an entry cut short is found on the same line.
    const QByteArray unfinished = TextHistory + "$info=smash\r\n$bio\r\nCut short.";
    QTest::newRow("text: CR LF, the last entry without its end")
        << unfinished << QStringList{"brawlk", "smash"} << heading << "plots written: 2"
        << "history.dat:19: the last entry has no $end";
    QTest::newRow("text: LF alone") << QByteArray(unfinished).replace("\r\n", "\n")
                                    << QStringList{"brawlk", "smash"} << heading << "plots written: 2"
                                    << "history.dat:19: the last entry has no $end";
    QTest::newRow("text: CR alone") << QByteArray(unfinished).replace("\r\n", "\r")
                                    << QStringList{"brawlk", "smash"} << heading << "plots written: 2"
                                    << "history.dat:19: the last entry has no $end";
}

// importFault returns an empty string only when the summary and the expected problem, if any, both
// appear in the report. The folder must then hold exactly the two plots, and the second must be
// byte for byte the same as the first, because both games share one entry.
void TestHistoryImport::writesPlots()
{
    QFETCH(QByteArray, history);
    QFETCH(QStringList, plots);
    QFETCH(QByteArray, heading);
    QFETCH(QString, summary);
    QFETCH(QString, problem);
    QTemporaryDir dir;
    writeCollectorCatalogue(dir.path(), QStringLiteral("history.dat"), history);
    const QString fault =
        importFault(importHistory(requestFor(dir, QStringLiteral("history.dat"))), summary, problem);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QStringList written = QDir(dir.filePath(QStringLiteral("data/plot"))).entryList(QDir::Files);
    QCOMPARE(written, QStringList({plots.at(0) + ".txt", plots.at(1) + ".txt"}));
    const QByteArray first = readFixture(dir.filePath(QStringLiteral("data/plot/%1.txt").arg(plots.at(0))));
    QVERIFY2(first.contains(heading), first.constData());
    QCOMPARE(readFixture(dir.filePath(QStringLiteral("data/plot/%1.txt").arg(plots.at(1)))), first);
    QCOMPARE(checkerErrors(dir.path()), QStringList{});
}

// The plot already in place is in data/Plot with an upper-case name. The first import leaves it
// untouched, reports it as kept and marks the report as replaceable, while smash's new plot goes
// into that same differently-cased folder.
void TestHistoryImport::keepsAPlotUnlessForced()
{
    QTemporaryDir dir;
    writeCollectorCatalogue(dir.path(), QStringLiteral("history.xml"), XmlHistory);
    writeFixture(dir.path(), QStringLiteral("data/Plot/BRAWLK.txt"), smallRtf()); // the look-up ignores case
    const ImportReport kept = importHistory(requestFor(dir, QStringLiteral("history.xml")));
    QVERIFY(kept.ok);
    QVERIFY2(kept.summary.contains(QLatin1String("plots kept as they were: 1")),
             qPrintable(kept.summary.join(u'\n')));
    QVERIFY(kept.replaceable);
    QCOMPARE(readFixture(dir.filePath(QStringLiteral("data/Plot/BRAWLK.txt"))), smallRtf());
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("data/Plot/smash.txt"))));

    // With replaceExisting set, the old file's content is replaced under its existing name, and
    // the listing shows that no second, lower-case brawlk.txt was created beside it.
    const ImportReport forced = importHistory(requestFor(dir, QStringLiteral("history.xml"), true));
    QVERIFY(forced.ok);
    QVERIFY(readFixture(dir.filePath(QStringLiteral("data/Plot/BRAWLK.txt"))).contains("Brawl Kings Japan"));
    QCOMPARE(QDir(dir.filePath(QStringLiteral("data/Plot"))).entryList(QDir::Files),
             (QStringList{"BRAWLK.txt", "smash.txt"}));
    QCOMPARE(checkerErrors(dir.path()), QStringList{});
}

QTEST_GUILESS_MAIN(TestHistoryImport)
#include "tst_historyimport.moc"
