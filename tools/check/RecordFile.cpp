#include "RecordFile.h"

#include "FieldReader.h"
#include "TextCodec.h"

#include <QFile>
#include <QVarLengthArray>

namespace check {

namespace {

inline bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

inline bool isLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// How one field ended, worked out from where its value lies in the text: the reader hands out
// views into the very buffer we keep, so the characters around a value are the ones it passed.
struct FieldEnd
{
    qsizetype next = 0;          // just past the comma or line end, or the end of the text
    bool byComma = false;        // false: by a line end or the end of the text
    bool quoted = false;         // the value stood between double quotes
    bool textAfterQuote = false; // characters between the closing quote and the comma, which are lost
    bool spansLines = false;     // a quoted value holding a line end
};

FieldEnd fieldEnd(const QString &text, QStringView value)
{
    const QChar *base = text.constData();
    const qsizetype size = text.size();
    FieldEnd end;
    qsizetype i = value.data() - base + value.size();
    // A value is preceded by a separator or blanks unless it was quoted.
    end.quoted = value.data() > base && value.data()[-1] == u'"';
    if (end.quoted) {
        end.spansLines = value.contains(u'\r') || value.contains(u'\n');
        ++i; // the closing quote
    }
    while (i < size && text.at(i) != u',' && !isLineEnd(text.at(i))) {
        if (end.quoted && !isBlank(text.at(i)))
            end.textAfterQuote = true;
        ++i;
    }
    if (i >= size) {
        end.next = size;
        return end;
    }
    end.byComma = text.at(i) == u',';
    end.next = i + ((text.at(i) == u'\r' && i + 1 < size && text.at(i + 1) == u'\n') ? 2 : 1);
    return end;
}

} // namespace

bool readRecordFile(const QString &realPath, const QString &displayPath, int fieldCount, QStringView what,
                    RecordFile &out, Findings &findings)
{
    out.path = displayPath;
    out.fieldCount = fieldCount;
    QFile file(realPath);
    if (!file.open(QIODevice::ReadOnly)) {
        findings.append({Severity::Error, QStringLiteral("unreadable"), displayPath, 0,
                         QStringLiteral("cannot be read: %1").arg(file.errorString())});
        return false;
    }
    out.text = catalogue::decodeText(file.readAll());
    const auto problem = [&](QString kind, int line, QString message) {
        findings.append({Severity::Error, std::move(kind), displayPath, line, std::move(message)});
    };

    // The reader shares our text's buffer, so its views point into out.text.
    catalogue::FieldReader reader(out.text, displayPath);
    QVarLengthArray<QStringView, 32> row(fieldCount);
    qsizetype position = 0;
    while (!reader.atEnd()) {
        const int line = reader.line();
        int count = 0;
        bool fileEnded = false;
        bool spansLines = false;
        bool textAfterQuote = false;
        for (;;) {
            QStringView value;
            if (!reader.readRecordViews(1, &value)) {
                // The text ran out before a field: either a quote that never closes, or a comma at
                // the very end of the file, which leaves one empty field.
                qsizetype i = position;
                while (i < out.text.size() && (isBlank(out.text.at(i)) || isLineEnd(out.text.at(i))))
                    ++i;
                if (i < out.text.size()) {
                    problem(QStringLiteral("quote"), line,
                            QStringLiteral("a quoted field that opens on this line is never closed: the rest "
                                           "of the file is lost"));
                    return true;
                }
                if (count < fieldCount)
                    row[count] = QStringView();
                ++count;
                fileEnded = true;
                break;
            }
            const FieldEnd end = fieldEnd(out.text, value);
            position = end.next;
            if (count < fieldCount)
                row[count] = value;
            ++count;
            spansLines |= end.spansLines;
            textAfterQuote |= end.textAfterQuote;
            if (!end.byComma) {
                // A record short of fields on the last line is cut short rather than shifted.
                qsizetype i = end.next;
                while (i < out.text.size() && (isBlank(out.text.at(i)) || isLineEnd(out.text.at(i))))
                    ++i;
                fileEnded = i >= out.text.size();
                break;
            }
        }

        if (spansLines) {
            problem(QStringLiteral("quote"), line,
                    QStringLiteral("a quoted field runs over the end of the line (is a closing quote "
                                   "missing?): this record and every later one are read shifted"));
        } else if (count < fieldCount && fileEnded) {
            problem(QStringLiteral("cut-short"), line,
                    QStringLiteral("the file ends inside a record: %1 of the %2 fields of %3; the record is "
                                   "lost")
                        .arg(count)
                        .arg(fieldCount)
                        .arg(what));
        } else if (count != fieldCount) {
            problem(QStringLiteral("shifted"), line,
                    QStringLiteral("%1 fields on this line, but %2 has %3: %4, and every later record is "
                                   "read shifted")
                        .arg(count)
                        .arg(what)
                        .arg(fieldCount)
                        .arg(count < fieldCount ? QStringLiteral("the record takes its last fields from the "
                                                                 "next line")
                                                : QStringLiteral("the extra fields begin the next record")));
        } else {
            if (textAfterQuote) {
                problem(QStringLiteral("quote"), line,
                        QStringLiteral("text after a closing quote is dropped: a field cannot hold a double "
                                       "quote"));
            }
            out.lines.append(line);
            for (int i = 0; i < fieldCount; ++i)
                out.fields.append(row[i]);
        }
    }
    return true;
}

} // namespace check
