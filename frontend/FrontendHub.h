#pragma once

#include <QString>

struct ShownGame;

struct WindowState;
class AudioPlayer;
class CharactersPage;
class EmuSetupPage;
class FlashPage;
class GamesPage;
class HomePage;
class PlayGuidesPage;
class StagesPage;
namespace catalogue {
class AppFolder;
}

// What the pages may ask of the main window. Hand-overs between areas are plain, ordered calls
// through here, so their order and a failure that stops the ones after it stay visible.
class FrontendHub
{
public:
    enum Tab
    {
        HomeTab = 0,
        GamesTab,
        CharactersTab,
        StagesTab,
        PlayGuidesTab,
        FlashTab,
        EmuSetupTab,
        MiniGameTab
    };

    virtual ~FrontendHub() = default;

    virtual const catalogue::AppFolder &app() const = 0;
    virtual WindowState &state() = 0;
    virtual AudioPlayer &audio() = 0;

    // Selects a page; a different page than the current one runs the change of tab.
    virtual void selectTab(Tab tab) = 0;
    virtual Tab currentTab() const = 0;

    // Sets the category boxes of the Characters, Stages and Play Guides tabs to `category` and runs
    // their category handlers, in that order. False when one failed: the ones after it did not run.
    virtual bool handOverCategory(const QString &category) = 0;

    // The game last chosen in any list of games.
    virtual const ShownGame &shownGame() const = 0;
    enum EmulatorChoice
    {
        DefaultEmulator, // a game newly chosen starts with the default emulator of its type
        SameEmulator
    };
    // Makes `game` the game shown: launches take its rom name and emulator type.
    virtual void showGame(const ShownGame &game, EmulatorChoice emulator = DefaultEmulator) = 0;
    // The title the Emu Setup tab's "Save For This Game" names: the entry selected in the Games tab's
    // list, shown even before (or without) its record being found.
    virtual void showSelectedTitle(const QString &title) = 0;

    // Starts the game with this rom name in the emulator of the shown game's type.
    virtual void launchGame(const QString &romName) = 0;
    // Starts the emulator of a home system (a home version of the game shown), without a rom name.
    virtual void startHomeVersion(const QString &system) = 0;

    // Applies the stored skin choice (start-up's last step, and Apply).
    virtual void SKINSETUP() = 0;

    virtual HomePage &homePage() = 0;
    virtual GamesPage &gamesPage() = 0;
    virtual CharactersPage &charactersPage() = 0;
    virtual StagesPage &stagesPage() = 0;
    virtual PlayGuidesPage &playGuidesPage() = 0;
    virtual FlashPage &flashPage() = 0;
    virtual EmuSetupPage &emuSetupPage() = 0;
};
