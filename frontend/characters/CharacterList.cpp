#include "CharacterList.h"

#include "CharactersPage.h"

#include "Catalogue.h"
#include "ChoiceBox.h"
#include "FrontendHub.h"
#include "ListFill.h"
#include "WindowState.h"

#include <QLabel>
#include <QListWidget>

namespace {

const QString AllCategories = QStringLiteral("All");
const QString NonPlayers = QStringLiteral("(N.P.C.)");
const QString FilterToGame = QStringLiteral("Filter To Game");
const QString FilterToCategory = QStringLiteral("Filter To Category");

bool isNpc(const QStringView *roster)
{
    return roster[2] == u"npc";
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

QStringList CharacterList::npcNames(const QString &category) const
{
    QStringList names;
    catalogue::scanRecords(m_hub.app(), catalogue::rosterPath(category), catalogue::RosterRecord::FieldCount,
                           [&names](const QStringView *fields) {
                               if (isNpc(fields))
                                   names.append(fields[0].toString());
                           });
    return names;
}

bool CharacterList::chooseCategory(const QString &category)
{
    ChoiceBox *filter = m_page.gameFilter();
    QListWidget *characters = m_page.characterList();
    clearMoveAndCommand();
    filter->setEntries({});
    characters->clear();

    const catalogue::AppFolder &app = m_hub.app();
    QStringList entries;
    QStringList names;
    const auto addTitle = [&entries](const QStringView *fields) { entries.append(fields[0].toString()); };

    // Over all categories a missing or damaged file leaves out what it holds and the others are
    // still listed; only the category chosen by name can fail the choice.
    if (category == NonPlayers) {
        for (const QString &name : catalogue::readCategoryList(app).records) {
            entries.append(name);
            names += npcNames(name);
        }
        filter->setEntries(entries);
        showFilterPrompt(FilterToCategory);
        setSortedEntries(characters, names);
        return true;
    }

    if (category == AllCategories) {
        for (const QString &name : catalogue::readCategoryList(app).records) {
            catalogue::scanRecords(app, catalogue::categoryPath(name), catalogue::GameRecord::FieldCount, addTitle);
            catalogue::scanRecords(
                app, catalogue::rosterPath(name), catalogue::RosterRecord::FieldCount,
                [&names](const QStringView *fields) { names.append(fields[0].toString()); });
        }
        filter->setEntries(entries);
        showFilterPrompt(FilterToGame);
        setSortedEntries(characters, names);
        return true;
    }

    // One category: its games first, then its players. "Available" has games and no roster, so it
    // ends here having offered its games as a filter.
    const bool gamesRead =
        catalogue::scanRecords(app, catalogue::categoryPath(category), catalogue::GameRecord::FieldCount, addTitle).ok();
    filter->setEntries(entries);
    if (!gamesRead)
        return false;
    showFilterPrompt(FilterToGame);

    const bool rosterRead =
        catalogue::scanRecords(app, catalogue::rosterPath(category), catalogue::RosterRecord::FieldCount,
                               [&names](const QStringView *fields) {
                                   if (!isNpc(fields))
                                       names.append(fields[0].toString());
                               })
            .ok();
    setSortedEntries(characters, names);
    return rosterRead;
}

void CharacterList::chooseFilter(const QString &entry)
{
    const QString category = m_page.categoryChoice()->currentText();
    WindowState &state = m_hub.state();
    clearMoveAndCommand();
    state.filterParentRom.clear();
    QListWidget *characters = m_page.characterList();
    characters->clear();

    const catalogue::AppFolder &app = m_hub.app();
    if (category == NonPlayers) {
        setSortedEntries(characters, npcNames(entry));
        return;
    }

    const auto findParent = [&state, &entry](const QStringView *fields) {
        if (fields[0] == entry)
            state.filterParentRom = fields[2].toString();
    };
    if (category == AllCategories) {
        for (const QString &name : catalogue::readCategoryList(app).records)
            catalogue::scanRecords(app, catalogue::categoryPath(name), catalogue::GameRecord::FieldCount, findParent);
    } else {
        catalogue::scanRecords(app, catalogue::categoryPath(category), catalogue::GameRecord::FieldCount, findParent);
    }

    // Every category's roster, slot 1 to 20; an exclusion counts as an ordinary value here. An
    // empty parent (or a title not found) names no game, rather than every character's empty slots.
    const QString &parent = state.filterParentRom;
    QStringList names;
    if (!parent.isEmpty()) {
        const auto visit = [&names, &parent](const QStringView *fields) {
            for (int i = 2; i < catalogue::RosterRecord::FieldCount; ++i) {
                if (fields[i] == parent) {
                    names.append(fields[0].toString());
                    return;
                }
            }
        };
        for (const QString &name : catalogue::readCategoryList(app).records)
            catalogue::scanRecords(app, catalogue::rosterPath(name), catalogue::RosterRecord::FieldCount, visit);
    }
    setSortedEntries(characters, names);
}
