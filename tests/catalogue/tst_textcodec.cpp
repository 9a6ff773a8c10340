/*
 * Tests decodeText and encodeText. A buffer that is valid UTF-8 throughout decodes as UTF-8, and a
 * leading byte order mark is dropped. Any invalid sequence makes the whole buffer decode as
 * Windows-1252, with each byte giving one character and bytes that 1252 leaves undefined keeping
 * their own code point. encodeText always writes UTF-8, so text round-trips through both.
 */
#include "TextCodec.h"

#include <QtTest>

using catalogue::decodeText;
using catalogue::encodeText;

class TestTextCodec : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decode_data();
    void decode();
    void cp1252UpperHalf();
    void encodeIsUtf8();
};

void TestTextCodec::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("ascii") << QByteArray("\"Tarvok\",\"tarvok\"\r\n")
                           << QStringLiteral("\"Tarvok\",\"tarvok\"\r\n");
    QTest::newRow("valid UTF-8") << QByteArray("Bor\xC3\xA9lin") << QStringLiteral("Bor\u00E9lin");
    QTest::newRow("UTF-8 byte order mark is dropped")
        << QByteArray("\xEF\xBB\xBF\"a\"") << QStringLiteral("\"a\"");
    QTest::newRow("1252 e acute") << QByteArray("Bor\xE9lin") << QStringLiteral("Bor\u00E9lin");
    QTest::newRow("1252 curly quotes") << QByteArray("\x93Hi\x94") << QStringLiteral("\u201CHi\u201D");
    QTest::newRow("1252 euro, dash, trademark")
        << QByteArray("\x80\x96\x99") << QStringLiteral("\u20AC\u2013\u2122");
    QTest::newRow("1252 undefined byte keeps its code point")
        << QByteArray("\x81\x8D") << QStringLiteral("\u0081\u008D");
    // "\xC3\xA9" alone would be é, but the later lone 0xE9 is invalid UTF-8. The whole buffer
    // therefore falls back to 1252, and both earlier bytes become separate characters.
    QTest::newRow("one bad byte makes the whole file 1252")
        << QByteArray("\xC3\xA9 \xE9") << QStringLiteral("\u00C3\u00A9 \u00E9");
    // A multi-byte sequence cut off at the end of the buffer counts as invalid, so the whole
    // buffer is read as 1252.
    QTest::newRow("UTF-8 cut at the end") << QByteArray("ab\xC3") << QStringLiteral("ab\u00C3");
    // ED A0 80 would encode a UTF-16 surrogate, which UTF-8 forbids. Read as 1252, 0x80 becomes
    // U+20AC, as in the euro row.
    QTest::newRow("encoded surrogate is not UTF-8")
        << QByteArray("\xED\xA0\x80") << QStringLiteral("\u00ED\u00A0\u20AC");
    QTest::newRow("empty") << QByteArray() << QString();
}

void TestTextCodec::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(decodeText(bytes), text);
}

void TestTextCodec::cp1252UpperHalf()
{
    // Every byte decodes to exactly one character; 0xA0-0xFF are Latin-1.
    QByteArray bytes;
    // The run starts with 0x80, a continuation byte with no lead byte, so the buffer is invalid
    // UTF-8 and must decode as 1252.
    for (int b = 0x80; b <= 0xFF; ++b)
        bytes += char(b);
    const QString text = decodeText(bytes);
    // Equal sizes mean each byte became exactly one UTF-16 unit.
    QCOMPARE(text.size(), bytes.size());
    for (int b = 0xA0; b <= 0xFF; ++b)
        QCOMPARE(text.at(b - 0x80).unicode(), char16_t(b));
    // No high byte decodes to an ASCII double quote, so decoding cannot add a field quote.
    QVERIFY(!text.contains(u'"'));
}

void TestTextCodec::encodeIsUtf8()
{
    const QString text = QStringLiteral("Bor\u00E9lin \u201Cquoted\u201D");
    QCOMPARE(encodeText(text), text.toUtf8());
    QCOMPARE(decodeText(encodeText(text)), text);
}

QTEST_APPLESS_MAIN(TestTextCodec)
#include "tst_textcodec.moc"
