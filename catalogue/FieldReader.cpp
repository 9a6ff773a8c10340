#include "FieldReader.h"

#include <QVarLengthArray>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cstring>
#include <utility>

namespace catalogue {

namespace {

inline bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

inline bool isLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// Counts the line ends in text[from, to), CR LF as one, for the line numbers of problems.
int countLineEnds(const QChar *text, qsizetype from, qsizetype to)
{
    int lines = 0;
    for (qsizetype i = from; i < to; ++i) {
        if (text[i] == u'\n') {
            ++lines;
        } else if (text[i] == u'\r') {
            ++lines;
            if (i + 1 < to && text[i + 1] == u'\n')
                ++i;
        }
    }
    return lines;
}

// `value` is empty or a string the caller no longer needs; `previous`, if any, is the same column
// of the record before.
inline void assign(QString &value, const QChar *chars, qsizetype length, const QString *previous)
{
    if (length == 0) {
        value.clear();
    } else if (previous && previous->size() == length &&
               std::memcmp(previous->constData(), chars, size_t(length) * sizeof(QChar)) == 0) {
        value = *previous;
    } else {
        value = QString(chars, length);
    }
}

// The index of the first of the three characters at or after `i`, or `size`. Every character of a
// catalogue passes through here, so it looks at eight at a time where SSE2 exists.
inline qsizetype findAnyOf(const QChar *text, qsizetype i, qsizetype size, char16_t a, char16_t b, char16_t c)
{
    const auto *chars = reinterpret_cast<const char16_t *>(text);
#if defined(__SSE2__)
    const __m128i va = _mm_set1_epi16(short(a));
    const __m128i vb = _mm_set1_epi16(short(b));
    const __m128i vc = _mm_set1_epi16(short(c));
    for (; i + 8 <= size; i += 8) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(chars + i));
        const __m128i hits = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi16(block, va), _mm_cmpeq_epi16(block, vb)), _mm_cmpeq_epi16(block, vc));
        if (const int mask = _mm_movemask_epi8(hits))
            return i + __builtin_ctz(unsigned(mask)) / 2;
    }
#endif
    for (; i < size; ++i) {
        const char16_t ch = chars[i];
        if (ch == a || ch == b || ch == c)
            return i;
    }
    return size;
}

// How often `c` occurs in the text, eight characters at a time where SSE2 exists.
qsizetype countOf(const QChar *text, qsizetype size, char16_t c)
{
    const auto *chars = reinterpret_cast<const char16_t *>(text);
    qsizetype count = 0;
    qsizetype i = 0;
#if defined(__SSE2__)
    // Each lane counts its matches (a match compares as -1); the lanes are added up before any of
    // them could overflow.
    const __m128i wanted = _mm_set1_epi16(short(c));
    while (i + 8 <= size) {
        __m128i lanes = _mm_setzero_si128();
        const qsizetype blockEnd = std::min(size - 7, i + 8 * 0x7fff);
        for (; i < blockEnd; i += 8) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(chars + i));
            lanes = _mm_sub_epi16(lanes, _mm_cmpeq_epi16(block, wanted));
        }
        alignas(16) quint16 sums[8];
        _mm_store_si128(reinterpret_cast<__m128i *>(sums), lanes);
        for (const quint16 sum : sums)
            count += sum;
    }
#endif
    for (; i < size; ++i)
        count += chars[i] == c ? 1 : 0;
    return count;
}

} // namespace

FieldReader::FieldReader(QString text, QString fileName)
    : m_text(std::move(text)), m_fileName(std::move(fileName))
{
}

qsizetype FieldReader::lineCount() const
{
    // Files that end their lines with CR alone have no LF at all.
    qsizetype ends = countOf(m_text.constData(), m_text.size(), u'\n');
    if (ends == 0)
        ends = countOf(m_text.constData(), m_text.size(), u'\r');
    return ends + 1;
}

bool FieldReader::atEnd()
{
    const QChar *text = m_text.constData();
    const qsizetype size = m_text.size();
    const bool lineStart = m_pos == 0 || isLineEnd(text[m_pos - 1]);

    if (lineStart) {
        // Lines holding nothing but blanks are no records: pass them by whole.
        for (;;) {
            qsizetype i = m_pos;
            while (i < size && isBlank(text[i]))
                ++i;
            if (i >= size) {
                m_pos = size;
                return true;
            }
            if (!isLineEnd(text[i]))
                return false;
            m_pos = i + ((text[i] == u'\r' && i + 1 < size && text[i + 1] == u'\n') ? 2 : 1);
            ++m_line;
        }
    }

    // Inside a line (a record that ended on a comma) a line end is an empty field, so it is
    // only looked past: the file has ended if nothing but blanks and line ends remain.
    for (qsizetype i = m_pos; i < size; ++i) {
        if (!isBlank(text[i]) && !isLineEnd(text[i]))
            return false;
    }
    m_line += countLineEnds(text, m_pos, size);
    m_pos = size;
    return true;
}

// Where the reader stands in its text. The field loop keeps it in locals, not in the reader: a
// store through the field views handed back could otherwise alias the reader's members and make
// every character's test reload them.
struct FieldCursor
{
    const QChar *text;
    qsizetype size;
    qsizetype pos;
    int line;
};

