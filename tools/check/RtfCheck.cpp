/*
 * Scans rich-text bytes once for structural faults, tracking the line number and a stack of open
 * groups. After an optional UTF-8 byte-order mark and leading blanks, the text must begin with
 * "{\rtf". From there, braces push and pop the stack, control words are stepped over, and \bin
 * data is skipped by its stated length. The first fault is returned with its line; a default
 * RtfProblem means none was found.
 */
#include "RtfCheck.h"

#include <QList>

namespace check {

namespace {

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

RtfProblem checkRtf(const QByteArray &bytes)
{
    const qsizetype size = bytes.size();
    const char *data = bytes.constData();
    qsizetype i = 0;
    int line = 1;
    // Counts "\n", and counts "\r" only when no "\n" follows it, so a CRLF pair adds one line.
    const auto newLine = [&](qsizetype at) {
        if (data[at] == '\n' || (data[at] == '\r' && (at + 1 >= size || data[at + 1] != '\n')))
            ++line;
    };
    if (QByteArrayView(bytes).startsWith("\xEF\xBB\xBF"))
        i = 3;
    while (i < size && (data[i] == ' ' || data[i] == '\t' || data[i] == '\r' || data[i] == '\n')) {
        newLine(i);
        ++i;
    }
    if (i >= size)
        return {1, QStringLiteral("the file is empty: a rich-text document was expected")};
    if (!QByteArrayView(data + i, size - i).startsWith("{\\rtf"))
        return {line, QStringLiteral("not a rich-text document: it does not begin with {\\rtf")};

    QList<int> openLines; // the line of each group still open
    for (; i < size; ++i) {
        const char c = data[i];
        if (c == '{') {
            openLines.append(line);
        } else if (c == '}') {
            if (openLines.isEmpty())
                return {line, QStringLiteral("a '}' closes no group: the document ended before it")};
            openLines.removeLast();
        } else if (c == '\\' && i + 1 < size) {
            // A backslash before a non-letter escapes one character; newLine() still counts that
            // character when it is a line end.
            if (!isAsciiLetter(data[i + 1])) {
                ++i; // an escaped character: \{ \} \\ \' and the like
                newLine(i);
                continue;
            }
            qsizetype j = i + 1;
            while (j < size && isAsciiLetter(data[j]))
                ++j;
            const QByteArrayView word(data + i + 1, j - i - 1);
            const qsizetype digits = j;
            if (j < size && data[j] == '-')
                ++j;
            while (j < size && isDigit(data[j]))
                ++j;
            // Example: "\bin4 " followed by four bytes moves j past the space and the four bytes,
            // whatever braces they hold; a negative length or one past the end fails.
            if (word == "bin" && j > digits) {
                // \binN: N bytes of raw data follow the delimiting blank; they may hold any brace.
                const qlonglong length = QByteArrayView(data + digits, j - digits).toLongLong();
                if (j < size && data[j] == ' ')
                    ++j;
                if (length < 0 || length > size - j)
                    return {line, QStringLiteral("binary data runs past the end of the file")};
                j += length;
            }
            // The loop's ++i then lands on the first byte after the control word.
            i = j - 1;
        } else {
            newLine(i);
        }
        // This is only reached right after the outermost group closes, since a '}' with nothing
        // open has already returned above.
        if (openLines.isEmpty() && c == '}') {
            // Readers stop at the document's last brace: anything after it but blanks is lost.
            for (++i; i < size; ++i) {
                if (data[i] == '\r' || data[i] == '\n') {
                    newLine(i);
                } else if (data[i] != ' ' && data[i] != '\t' && data[i] != '\0') {
                    return {line, QStringLiteral("the document ends before this line's text, which is never "
                                                 "read (a '}' too many?)")};
                }
            }
            return {};
        }
    }
    if (!openLines.isEmpty()) {
        // The innermost group still open is reported: in "{\rtf1 {\b x}" only the outer group is
        // left open, so its line is given.
        return {openLines.constLast(),
                QStringLiteral("the group opened on this line is never closed: the file may be cut short")};
    }
    return {};
}

} // namespace check
