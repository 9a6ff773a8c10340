// Times the heavy actions of the Games tab on a large catalogue, through the real main window:
// showing a game (a pick on its own, and a pick in a held key's run, whose sound and pictures wait),
// the category index's look-up beside the full scan of every category and roster file it replaces,
// a find keystroke in the list after choosing "All", and choosing "All" (every title of every
// category into the sorted list). In the same run it reads the same files as raw bytes, so the
// figures can be judged against what the disk alone costs on this machine.
//
// Usage: bench_games [catalogue folder] [--repeat N]
// Targets: showing a game <= 16 ms (one frame), "All" <= 150 ms.

#include "BenchCatalogue.h"
#include "Catalogue.h"
#include "CategoryIndex.h"
#include "ChoiceBox.h"
#include "Fighters.h"
#include "ListFind.h"
#include "MainWindow.h"
#include "games/GamesPage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QListWidget>
#include <QProcess>
#include <QSignalBlocker>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <limits>

using namespace catalogue;

namespace {

qint64 threadCpuNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Wall-clock time, and the processor time of this thread: when other work shares the machine the
// second shows what the action itself costs.
struct Figure
{
    qint64 best = std::numeric_limits<qint64>::max();
    qint64 bestCpu = std::numeric_limits<qint64>::max();
    qint64 total = 0;
    int runs = 0;

    void time(const std::function<void()> &action)
    {
        QElapsedTimer timer;
        const qint64 cpuStart = threadCpuNanoseconds();
        timer.start();
        action();
        const qint64 elapsed = timer.nsecsElapsed();
        bestCpu = std::min(bestCpu, threadCpuNanoseconds() - cpuStart);
        best = std::min(best, elapsed);
        total += elapsed;
        ++runs;
    }
    double bestMs() const { return best / 1e6; }
    double bestCpuMs() const { return bestCpu / 1e6; }
    double meanMs() const { return total / 1e6 / std::max(1, runs); }
};

qint64 readRaw(const QStringList &files)
{
    qint64 bytes = 0;
    for (const QString &path : files) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            bytes += file.readAll().size();
    }
    return bytes;
}

void pick(ChoiceBox *box, const QString &entry)
{
    const int index = box->findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive);
    box->setCurrentIndex(index);
    // A drop-down acts only on a pick from its open list.
    Q_EMIT box->picked(entry);
}

void report(const char *name, const Figure &figure, const Figure &raw, double target)
{
    std::printf("%s\n  wall: best %7.2f ms, mean %7.2f ms; thread cpu: best %7.2f ms\n"
                "  raw read of the same files: best %6.2f ms; ratio (best wall) %5.1fx\n"
                "  target <= %.0f ms: %s\n",
                name, figure.bestMs(), figure.meanMs(), figure.bestCpuMs(), raw.bestMs(),
                double(figure.best) / double(std::max<qint64>(1, raw.best)), target,
                figure.bestMs() <= target ? "met" : "missed");
}

// Lets the quiet time after a pick run out, so the next pick counts as one on its own.
void settle()
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 200)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// What showing a game read before the index: every category file for the title, every roster
// file for the fighters.
qsizetype fullScan(const AppFolder &app, const QString &title)
{
    qsizetype found = 0;
    QString parentRom;
    for (const QString &category : readCategoryList(app).records) {
        scanRecords(app, categoryPath(category), GameRecord::FieldCount,
                    [&](const QStringView *fields) {
                        if (fields[0] == title) {
                            parentRom = fields[2].toString();
                            ++found;
                        }
                    });
    }
    return found + fightersOf(app, parentRom).size();
}

qsizetype indexLookUp(CategoryIndex &index, const AppFolder &app, const QString &title)
{
    const QList<CategoryIndex::GameMatch> matches = index.gamesTitled(app, title);
    const QString parentRom = matches.isEmpty() ? QString() : matches.constLast().game.parentRom;
    return matches.size() + index.fightersOf(app, parentRom).size();
}

