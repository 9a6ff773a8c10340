/*
 * Tests the RTF reader by feeding it RTF bytes and checking the resulting QTextDocument. Most rows
 * give only a body, which rtfDocument wraps in a fixed header with a font table and a colour
 * table. readDocument and rtf::read fill a fresh document, and the RtfTestHelpers functions turn
 * it into plain text or into lists of block and run descriptions for comparison. The rows cover
 * rejection of non-RTF input, text decoding, character and paragraph formatting, pictures, word
 * processor files, deep nesting and truncated or random input.
 */
#include "RtfReader.h"
#include "RtfTestHelpers.h"

#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>
#include <QTextDocument>
#include <QtTest>

namespace {

// A document with a font table (Times; Arial; a Cyrillic and a Central European font) and a colour
// table (automatic, red, blue) around the body; a row that gives a whole document is used as it is.
QByteArray rtfDocument(const QByteArray &body)
{
    // The body is trimmed before the check, so a full document with leading white space, as in the
    // "white space before" row, is not wrapped a second time.
    if (body.trimmed().startsWith("{\\rtf"))
        return body;
    // The header's \ansicpg1252 sets the code page that body hex escapes decode with, and \deff0
    // makes font 0 the default, which is why unformatted runs are expected as "font=Times". Fonts
    // 2 and 3 carry \fcharset 204 and 238 so that rows can switch code page by selecting a font.
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman Times;}{\\f1\\fswiss\\fcharset0 Arial;}"
           "{\\f2\\fmodern\\fcharset204 Cyr;}{\\f3\\fcharset238 EE;}}"
           "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n" +
           body + "}";
}

// A failed read only prints a warning and still returns the document, so the comparison that
// follows fails with the document's actual content.
QTextDocument *readDocument(const QByteArray &data, QTextDocument *doc)
{
    if (!rtf::read(data, doc))
        qWarning("not read as RTF: %s", data.left(60).constData());
    return doc;
}

// Encodes a 4x3 red image in the given Qt image format. Callers either hex-encode the bytes or
// embed them raw after \bin.
QByteArray pictureBytes(const char *format)
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

} // namespace

