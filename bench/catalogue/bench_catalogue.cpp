// Reads every category and roster file of a catalogue through the catalogue layer and, in the same
// run, the same files as raw bytes, and prints both times. Targets: the scan of every record within
// 2x of raw, records kept until the end within 4x.
//
// Usage: bench_catalogue [catalogue folder] [--repeat N]

#include "BenchCatalogue.h"
#include "BenchSupport.h"
#include "Catalogue.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace catalogue;

namespace {

// Each file's records are dropped as soon as they are counted, as a scan for one title does. Each
// pass returns the records it counted, so that it does the work of reading them.
qint64 throughLayer(const AppFolder &app, const QStringList &categories)
{
    qint64 records = 0;
    for (const QString &category : categories) {
        records += readGames(app, category).records.size();
        records += readRoster(app, category).records.size();
    }
    return records;
}

// The way scans over the whole catalogue read: every field looked at in place, nothing copied.
qint64 throughScan(const AppFolder &app, const QStringList &categories)
{
    qint64 records = 0;
    const RecordVisitor count = [&records](const QStringView *fields) {
        records += fields[0].isEmpty() ? 0 : 1;
    };
    for (const QString &category : categories) {
        scanRecords(app, categoryPath(category), GameRecord::FieldCount, count);
        scanRecords(app, rosterPath(category), RosterRecord::FieldCount, count);
    }
    return records;
}

// Every file's records are kept until all are read, as the "All" lists do; freeing them is timed too.
qint64 throughLayerKeeping(const AppFolder &app, const QStringList &categories)
{
    qint64 records = 0;
    QList<Records<GameRecord>> games;
    QList<Records<RosterRecord>> rosters;
    games.reserve(categories.size());
    rosters.reserve(categories.size());
    for (const QString &category : categories) {
        games.append(readGames(app, category));
        rosters.append(readRoster(app, category));
        records += games.constLast().records.size() + rosters.constLast().records.size();
    }
    return records;
}

// The process's processor time as well as wall time: on a busy machine the wall clock also counts
// other programs.
struct Figure
{
    const char *name;
    bench::Timing timing{bench::processCpuNanoseconds};
};

void measure(const AppFolder &app, const QStringList &categories, const QStringList &files, int repeat)
{
    // One pass of each to warm the file cache, then the measured passes interleaved.
    throughLayer(app, categories);
    throughLayerKeeping(app, categories);
    throughScan(app, categories);
    bench::readRaw(files);
    Figure scanning{"layer, scan of every record"};
    Figure dropping{"layer, records dropped per file"};
    Figure keeping{"layer, records kept until the end"};
    Figure bytes{"raw readAll"};
    for (int i = 0; i < repeat; ++i) {
        dropping.timing.time([&] { throughLayer(app, categories); });
        keeping.timing.time([&] { throughLayerKeeping(app, categories); });
        scanning.timing.time([&] { throughScan(app, categories); });
        bytes.timing.time([&] { bench::readRaw(files); });
    }
    const bench::Samples &rawWall = bytes.timing.wall();
    const bench::Samples &rawCpu = bytes.timing.cpu();
    for (const Figure *figure : {&scanning, &dropping, &keeping, &bytes}) {
        const bench::Samples &wall = figure->timing.wall();
        const bench::Samples &cpu = figure->timing.cpu();
        std::printf(
            "%-34s wall best %7.2f ms, mean %7.2f ms, best/raw %5.2fx | cpu best %7.2f ms, best/raw %5.2fx\n",
            figure->name, wall.best(), wall.mean(), bench::ratio(wall.best(), rawWall.best()), cpu.best(),
            bench::ratio(cpu.best(), rawCpu.best()));
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const bench::CatalogueRun run(7);
    const int repeat = run.repeat();
    const QString &folder = run.folder();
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
        for (const QString &path : {categoryPath(category), rosterPath(category)}) {
            if (const QString real = app.find(path); !real.isEmpty())
                files << real;
        }
    }

    std::printf("catalogue: %lld categories, %lld files, %.1f MB, %d repetitions\n",
                static_cast<long long>(categories.records.size()), static_cast<long long>(files.size()),
                bench::readRaw(files) / 1e6, repeat);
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
