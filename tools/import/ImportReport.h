#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace importer {

// Called now and then with the work done so far out of `total` (any unit, the same for both);
// returns false when the person waiting has cancelled, and the import then writes nothing.
using ProgressFunction = std::function<bool(qint64 done, qint64 total)>;

// How an import of moves, histories or media ended. Nothing was written when `ok` is false.
struct ImportReport
{
    bool ok = false;
    bool cancelled = false;
    QString error;        // why nothing was written
    QStringList problems; // "file:line: message", in the order met
    QStringList planned;  // what was (or, on a dry run, would be) written, one line each
    QStringList summary;  // the figures for the end, one line each
};

} // namespace importer