class TestRtfReader : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Each row must be rejected: empty input, text where "{\rtf" is not at the start, a lone
    // brace, an incomplete keyword and HTML.
    void notRtf_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("plain text") << QByteArray("Hello {\\rtf1}");
        QTest::newRow("brace only") << QByteArray("{");
        QTest::newRow("other braces") << QByteArray("{\\rt}");
        QTest::newRow("html") << QByteArray("<html><body>x</body></html>");
    }
    void notRtf()
    {
        QFETCH(QByteArray, data);
        QTextDocument doc;
        doc.setPlainText(QStringLiteral("unchanged"));
        QVERIFY(!rtf::read(data, &doc));
        // The earlier text is still there, so rejection happens before the document is cleared.
        QCOMPARE(doc.toPlainText(), QStringLiteral("unchanged"));
    }

    // Each body is wrapped by rtfDocument unless it starts with "{\rtf". The expected value is the
    // document text as documentText renders it.
    void text_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << QByteArray("Hello world") << QStringLiteral("Hello world");
        QTest::newRow("escaped symbols") << QByteArray("a\\\\b\\{c\\}") << QStringLiteral("a\\b{c}");
        // Raw CR and LF in the RTF source are not text.
        QTest::newRow("source line ends ignored")
            << QByteArray("Hel\r\nlo\rx\ny") << QStringLiteral("Helloxy");
        QTest::newRow("paragraphs") << QByteArray("one\\par two\\par") << QStringLiteral("one\ntwo");
        QTest::newRow("last paragraph without par")
            << QByteArray("one\\par two") << QStringLiteral("one\ntwo");
        // A \par ends the current paragraph without opening a new one, so "one\par two\par" has no
        // empty third paragraph. Here the second \par ends an empty paragraph, which gives the
        // trailing "\n".
        QTest::newRow("empty last paragraph") << QByteArray("one\\par\\par") << QStringLiteral("one\n");
        QTest::newRow("only a par") << QByteArray("\\par") << QString();
        // A backslash followed by a line end counts as \par.
        QTest::newRow("backslash line end is par")
            << QByteArray("one\\\r\ntwo") << QStringLiteral("one\ntwo");
        // \line becomes U+2028, and both \tab and a raw tab become a tab character.
        QTest::newRow("line and tab")
            << QByteArray("a\\line b\\tab c\td") << QStringLiteral("a\u2028b\tc\td");
        QTest::newRow("special characters")
            << QByteArray("\\~\\-\\_\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote")
            << QStringLiteral("\u00a0\u00ad\u2011\u2014\u2013\u2022\u2018\u2019\u201c\u201d");
        QTest::newRow("hex in 1252") << QByteArray("caf\\'e9 \\'80 \\'93q\\'94")
                                     << QStringLiteral("café € “q”");
        // The row is a full document, so its \ansicpg1251 replaces the wrapper's 1252.
        QTest::newRow("hex in ansicpg 1251")
            << QByteArray("{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0\\'e8\\'e2\\'e5\\'f2}")
            << QStringLiteral("Привет");
        QTest::newRow("hex in font charset 204")
            << QByteArray("\\f2 \\'cf\\'f0\\'e8\\'e2\\'e5\\'f2") << QStringLiteral("Привет");
        QTest::newRow("hex in font charset 238") << QByteArray("\\f3 \\'8a\\'e8") << QStringLiteral("Šč");
        // Inside the group, \f2 selects charset 204 and 0xe0 decodes as Cyrillic. After the group
        // the 1252 code page returns, and the same byte gives "à".
        QTest::newRow("font code page ends with its group")
            << QByteArray("{\\f2 \\'e0}\\'e0") << QStringLiteral("аà");
        QTest::newRow("hex in mac") << QByteArray("{\\rtf1\\mac \\'8e}") << QStringLiteral("é");
        QTest::newRow("hex in pc") << QByteArray("{\\rtf1\\pc \\'82}") << QStringLiteral("é");
        // Hex escapes that decode to control characters are dropped.
        QTest::newRow("hex controls dropped") << QByteArray("a\\'00\\'0d\\'1fb") << QStringLiteral("ab");
        QTest::newRow("unicode and fallback") << QByteArray("\\u8364?x") << QStringLiteral("€x");
        // A negative parameter has 65536 added: -3 + 65536 = 65533 = U+FFFD.
        QTest::newRow("unicode negative") << QByteArray("\\u-3?") << QStringLiteral("\ufffd");
        // -10179 + 65536 = 0xD83D (high surrogate) and -8704 + 65536 = 0xDE00 (low surrogate).
        // Together they form U+1F600.
        QTest::newRow("surrogate pair") << QByteArray("\\u-10179?\\u-8704?") << QStringLiteral("😀");
        QTest::newRow("uc2") << QByteArray("\\uc2\\u8364 EUx") << QStringLiteral("€x");
        QTest::newRow("uc0") << QByteArray("\\uc0\\u8364 x") << QStringLiteral("€x");
        // A hex escape counts as a single fallback character, so the one skip consumes the whole
        // \'e9.
        QTest::newRow("hex fallback counts once") << QByteArray("\\u233\\'e9x") << QStringLiteral("éx");
        // A whole control word also counts as one fallback character.
        QTest::newRow("control word fallback") << QByteArray("\\u8212\\emdash x") << QStringLiteral("—x");
        QTest::newRow("uc belongs to its group")
            << QByteArray("{\\uc2 a}\\u8364??b") << QStringLiteral("a€?b");
        QTest::newRow("fallback ends with group") << QByteArray("\\uc3{\\u8364}b") << QStringLiteral("€b");
        // A parameter too large for its type yields U+FFFD. The space delimits the word and "b" is
        // then skipped as the fallback character.
        QTest::newRow("unicode out of range")
            << QByteArray("a\\u99999999999999 b") << QStringLiteral("a\ufffd");
        QTest::newRow("destinations skipped")
            << QByteArray("{\\*\\generator Foo;}{\\info{\\title T}{\\author A}}{\\stylesheet{\\s0 Normal;}}"
                          "{\\header H}{\\footerr F}{\\*\\unknowndest x{y}}{\\footnote n}Body")
            << QStringLiteral("Body");
        QTest::newRow("unknown words ignored")
            << QByteArray("\\foo\\bar12 a\\baz-3 b") << QStringLiteral("ab");
        // An unknown word without \* does not make a destination, so the group's text is kept.
        QTest::newRow("unknown group shown") << QByteArray("{\\unknown text}") << QStringLiteral("text");
        QTest::newRow("field result shown")
            << QByteArray("{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt link}}")
            << QStringLiteral("link");
        // \bin3 is followed by one delimiting space and then exactly three raw bytes "{", "}" and
        // "\". Only "b" follows as text.
        QTest::newRow("bin skipped") << QByteArray("a\\bin3 {}\\b") << QStringLiteral("ab");
        // A \bin count past the end of the data consumes the rest of the input.
        QTest::newRow("bin beyond end") << QByteArray("a\\bin999999999 xyz") << QStringLiteral("a");
        // A negative \bin count skips no bytes. The space is only the delimiter.
        QTest::newRow("bin negative") << QByteArray("a\\bin-5 b") << QStringLiteral("ab");
        QTest::newRow("hidden text") << QByteArray("a{\\v hidden}b") << QStringLiteral("ab");
        QTest::newRow("list text shown")
            << QByteArray("{\\listtext \\'95\\tab}Item") << QStringLiteral("•\tItem");
        QTest::newRow("fallback picture skipped")
            << QByteArray("{\\nonshppict{\\pict\\wmetafile8 0102}}x") << QStringLiteral("x");
        // \cell becomes a tab and \row becomes a paragraph break, giving "a\tb\t\nc".
        QTest::newRow("table cells") << QByteArray("a\\cell b\\cell\\row c") << QStringLiteral("a\tb\t\nc");
        QTest::newRow("text after the end ignored")
            << QByteArray("{\\rtf1 a}b{\\b c}") << QStringLiteral("a");
        QTest::newRow("white space before") << QByteArray("  \r\n{\\rtf1 a}") << QStringLiteral("a");
        // A 100-letter control word is still read as a single unknown word, together with its
        // parameter and delimiter.
        QTest::newRow("long control word")
            << QByteArray("\\" + QByteArray(100, 'x') + "12 a") << QStringLiteral("a");
        // Input cut off anywhere still reads successfully and keeps the text parsed so far.
        QTest::newRow("truncated in a word") << QByteArray("{\\rtf1 abc\\b") << QStringLiteral("abc");
        QTest::newRow("truncated in a group") << QByteArray("{\\rtf1 {\\b x") << QStringLiteral("x");
        QTest::newRow("truncated in hex") << QByteArray("{\\rtf1 a\\'") << QStringLiteral("a");
        QTest::newRow("truncated in destination")
            << QByteArray("{\\rtf1 a{\\fonttbl{\\f0 Ar") << QStringLiteral("a");
        QTest::newRow("backslash at the end") << QByteArray("{\\rtf1 a\\") << QStringLiteral("a");
        // The length is given explicitly because of the embedded NUL. NUL and 0x01 are dropped,
        // 0x7f is kept and 0xff decodes through 1252.
        QTest::newRow("binary bytes")
            << QByteArray("{\\rtf1 a\x00\x01\x7f\xff b}", 15) << QStringLiteral("a\u007fÿ b");
        QTest::newRow("extra closing braces") << QByteArray("{\\rtf1 a}}}}") << QStringLiteral("a");
    }
    void text()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        QTextDocument doc;
        QVERIFY(rtf::read(rtfDocument(body), &doc));
        QCOMPARE(documentText(doc), expected);
    }

    // Each expected list begins with the block's description in brackets and continues with one
    // "text|format" entry per run, as describeDocument produces it.
    void characterFormatting_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("expected");
        const QString t = QStringLiteral("12pt font=Times");
        QTest::newRow("default") << QByteArray("x") << QStringList{QStringLiteral("[]"), "x|" + t};
        QTest::newRow("b i ul strike")
            << QByteArray("{\\b b}{\\i i}{\\ul u}{\\strike s}n")
            << QStringList{QStringLiteral("[]"), "b|b " + t, "i|i " + t, "u|u " + t, "s|s " + t, "n|" + t};
        QTest::newRow("toggles off") << QByteArray("\\b\\ul a\\b0\\ul0 b\\ul c\\ulnone d")
                                     << QStringList{QStringLiteral("[]"), "a|b u " + t, "b|" + t, "c|u " + t,
                                                    "d|" + t};
        QTest::newRow("underline styles")
            << QByteArray("\\uldb a\\ulwave b") << QStringList{QStringLiteral("[]"), "ab|u " + t};
        // \fs counts half-points, so \fs20 is 10pt and \fs31 is 15.5pt. \f9 is not in the font
        // table, so that run gets no font family.
        QTest::newRow("font and size")
            << QByteArray("{\\f1\\fs20 x}{\\fs31 y}{\\f2 z}{\\f9 w}")
            << QStringList{QStringLiteral("[]"), QStringLiteral("x|10pt font=Arial"),
                           QStringLiteral("y|15.5pt font=Times"), QStringLiteral("z|12pt font=Cyr"),
                           QStringLiteral("w|12pt")};
        // \cf0 is the table's automatic entry and \cf9 is beyond the table, so both leave no
        // colour. \highlight and \chcbpat both set the background.
        QTest::newRow("colours") << QByteArray(
                                        "{\\cf1 r}{\\cb2 b}{\\highlight1 h}{\\chcbpat2 p}{\\cf0 a}{\\cf9 z}")
                                 << QStringList{QStringLiteral("[]"),     "r|" + t + " fg=#ff0000",
                                                "b|" + t + " bg=#0000ff", "h|" + t + " bg=#ff0000",
                                                "p|" + t + " bg=#0000ff", "az|" + t};
        // \plain drops bold, italic, font, size and colour back to the defaults.
        QTest::newRow("plain resets")
            << QByteArray("\\b\\i\\f1\\fs40\\cf1 x\\plain y")
            << QStringList{QStringLiteral("[]"), QStringLiteral("x|b i 20pt font=Arial fg=#ff0000"),
                           "y|" + t};
        QTest::newRow("groups restore")
            << QByteArray("\\b a{\\b0\\i b}c")
            << QStringList{QStringLiteral("[]"), "a|b " + t, "b|i " + t, "c|b " + t};
        QTest::newRow("super and sub")
            << QByteArray("{\\super 2}{\\sub 3}4\\super 5\\nosupersub 6")
            << QStringList{QStringLiteral("[]"), "2|sup " + t, "3|sub " + t, "4|" + t,
                           "5|sup " + t,         "6|" + t};
        // A size parameter far out of range is clamped to 1638pt, not left to overflow.
        QTest::newRow("huge size clamped")
            << QByteArray("\\fs99999999999 x")
            << QStringList{QStringLiteral("[]"), QStringLiteral("x|1638pt font=Times")};
        QTest::newRow("default font") << QByteArray("{\\rtf1\\deff1{\\fonttbl{\\f0 A;}{\\f1 B;}}x}")
                                      << QStringList{QStringLiteral("[]"), QStringLiteral("x|12pt font=B")};
        // Font entries without their own braces are split at each ";".
        QTest::newRow("font table without groups")
            << QByteArray("{\\rtf1{\\fonttbl\\f0\\fswiss Helvetica;\\f1\\fmodern Courier;}\\f1 x}")
            << QStringList{QStringLiteral("[]"), QStringLiteral("x|12pt font=Courier")};
        // The font name's hex bytes decode with that font's \fcharset 204. The \panose and \falt
        // destinations are left out of the name.
        QTest::newRow("font names decoded")
            << QByteArray(
                   "{\\rtf1{\\fonttbl{\\f0\\fcharset204{\\*\\panose 0}\\'cc\\'d1 Sans{\\*\\falt X};}}x}")
            << QStringList{QStringLiteral("[]"), QStringLiteral("x|12pt font=МС Sans")};
    }
    void characterFormatting()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, expected);
        QTextDocument doc;
        QCOMPARE(describeDocument(*readDocument(rtfDocument(body), &doc)), expected);
    }

    // One expected entry per block, described by describeBlock; an empty entry means left
    // alignment with no indents or spacing.
    void paragraphFormatting_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("alignments") << QByteArray("\\qc a\\par \\qr b\\par \\qj c\\par \\ql d\\par")
                                    << QStringList{"c", "r", "j", ""};
        // Paragraph properties carry over across \par until a \pard.
        QTest::newRow("kept across par")
            << QByteArray("\\qc\\li720 a\\par b") << QStringList{"c li=720", "c li=720"};
        QTest::newRow("pard resets") << QByteArray("\\qc\\li720 a\\par\\pard b")
                                     << QStringList{"c li=720", ""};
        QTest::newRow("indents and spacing") << QByteArray("\\li720\\ri360\\fi-360\\sb120\\sa240 a")
                                             << QStringList{"li=720 ri=360 fi=-360 sb=120 sa=240"};
        // The properties in force when \par arrives apply to the paragraph it ends, so "a" is
        // right-aligned although its text came before \qr.
        QTest::newRow("state at par decides") << QByteArray("a\\qr\\par b") << QStringList{"r", "r"};
        // Indents are clamped to ±31680 twips, and a negative \sb is dropped, so no sb entry
        // appears.
        QTest::newRow("huge values clamped")
            << QByteArray("\\li99999999999\\fi-99999999999\\sb-5 a") << QStringList{"li=31680 fi=-31680"};
    }
    void paragraphFormatting()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, expected);
        QTextDocument doc;
        readDocument(rtfDocument(body), &doc);
        QStringList blocks;
        for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
            blocks << describeBlock(block.blockFormat());
        QCOMPARE(blocks, expected);
    }

    void pictures_data()
    {
        const QByteArray png = pictureBytes("PNG").toHex();
        const QByteArray jpeg = pictureBytes("JPEG").toHex();
        const QByteArray rawPng = pictureBytes("PNG");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("png natural size")
            << "a{\\pict\\pngblip\\picw4\\pich3 " + png + "}b"
            << QStringList{"[]", "a|12pt font=Times", "<image 4x3>", "b|12pt font=Times"};
        // Goal sizes are in twips, 15 per pixel at 96 dpi: 600 / 15 = 40 and 450 / 15 = 30.
        QTest::newRow("jpeg goal size") << "{\\pict\\jpegblip\\picwgoal600\\pichgoal450\r\n" + jpeg + "}"
                                        << QStringList{"[]", "<image 40x30>"};
        // The scale percentages apply to the goal size: 40 × 50% = 20 and 30 × 200% = 60.
        QTest::newRow("scaled") << "{\\pict\\pngblip\\picwgoal600\\pichgoal450\\picscalex50\\picscaley200 " +
                                       png + "}"
                                << QStringList{"[]", "<image 20x60>"};
        // Only the \shppict picture is inserted. The \blipuid inside it is skipped as a
        // destination, and the \nonshppict copy is skipped too.
        QTest::newRow("shape picture, not its fallback")
            << "{\\*\\shppict{\\pict{\\*\\blipuid 0123}\\pngblip " + png +
                   "}}{\\nonshppict{\\pict\\wmetafile8 " + png + "}}"
            << QStringList{"[]", "<image 4x3>"};
        // The raw PNG bytes follow \bin and a single delimiting space, with their exact byte
        // count.
        QTest::newRow("binary picture")
            << "{\\pict\\pngblip\\bin" + QByteArray::number(rawPng.size()) + " " + rawPng + "}"
            << QStringList{"[]", "<image 4x3>"};
        // A metafile is not inserted as an image, and the text after it still reads.
        QTest::newRow("metafile skipped")
            << "{\\pict\\wmetafile8 " + png + "}x" << QStringList{"[]", "x|12pt font=Times"};
        // An image that fails to decode inserts nothing.
        QTest::newRow("damaged data")
            << QByteArray("{\\pict\\pngblip 89504e470d0a1a0a00}x") << QStringList{"[]", "x|12pt font=Times"};
        QTest::newRow("truncated") << "{\\pict\\pngblip " + png.left(40) << QStringList{"[]"};
    }
    void pictures()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, expected);
        QTextDocument doc;
        QCOMPARE(describeDocument(*readDocument(rtfDocument(body), &doc)), expected);
    }

    void wordProcessorFiles_data()
    {
        // Written by LibreOffice Writer from small HTML pages; they carry its style sheet, page styles,
        // \hich/\loch font switching and both the PNG and the metafile copy of a picture.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("expected");
        const QString serif = QStringLiteral("|12pt font=Liberation Serif");
        const QString sans = QStringLiteral("|14pt font=Liberation Sans");
        QTest::newRow("formatting")
            << QStringLiteral("formatting.rtf")
            << QStringList{"[sa=140]",
                           "Plain text, " + serif,
                           "bold|b 12pt font=Liberation Serif",
                           ", " + serif,
                           "italic|i 12pt font=Liberation Serif",
                           ", " + serif,
                           "underlined|u 12pt font=Liberation Serif",
                           " and " + serif,
                           "struck|s 12pt font=Liberation Serif",
                           "." + serif,
                           "[sa=140]",
                           "Sans at 14 points with " + sans,
                           "red" + sans + " fg=#ff0000",
                           " and " + sans,
                           "yellow behind" + sans + " bg=#ffff00",
                           "." + sans,
                           "[c sa=140]",
                           "Centred" + serif,
                           "[r sa=140]",
                           "Right" + serif,
                           "[li=1440 fi=-720 sa=140]",
                           "Indented by an inch, hanging half an inch." + serif,
                           "[sa=140]",
                           QStringLiteral("Café déjà vu – “quotes” € Привет ελληνικά ") + serif,
                           QStringLiteral("日本語|12pt font=DejaVu Serif")};
        QTest::newRow("picture") << QStringLiteral("picture.rtf")
                                 << QStringList{"[sa=140]", "Before " + serif, "<image 16x12>",
                                                " after" + serif};
    }
    void wordProcessorFiles()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, expected);
        // The files are read from the source tree, whose path comes from the build-defined
        // TOVRA_SOURCE_DIR.
        QFile input(QStringLiteral(TOVRA_SOURCE_DIR "/tests/components/data/") + file);
        QVERIFY(input.open(QIODevice::ReadOnly));
        QTextDocument doc;
        QVERIFY(rtf::read(input.readAll(), &doc));
        QCOMPARE(describeDocument(doc), expected);
    }

    // Reading replaces both the old text and its block and character formats, and undo/redo stays
    // enabled afterwards.
    void replacesWholeContent()
    {
        QTextDocument doc;
        doc.setHtml(QStringLiteral("<p align=center><b>old</b></p><p>more</p>"));
        QVERIFY(rtf::read("{\\rtf1 new}", &doc));
        // This document has no font table, so the run has no font family.
        QCOMPARE(describeDocument(doc), (QStringList{"[]", "new|12pt"}));
        QVERIFY(doc.isUndoRedoEnabled());
    }

    void deepNesting_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("expected");
        // 100000 levels of nesting, balanced or left open, must neither fail nor lose the text
        // inside them.
        const int depth = 100000;
        QTest::newRow("balanced") << "{\\rtf1 a" + QByteArray(depth, '{') + "b" + QByteArray(depth, '}') +
                                         "c}"
                                  << QStringLiteral("abc");
        QTest::newRow("unterminated") << "{\\rtf1 a" + QByteArray(depth, '{') + "b" << QStringLiteral("ab");
        // Past the nesting cap, a \* destination is still skipped.
        QTest::newRow("destination past the cap")
            << "{\\rtf1 a" + QByteArray(300, '{') + "{\\*\\x hidden}" + QByteArray(300, '}') + "c}"
            << QStringLiteral("ac");
        // Past the cap, the text is still shown; formattingPastTheCapIsUndone checks that the bold
        // ends with it.
        QTest::newRow("formatting past the cap ends with the cap")
            << "{\\rtf1 a" + QByteArray(300, '{') + "\\b b" + QByteArray(300, '}') + "c}"
            << QStringLiteral("abc");
    }
    void deepNesting()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, expected);
        QTextDocument doc;
        QVERIFY(rtf::read(data, &doc));
        QCOMPARE(documentText(doc), expected);
    }

    void formattingPastTheCapIsUndone()
    {
        QTextDocument doc;
        QVERIFY(rtf::read("{\\rtf1 " + QByteArray(300, '{') + "\\b b" + QByteArray(300, '}') + "c}", &doc));
        // Bold set inside the too-deep group covers "b" only and does not leak onto "c".
        QCOMPARE(describeDocument(doc), (QStringList{"[]", "b|b 12pt", "c|12pt"}));
    }

    void randomInputEnds()
    {
        // A quick sweep over token soup; the fuzz target goes much further.
        static const char *const tokens[] = {
            "{",         "}",          "\\",     "\\'",  "\\'4",      "\\'e9", "\\u",  "-",
            "9",         "\\bin",      "\\pict", "\\*",  "\\fonttbl", "\\f",   "\\fs", "\\par",
            ";",         "\\colortbl", "\\red",  "\\uc", "\\b",       " ",     "\r\n", "x",
            "\\pngblip", "ab",         "\\cf",   "\\li", "\x00",      "\xff",  "\\~"};
        // A fixed seed of 1234 makes every run build the same 300 inputs, each of up to 399
        // tokens.
        QRandomGenerator random(1234);
        for (int round = 0; round < 300; ++round) {
            QByteArray data = "{\\rtf1";
            const int count = random.bounded(400);
            for (int i = 0; i < count; ++i) {
                const char *token = tokens[random.bounded(int(std::size(tokens)))];
                // qstrlen of "\x00" is 0, so the minimum of 1 still appends the NUL byte.
                data.append(token, std::max<qsizetype>(1, qstrlen(token)));
            }
            QTextDocument doc;
            QVERIFY(rtf::read(data, &doc));
            // characterCount includes the final paragraph separator, so the output may never
            // exceed the input bytes plus one.
            QVERIFY(doc.characterCount() <= data.size() + 1);
        }
    }
};

QTEST_MAIN(TestRtfReader)
#include "tst_rtfreader.moc"
