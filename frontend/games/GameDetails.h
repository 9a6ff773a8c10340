#pragma once

#include <QString>

#include <optional>

class FrontendHub;
class GamesPage;
class QLabel;

// Everything the Games tab shows about the game selected in its list, and the window state that
// the other tabs read about it. Runs on a selection and again, silently, on every change of tab.
class GameDetails
{
public:
    GameDetails(FrontendHub &hub, GamesPage &page);

    // Shows the game with this title; with none, the lists' prompts and no game.
    void showGame(const std::optional<QString> &title);
    // The change of tab shows again whatever the game list has selected.
    void showSelectedGame() { showGame(selectedTitle()); }

private:
    // The title selected in the game list; nothing when no entry is selected.
    std::optional<QString> selectedTitle() const;
    void findGame(const QString &title);
    void showPlayGuideButton(const QString &parentRom);
    void playSound(const QString &parentRom);
    void setUpPictures(const QString &romName);
    void listEmulators();
    void listFighters(const QString &parentRom);
    void showInGameScreen(const QString &romName, const QString &parentRom);
    void showTitleScreenAndPlot(const QString &romName, const QString &parentRom);
    // Shows the picture at a catalogue path in `label`; false when it cannot be loaded.
    bool showPicture(QLabel *label, const QString &path) const;
    void showPlaceholder(QLabel *label) const;

    FrontendHub &m_hub;
    GamesPage &m_page;
};
