#pragma once

#include <QElapsedTimer>
#include <QString>

class FrontendHub;
class GamesPage;

// Starts the game shown, or its home version, through the Launcher, shows the Games page what went
// wrong, and counts each launch that started in the game collection.
class LaunchCoordinator
{
public:
    LaunchCoordinator(FrontendHub &hub, GamesPage &gamesPage);

    void launchGame(const QString &romName);
    void startHomeVersion(const QString &system);

private:
    // True for a second after an emulator started: a burst of double-clicks or presses of Launch
    // starts one emulator and counts one play, whichever game the later ones are on.
    bool stillStarting() const;
    void burstGoesOn();
    // The game's sound stops for its emulator, and a video playing with sound goes on silently.
    void quietForLaunch();
    // Counts a launch of the game shown, once its emulator has started.
    void countLaunch(const QString &romName);

    FrontendHub &m_hub;
    GamesPage &m_gamesPage;
    QElapsedTimer m_lastStart;
};
