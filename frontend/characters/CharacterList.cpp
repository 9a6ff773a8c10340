#include "CharacterList.h"

#include "CharacterModel.h"
#include "CharacterState.h"
#include "CharactersPage.h"

#include "Catalogue.h"
#include "ChoiceBox.h"
#include "Fighters.h"
#include "FrontendHub.h"
#include "LogCategories.h"
#include "ReservedNames.h"

#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QSignalBlocker>

#include <algorithm>

namespace {

const QString AllCategories = catalogue::AllGamesEntry.toString();
const QString NonPlayers = catalogue::NonPlayersEntry.toString();
const QString FilterToGame = QStringLiteral("Filter To Game");
const QString FilterToCategory = QStringLiteral("Filter To Category");

enum class Kind
{
    Everyone,
    PlayersOnly,
    NonPlayersOnly
};

using Characters = std::vector<CharacterModel::Character>;

CharacterModel::Character characterOf(const catalogue::RosterRecord &record, const QString &category)
{
    return {record.displayName, record.fileStem, category, record.isNpc()};
}

// Appends a category's characters of that kind. False when the roster is missing or cut short;
// the characters before the cut are appended all the same.
bool appendCharacters(const catalogue::AppFolder &app, const QString &category, Kind kind,
                      Characters &characters)
{
    const catalogue::Records<catalogue::RosterRecord> roster = catalogue::readRoster(app, category);
    for (const catalogue::RosterRecord &character : roster.records) {
        if (kind == Kind::Everyone || character.isNpc() == (kind == Kind::NonPlayersOnly))
            characters.push_back(characterOf(character, category));
    }
    // A category without a roster ("Available") is usual; damage the catalogue has logged.
    if (roster.problem) {
        qCInfo(lcCharacters).noquote()
            << QStringLiteral("The characters of the category \"%1\" are listed only in part").arg(category);
    }
    return roster.ok();
}

// Every roster record that names the game `parentRom`, as catalogue::fightersOf() finds them, with
// the roster's category.
Characters fightersOfGame(const catalogue::AppFolder &app, const QString &parentRom)
{
    Characters fighters;
    if (parentRom.isEmpty())
        return fighters;
    for (const QString &category : catalogue::readCategoryList(app).records) {
        catalogue::scanRecords(app, catalogue::rosterPath(category), catalogue::RosterRecord::FieldCount,
                               [&](const QStringView *fields) {
                                   const auto games = catalogue::gamesNamed(fields);
                                   if (std::find(games.cbegin(), games.cend(), parentRom) != games.cend())
                                       fighters.push_back({fields[0].toString(), fields[1].toString(),
                                                           category, fields[2] == QLatin1String("npc")});
                               });
    }
    return fighters;
}

// Appends the titles of a category's games, with the same outcome as appendCharacters().
bool appendTitles(const catalogue::AppFolder &app, const QString &category, QStringList &titles)
{
    const catalogue::ScanResult end =
        catalogue::scanRecords(app, catalogue::categoryPath(category), catalogue::GameRecord::FieldCount,
                               [&titles](const QStringView *fields) { titles.append(fields[0].toString()); });
    if (!end.found)
        qCInfo(lcCharacters).noquote()
            << QStringLiteral("The category \"%1\" has no games file").arg(category);
    else if (end.problem)
        qCInfo(lcCharacters).noquote()
            << QStringLiteral("The games of the category \"%1\" are offered only in part").arg(category);
    return end.ok();
}

} // namespace

CharacterList::CharacterList(FrontendHub &hub, CharactersPage &page) : m_hub(hub), m_page(page) {}

void CharacterList::show(std::vector<CharacterModel::Character> characters)
{
    // Filled quietly: a new list picks nothing.
    const QSignalBlocker blocker(m_page.characterList());
    m_page.characterModel()->setCharacters(std::move(characters));
}

void CharacterList::clearMoveAndCommand()
{
    QLabel *command = m_page.commandLabel();
    command->clear();
    command->adjustSize();
    m_page.moveList()->clear();
}

void CharacterList::showFilterPrompt(const QString &prompt)
{
    m_page.gameFilter()->showText(prompt);
}

bool CharacterList::chooseCategory(const QString &category)
{
    clearMoveAndCommand();
    m_page.gameFilter()->setEntries({});
    show({});

    // Over all categories a missing or damaged file leaves out what it holds and the others are
    // still listed; only the category chosen by name can fail the choice.
    if (category == NonPlayers)
        listNonPlayers();
    else if (category == AllCategories)
        listEveryone();
    else
        return listCategory(category);
    return true;
}

// The non-player characters of every category, with the categories as the filter.
void CharacterList::listNonPlayers()
{
    const catalogue::AppFolder &app = m_hub.app();
    QStringList categories;
    Characters characters;
    for (const QString &name : catalogue::readCategoryList(app).records) {
        categories.append(name);
        appendCharacters(app, name, Kind::NonPlayersOnly, characters);
    }
    m_page.gameFilter()->setEntries(categories);
    showFilterPrompt(FilterToCategory);
    show(std::move(characters));
}

// Every character of every category, non-players too, with every game as the filter.
void CharacterList::listEveryone()
{
    const catalogue::AppFolder &app = m_hub.app();
    QStringList titles;
    Characters characters;
    for (const QString &name : catalogue::readCategoryList(app).records) {
        appendTitles(app, name, titles);
        appendCharacters(app, name, Kind::Everyone, characters);
    }
    m_page.gameFilter()->setEntries(titles);
    showFilterPrompt(FilterToGame);
    show(std::move(characters));
}

// One category: its games first, then its players. "Available" has games and no roster, so it
// ends here having offered its games as a filter.
bool CharacterList::listCategory(const QString &category)
{
    const catalogue::AppFolder &app = m_hub.app();
    QStringList titles;
    const bool gamesRead = appendTitles(app, category, titles);
    m_page.gameFilter()->setEntries(titles);
    if (!gamesRead)
        return false;
    showFilterPrompt(FilterToGame);

    Characters characters;
    const bool rosterRead = appendCharacters(app, category, Kind::PlayersOnly, characters);
    show(std::move(characters));
    return rosterRead;
}

void CharacterList::chooseFilter(const QString &entry)
{
    const QString category = m_page.categoryChoice()->currentText();
    CharacterState &state = m_page.state();
    clearMoveAndCommand();
    state.filterParentRom.clear();
    show({});

    const catalogue::AppFolder &app = m_hub.app();
    if (category == NonPlayers) {
        Characters characters;
        appendCharacters(app, entry, Kind::NonPlayersOnly, characters);
        show(std::move(characters));
        return;
    }

    // The last game of that title decides, in the category browsed or, for "All", in any.
    const auto findParent = [&state, &entry](const QStringView *fields) {
        if (fields[0] == entry)
            state.filterParentRom = fields[2].toString();
    };
    if (category == AllCategories) {
        for (const QString &name : catalogue::readCategoryList(app).records)
            catalogue::scanRecords(app, catalogue::categoryPath(name), catalogue::GameRecord::FieldCount,
                                   findParent);
    } else {
        catalogue::scanRecords(app, catalogue::categoryPath(category), catalogue::GameRecord::FieldCount,
                               findParent);
    }
    // The fighters come from every category's roster, whichever category is browsed; a title not
    // found leaves the parent empty, which names no fighter.
    show(fightersOfGame(app, state.filterParentRom));
}
