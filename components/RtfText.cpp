/*
 * Writes plain text as 7-bit RTF: appendText escapes one UTF-16 unit at a time, and
 * writeParagraphs wraps paragraphs in a fixed header with a one-font table.
 */
#include "RtfText.h"

#include "RtfCodePages.h"

namespace rtf {

void appendText(QByteArray &out, QStringView text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Backslash and braces are escaped as control symbols, and printable ASCII passes through
        // as it is.
        if (u == '\\' || u == '{' || u == '}') {
            out.append('\\').append(char(u));
        } else if (u >= 0x20 && u < 0x7F) {
            out.append(char(u));
        } else if (u == '\t') {
            out.append("\\tab ");
        } else if (u == QChar::LineSeparator) {
            out.append("\\line ");
        } else if (u == 0x00A0) {
            out.append("\\~");
        } else if (u == 0x00AD) {
            out.append("\\-");
        } else if (u == 0x2011) {
            out.append("\\_");
        } else if (u < 0x20 || u == QChar::ObjectReplacementCharacter || u == QChar::ParagraphSeparator) {
            // Control characters and stray object marks carry no text.
        } else if (const unsigned char byte = encodeWindows1252(c); byte >= 0x80) {
            out.append("\\'").append(QByteArray::number(byte, 16).rightJustified(2, '0'));
        } else {
            // \uN takes a signed 16-bit number; one '?' follows for readers without Unicode (\uc1).
            out.append("\\u").append(QByteArray::number(int(static_cast<qint16>(u)))).append('?');
        }
    }
}

QByteArray writeParagraphs(const QList<Paragraph> &paragraphs)
{
    QByteArray out =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n{\\fonttbl{\\f0\\fswiss Sans;}}\r\n\\f0\\fs20\r\n";
    for (const Paragraph &paragraph : paragraphs) {
        // Each paragraph starts with \pard so paragraph properties do not carry over, and bold is
        // turned off with \b0 before \par so it stays within its paragraph.
        out.append("\\pard");
        if (paragraph.bold)
            out.append("\\b");
        // The space ends the control word, so text starting with a letter or digit cannot merge
        // into it.
        out.append(' ');
        appendText(out, paragraph.text);
        if (paragraph.bold)
            out.append("\\b0");
        out.append("\\par\r\n");
    }
    out.append("}\r\n");
    return out;
}

} // namespace rtf
