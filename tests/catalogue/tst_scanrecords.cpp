/*
 * Checks that the callback-driven scanRecords yields the same records and the same outcome as the
 * list-returning readRecords, over malformed and unusual files, and that a missing file is
 * reported without any callback. Each data row is written to data/x.txt in a fresh temporary app
 * folder. Both readers are then asked for the same path, spelled with a backslash and in another
 * case. The scan passes each record as an array of fieldCount views, which the callback copies at
 * once.
 */
#include "Catalogue.h"
#include "Fixture.h"

#include <QTemporaryDir>

#include <QtTest>

// Scans over the whole catalogue read every file exactly as the record readers do.
class TestScanRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void agreesWithTheCatalogueReader_data()
    {
        // Rows named after an outcome, such as a shift or an ignored tail, do not assert that
        // outcome here. Each row checks only that the two readers agree on the file.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("fieldCount");

        QTest::newRow("quoted records") << QByteArray("\"a\",\"b\",\"c\"\r\n\"d\",\"e\",\"f\"\r\n") << 3;
        QTest::newRow("comma inside quotes") << QByteArray("\"a, b\",\"c\",\"d\"\r\n") << 3;
        QTest::newRow("comma without quotes shifts") << QByteArray("a, b,c,d\r\ne,f\r\n") << 3;
        QTest::newRow("text after closing quote ignored") << QByteArray("\"a\"xyz,\"b\" ,c\r\n") << 3;
        QTest::newRow("blanks around unquoted fields") << QByteArray("  a  ,\tb\t, c \r\n") << 3;
        QTest::newRow("empty quoted fields") << QByteArray("\"\",\"\",\"x\"\r\n") << 3;
        QTest::newRow("short line shifts the next") << QByteArray("a,b\r\nc,d,e\r\nf\r\n") << 3;
        QTest::newRow("cut short at the end") << QByteArray("a,b,c\r\nd,e\r\n") << 3;
        QTest::newRow("unclosed quote") << QByteArray("a,b,c\r\n\"d,e,f\r\n") << 3;
        QTest::newRow("quote across lines") << QByteArray("\"a\r\nb\",c,d\r\n") << 3;
        QTest::newRow("blank lines between records") << QByteArray("a,b,c\r\n\r\n   \r\nd,e,f\r\n\r\n") << 3;
        QTest::newRow("lone CR and LF line ends") << QByteArray("a,b,c\rd,e,f\ng,h,i") << 3;
        QTest::newRow("record ending on a comma") << QByteArray("a,b,\r\nc,d,e\r\n") << 3;
        QTest::newRow("trailing comma at the end") << QByteArray("a,b,c,\r\n") << 3;
        QTest::newRow("windows-1252") << QByteArray("\"Caf\xe9\",\"\x93q\x94\",x\r\n") << 3;
        QTest::newRow("utf-8 with byte order mark") << QByteArray("\xef\xbb\xbf\"Caf\xc3\xa9\",b,c\r\n") << 3;
        QTest::newRow("one field a record") << QByteArray("\"x\"\r\ny\r\n\"z, w\"\r\n") << 1;
        // Asking for 19 fields on an empty file shows that agreement does not depend on the count
        // being 3.
        QTest::newRow("empty file") << QByteArray() << 19;
    }

    void agreesWithTheCatalogueReader()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, fieldCount);

        QTemporaryDir app;
        writeFixture(app.path(), QStringLiteral("data/x.txt"), bytes);
        const catalogue::AppFolder folder(app.path());

        const auto expected = catalogue::readRecords(folder, u"data\\X.TXT", fieldCount);
        QList<QStringList> records;
        const catalogue::ScanResult end =
            catalogue::scanRecords(folder, u"data\\X.TXT", fieldCount, [&](const QStringView *fields) {
                QStringList record;
                // fields holds exactly fieldCount views. Each one is turned into an owned QString,
                // so the stored records keep no view past the callback.
                for (int i = 0; i < fieldCount; ++i)
                    record.append(fields[i].toString());
                records.append(record);
            });

        QCOMPARE(records, expected.records);
        // Only ok() and whether a problem exists are compared, so two different problem messages
        // would still pass.
        QCOMPARE(end.ok(), expected.ok());
        QCOMPARE(end.problem.has_value(), expected.problem.has_value());
    }

    // A file absent from the app folder makes found false, and the callback never runs.
    void missingFile()
    {
        QTemporaryDir app;
        int visits = 0;
        const auto end = catalogue::scanRecords(catalogue::AppFolder(app.path()), u"data\\none.txt", 3,
                                                [&](const QStringView *) { ++visits; });
        QVERIFY(!end.found);
        QCOMPARE(visits, 0);
    }
};

QTEST_MAIN(TestScanRecords)
#include "tst_scanrecords.moc"
