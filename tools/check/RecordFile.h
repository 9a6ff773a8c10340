#pragma once

#include "Finding.h"

#include <QList>
#include <QString>
#include <QStringView>

namespace check {

// A catalogue file read one line at a time. A line that holds exactly one record gives that record;
// any other line is reported and left out, so one shifted line neither hides the lines after it nor
// feeds them misplaced values. The records are views into `text`, which lives as long as they do.
struct RecordFile
{
    QString path; // relative to the application folder, for findings
    QString text;
    int fieldCount = 0;
    QList<QStringView> fields; // fieldCount of them per record
    QList<int> lines;          // the line of each record

    qsizetype size() const { return lines.size(); }
    QStringView field(qsizetype record, int index) const { return fields.at(record * fieldCount + index); }
};

// Reads the file at `realPath` as records of `fieldCount` fields; `what` names one record in the
// messages ("a game"). Problems are added to `findings` under `displayPath`. False when the file
// could not be read at all (also reported).
bool readRecordFile(const QString &realPath, const QString &displayPath, int fieldCount, QStringView what,
                    RecordFile &out, Findings &findings);

} // namespace check
