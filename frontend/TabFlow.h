#pragma once

#include "FrontendHub.h"
#include "ShownGame.h"

#include <QString>

#include <optional>

class CharactersPage;
class EmuSetupPage;
class GamesPage;
class NavigationBar;
class PlayGuidesPage;
class StagesPage;

// The flow between the tabs: what runs on a change of tab, and how a category or a game chosen on
// one tab reaches the others. The main window builds the pages and answers the pages' requests
// through its hub, handing the ones below to this class; it keeps the game shown.
//
// A change of tab, in this order:
//   1. the navigation bar lights the button of the new page;
//   2. the Games tab shows its selected game again, silently, which hands its category over (3).
// A hand-over of a category, in this order, each step only when the one before listed it:
//   3. the Characters tab, then the Stages tab, then the Play Guides tab take the category. A tab
//      that has not been shown since it listed that category, whose files have not changed since,
//      is left as it is: listing it again would give the same. A hidden tab lists the category
//      only when it is shown; whether the files read whole decides at once whether the next tab
//      takes it.
// A game chosen on any tab becomes the game shown; the Games tab shows its emulator type, and the
// Emu Setup tab the title the Games tab looks for.
class TabFlow
{
public:
    struct Pages
    {
        NavigationBar *navigation;
        GamesPage *games;
        CharactersPage *characters;
        StagesPage *stages;
        PlayGuidesPage *playGuides;
        EmuSetupPage *emuSetup;
    };

    TabFlow(FrontendHub &hub, const Pages &pages);

    void changeOfTab();
    bool handOverCategory(const QString &category);

    const ShownGame &shownGame() const { return m_shownGame; }
    void showGame(const ShownGame &game);
    void showGameTitle(const QString &title);
    void clearShownRomName() { m_shownGame.romName.clear(); }
    std::optional<QString> selectedGameTitle() const;

    void openPlayGuide();
    void openFighter(const QString &name, const QString &category);
    void openCharacter(const QString &category, const QString &name);
    void openListedCharacter(const QString &name);

private:
    FrontendHub &m_hub;
    Pages m_pages;
    ShownGame m_shownGame;
};
