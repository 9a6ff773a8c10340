#pragma once

// What every importer fuzz target checks the same way: a failed check aborts, which libFuzzer
// reports with the input that made it.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

namespace fuzzcheck {

inline void check(bool condition)
{
    if (!condition)
        std::abort();
}

inline QByteArray bytesOf(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// A reader's problems are "line: message", the line within the text's lines.
inline void checkProblems(const QStringList &problems, qsizetype lines)
{
    for (const QString &problem : problems) {
        const qsizetype colon = problem.indexOf(QStringLiteral(": "));
        check(colon > 0);
        bool number = false;
        const qlonglong line = problem.first(colon).toLongLong(&number);
        check(number && line >= 1 && line <= lines);
        check(problem.size() > colon + 2);
    }
}

// As many lines as an editor shows: CR LF, LF and CR each end one.
inline qsizetype lineCount(QStringView text)
{
    qsizetype lines = 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n' || (text[i] == u'\r' && (i + 1 == text.size() || text[i + 1] != u'\n')))
            ++lines;
    }
    return lines;
}

// An upper bound on the lines the XML reader may name: it may count a CR and the LF after it apart.
inline qsizetype xmlLineCount(QStringView text)
{
    return text.count(u'\n') + text.count(u'\r') + 1;
}

} // namespace fuzzcheck
