/*
 * Runs an emulator with its listing option in its own folder, sending its output straight to a
 * file, and waits in 100 ms steps. Between steps the caller's progress function can cancel the run
 * and a deadline can end it. A run counts only when it starts within ten seconds, ends normally
 * with code 0 and leaves a non-empty file.
 */
#include "ListingQuery.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace importer {

bool queryListing(const ListingQuery &query, const ProgressFunction &progress, QString &error,
                  bool &cancelled)
{
    // Cleared first, so every false return except a refused progress call leaves it false.
    cancelled = false;
    const QFileInfo program(query.program);
    if (!program.isFile() || !program.isExecutable()) {
        error = QStringLiteral("%1 is not a program that can be started").arg(query.program);
        return false;
    }
    // An argument list and the program's own folder, as a launch uses: no shell sees either.
    QProcess process;
    process.setProgram(program.absoluteFilePath());
    process.setArguments({query.option});
    process.setWorkingDirectory(program.absolutePath());
    // Truncate empties a file left by an earlier run, so the sizes read while polling and the
    // empty check at the end count only this run's output.
    process.setStandardOutputFile(query.outputFile, QIODevice::Truncate);
    process.setStandardErrorFile(QProcess::nullDevice());
    process.setStandardInputFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForStarted(10000)) {
        error = QStringLiteral("%1 could not be started: %2").arg(query.program, process.errorString());
        return false;
    }
    // The deadline starts once the program is running, so the start wait is not counted; the
    // default of 120000 ms gives two minutes.
    const QDeadlineTimer deadline(query.timeoutMs);
    while (!process.waitForFinished(100)) {
        const qint64 printed = QFileInfo(query.outputFile).size();
        if (progress && !progress(printed, 0)) {
            // The bounded wait lets the killed program end before the function returns.
            process.kill();
            process.waitForFinished(5000);
            cancelled = true;
            error = QStringLiteral("cancelled");
            return false;
        }
        if (deadline.hasExpired()) {
            process.kill();
            process.waitForFinished(5000);
            error = QStringLiteral("%1 %2 gave no listing within %3 seconds")
                        .arg(program.fileName(), query.option)
                        .arg(query.timeoutMs / 1000);
            return false;
        }
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        error = QStringLiteral("%1 %2 ended with an error (exit code %3): it may not print a listing with "
                               "that option; choose a listing file instead")
                    .arg(program.fileName(), query.option)
                    .arg(process.exitCode());
        return false;
    }
    if (QFileInfo(query.outputFile).size() == 0) {
        error = QStringLiteral("%1 %2 printed nothing").arg(program.fileName(), query.option);
        return false;
    }
    return true;
}

} // namespace importer
