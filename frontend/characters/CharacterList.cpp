#include "CharacterList.h"

#include "CharacterState.h"
#include "CharactersPage.h"

#include "Catalogue.h"
#include "ChoiceBox.h"
#include "Fighters.h"
#include "FrontendHub.h"
#include "ListFill.h"
#include "LogCategories.h"
#include "ReservedNames.h"

#include <QLabel>
#include <QListWidget>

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

// Appends the display names of a category's characters of that kind. False when the roster is
// missing or cut short; the names before the cut are appended all the same.
bool appendCharacters(const catalogue::AppFolder &app, const QString &category, Kind kind, QStringList &names)
{
    const catalogue::Records<catalogue::RosterRecord> roster = catalogue::readRoster(app, category);
    for (const catalogue::RosterRecord &character : roster.records) {
        if (kind == Kind::Everyone || character.isNpc() == (kind == Kind::NonPlayersOnly))
            names.append(character.displayName);
    }
    // A category without a roster ("Available") is usual; damage the catalogue has logged.
    if (roster.problem) {
        qCInfo(lcCharacters).noquote()
            << QStringLiteral("The characters of the category \"%1\" are listed only in part").arg(category);
    }
    return roster.ok();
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
    m_page.characterList()->clear();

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
    QStringList names;
    for (const QString &name : catalogue::readCategoryList(app).records) {
        categories.append(name);
        appendCharacters(app, name, Kind::NonPlayersOnly, names);
    }
    m_page.gameFilter()->setEntries(categories);
    showFilterPrompt(FilterToCategory);
    setSortedEntries(m_page.characterList(), names);
}

// Every character of every category, non-players too, with every game as the filter.
void CharacterList::listEveryone()
{
    const catalogue::AppFolder &app = m_hub.app();
    QStringList titles;
    QStringList names;
    for (const QString &name : catalogue::readCategoryList(app).records) {
        appendTitles(app, name, titles);
        appendCharacters(app, name, Kind::Everyone, names);
    }
    m_page.gameFilter()->setEntries(titles);
    showFilterPrompt(FilterToGame);
    setSortedEntries(m_page.characterList(), names);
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

    QStringList names;
    const bool rosterRead = appendCharacters(app, category, Kind::PlayersOnly, names);
    setSortedEntries(m_page.characterList(), names);
    return rosterRead;
}

void CharacterList::chooseFilter(const QString &entry)
{
    const QString category = m_page.categoryChoice()->currentText();
    CharacterState &state = m_page.state();
    clearMoveAndCommand();
    state.filterParentRom.clear();
    QListWidget *characters = m_page.characterList();
    characters->clear();

    const catalogue::AppFolder &app = m_hub.app();
    if (category == NonPlayers) {
        QStringList names;
        appendCharacters(app, entry, Kind::NonPlayersOnly, names);
        setSortedEntries(characters, names);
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
    setSortedEntries(characters, catalogue::fightersOf(app, state.filterParentRom));
}
