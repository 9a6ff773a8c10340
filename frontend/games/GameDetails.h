#pragma once

#include "CategoryIndex.h"
#include "GameSound.h"

#include <QString>
#include <QTimer>

#include <optional>

class FrontendHub;
class GamesPage;
class QLabel;

// Everything the Games tab shows about the game selected in its list; finding the game makes it
// the game shown (ShownGame) that the other tabs read. Runs on a selection and again, silently, on
// every change of tab.
class GameDetails
{
public:
    GameDetails(FrontendHub &hub, GamesPage &page);

    // Shows the game with this title; with none, the lists' prompts and no game.
    void showGame(const std::optional<QString> &title, GameSound sound);
    // Plays the video of the game whose media were shown last as the preference now says.
    void applyVideoSnaps();
    // The video of the game shown cannot be played: its picture stays, and the log tells why.
    void videoFailed(const QString &reason);

    // The look-ups through every category, which the game lists share.
    catalogue::CategoryIndex &index() { return m_index; }
    // The parent rom of the game this tab found last, whose fighters it lists.
    const QString &parentRom() const { return m_parentRom; }

private:
    void clearDisplay();
    // False when no category lists the title.
    bool findGame(const QString &title);
    void forgetGame(const QString &title);
    void showPlayGuideButton(const QString &parentRom);
    // The sound and the pictures of a game: what a game passed over in a moment need not load.
    struct Media
    {
        QString romName;
        QString parentRom;
        bool audible = false;
        bool plotFailed = false;
    };
    // Shows the media at once unless another game was shown a moment ago; then only the last of a
    // quick run of games gets them, once the run pauses.
    void scheduleMedia(const Media &media);
    void showMedia(const Media &media);
    void playSound(const QString &parentRom);
    // The real path of the game's video; empty when it has none or videos are turned off.
    QString findVideo(const Media &media) const;
    // Plays the video in the in-game picture's place, or stops it for an empty path.
    void playVideo(const QString &file, bool withSound);
    void setUpPictures(const QString &romName);
    void listEmulators();
    void listFighters(const QString &parentRom);
    void showInGameScreen(const QString &romName, const QString &parentRom);
    // False when the game has a plot file that cannot be loaded.
    bool loadPlot(const QString &parentRom);
    void showTitleScreen(const QString &romName, const QString &parentRom, bool plotFailed);
    // Shows the picture at a catalogue path in `label`; false when it cannot be loaded.
    bool showPicture(QLabel *label, const QString &path) const;
    void showPlaceholder(QLabel *label) const;

    FrontendHub &m_hub;
    GamesPage &m_page;
    catalogue::CategoryIndex m_index;
    // Parent rom of the game this tab found last; another tab's choice of game does not change it.
    QString m_parentRom;
    // Runs while games follow each other faster than a person looks at them (a held key).
    QTimer m_quietTimer;
    std::optional<Media> m_pendingMedia;
    // The game whose media are shown; its video follows a change of the video preference.
    std::optional<Media> m_shownMedia;
    // Reads the index ahead while the shown window is idle.
    QTimer m_warmTimer;
};
