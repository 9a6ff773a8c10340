#include "GameLists.h"

#include "Catalogue.h"
#include "CategoryIndex.h"
#include "ChoiceBox.h"
#include "FrontendHub.h"
#include "GameCollection.h"
#include "GameListing.h"
#include "GameModel.h"
#include "GamesPage.h"
#include "LogCategories.h"
#include "ReservedNames.h"
#include "WholeFiles.h"

#include <QItemSelectionModel>
#include <QListView>
#include <QSignalBlocker>

#include <optional>

namespace {

const QString AllCategories = catalogue::AllGamesEntry.toString();
const QString AvailableGames = catalogue::AvailableGamesEntry.toString();
const QString HomeSystems = QStringLiteral("Home Systems");
// The lists kept besides "All": a few, so that going back and forth between them is quick.
constexpr qsizetype KeptLists = 6;

// The catalogue has logged the damage itself; this says what it means for the list.
void logPartialCategory(const QString &category, const catalogue::ScanResult &end)
{
    if (!end.found)
        qCInfo(lcGames).noquote() << QStringLiteral("The category \"%1\" has no games file").arg(category);
    else if (end.problem)
        qCInfo(lcGames).noquote()
            << QStringLiteral("The category \"%1\" is listed only in part").arg(category);
}

} // namespace

GameLists::GameLists(FrontendHub &hub, GamesPage &page, GameListing &listing)
    : m_hub(hub), m_page(page), m_listing(listing)
{
}

const GameLists::Kept *GameLists::kept(const QString &key) const
{
    const auto found = m_kept.constFind(key);
    if (found == m_kept.cend())
        return nullptr;
    for (qsizetype i = 0; i < found->paths.size(); ++i) {
        if (catalogue::fileStampAgain(m_hub.app(), found->paths.at(i), found->stamps.at(i)) !=
            found->stamps.at(i))
            return nullptr;
    }
    return &*found;
}

// The files are looked at before they are read, so that a change while they are read shows the
// next time.
GameLists::Kept &GameLists::keep(const QString &key, const QStringList &paths)
{
    if (m_kept.size() >= KeptLists && !m_kept.contains(key)) {
        const auto all = m_kept.constFind(AllCategories);
        const std::optional<Kept> allGames = all == m_kept.cend() ? std::nullopt : std::optional<Kept>(*all);
        m_kept.clear();
        if (allGames)
            m_kept.insert(AllCategories, *allGames);
    }
    Kept &entry = m_kept[key];
    entry = Kept();
    entry.paths = paths;
    for (const QString &path : paths)
        entry.stamps.append(catalogue::fileStamp(m_hub.app(), path));
    return entry;
}

QStringList GameLists::categoryPaths() const
{
    QStringList paths{catalogue::CategoryListPath.toString()};
    for (const QString &name : catalogue::readCategoryList(m_hub.app()).records)
        paths.append(catalogue::categoryPath(name));
    return paths;
}

// Adds the games of one category file; false when the file is missing or ends inside a record,
// keeping the games read before that.
bool GameLists::listCategory(const QString &category, std::vector<int> &rows)
{
    GameModel &games = m_listing.games();
    const auto end =
        catalogue::scanRecords(m_hub.app(), catalogue::categoryPath(category),
                               catalogue::GameRecord::FieldCount, [&](const QStringView *fields) {
                                   rows.push_back(games.addGame(fields[0], fields[1], fields[2], fields[3]));
                               });
    logPartialCategory(category, end);
    return end.ok();
}

void GameLists::show(std::vector<int> rows)
{
    QAbstractItemView *view = m_page.gameList();
    const QSignalBlocker blocker(view);
    m_listing.setRows(std::move(rows));
}

