#include "RecordScan.h"

#include "AppFolder.h"
#include "TextCodec.h"

#include <QFile>
#include <QVarLengthArray>

namespace {

inline bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

inline bool isLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// The field syntax of the catalogue: fields end at a comma or a line end, blanks before a field
// are skipped, a quoted field runs to the next quote (line ends included) and whatever follows its
// closing quote up to the comma or line end is ignored, blanks at the end of an unquoted field are
// dropped. Lines of blanks between records are no records.
class FieldScanner
{
public:
    explicit FieldScanner(QStringView text) : m_text(text.data()), m_size(text.size()) {}

    // The end-of-file test made before each record, never inside one.
    bool atEnd()
    {
        const bool lineStart = m_pos == 0 || isLineEnd(m_text[m_pos - 1]);
        if (lineStart) {
            for (;;) {
                qsizetype i = m_pos;
                while (i < m_size && isBlank(m_text[i]))
                    ++i;
                if (i >= m_size) {
                    m_pos = m_size;
                    return true;
                }
                if (!isLineEnd(m_text[i]))
                    return false;
                m_pos = i + ((m_text[i] == u'\r' && i + 1 < m_size && m_text[i + 1] == u'\n') ? 2 : 1);
            }
        }
        // Inside a line (a record that ended on a comma) a line end is an empty field.
        for (qsizetype i = m_pos; i < m_size; ++i) {
            if (!isBlank(m_text[i]) && !isLineEnd(m_text[i]))
                return false;
        }
        m_pos = m_size;
        return true;
    }

    // The next field; false when the file ends first or a quote is never closed.
    bool next(QStringView &field)
    {
        qsizetype i = m_pos;
        while (i < m_size && isBlank(m_text[i]))
            ++i;
        if (i >= m_size) {
            m_pos = m_size;
            return false;
        }
        if (m_text[i] == u'"') {
            const qsizetype start = ++i;
            while (i < m_size && m_text[i] != u'"')
                ++i;
            if (i >= m_size) {
                m_pos = m_size;
                return false;
            }
            field = QStringView(m_text + start, i - start);
            ++i;
            while (i < m_size && m_text[i] != u',' && !isLineEnd(m_text[i]))
                ++i;
        } else {
            const qsizetype start = i;
            while (i < m_size && m_text[i] != u',' && !isLineEnd(m_text[i]))
                ++i;
            qsizetype end = i;
            while (end > start && isBlank(m_text[end - 1]))
                --end;
            field = QStringView(m_text + start, end - start);
        }
        if (i < m_size) {
            if (m_text[i] == u'\r' && i + 1 < m_size && m_text[i + 1] == u'\n')
                ++i;
            ++i;
        }
        m_pos = i;
        return true;
    }

private:
    const QChar *m_text;
    qsizetype m_size;
    qsizetype m_pos = 0;
};

} // namespace

RecordScan::End RecordScan::scan(const catalogue::AppFolder &app, QStringView path, int fieldCount,
                                 const Visit &visit)
{
    const QString real = path.isEmpty() ? QString() : app.find(path);
    if (real.isEmpty())
        return End::Missing;
    QFile file(real);
    if (!file.open(QIODevice::ReadOnly))
        return End::Damaged;
    const QString text = catalogue::decodeText(file.readAll());
    return scanText(text, fieldCount, visit);
}

RecordScan::End RecordScan::scanText(QStringView text, int fieldCount, const Visit &visit)
{
    // A record needs at least one field, or the scan would never move on.
    fieldCount = std::max(fieldCount, 1);
    QVarLengthArray<QStringView, 32> fields(fieldCount);
    FieldScanner scanner(text);
    while (!scanner.atEnd()) {
        for (int i = 0; i < fieldCount; ++i) {
            if (!scanner.next(fields[i]))
                return End::Damaged;
        }
        visit(fields.constData());
    }
    return End::Complete;
}
