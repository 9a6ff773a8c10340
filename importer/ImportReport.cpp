/*
 * Shared endings for every import's report: the cancel message, committing the write plan, the
 * "kept" figure and a shortened list of names.
 */
#include "ImportReport.h"

#include "WritePlan.h"

namespace importer {

QString nothingWritten(bool cancelled, const QString &reason)
{
    return cancelled ? QStringLiteral("cancelled") : reason;
}

void markCancelled(ImportReport &report)
{
    report.cancelled = true;
    report.error = nothingWritten(true);
}

void commitPlan(WritePlan &plan, bool dryRun, const ProgressFunction &progress, ImportReport &report)
{
    // The plan is described before anything is written, so the planned lines appear even when the
    // commit fails. On failure, ok stays false and cancelled is taken from the plan.
    report.planned.append(plan.describe());
    if (!dryRun) {
        if (const catalogue::Result written = plan.commit(progress); !written) {
            report.cancelled = plan.wasCancelled();
            report.error = nothingWritten(report.cancelled, written.message());
            return;
        }
    }
    report.ok = true;
}

QString keptText(int kept, bool force, ImportReport &report)
{
    // This only ever raises replaceable and never clears it, so several kept figures in one report
    // add up. With force, nothing kept makes the report replaceable.
    report.replaceable |= kept > 0 && !force;
    return QStringLiteral("kept as they were: %1").arg(kept);
}

QString firstNames(const QStringList &names, int most)
{
    // For example, names a, b, c with most 2 give "a, b, ...". With exactly `most` names there is
    // no suffix.
    return names.mid(0, most).join(u", ") + QLatin1String(names.size() > most ? ", ..." : "");
}

} // namespace importer
