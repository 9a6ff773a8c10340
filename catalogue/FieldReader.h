#pragma once

#include "Result.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace catalogue {

struct FieldCursor;

// The comma-and-quote field syntax shared by every catalogue text file. Knows nothing of what the
// fields mean; the typed readers give them meaning.
class FieldReader
{
public:
    explicit FieldReader(QString text, QString fileName = {});

    // The end-of-file test made before each record (never inside one). Empty lines between records
    // are passed over here, so a trailing blank line does not make a phantom record.
    bool atEnd();
    // One field, or nothing when the file has ended (the record is then cut short).
    std::optional<QString> readField();
    // Reads `count` fields into `fields`; false, with problem() set, when the file ends inside the record.
    bool readRecord(int count, QStringList &fields);
    // The same into `count` strings given by address, for readers that fill their own records.
    // `previous`, when given, holds the addresses of the last record's strings: a value equal to
    // its counterpart there shares that string instead of allocating another (columns such as the
    // emulator type or a clone's parent repeat from line to line).
    bool readRecord(int count, QString *const *fields, const QString *const *previous = nullptr);
    // The same as views into the file's text, valid while the reader lives; nothing is copied.
    bool readRecordViews(int count, QStringView *fields);

    int line() const { return m_line; }
    // The number of lines of the whole text, counted quickly, to size a list of its records.
    qsizetype lineCount() const;
    const QString &fileName() const { return m_fileName; }
    const std::optional<ReadProblem> &problem() const { return m_problem; }

private:
    bool nextFieldView(QStringView &value);
    bool readFieldAt(FieldCursor &at, QStringView &value);
    bool nextField(QString &value, const QString *previous);
    bool cutShort(int startLine, int fieldsRead, int count);

    QString m_text;
    QString m_fileName;
    qsizetype m_pos = 0;
    int m_line = 1;
    std::optional<ReadProblem> m_problem;
};

} // namespace catalogue