void GameLists::chooseCategory(const QString &category)
{
    m_page.systemChoice()->showPrompt();
    m_listsAvailable = category == AvailableGames;
    if (m_listsAvailable)
        m_availableStamp = catalogue::fileStamp(m_hub.app(), catalogue::AvailableGamesPath);
    // The user's own lists are no category of the catalogue: like "All", they hand nothing over.
    if (category == catalogue::FavouritesEntry || category == catalogue::RecentlyPlayedEntry) {
        listCollection(category == catalogue::FavouritesEntry);
        return;
    }

    const bool all = category == AllCategories;
    bool ok = true;
    if (const Kept *listed = kept(category)) {
        ok = listed->ok;
        show(listed->rows);
    } else {
        // The first failure ends the choice quietly: what was listed so far stays, and no later
        // category or hand-over runs.
        Kept &entry = keep(category, all ? categoryPaths() : QStringList{catalogue::categoryPath(category)});
        std::vector<int> rows;
        if (all) {
            for (const QString &name : catalogue::readCategoryList(m_hub.app()).records) {
                if (!listCategory(name, rows)) {
                    qCInfo(lcGames).noquote()
                        << QStringLiteral("All games are listed only up to the category \"%1\"").arg(name);
                    break;
                }
            }
        } else {
            ok = listCategory(category, rows);
            // The tabs the category is handed to ask whether it reads whole; it has just been read.
            catalogue::wholeFiles::note(m_hub.app(), entry.paths.constFirst(), entry.stamps.constFirst(), ok);
        }
        m_listing.games().sortUnique(rows);
        entry.rows = rows;
        entry.ok = ok;
        show(std::move(rows));
    }

    if (ok && !all)
        m_hub.handOverCategory(category);
}

void GameLists::refreshAvailable()
{
    if (!m_listsAvailable)
        return;
    const catalogue::FileStamp now = catalogue::fileStamp(m_hub.app(), catalogue::AvailableGamesPath);
    if (now == m_availableStamp)
        return;
    m_availableStamp = now;
    const std::optional<QString> selected = m_page.selectedTitle();
    std::vector<int> rows;
    listCategory(AvailableGames, rows);
    m_listing.games().sortUnique(rows);
    m_kept.remove(AvailableGames);
    show(std::move(rows));
    const QModelIndex found = selected ? m_listing.find(*selected) : QModelIndex();
    if (found.isValid()) {
        QAbstractItemView *view = m_page.gameList();
        const QSignalBlocker blocker(view);
        view->selectionModel()->setCurrentIndex(found, QItemSelectionModel::ClearAndSelect);
    }
}

void GameLists::chooseSystem(const QString &system)
{
    m_listsAvailable = false;
    const QString key = QStringLiteral("\x01") + system; // no category is named so
    if (const Kept *listed = kept(key)) {
        show(listed->rows);
        m_page.categoryChoice()->showPrompt();
        return;
    }
    // A system list visits every category; one whose file is missing or damaged gives what it can
    // and the others are still listed.
    Kept &entry = keep(key, categoryPaths());
    GameModel &games = m_listing.games();
    std::vector<int> rows;
    const bool homeSystems = system == HomeSystems;
    const auto visit = [&](const QStringView *fields) {
        bool listed = false;
        if (homeSystems) {
            for (int i = 4; i < catalogue::GameRecord::FieldCount && !listed; ++i)
                listed = !fields[i].isEmpty();
        } else {
            listed = fields[3] == system;
        }
        if (listed)
            rows.push_back(games.addGame(fields[0], fields[1], fields[2], fields[3]));
    };
    for (const QString &category : catalogue::readCategoryList(m_hub.app()).records) {
        logPartialCategory(category, catalogue::scanRecords(m_hub.app(), catalogue::categoryPath(category),
                                                            catalogue::GameRecord::FieldCount, visit));
    }
    games.sortUnique(rows);
    entry.rows = rows;
    entry.ok = true;
    show(std::move(rows));
    m_page.categoryChoice()->showPrompt();
}

void GameLists::listCollection(bool favourites)
{
    const GameCollection &collection = m_hub.collection();
    QStringList titles;
    if (favourites) {
        titles.reserve(collection.favourites().size());
        for (const catalogue::FavouriteGame &game : collection.favourites())
            titles.append(game.title);
    } else {
        const QList<catalogue::PlayedGame> played = collection.recentlyPlayed();
        titles.reserve(played.size());
        for (const catalogue::PlayedGame &game : played)
            titles.append(game.title);
    }
    const QList<bool> listed = m_page.catalogueIndex().listsTitles(m_hub.app(), titles);

    GameModel &games = m_listing.games();
    games.setGoneText(m_page.gameList()->palette().brush(QPalette::Disabled, QPalette::Text));
    std::vector<int> rows;
    rows.reserve(size_t(titles.size()));
    for (qsizetype i = 0; i < titles.size(); ++i) {
        const int row = games.addTitle(titles.at(i));
        games.setGone(row, !listed.at(i));
        rows.push_back(row);
    }
    if (favourites)
        games.sortUnique(rows);
    show(std::move(rows));
}

bool GameLists::isGone(const QModelIndex &entry)
{
    return entry.isValid() && entry.data(GameModel::GoneRole).toBool();
}
