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
#include "BenchSupport.h"
#include "BenchWindow.h"
#include "Catalogue.h"
#include "CategoryIndex.h"
#include "Fighters.h"
#include "ListFind.h"
#include "MainWindow.h"
#include "games/GamesPage.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QListView>
#include <QSignalBlocker>

#include <algorithm>
#include <cstdio>

using namespace catalogue;

namespace {

void report(const char *name, const bench::Timing &figure, const bench::Timing &raw, double target)
{
    std::printf("%s\n  wall: best %7.2f ms, mean %7.2f ms; thread cpu: best %7.2f ms\n"
                "  raw read of the same files: best %6.2f ms; ratio (best wall) %5.1fx\n"
                "  target <= %.0f ms: %s\n",
                name, figure.wall().best(), figure.wall().mean(), figure.cpu().best(), raw.wall().best(),
                bench::ratio(figure.wall().best(), raw.wall().best()), target,
                figure.wall().best() <= target ? "met" : "missed");
}

// What showing a game read before the index: every category file for the title, every roster
// file for the fighters.
qsizetype fullScan(const AppFolder &app, const QString &title)
{
    qsizetype found = 0;
    QString parentRom;
    for (const QString &category : readCategoryList(app).records) {
        scanRecords(app, categoryPath(category), GameRecord::FieldCount, [&](const QStringView *fields) {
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

void reportPlain(const char *name, const bench::Timing &figure)
{
    std::printf("%s\n  wall: best %7.2f ms, mean %7.2f ms; thread cpu: best %7.2f ms\n", name,
                figure.wall().best(), figure.wall().mean(), figure.cpu().best());
}

} // namespace

int main(int argc, char **argv)
{
    bench::offscreenUnlessChosen();
    QApplication application(argc, argv);
    const bench::CatalogueRun run(7);
    const int repeat = run.repeat();
    const QString &folder = run.folder();
    if (folder.isEmpty())
        return 1;

    MainWindow window(folder);
    if (!bench::started(window, folder))
        return 1;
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
    bench::pick(page.categoryChoice(), QStringLiteral("All"));
    QListView *list = page.gameList();
    const int games = list->model()->rowCount();
    if (games == 0) {
        std::fprintf(stderr, "\"All\" listed no games\n");
        return 1;
    }
    bench::readRaw(showFiles);

    bench::Timing all;
    bench::Timing allRaw;
    bench::Timing show;
    bench::Timing showRaw;
    // Alternate between two games so each showing finds a different title.
    const int rows[2] = {games / 3, 2 * games / 3};
    for (int i = 0; i < repeat; ++i) {
        all.time([&] { bench::pick(page.categoryChoice(), QStringLiteral("All")); });
        allRaw.time([&] { bench::readRaw(categoryFiles); });
        list->setCurrentIndex(list->model()->index(rows[i % 2], 0));
        show.time([&] { page.showSelectedGame(); });
        showRaw.time([&] { bench::readRaw(showFiles); });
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
    bench::Timing single;
    bench::Timing held;
    for (int i = 0; i < repeat; ++i) {
        bench::settle(200);
        single.time([&] { list->setCurrentIndex(list->model()->index(rows[i % 2] + 2 + i % 2, 0)); });
        held.time([&] { list->setCurrentIndex(list->model()->index(rows[i % 2] + 1, 0)); });
    }
    bench::settle(200);
    reportPlain("showing a game, a single pick (index warm, sound and pictures included)", single);
    std::printf("  target <= 16 ms: %s\n", single.wall().best() <= 16 ? "met" : "missed");
    reportPlain("showing a game in a held key's run (sound and pictures deferred)", held);
    std::printf("  target <= 16 ms: %s\n", held.wall().best() <= 16 ? "met" : "missed");

    CategoryIndex index;
    const QString titles[2] = {list->model()->index(rows[0], 0).data().toString(),
                               list->model()->index(rows[1], 0).data().toString()};
    bench::Timing cold;
    cold.time([&] { indexLookUp(index, app, titles[0]); });
    bench::Timing warm;
    bench::Timing scan;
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
                bench::ratio(scan.wall().best(), warm.wall().best()), static_cast<long long>(agree), repeat);

    // Ctrl+F in the list after choosing "All", then one letter: the time until the entry found is
    // selected and shown.
    bench::pick(page.categoryChoice(), QStringLiteral("All"));
    auto *find = list->findChild<ListFind *>();
    if (!find) {
        std::fprintf(stderr, "the game list has no find field\n");
        return 1;
    }
    find->open();
    bench::Timing keystroke;
    for (int i = 0; i < repeat; ++i) {
        const QString target = titles[i % 2];
        {
            const QSignalBlocker quiet(find);
            find->setText(target.chopped(1));
        }
        list->setCurrentIndex(list->model()->index(0, 0));
        bench::settle(200);
        const QString letter = target.right(1);
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, letter);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, letter);
        keystroke.time([&] {
            QCoreApplication::sendEvent(find, &press);
            QCoreApplication::sendEvent(find, &release);
        });
        if (!list->currentIndex().data().toString().contains(target, Qt::CaseInsensitive)) {
            std::fprintf(stderr, "the find keystroke did not select \"%s\"\n", qPrintable(target));
            return 1;
        }
    }
    reportPlain("find keystroke in \"All\" to the entry selected and shown", keystroke);
    return 0;
}
