#pragma once

#include "ShownGame.h"

#include <QString>

#include <optional>

struct DisplaySettings;
struct WindowState;
class AudioPlayer;
class GameCollection;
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
    // The preferences in force (the Preferences dialog changes them while the program runs).
    virtual const DisplaySettings &display() const = 0;
    // The user's favourites and the games launched, kept in cfg.
    virtual GameCollection &collection() = 0;

    // Selects a page; a different page than the current one runs the change of tab.
    virtual void selectTab(Tab tab) = 0;
    virtual Tab currentTab() const = 0;

    // Sets the category boxes of the Characters, Stages and Play Guides tabs to `category` and runs
    // their category handlers, in that order. False when one failed: the ones after it did not run.
    virtual bool handOverCategory(const QString &category) = 0;

    // The game last chosen in any list of games.
    virtual const ShownGame &shownGame() const = 0;
    // Makes `game` the game shown: launches take its rom name and emulator type, with the default
    // emulator of that type until another is chosen on the Games tab.
    virtual void showGame(const ShownGame &game) = 0;
    // Shows `title` as the game's title on the Emu Setup tab, leaving the game shown as it is: the
    // Games tab shows there the title it looks for, also one no record has, and none while its
    // list has nothing selected.
    virtual void showGameTitle(const QString &title) = 0;

    // Starts the game with this rom name in the emulator of the shown game's type. A start counts
    // as a launch of the game shown; a launch that cannot start tells why on the Games tab, whichever
    // tab it came from.
    virtual void launchGame(const QString &romName) = 0;
    // Starts the emulator of a home system (a home version of the game shown), without a rom name.
    // A start counts as a launch of the game shown.
    virtual void startHomeVersion(const QString &system) = 0;
    // The availability search has written data\Available.txt anew: the Games tab lists "Available"
    // again if it shows it.
    virtual void availableGamesWritten() = 0;

    // Goes to the Play Guides tab and shows the guide of the game selected on the Games tab.
    virtual void openPlayGuide() = 0;
    // Goes to the Characters tab and selects the fighter with this name there: in `category` when
    // it is given (the category whose roster lists the fighter), else in the list the change of tab
    // leaves.
    virtual void openFighter(const QString &name, const QString &category) = 0;

    // Applies the stored skin choice (start-up's last step, and Apply).
    virtual void applySkin() = 0;

    // The pages themselves, which tests look at. A page asks the hub for an action named above
    // rather than reaching into another page.

    // --- What the Characters, Stages and Play Guides tabs ask of the others ---
    // Clears the rom name of the game shown and nothing else, so that a launch has no rom name
    // while the emulator type and the emulator chosen for the game stay as they are.
    virtual void clearShownRomName() = 0;
    // The title of the entry selected in the Games tab's list of games; nothing when none is.
    virtual std::optional<QString> selectedGameTitle() const = 0;
    // Brings the Characters tab forward, lists `category` there and selects `name` in it.
    virtual void openCharacter(const QString &category, const QString &name) = 0;
    // Brings the Characters tab forward and selects `name` in the character list the change of tab
    // leaves.
    virtual void openListedCharacter(const QString &name) = 0;
};
