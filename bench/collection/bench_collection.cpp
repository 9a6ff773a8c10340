// Times choosing the user's own lists on the Games tab of a large catalogue, through the real main
// window: "Favourites" with 5,000 games and "Recently Played" with 10,000, a few of each no longer
// in the catalogue (they are greyed). The first choice after start-up reads every category file
// for the titles the catalogue lists; later ones check each file's stamp and read nothing.
//
// Usage: bench_collection [catalogue folder] [--repeat N]
// Target: each list <= 30 ms once the category files have been read.

#include "BenchCatalogue.h"
#include "BenchSupport.h"
#include "BenchWindow.h"
#include "Catalogue.h"
#include "CollectionFiles.h"
#include "MainWindow.h"
#include "games/GamesPage.h"

#include <QApplication>
#include <QListView>

#include <cstdio>

using namespace catalogue;

namespace {

constexpr int FavouriteCount = 5000;
constexpr int PlayedCount = 10000;
constexpr double TargetMs = 30;

// Every title of the catalogue, and among them the favourites and the games played: spread over
// the whole catalogue, one in fifty a title no category lists.
bool writeCollection(const AppFolder &app)
{
    QStringList titles;
    for (const QString &category : readCategoryList(app).records) {
        for (const GameRecord &game : readGames(app, category).records)
            titles.append(game.title);
    }
    if (titles.size() < PlayedCount)
        return false;
    const auto titleAt = [&](int i, int step) {
        return i % 50 == 49 ? QStringLiteral("Gone Title %1").arg(i)
                            : titles.at((qsizetype(i) * step) % titles.size());
    };
    QList<FavouriteGame> favourites;
    for (int i = 0; i < FavouriteCount; ++i)
        favourites.append({titleAt(i, 7), QStringLiteral("rom%1").arg(i)});
    QList<PlayedGame> played;
    const QDateTime start(QDate(2026, 1, 1), QTime(12, 0), Qt::UTC);
    for (int i = 0; i < PlayedCount; ++i)
        played.append({titleAt(i, 3), QStringLiteral("rom%1").arg(i), 1 + i % 9,
                       start.addSecs(qint64(i % 997) * 3600)});
    return writeFavourites(app, favourites) && writePlayedGames(app, played);
}

void report(const char *name, double first, const bench::Samples &later, int entries)
{
    std::printf(
        "%s (%d entries)\n  first choice after start-up: %7.2f ms\n  later: best %7.2f ms, mean %7.2f ms\n"
        "  target <= %.0f ms: %s\n",
        name, entries, first, later.best(), later.mean(), TargetMs,
        later.best() <= TargetMs ? "met" : "missed");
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
    if (!writeCollection(AppFolder(folder))) {
        std::fprintf(stderr, "the catalogue in %s has fewer than %d games\n", qPrintable(folder),
                     PlayedCount);
        return 1;
    }

    MainWindow window(folder);
    if (!bench::started(window, folder))
        return 1;
    GamesPage &page = window.gamesPage();
    ChoiceBox *categories = page.categoryChoice();
    QListView *list = page.gameList();

    const QString favourites = QStringLiteral("Favourites");
    const QString recent = QStringLiteral("Recently Played");
    const double firstFavourites = bench::elapsedMs([&] { bench::pick(categories, favourites); });
    const int favouriteEntries = list->model()->rowCount();
    const double firstRecent = bench::elapsedMs([&] { bench::pick(categories, recent); });
    const int recentEntries = list->model()->rowCount();
    bench::Samples favouriteTimes;
    bench::Samples recentTimes;
    for (int i = 0; i < repeat; ++i) {
        favouriteTimes.add(bench::elapsedMs([&] { bench::pick(categories, favourites); }));
        recentTimes.add(bench::elapsedMs([&] { bench::pick(categories, recent); }));
    }
    if (favouriteEntries != FavouriteCount || recentEntries != PlayedCount) {
        std::fprintf(stderr, "listed %d favourites and %d games played\n", favouriteEntries, recentEntries);
        return 1;
    }
    std::printf("catalogue: %s, %d repetitions\n", qPrintable(folder), repeat);
    report("choosing \"Favourites\"", firstFavourites, favouriteTimes, favouriteEntries);
    report("choosing \"Recently Played\"", firstRecent, recentTimes, recentEntries);
    return 0;
}
