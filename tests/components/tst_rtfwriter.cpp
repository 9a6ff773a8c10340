/*
 * Tests the RTF writer mostly by round trips. Documents are filled from HTML or plain text by
 * fill, written with rtf::write, read back with rtf::read and compared through the RtfTestHelpers
 * descriptions. Further checks cover 7-bit-only output, exact escape sequences, a picture stored
 * as a document resource, and the text an external unrtf program extracts.
 */
#include "RtfReader.h"
#include "RtfTestHelpers.h"
#include "RtfWriter.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QtTest>

namespace {

// Selects whether fill loads the content with setHtml or with setPlainText.
enum class Source
{
    Html,
    Plain
};

void fill(QTextDocument &doc, Source source, const QString &content)
{
    // The default font is set before the content so that the content is laid out with it.
    // roundTrip copies the same font to the reading document so both sides describe alike.
    doc.setDefaultFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    if (source == Source::Html)
        doc.setHtml(content);
    else
        doc.setPlainText(content);
}

} // namespace

// The declaration lets Source serve as a QTest data column and be read with QFETCH.
Q_DECLARE_METATYPE(Source)

class TestRtfWriter : public QObject
{
    Q_OBJECT
private:
    // A private helper, not a slot, so it does not run as a test itself. roundTrip_data and
    // sevenBit_data both call it to share the same rows.
    void documents()
    {
        QTest::addColumn<Source>("source");
        QTest::addColumn<QString>("content");
        QTest::newRow("plain") << Source::Plain << QStringLiteral("Hello world");
        QTest::newRow("empty") << Source::Plain << QString();
        QTest::newRow("empty paragraphs") << Source::Plain << QStringLiteral("\n\na\n\n\nb\n");
        QTest::newRow("symbols") << Source::Plain << QStringLiteral("a\\b{c}d;e\tf\u00a0g\u00adh\u2011i");
        // Mixes characters that exist in Windows-1252 with others from the BMP, an astral emoji
        // that needs a surrogate pair, and a C1 control.
        QTest::newRow("non-ASCII") << Source::Plain
                                   << QStringLiteral("café € “q” ÿ Привет ελληνικά 日本語 😀 \u0081");
        QTest::newRow("character formatting")
            << Source::Html
            << QStringLiteral("<b>bold</b> <i>it</i> <u>u</u> <s>s</s> <b><i><u>all</u></i></b> x<sup>2</sup>"
                              "y<sub>3</sub>");
        QTest::newRow("fonts and sizes")
            << Source::Html
            << QStringLiteral(
                   "<span style='font-family:Arial; font-size:14pt'>a</span>"
                   "<span style='font-family:Courier New; font-size:7.5pt'>b</span>"
                   "<span style='font-family:Über Font'>c</span><span style='font-size:20px'>d</span>");
        QTest::newRow("colours")
            << Source::Html
            << QStringLiteral(
                   "<span style='color:#ff0000'>r</span><span style='background-color:#00ff00'>g</span>"
                   "<span style='color:#ff0000; background-color:#123456'>rb</span>");
        QTest::newRow("alignment") << Source::Html
                                   << QStringLiteral("<p align=center>c</p><p align=right>r</p>"
                                                     "<p align=justify>j</p><p>l</p>");
        QTest::newRow("indents")
            << Source::Html
            << QStringLiteral("<p style='margin-left:48px; margin-right:24px; text-indent:-24px; "
                              "margin-top:8px; margin-bottom:16px'>x</p><p style='-qt-block-indent:2'>y</p>");
        QTest::newRow("line break") << Source::Html << QStringLiteral("<p>a<br>b</p>");
    }

private Q_SLOTS:
    void roundTrip_data() { documents(); }
    // Checks that written then read text and visible formatting match the original, and that
    // writing the read document reproduces the same bytes.
    void roundTrip()
    {
        QFETCH(Source, source);
        QFETCH(QString, content);
        QTextDocument original;
        fill(original, source, content);
        const QByteArray written = rtf::write(&original);
        QTextDocument read;
        read.setDefaultFont(original.defaultFont());
        QVERIFY(rtf::read(written, &read));
        QCOMPARE(documentText(read), documentText(original));
        QCOMPARE(describeDocument(read, Describe::Shown), describeDocument(original, Describe::Shown));
        // A document saved by the editor and loaded by the front end is saved again unchanged.
        QCOMPARE(rtf::write(&read), written);
    }

    void sevenBit_data() { documents(); }
    // c > 0 rules out NUL and, with a signed char, every high byte. The uchar cast makes the <
    // 0x80 test also hold for an unsigned char.
    void sevenBit()
    {
        QFETCH(Source, source);
        QFETCH(QString, content);
        QTextDocument doc;
        fill(doc, source, content);
        const QByteArray written = rtf::write(&doc);
        QVERIFY(written.startsWith("{\\rtf1\\ansi"));
        QVERIFY(written.endsWith("}\r\n"));
        for (const char c : written)
            QVERIFY2(c > 0 && uchar(c) < 0x80, "only 7-bit characters");
    }

