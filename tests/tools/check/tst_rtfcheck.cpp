#include "RtfCheck.h"

#include <QTest>

using namespace check;

class TestRtfCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void structure_data();
    void structure();
};

void TestRtfCheck::structure_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Lines count from 1; with 0 the says column is empty, which any message contains.
    QTest::addColumn<int>("line"); // 0: reads
    QTest::addColumn<QString>("says");

    QTest::newRow("groups closed in order") << QByteArray("{\\rtf1{\\b bold}\\par\r\n}") << 0 << "";
    QTest::newRow("escaped braces and backslash") << QByteArray("{\\rtf1 \\{ \\} \\\\ \\'7b}") << 0 << "";
    QTest::newRow("byte order mark and blank lines first")
        << QByteArray("\xEF\xBB\xBF\r\n{\\rtf1 x}") << 0 << "";
    // After the space that ends \bin4, the four bytes }}{{ are data; the last two braces close the
    // \pict group and the document.
    QTest::newRow("braces inside binary data") << QByteArray("{\\rtf1{\\pict\\bin4 }}{{}}") << 0 << "";
    // The length 12 keeps the trailing zero byte, which a plain literal would cut off.
    QTest::newRow("a line end and a zero byte after the end")
        << QByteArray("{\\rtf1 x}\r\n\0", 12) << 0 << "";
    QTest::newRow("a brace too many ends the document early")
        << QByteArray("{\\rtf1 {\\b x}}\r\n more}") << 2 << "never read";
    QTest::newRow("a group never closed")
        << QByteArray("{\\rtf1\r\nline\r\n{\\i words\r\n") << 3 << "never closed";
    QTest::newRow("plain text") << QByteArray("A line.\r\nAnother.\r\n") << 1 << "does not begin";
    QTest::newRow("an empty file") << QByteArray() << 1 << "empty";
    // \bin99 asks for 99 bytes where only a few are left.
    QTest::newRow("binary data past the end") << QByteArray("{\\rtf1\\bin99 ab}") << 1 << "binary data";
    QTest::newRow("a header in capitals is no header") << QByteArray("{\\RTF1 x}") << 1 << "does not begin";
}

void TestRtfCheck::structure()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, line);
    QFETCH(QString, says);
    const RtfProblem problem = checkRtf(bytes);
    QCOMPARE(problem.line, line);
    QVERIFY2(problem.message.contains(says), qPrintable(problem.message));
}

QTEST_GUILESS_MAIN(TestRtfCheck)
#include "tst_rtfcheck.moc"
