// Imports a generated 30,000-page command list and a 40,000-entry history into the 40,000-game
// synthetic catalogue, and prints the time and the peak memory of the whole run. The goal: both
// imports in at most 10 s, the peak at most 200 MB.
//
// Usage: bench_import [catalogue folder]   (the folder is written to: give it a copy)
// The tens of thousands of new move files and plots reach the disk through one sync of the file
// system per import, which takes as long as the disk needs for all of them. TMPDIR=/dev/shm (the
// generated catalogue goes to a temporary folder) measures the import without the disk.

#include "BenchCatalogue.h"
#include "HistoryImport.h"
#include "MoveImport.h"

#include "Catalogue.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

namespace {

constexpr int Pages = 30000;
constexpr int Histories = 40000;

// Processor time of this process so far, user and system, in seconds: on a busy machine the clock
// mostly measures the others, and the disk's syncs of every file written.
double cpuSeconds()
{
#ifdef Q_OS_UNIX
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
#else
    return 0;
#endif
}

long peakMegabytes()
{
#ifdef Q_OS_UNIX
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
#else
    return -1;
#endif
}

// Every rom name of the catalogue's categories, in the category list's order.
QStringList romNames(const QString &folder)
{
    const catalogue::AppFolder app(folder);
    QStringList roms;
    for (const QString &category : catalogue::readCategoryList(app).records) {
        for (const catalogue::GameRecord &game : catalogue::readGames(app, category).records)
            roms.append(game.romName);
    }
    return roms;
}

// Written a page at a time, so that making the files does not raise the peak being measured.
bool writeCommandList(const QString &path, const QStringList &roms)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("# a generated command list\r\n");
    for (int i = 0; i < Pages; ++i) {
        const QByteArray rom = roms.at((i * 7) % roms.size()).toUtf8();
        const QByteArray clone = roms.at((i * 7 + 1) % roms.size()).toUtf8();
        // Every third page names a character the roster may have; the rest are new.
        const QByteArray name =
            i % 3 ? "Generated Fighter " + QByteArray::number(i) : "Fighter " + QByteArray::number(i % 500);
        QByteArray page = "$info=" + rom + "," + clone + ",\r\n$cmd\r\n[" + name + "]\r\n--------------\r\n";
        for (int m = 0; m < 8; ++m) {
            page +=
                "Move " + QByteArray::number(m) + "  _2_3_6_+_" + QByteArray(1, char('A' + m % 4)) + "\r\n";
        }
        page += "Odd Move  _4_6_+^G_+_Y\r\n$end\r\n";
        if (file.write(page) != page.size())
            return false;
    }
    return true;
}

bool writeHistory(const QString &path, const QStringList &roms)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (int i = 0; i < Histories; ++i) {
        const QByteArray rom = roms.at(i % roms.size()).toUtf8();
        QByteArray entry = "$info=" + rom + ",\r\n$bio\r\n\r\nGenerated Game " + QByteArray::number(i) +
                           " (c) 1995 Invented.\r\n\r\n";
        for (int p = 0; p < 3; ++p)
            entry += "A paragraph of invented history about the game and its eight fighters, long enough "
                     "to stand for a real one.\r\n\r\n";
        entry += "- TRIVIA -\r\n\r\nNothing here is true.\r\n$end\r\n";
        if (file.write(entry) != entry.size())
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QStringList args = application.arguments().mid(1);
    QTemporaryDir scratch;
    const QString folder = bench::catalogueFolder(args, scratch);
    if (folder.isEmpty())
        return 1;
    const QStringList roms = romNames(folder);
    if (roms.isEmpty()) {
        std::fprintf(stderr, "%s: no games\n", qPrintable(folder));
        return 1;
    }
    QTemporaryDir sources;
    const QString commandList = sources.filePath(QStringLiteral("command.dat"));
    const QString history = sources.filePath(QStringLiteral("history.dat"));
    if (!writeCommandList(commandList, roms) || !writeHistory(history, roms)) {
        std::fprintf(stderr, "could not write the sources\n");
        return 1;
    }
    std::printf("catalogue: %lld games; command list: %d pages; history: %d entries\n",
                static_cast<long long>(roms.size()), Pages, Histories);

    const double cpuBefore = cpuSeconds();
    QElapsedTimer timer;
    timer.start();
    importer::MovesRequest movesRequest;
    movesRequest.appFolder = folder;
    movesRequest.commandList = commandList;
    const importer::ImportReport moves = importer::importMoves(movesRequest);
    const double movesSeconds = timer.nsecsElapsed() / 1e9;
    timer.restart();
    importer::HistoryRequest historyRequest;
    historyRequest.appFolder = folder;
    historyRequest.history = history;
    const importer::ImportReport plots = importer::importHistory(historyRequest);
    const double historySeconds = timer.nsecsElapsed() / 1e9;
    for (const importer::ImportReport *report : {&moves, &plots}) {
        if (!report->ok) {
            std::fprintf(stderr, "import failed: %s\n", qPrintable(report->error));
            return 1;
        }
        for (const QString &line : report->summary)
            std::printf("  %s\n", qPrintable(line));
    }
    const double total = movesSeconds + historySeconds;
    const long peak = peakMegabytes();
    std::printf("moves: %.2f s, history: %.2f s, together %.2f s (goal <= 10 s)\n", movesSeconds,
                historySeconds, total);
    std::printf("processor time of both: %.2f s\n", cpuSeconds() - cpuBefore);
    std::printf("peak memory: %ld MB (goal <= 200 MB)\n", peak);
    return total <= 10.0 && peak <= 200 ? 0 : 3;
}