    void escapes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("braces and backslash") << QStringLiteral("a\\{}") << QByteArray("a\\\\\\{\\}");
        QTest::newRow("Windows-1252 as hex") << QStringLiteral("é€") << QByteArray("\\'e9\\'80");
        QTest::newRow("others as unicode") << QStringLiteral("Ж") << QByteArray("\\u1046?");
        // U+FFE0 is 65504, which exceeds 32767, so it is written as 65504 - 65536 = -32.
        QTest::newRow("above 32767 negative") << QStringLiteral("\uffe0") << QByteArray("\\u-32?");
        QTest::newRow("tab") << QStringLiteral("a\tb") << QByteArray("a\\tab b");
    }
    void escapes()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, expected);
        QTextDocument doc;
        doc.setPlainText(text);
        // The escaped text is expected just before a closing brace, after a space that delimits
        // the preceding control word. On failure, the whole written output is printed.
        QVERIFY2(rtf::write(&doc).contains(" " + expected + "}"), rtf::write(&doc).constData());
    }

    // A 5x4 resource shown at 10x8, followed by a second image whose resource does not exist, must
    // come back as one 10x8 image that keeps the original pixels.
    void pictures()
    {
        QImage image(5, 4, QImage::Format_ARGB32);
        image.fill(QColor(10, 20, 30));
        QTextDocument doc;
        doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("mem:pic")), image);
        QTextCursor cursor(&doc);
        cursor.insertText(QStringLiteral("a"));
        QTextImageFormat format;
        format.setName(QStringLiteral("mem:pic"));
        format.setWidth(10);
        format.setHeight(8);
        cursor.insertImage(format);
        QTextImageFormat missing;
        missing.setName(QStringLiteral("mem:none"));
        cursor.insertImage(missing);
        cursor.insertText(QStringLiteral("b"));

        QTextDocument read;
        QVERIFY(rtf::read(rtf::write(&doc), &read));
        // Only one U+FFFC remains, so the image with the missing resource does not come back.
        QCOMPARE(documentText(read), QStringLiteral("a\ufffcb"));
        const QStringList described = describeDocument(read);
        QCOMPARE(described.size(), 4);
        QCOMPARE(described[2], QStringLiteral("<image 10x8>"));
        QTextBlock block = read.begin();
        auto it = block.begin();
        // The fragment after "a" is the image. Its format name is the key under which the reader
        // stored the decoded picture.
        ++it;
        const QVariant resource = read.resource(QTextDocument::ImageResource,
                                                QUrl(it.fragment().charFormat().toImageFormat().name()));
        const QImage back = resource.value<QImage>();
        QCOMPARE(back.size(), QSize(5, 4));
        QCOMPARE(back.pixelColor(2, 2), QColor(10, 20, 30));
    }

    void anotherReaderSeesTheSameText_data()
    {
        QTest::addColumn<QString>("html");
        QTest::newRow("formatting") << QStringLiteral(
            "<p align=center><b>Big</b> <i>small</i> <u>under</u></p>"
            "<p style='color:#ff0000'>red { braces } \\ back</p>");
        QTest::newRow("non-ASCII") << QStringLiteral("<p>café € “quotes” – Привет 日本語</p><p>ÿ ñ ß</p>");
        QTest::newRow("paragraphs") << QStringLiteral("<p>one</p><p>two</p><p>three</p>");
    }
    void anotherReaderSeesTheSameText()
    {
        QFETCH(QString, html);
        // The test is skipped on machines where unrtf is not on the PATH.
        const QString unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
        if (unrtf.isEmpty())
            QSKIP("unrtf is not installed");
        QTextDocument doc;
        doc.setHtml(html);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile file(dir.filePath(QStringLiteral("doc.rtf")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(rtf::write(&doc));
        file.close();

        QProcess process;
        process.setWorkingDirectory(dir.path());
        process.start(unrtf, {QStringLiteral("--html"), file.fileName()});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        QTextDocument theirs;
        theirs.setHtml(QString::fromUtf8(process.readAllStandardOutput()));
        // Blank lines are dropped and white space is simplified, so only the line texts are
        // compared, not how each reader spaces them.
        const auto lines = [](const QString &text) {
            QStringList out;
            for (const QString &line : text.split(QLatin1Char('\n'))) {
                if (!line.trimmed().isEmpty())
                    out << line.simplified();
            }
            return out;
        };
        QCOMPARE(lines(theirs.toPlainText()), lines(doc.toPlainText()));
    }
};

QTEST_MAIN(TestRtfWriter)
#include "tst_rtfwriter.moc"
