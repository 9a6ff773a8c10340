/*
 * Exercises FieldReader, which splits text into records of a fixed number of comma-separated,
 * optionally quoted fields that may run across line ends. readAll drives it as a caller would:
 * read records until atEnd or the first failure, then take the problem's line. Tables pin down
 * quoting, blanks, line ends and the shift a short line causes; further cases feed it a million
 * commas, random text and an unclosed quote before millions of characters. lineCount is checked on
 * its own.
 */
#include "FieldReader.h"

#include <QRandomGenerator>
#include <QtTest>

using catalogue::FieldReader;

namespace {

// Named like catalogue::Result, so that type is written qualified in this file.
struct Result
{
    QList<QStringList> records;
    int problemLine = 0; // 0: the file read to its end without a problem
};

// The fields list is reused and copied into the result only after a successful read, so a failed
// record's fields are never kept.
Result readAll(const QString &text, int fieldCount)
{
    Result out;
    FieldReader reader(text, QStringLiteral("test.txt"));
    QStringList fields;
    while (!reader.atEnd()) {
        if (!reader.readRecord(fieldCount, fields))
            break;
        out.records.append(fields);
    }
    if (reader.problem())
        out.problemLine = reader.problem()->line;
    return out;
}

QString nFields(int count, const QString &prefix)
{
    QStringList fields;
    for (int i = 0; i < count; ++i)
        fields << QStringLiteral("\"%1%2\"").arg(prefix).arg(i);
    return fields.join(u',');
}

} // namespace

class TestFieldReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void records_data();
    void records();
    void problemNamesFileAndLine();
    void lineOfMillionCommas();
    void garbageEnds();
    void unterminatedQuoteInLargeFile();
    void lineCount_data();
    void lineCount();
};

void TestFieldReader::records_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("fieldCount");
    QTest::addColumn<QList<QStringList>>("records");
    QTest::addColumn<int>("problemLine");

    using L = QList<QStringList>;
    QTest::newRow("quoted comma is one value")
        << QStringLiteral("\"Stone Fangs, II\",\"qf2\"\r\n") << 2 << L{{"Stone Fangs, II", "qf2"}} << 0;
    QTest::newRow("unquoted comma splits and shifts the rest")
        << QStringLiteral("Stone Fangs, II,qf2\r\nX,y\r\n") << 2 << L{{"Stone Fangs", "II"}, {"qf2", "X"}}
        << 2;
    QTest::newRow("empty quoted slot")
        << QStringLiteral("\"a\",\"\",\"c\"\r\n") << 3 << L{{"a", "", "c"}} << 0;
    // Blanks before a field and after an unquoted value are trimmed, and text between a closing
    // quote and the next comma is dropped.
    QTest::newRow("blanks before fields and after unquoted values")
        << QStringLiteral("  a ,\t\"b\" junk ,  c \t\r\n") << 3 << L{{"a", "b", "c"}} << 0;
    QTest::newRow("blanks inside quotes are kept")
        << QStringLiteral("\" a \",\"\t\"\r\n") << 2 << L{{" a ", "\t"}} << 0;
    QTest::newRow("text after the closing quote is ignored")
        << QStringLiteral("\"a\"bc\r\n\"d\"xyz") << 1 << L{{"a"}, {"d"}} << 0;
    QTest::newRow("LF, CR and CR LF line ends") << QStringLiteral("a,b\nc,d\re,f\r\ng,h") << 2
                                                << L{{"a", "b"}, {"c", "d"}, {"e", "f"}, {"g", "h"}} << 0;
    QTest::newRow("empty and blank lines are no records")
        << QStringLiteral("\r\na\r\n\r\n  \t\r\n\nb\r\n\r\n") << 1 << L{{"a"}, {"b"}} << 0;
    QTest::newRow("empty file") << QString() << 19 << L{} << 0;
    QTest::newRow("blanks only") << QStringLiteral("  \r\n\t\n ") << 1 << L{} << 0;
    QTest::newRow("cut short record is dropped, earlier kept")
        << QStringLiteral("a,b,c\r\nd,e\r\n") << 3 << L{{"a", "b", "c"}} << 2;
    QTest::newRow("unterminated quote")
        << QStringLiteral("a,b\r\n\"c,d\r\ne,f\r\n") << 2 << L{{"a", "b"}} << 2;
    QTest::newRow("quoted value holds a line end")
        << QStringLiteral("\"two\r\nlines\",x\r\ny,z") << 2 << L{{"two\r\nlines", "x"}, {"y", "z"}} << 0;
    QTest::newRow("line numbers count line ends inside quotes")
        << QStringLiteral("\"two\r\nlines\",x\r\ny") << 2 << L{{"two\r\nlines", "x"}} << 3;
    QTest::newRow("trailing comma on the last line") << QStringLiteral("a,b,\r\n") << 2 << L{{"a", "b"}} << 0;
    // A trailing comma on the last line adds nothing, but mid-file it opens an empty field that c
    // then completes.
    QTest::newRow("trailing comma mid-file is an empty field")
        << QStringLiteral("a,b,\r\nc\r\n") << 2 << L{{"a", "b"}, {"", "c"}} << 0;
    QTest::newRow("NUL is an ordinary character")
        << QString::fromUtf16(u"a\0b,c", 5) << 2 << L{{QString::fromUtf16(u"a\0b", 3), "c"}} << 0;
    QTest::newRow("curly quotes are no delimiters")
        << QStringLiteral("\u201Ca,b\u201D") << 2 << L{{"\u201Ca", "b\u201D"}} << 0;

    // Eighteen fields on a line of a nineteen-field file: the next line's first field completes the
    // record, and the shift leaves the last record one field short.
    const QString line18 = nFields(18, QStringLiteral("a"));
    const QString line19 = nFields(19, QStringLiteral("b"));
    QStringList first;
    for (int i = 0; i < 18; ++i)
        first << QStringLiteral("a%1").arg(i);
    first << QStringLiteral("b0");
    QTest::newRow("18-field line shifts the next record") << line18 + "\r\n" + line19 + "\r\n"
                                                          << 19 << L{first} << 2;
}