void reportPlain(const char *name, const Figure &figure)
{
    std::printf("%s\n  wall: best %7.2f ms, mean %7.2f ms; thread cpu: best %7.2f ms\n", name,
                figure.bestMs(), figure.meanMs(), figure.bestCpuMs());
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QStringList args = application.arguments().mid(1);
    const int repeat = bench::takeRepeat(args, 7);

    QTemporaryDir scratch;
    const QString folder = bench::catalogueFolder(args, scratch);
    if (folder.isEmpty())
        return 1;

    MainWindow window(folder);
    if (!window.missingFile().isEmpty()) {
        std::fprintf(stderr, "%s is missing in %s\n", qPrintable(window.missingFile()), qPrintable(folder));
        return 1;
    }
    GamesPage &page = window.gamesPage();
    const AppFolder &app = window.app();

    // The files each action reads, for the raw comparison.
    const QStringList categories = readCategoryList(app).records;
    const QString categoryList = app.find(CategoryListPath);
    QStringList categoryFiles{categoryList};
    QStringList showFiles{categoryList, categoryList, app.find(EmulatorsPath)};
    for (const QString &category : categories) {
        const QString games = app.find(categoryPath(category));
        const QString roster = app.find(rosterPath(category));
        categoryFiles << games;
        showFiles << games << roster;
    }
    categoryFiles.removeAll(QString());
    showFiles.removeAll(QString());

    // Warm the file cache and the list once before measuring.
    pick(page.categoryChoice(), QStringLiteral("All"));
    QListWidget *list = page.gameList();
    const int games = list->count();
    if (games == 0) {
        std::fprintf(stderr, "\"All\" listed no games\n");
        return 1;
    }
    readRaw(showFiles);

    Figure all;
    Figure allRaw;
    Figure show;
    Figure showRaw;
    // Alternate between two games so each showing finds a different title.
    const int rows[2] = {games / 3, 2 * games / 3};
    for (int i = 0; i < repeat; ++i) {
        all.time([&] { pick(page.categoryChoice(), QStringLiteral("All")); });
        allRaw.time([&] { readRaw(categoryFiles); });
        list->setCurrentRow(rows[i % 2]);
        show.time([&] { page.showSelectedGame(); });
        showRaw.time([&] { readRaw(showFiles); });
    }

    qint64 showBytes = 0;
    for (const QString &file : showFiles)
        showBytes += QFileInfo(file).size();
    std::printf("catalogue: %lld categories, %d games listed by \"All\", %lld files (%.1f MB) read to show a "
                "game, %d repetitions\n",
                static_cast<long long>(categories.size()), games, static_cast<long long>(showFiles.size()),
                showBytes / 1e6, repeat);
    report("showing the selected game again (change of tab)", show, showRaw, 16);
    report("choosing \"All\"", all, allRaw, 150);

    // A pick on its own shows everything at once; a pick a moment after another, as a held key
    // makes them, leaves the sound and pictures for the game the run stops on.
    Figure single;
    Figure held;
    for (int i = 0; i < repeat; ++i) {
        settle();
        single.time([&] { list->setCurrentRow(rows[i % 2] + 2 + i % 2); });
        held.time([&] { list->setCurrentRow(rows[i % 2] + 1); });
    }
    settle();
    reportPlain("showing a game, a single pick (index warm, sound and pictures included)", single);
    std::printf("  target <= 16 ms: %s\n", single.bestMs() <= 16 ? "met" : "missed");
    reportPlain("showing a game in a held key's run (sound and pictures deferred)", held);
    std::printf("  target <= 16 ms: %s\n", held.bestMs() <= 16 ? "met" : "missed");

    CategoryIndex index;
    const QString titles[2] = {list->item(rows[0])->text(), list->item(rows[1])->text()};
    Figure cold;
    cold.time([&] { indexLookUp(index, app, titles[0]); });
    Figure warm;
    Figure scan;
    qsizetype agree = 0;
    for (int i = 0; i < repeat; ++i) {
        qsizetype fromIndex = 0;
        qsizetype fromScan = 0;
        warm.time([&] { fromIndex = indexLookUp(index, app, titles[i % 2]); });
        scan.time([&] { fromScan = fullScan(app, titles[i % 2]); });
        agree += fromIndex == fromScan ? 1 : 0;
    }
    reportPlain("finding a game's records and fighters: index, first use (every file read)", cold);
    reportPlain("finding a game's records and fighters: index, warm (every file's stamp checked)", warm);
    reportPlain("finding a game's records and fighters: full scan of every file", scan);
    std::printf("  full scan / index (best wall): %.1fx; results agree in %lld of %d runs\n",
                double(scan.best) / double(std::max<qint64>(1, warm.best)), static_cast<long long>(agree),
                repeat);

    // Ctrl+F in the list after choosing "All", then one letter: the time until the entry found is
    // selected and shown.
    pick(page.categoryChoice(), QStringLiteral("All"));
    auto *find = list->findChild<ListFind *>();
    if (!find) {
        std::fprintf(stderr, "the game list has no find field\n");
        return 1;
    }
    find->open();
    Figure keystroke;
    for (int i = 0; i < repeat; ++i) {
        const QString target = titles[i % 2];
        {
            const QSignalBlocker quiet(find);
            find->setText(target.chopped(1));
        }
        list->setCurrentRow(0);
        settle();
        const QString letter = target.right(1);
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, letter);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, letter);
        keystroke.time([&] {
            QCoreApplication::sendEvent(find, &press);
            QCoreApplication::sendEvent(find, &release);
        });
        if (list->currentItem() == nullptr ||
            !list->currentItem()->text().contains(target, Qt::CaseInsensitive)) {
            std::fprintf(stderr, "the find keystroke did not select \"%s\"\n", qPrintable(target));
            return 1;
        }
    }
    reportPlain("find keystroke in \"All\" to the entry selected and shown", keystroke);
    return 0;
}