namespace {

enum class FieldEnd
{
    Read,
    FileEnded,
    QuoteNeverClosed
};

Q_ALWAYS_INLINE FieldEnd scanField(FieldCursor &at, QStringView &value)
{
    const QChar *text = at.text;
    const qsizetype size = at.size;
    qsizetype i = at.pos;
    while (i < size && isBlank(text[i]))
        ++i;
    if (i >= size) {
        at.pos = size;
        return FieldEnd::FileEnded;
    }

    if (text[i] == u'"') {
        const qsizetype start = ++i;
        // Most fields of a roster or a game's home versions are empty: "" needs no search.
        if (i < size && text[i] != u'"') {
            for (;;) {
                i = findAnyOf(text, i, size, u'"', u'\r', u'\n');
                if (i >= size || text[i] == u'"')
                    break;
                if (text[i] == u'\n' || i + 1 >= size || text[i + 1] != u'\n')
                    ++at.line;
                ++i;
            }
        }
        if (i >= size) {
            at.pos = size;
            return FieldEnd::QuoteNeverClosed;
        }
        value = QStringView(text + start, i - start);
        // What follows a closing quote is nearly always the comma or line end itself.
        ++i;
        if (i < size && text[i] != u',' && !isLineEnd(text[i]))
            i = findAnyOf(text, i, size, u',', u'\r', u'\n');
    } else {
        const qsizetype start = i;
        i = findAnyOf(text, i, size, u',', u'\r', u'\n');
        qsizetype end = i;
        while (end > start && isBlank(text[end - 1]))
            --end;
        value = QStringView(text + start, end - start);
    }

    // Pass the comma or line end that closes the field.
    if (i < size) {
        if (text[i] == u',') {
            ++i;
        } else if (text[i] == u'\r') {
            ++at.line;
            ++i;
            if (i < size && text[i] == u'\n')
                ++i;
        } else {
            ++at.line;
            ++i;
        }
    }
    at.pos = i;
    return FieldEnd::Read;
}

} // namespace

Q_ALWAYS_INLINE bool FieldReader::readFieldAt(FieldCursor &at, QStringView &value)
{
    const int openLine = at.line;
    switch (scanField(at, value)) {
    case FieldEnd::Read:
        return true;
    case FieldEnd::FileEnded:
        return false;
    case FieldEnd::QuoteNeverClosed:
        break;
    }
    // An unclosed quote would swallow the rest of the file; the record is damaged, and is reported
    // where the quote opened.
    if (!m_problem)
        m_problem = ReadProblem{m_fileName, openLine, QStringLiteral("a quoted field is never closed")};
    return false;
}

Q_ALWAYS_INLINE bool FieldReader::nextFieldView(QStringView &value)
{
    FieldCursor at{m_text.constData(), m_text.size(), m_pos, m_line};
    const bool read = readFieldAt(at, value);
    m_pos = at.pos;
    m_line = at.line;
    return read;
}

Q_ALWAYS_INLINE bool FieldReader::nextField(QString &value, const QString *previous)
{
    QStringView view;
    if (!nextFieldView(view))
        return false;
    assign(value, view.data(), view.size(), previous);
    return true;
}

std::optional<QString> FieldReader::readField()
{
    QString value;
    if (!nextField(value, nullptr))
        return std::nullopt;
    return value;
}

bool FieldReader::readRecord(int count, QStringList &fields)
{
    // A list still shared with a record handed out is replaced rather than copied.
    fields.clear();
    fields.resize(count);
    QVarLengthArray<QString *, 32> targets(count);
    for (int i = 0; i < count; ++i)
        targets[i] = &fields[i];
    return readRecord(count, targets.data());
}

bool FieldReader::readRecord(int count, QString *const *fields, const QString *const *previous)
{
    const int startLine = m_line;
    FieldCursor at{m_text.constData(), m_text.size(), m_pos, m_line};
    for (int i = 0; i < count; ++i) {
        QStringView view;
        if (!readFieldAt(at, view)) {
            m_pos = at.pos;
            m_line = at.line;
            return cutShort(startLine, i, count);
        }
        assign(*fields[i], view.data(), view.size(), previous ? previous[i] : nullptr);
    }
    m_pos = at.pos;
    m_line = at.line;
    return true;
}

bool FieldReader::readRecordViews(int count, QStringView *fields)
{
    const int startLine = m_line;
    FieldCursor at{m_text.constData(), m_text.size(), m_pos, m_line};
    for (int i = 0; i < count; ++i) {
        if (!readFieldAt(at, fields[i])) {
            m_pos = at.pos;
            m_line = at.line;
            return cutShort(startLine, i, count);
        }
    }
    m_pos = at.pos;
    m_line = at.line;
    return true;
}

bool FieldReader::cutShort(int startLine, int fieldsRead, int count)
{
    if (!m_problem) {
        m_problem = ReadProblem{
            m_fileName, startLine,
            QStringLiteral("the file ends inside a record (%1 of %2 fields)").arg(fieldsRead).arg(count)};
    }
    return false;
}

} // namespace catalogue
