// Checks a whole catalogue and, in the same run, reads the same text files as raw bytes, and prints
// both times and their ratio. The goal: the 40,000-game synthetic catalogue checked in under a second.
//
// Usage: bench_check [catalogue folder] [--repeat N]

#include "BenchCatalogue.h"
#include "Checker.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace {

// Every text file below data/: what the checker reads, give or take the few lists.
QStringList textFiles(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder + QStringLiteral("/data"), {QStringLiteral("*.txt")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    return files;
}

qint64 rawRead(const QStringList &files, qint64 &bytes)
{
    QElapsedTimer timer;
    timer.start();
    bytes = 0;
    for (const QString &path : files) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            bytes += file.readAll().size();
    }
    return timer.nsecsElapsed();
}

qint64 checkOnce(const QString &folder, qsizetype &findings, check::CheckCounts &counts)
{
    QElapsedTimer timer;
    timer.start();
    check::Checker checker(folder);
    if (!checker.run())
        return -1;
    const qint64 elapsed = timer.nsecsElapsed();
    findings = checker.findings().size();
    counts = checker.counts();
    return elapsed;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const bench::CatalogueRun run(5, {QStringLiteral("--moves")});
    const int repeat = run.repeat();
    const QString &folder = run.folder();
    if (folder.isEmpty())
        return 1;

    const QStringList files = textFiles(folder);
    qint64 bytes = 0;
    qsizetype findings = 0;
    check::CheckCounts counts;
    // One pass of each to warm the file cache, then the measured passes interleaved.
    rawRead(files, bytes);
    if (checkOnce(folder, findings, counts) < 0) {
        std::fprintf(stderr, "%s is no application folder\n", qPrintable(folder));
        return 1;
    }
    qint64 bestCheck = std::numeric_limits<qint64>::max();
    qint64 bestRaw = std::numeric_limits<qint64>::max();
    for (int i = 0; i < repeat; ++i) {
        bestCheck = std::min(bestCheck, checkOnce(folder, findings, counts));
        bestRaw = std::min(bestRaw, rawRead(files, bytes));
    }
    std::printf("catalogue: %d categories, %d games, %d characters, %d moves; %lld text files, %.1f MB\n",
                counts.categories, counts.games, counts.characters, counts.moves,
                static_cast<long long>(files.size()), bytes / 1e6);
    std::printf("findings: %lld\n", static_cast<long long>(findings));
    std::printf("check     best of %d: %8.2f ms\n", repeat, bestCheck / 1e6);
    std::printf("raw read  best of %d: %8.2f ms\n", repeat, bestRaw / 1e6);
    std::printf("check/raw: %.1fx   target: the check under 1000 ms\n",
                double(bestCheck) / double(std::max<qint64>(1, bestRaw)));
    return 0;
}
