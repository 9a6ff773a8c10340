#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace importer {

class WritePlan;

// Called now and then with the work done so far out of `total` (any unit, the same for both);
// returns false when the person waiting has cancelled, and the import then writes nothing.
using ProgressFunction = std::function<bool(qint64 done, qint64 total)>;

// How an import of moves, histories or media ended. Nothing was written when `ok` is false.
struct ImportReport
{
    bool ok = false;
    bool cancelled = false;
    QString error;            // why nothing was written, said once: the caller says that nothing was
    bool replaceable = false; // files there already were kept; the caller says how to replace them
    QStringList problems;     // "file:line: message", in the order met
    QStringList planned;      // what was (or, on a dry run, would be) written, one line each
    QStringList summary;      // the figures for the end, one line each

    // Of an import of games: what it added besides the category file.
    // The category's name as its files hold it: a double quote becomes a single one.
    QString category;
    int games = 0;              // games written to the category
    bool addedToList = false;   // the category was new to data\cats.txt
    bool exists = false;        // the category file is there already and was kept; the caller says
                                // how to replace it
    bool createdRoster = false; // an empty roster file was written
    bool addedEmuType = false;  // the type was new: added to data\emutype.txt and data\emus.txt
};

// Why an import wrote nothing: it was cancelled, or a write failed for `reason`.
QString nothingWritten(bool cancelled, const QString &reason = {});
// Ends a report of an import cancelled before it came to write anything.
void markCancelled(ImportReport &report);
// The last step of every import: lists the plan in the report, then writes it unless this is a dry
// run. `ok` is set when everything was written (or would be); otherwise the report says why
// nothing was.
void commitPlan(WritePlan &plan, bool dryRun, const ProgressFunction &progress, ImportReport &report);
// "kept as they were: N". How to replace them is the caller's to say, in its own words: the report
// is marked replaceable when some were kept.
QString keptText(int kept, bool force, ImportReport &report);
// The first `most` names joined by commas, with ", ..." when there are more.
QString firstNames(const QStringList &names, int most);

} // namespace importer
