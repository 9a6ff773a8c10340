#pragma once

#include "ImportReport.h"
#include "ImportRequest.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace importer {

struct HistoryEntry
{
    QStringList roms;
    QString text;
    int line = 0;
};

// The entries of a history file, text (`$info=roms`, `$bio`, text, `$end`) or XML
// (<history><entry><systems><system name=…/></systems><text>…</text></entry>); problems as
// "line: message".
QList<HistoryEntry> readHistory(QStringView text, QStringList &problems);

// The plot of one entry as RTF: the first line a bold heading, every paragraph kept, and section
// lines such as "- TRIVIA -" bold.
QByteArray historyToRtf(const QString &text);

// Writes data\plot\<parent rom>.txt for every game the catalogue lists that has an entry and no plot.
ImportReport importHistory(const HistoryRequest &request);

} // namespace importer
