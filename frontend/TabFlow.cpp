/*
 * Carries out the steps TabFlow.h describes by calling into the pages, and holds the game shown.
 */
#include "TabFlow.h"

#include "LogCategories.h"
#include "NavigationBar.h"
#include "characters/CharactersPage.h"
#include "emulators/EmuSetupPage.h"
#include "games/GamesPage.h"
#include "stages/PlayGuidesPage.h"
#include "stages/StagesPage.h"

TabFlow::TabFlow(FrontendHub &hub, const Pages &pages) : m_hub(hub), m_pages(pages) {}

void TabFlow::changeOfTab()
{
    // The bar is marked first. The Games tab then shows its game again, which, as the header
    // describes, starts the hand-over of its category.
    m_pages.navigation->markCurrent(m_hub.currentTab());
    m_pages.games->showSelectedGame();
}

// Returns true only when all three tabs took the category. The first refusal ends the chain and
// leaves the later tabs as they were.
bool TabFlow::handOverCategory(const QString &category)
{
    // Each tab logs what it could not list; this tells which tabs after it were left as they were.
    // A category without characters ("Available") stops here every time, so this is only a debug note.
    const auto stopped = [&category](const char *tabs) {
        qCDebug(lcGames).noquote() << QStringLiteral("The category \"%1\" was not handed on to %2")
                                          .arg(category, QLatin1String(tabs));
        return false;
    };
    // For example, if the Characters tab refuses "Available", the Stages and Play Guides tabs are
    // not asked, a debug note names them, and the result is false.
    if (!m_pages.characters->takeCategory(category))
        return stopped("the Stages and Play Guides tabs");
    if (!m_pages.stages->takeCategory(category))
        return stopped("the Play Guides tab");
    return m_pages.playGuides->takeCategory(category);
}

void TabFlow::showGame(const ShownGame &game)
{
    // The whole record is kept. clearShownRomName can later empty only its rom name.
    m_shownGame = game;
    m_pages.games->showEmulatorType(game.emuType);
}

void TabFlow::showGameTitle(const QString &title)
{
    m_pages.emuSetup->showGameTitle(title);
}

std::optional<QString> TabFlow::selectedGameTitle() const
{
    return m_pages.games->selectedTitle();
}

void TabFlow::openPlayGuide()
{
    m_pages.playGuides->openGuideOfSelectedGame();
}

void TabFlow::openFighter(const QString &name, const QString &category)
{
    m_pages.playGuides->openFighter(name, category);
}

void TabFlow::openCharacter(const QString &category, const QString &name)
{
    // The Characters tab is selected before the character is opened on it.
    m_hub.selectTab(FrontendHub::CharactersTab);
    m_pages.characters->openCharacter(category, name);
}

void TabFlow::openListedCharacter(const QString &name)
{
    m_hub.selectTab(FrontendHub::CharactersTab);
    m_pages.characters->selectCharacter(name);
}
