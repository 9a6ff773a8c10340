#include "GameLists.h"

#include "Catalogue.h"
#include "CategoryIndex.h"
#include "ChoiceBox.h"
#include "FrontendHub.h"
#include "GameCollection.h"
#include "GamesPage.h"
#include "ListFill.h"
#include "LogCategories.h"
#include "ReservedNames.h"

#include <QListWidget>
#include <QSignalBlocker>

namespace {

const QString AllCategories = catalogue::AllGamesEntry.toString();
constexpr int GoneRole = Qt::UserRole + 1;
const QString AvailableGames = catalogue::AvailableGamesEntry.toString();
const QString HomeSystems = QStringLiteral("Home Systems");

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

GameLists::GameLists(FrontendHub &hub, GamesPage &page) : m_hub(hub), m_page(page) {}

// Adds the titles of one category file; false when the file is missing or ends inside a record,
// keeping the titles read before that.
bool GameLists::listCategory(const QString &category, QStringList &titles)
{
    const auto end = catalogue::scanRecords(
        m_hub.app(), catalogue::categoryPath(category), catalogue::GameRecord::FieldCount,
        [&titles](const QStringView *fields) { titles.append(fields[0].toString()); });
    logPartialCategory(category, end);
    return end.ok();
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

    // The first failure ends the choice quietly: what was listed so far stays, and no later
    // category or hand-over runs.
    QStringList titles;
    bool ok = true;
    if (category == AllCategories) {
        for (const QString &name : catalogue::readCategoryList(m_hub.app()).records) {
            if (!listCategory(name, titles)) {
                qCInfo(lcGames).noquote()
                    << QStringLiteral("All games are listed only up to the category \"%1\"").arg(name);
                break;
            }
        }
    } else {
        ok = listCategory(category, titles);
    }
    setSortedEntries(m_page.gameList(), titles);

    if (ok && category != AllCategories)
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
    QStringList titles;
    listCategory(AvailableGames, titles);
    QListWidget *list = m_page.gameList();
    setSortedEntries(list, titles);
    const QList<QListWidgetItem *> found =
        selected ? list->findItems(*selected, Qt::MatchExactly | Qt::MatchCaseSensitive)
                 : QList<QListWidgetItem *>();
    if (!found.isEmpty()) {
        const QSignalBlocker blocker(list);
        list->setCurrentItem(found.constFirst());
    }
}

void GameLists::chooseSystem(const QString &system)
{
    m_listsAvailable = false;
    // A system list visits every category; one whose file is missing or damaged gives what it can
    // and the others are still listed.
    QStringList titles;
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
            titles.append(fields[0].toString());
    };
    for (const QString &category : catalogue::readCategoryList(m_hub.app()).records) {
        logPartialCategory(category, catalogue::scanRecords(m_hub.app(), catalogue::categoryPath(category),
                                                            catalogue::GameRecord::FieldCount, visit));
    }
    setSortedEntries(m_page.gameList(), titles);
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
        sortIgnoringCase(titles);
    } else {
        const QList<catalogue::PlayedGame> played = collection.recentlyPlayed();
        titles.reserve(played.size());
        for (const catalogue::PlayedGame &game : played)
            titles.append(game.title);
    }
    const QList<bool> listed = m_page.catalogueIndex().listsTitles(m_hub.app(), titles);

    QListWidget *list = m_page.gameList();
    const QSignalBlocker blocker(list);
    list->clear();
    list->addItems(titles);
    const QBrush grey = list->palette().brush(QPalette::Disabled, QPalette::Text);
    for (qsizetype i = 0; i < titles.size(); ++i) {
        if (listed.at(i))
            continue;
        QListWidgetItem *item = list->item(int(i));
        item->setData(GoneRole, true);
        item->setForeground(grey);
        item->setToolTip(QStringLiteral("No category lists this game any more"));
    }
}

bool GameLists::isGone(const QListWidgetItem *item)
{
    return item && item->data(GoneRole).toBool();
}