void TestFieldReader::records()
{
    QFETCH(QString, text);
    QFETCH(int, fieldCount);
    QFETCH(QList<QStringList>, records);
    QFETCH(int, problemLine);

    const Result result = readAll(text, fieldCount);
    QCOMPARE(result.records, records);
    QCOMPARE(result.problemLine, problemLine);
}

void TestFieldReader::problemNamesFileAndLine()
{
    FieldReader reader(QStringLiteral("a,b\r\nc\r\n"), QStringLiteral("data\\Fighters.txt"));
    QStringList fields;
    QVERIFY(!reader.atEnd());
    QVERIFY(reader.readRecord(2, fields));
    QVERIFY(!reader.atEnd());
    QVERIFY(!reader.readRecord(2, fields));
    QVERIFY(reader.problem());
    QCOMPARE(reader.problem()->file, QStringLiteral("data\\Fighters.txt"));
    QCOMPARE(reader.problem()->line, 2);
    QVERIFY(reader.problem()->message().startsWith(QStringLiteral("data\\Fighters.txt:2: ")));
    // As a result, the problem keeps its place and words itself the same way.
    const catalogue::Result failed = *reader.problem();
    QVERIFY(!failed);
    QCOMPARE(failed.file(), reader.problem()->file);
    QCOMPARE(failed.line(), 2);
    QCOMPARE(failed.message(), reader.problem()->message());
    // After a failure the reader reports atEnd, which ends a caller's loop.
    QVERIFY(reader.atEnd());
}

void TestFieldReader::lineOfMillionCommas()
{
    // The comma at the very end adds no field, so a million commas give a million empty fields:
    // one record each and no problem.
    const QString text(1000000, u',');
    const Result single = readAll(text, 1);
    QCOMPARE(single.records.size(), 1000000);
    QCOMPARE(single.problemLine, 0);

    const Result games = readAll(text, 19);
    QCOMPARE(games.records.size(), 1000000 / 19);
    QCOMPARE(games.problemLine, 1);
    for (const QStringList &record : games.records)
        QVERIFY(record.size() == 19 && record.join(QString()).isEmpty());
}

void TestFieldReader::garbageEnds()
{
    // A fixed seed makes the random text the same on every run, so a failure repeats.
    QRandomGenerator random(20240607);
    QString text(1 << 20, Qt::Uninitialized);
    for (QChar &c : text)
        c = QChar(char16_t(random.bounded(0x10000)));
    // Only shape is checked: whatever the text, each record returned has exactly the count asked
    // for.
    for (const int count : {1, 3, 19, 22}) {
        const Result result = readAll(text, count);
        for (const QStringList &record : result.records)
            QCOMPARE(record.size(), count);
    }
}

void TestFieldReader::unterminatedQuoteInLargeFile()
{
    QString text = QStringLiteral("a,b\r\n\"");
    text += QString(5000000, u'x');
    const Result result = readAll(text, 2);
    QCOMPARE(result.records.size(), 1);
    QCOMPARE(result.problemLine, 2);
}

// The count sizes the list of a file's records; it looks at eight characters at a time, so the cases
// put line ends on both sides of an eight-character block and in the tail after the last one.
void TestFieldReader::lineCount_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("lines");
    // The count is line ends plus one, so empty text is one line.
    QTest::newRow("empty") << QString() << qsizetype(1);
    QTest::newRow("no line end") << QStringLiteral("\"a\",\"b\"") << qsizetype(1);
    // A CR LF pair is one line end, not two.
    QTest::newRow("CR LF") << QStringLiteral("\"a\"\r\n\"b\"\r\n") << qsizetype(3);
    QTest::newRow("CR only") << QStringLiteral("\"a\"\r\"b\"\r\"c\"") << qsizetype(3);
    // Seven characters and an LF fill the first eight-character block; the second LF sits in the
    // tail.
    QTest::newRow("LF in the tail") << QStringLiteral("1234567\n12\n") << qsizetype(3);
    // Each eight-character block starts and ends with an LF, and a single character follows as the
    // tail.
    QTest::newRow("LF at block edges") << QStringLiteral("\n234567\n\n234567\n1") << qsizetype(5);
    QTest::newRow("long") << QStringLiteral("\"x\",\"y\"\r\n").repeated(70000) << qsizetype(70001);
}

void TestFieldReader::lineCount()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, lines);
    QCOMPARE(catalogue::FieldReader(text).lineCount(), lines);
}

QTEST_APPLESS_MAIN(TestFieldReader)
#include "tst_fieldreader.moc"
