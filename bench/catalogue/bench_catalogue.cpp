// Reads every category and roster file of a catalogue through the catalogue layer and, in the same
// run, the same files as raw bytes, and prints both times. Targets: the scan of every record within
// 2x of raw, records kept until the end within 4x.
//
// Usage: bench_catalogue [catalogue folder] [--repeat N]

#include "BenchCatalogue.h"
#include "Catalogue.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#ifdef Q_OS_UNIX
#include <time.h>
#endif

using namespace catalogue;

namespace {

// CPU time as well as wall time: on a busy machine the wall clock also counts other programs.
qint64 cpuNow()
{
#ifdef Q_OS_UNIX
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
#else
    return 0;
#endif
}

struct Pass
{
    qint64 nanoseconds = 0;
    qint64 cpuNanoseconds = 0;
    qint64 units = 0; // records or bytes, so that the work is not optimised away
};

// Each file's records are dropped as soon as they are counted, as a scan for one title does.
Pass throughLayer(const AppFolder &app, const QStringList &categories)
{
    QElapsedTimer timer;
    const qint64 cpuStart = cpuNow();
    timer.start();
    Pass pass;
    for (const QString &category : categories) {
        pass.units += readGames(app, category).records.size();
        pass.units += readRoster(app, category).records.size();
    }
    pass.nanoseconds = timer.nsecsElapsed();
    pass.cpuNanoseconds = cpuNow() - cpuStart;
    return pass;
}

// The way scans over the whole catalogue read: every field looked at in place, nothing copied.
Pass throughScan(const AppFolder &app, const QStringList &categories)
{
    QElapsedTimer timer;
    const qint64 cpuStart = cpuNow();
    timer.start();
    Pass pass;
    const RecordVisitor count = [&pass](const QStringView *fields) {
        pass.units += fields[0].isEmpty() ? 0 : 1;
    };
    for (const QString &category : categories) {
        scanRecords(app, categoryPath(category), GameRecord::FieldCount, count);
        scanRecords(app, rosterPath(category), RosterRecord::FieldCount,
                    count);
    }
    pass.nanoseconds = timer.nsecsElapsed();
    pass.cpuNanoseconds = cpuNow() - cpuStart;
    return pass;
}

// Every file's records are kept until all are read, as the "All" lists do; freeing them is timed too.
Pass throughLayerKeeping(const AppFolder &app, const QStringList &categories)
{
    QElapsedTimer timer;
    const qint64 cpuStart = cpuNow();
    timer.start();
    Pass pass;
    {
        QList<Records<GameRecord>> games;
        QList<Records<RosterRecord>> rosters;
        games.reserve(categories.size());
        rosters.reserve(categories.size());
        for (const QString &category : categories) {
            games.append(readGames(app, category));
            rosters.append(readRoster(app, category));
            pass.units += games.constLast().records.size() + rosters.constLast().records.size();
        }
    }
    pass.nanoseconds = timer.nsecsElapsed();
    pass.cpuNanoseconds = cpuNow() - cpuStart;
    return pass;
}

Pass raw(const QStringList &files)
{
    QElapsedTimer timer;
    const qint64 cpuStart = cpuNow();
    timer.start();
    Pass pass;
    for (const QString &path : files) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            pass.units += file.readAll().size();
    }
    pass.nanoseconds = timer.nsecsElapsed();
    pass.cpuNanoseconds = cpuNow() - cpuStart;
    return pass;
}

struct Figure
{
    const char *name;
    qint64 best = std::numeric_limits<qint64>::max();
    qint64 bestCpu = std::numeric_limits<qint64>::max();
    qint64 total = 0;
    void add(const Pass &pass)
    {
        best = std::min(best, pass.nanoseconds);
        bestCpu = std::min(bestCpu, pass.cpuNanoseconds);
        total += pass.nanoseconds;
    }
};

void measure(const AppFolder &app, const QStringList &categories, const QStringList &files, int repeat)
{
    // One pass of each to warm the file cache, then the measured passes interleaved.
    throughLayer(app, categories);
    throughLayerKeeping(app, categories);
    throughScan(app, categories);
    raw(files);
    Figure scanning{"layer, scan of every record"};
    Figure dropping{"layer, records dropped per file"};
    Figure keeping{"layer, records kept until the end"};
    Figure bytes{"raw readAll"};
    for (int i = 0; i < repeat; ++i) {
        dropping.add(throughLayer(app, categories));
        keeping.add(throughLayerKeeping(app, categories));
        scanning.add(throughScan(app, categories));
        bytes.add(raw(files));
    }
    for (const Figure *figure : {&scanning, &dropping, &keeping, &bytes}) {
        std::printf(
            "%-34s wall best %7.2f ms, mean %7.2f ms, best/raw %5.2fx | cpu best %7.2f ms, best/raw %5.2fx\n",
            figure->name, figure->best / 1e6, figure->total / 1e6 / repeat,
            double(figure->best) / double(std::max<qint64>(1, bytes.best)), figure->bestCpu / 1e6,
            double(figure->bestCpu) / double(std::max<qint64>(1, bytes.bestCpu)));
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QStringList args = application.arguments().mid(1);
    const int repeat = bench::takeRepeat(args, 7);

    QTemporaryDir scratch;
    const QString folder = bench::catalogueFolder(args, scratch);
    if (folder.isEmpty())
        return 1;

    const AppFolder app(folder);
    const Records<QString> categories = readCategoryList(app);
    if (!categories.found) {
        std::fprintf(stderr, "no %s in %s\n", qPrintable(CategoryListPath.toString()), qPrintable(folder));
        return 1;
    }
    QStringList files;
    for (const QString &category : categories.records) {
        for (const QString &path : {categoryPath(category),
                                    rosterPath(category)}) {
            if (const QString real = app.find(path); !real.isEmpty())
                files << real;
        }
    }

    std::printf("catalogue: %lld categories, %lld files, %.1f MB, %d repetitions\n",
                static_cast<long long>(categories.records.size()), static_cast<long long>(files.size()),
                raw(files).units / 1e6, repeat);
    // A running front end has long since freed picture buffers larger than glibc's mmap threshold,
    // after which glibc stops handing the top of the heap back to the system on every free. A fresh
    // process has not, and would pay a brk shrink and fresh page faults for every file read.
    {
        void *volatile block = std::malloc(8 << 20);
        std::memset(block, 1, 8 << 20);
        std::free(block);
    }
    measure(app, categories.records, files, repeat);
    std::printf("targets: the scan of every record (what whole-catalogue look-ups use) within 2x of raw, "
                "records kept until the end within 4x\n");
    return 0;
}
