// Times choosing the user's own lists on the Games tab of a large catalogue, through the real main
// window: "Favourites" with 5,000 games and "Recently Played" with 10,000, a few of each no longer
// in the catalogue (they are greyed). The first choice after start-up reads every category file
// for the titles the catalogue lists; later ones check each file's stamp and read nothing.
//
// Usage: bench_collection [catalogue folder] [--repeat N]
// Target: each list <= 30 ms once the category files have been read.

#include "BenchCatalogue.h"
#include "Catalogue.h"
#include "ChoiceBox.h"
#include "CollectionFiles.h"
#include "MainWindow.h"
#include "games/GamesPage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace catalogue;

namespace {

constexpr int FavouriteCount = 5000;
constexpr int PlayedCount = 10000;
constexpr double TargetMs = 30;

void pick(ChoiceBox *box, const QString &entry)
{
    box->setCurrentIndex(box->findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive));
    // A drop-down acts only on a pick from its open list.
    Q_EMIT box->picked(entry);
}

double timeMs(const std::function<void()> &action)
{
    QElapsedTimer timer;
    timer.start();
    action();
    return timer.nsecsElapsed() / 1e6;
}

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

void report(const char *name, double first, const QList<double> &later, int entries)
{
    const double best = *std::min_element(later.cbegin(), later.cend());
    double total = 0;
    for (double ms : later)
        total += ms;
    std::printf(
        "%s (%d entries)\n  first choice after start-up: %7.2f ms\n  later: best %7.2f ms, mean %7.2f ms\n"
        "  target <= %.0f ms: %s\n",
        name, entries, first, best, total / later.size(), TargetMs, best <= TargetMs ? "met" : "missed");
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
    if (!writeCollection(AppFolder(folder))) {
        std::fprintf(stderr, "the catalogue in %s has fewer than %d games\n", qPrintable(folder),
                     PlayedCount);
        return 1;
    }

    MainWindow window(folder);
    if (!window.missingFile().isEmpty()) {
        std::fprintf(stderr, "%s is missing in %s\n", qPrintable(window.missingFile()), qPrintable(folder));
        return 1;
    }
    GamesPage &page = window.gamesPage();
    ChoiceBox *categories = page.categoryChoice();
    QListWidget *list = page.gameList();

    const QString favourites = QStringLiteral("Favourites");
    const QString recent = QStringLiteral("Recently Played");
    const double firstFavourites = timeMs([&] { pick(categories, favourites); });
    const int favouriteEntries = list->count();
    const double firstRecent = timeMs([&] { pick(categories, recent); });
    const int recentEntries = list->count();
    QList<double> favouriteTimes;
    QList<double> recentTimes;
    for (int i = 0; i < repeat; ++i) {
        favouriteTimes.append(timeMs([&] { pick(categories, favourites); }));
        recentTimes.append(timeMs([&] { pick(categories, recent); }));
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
