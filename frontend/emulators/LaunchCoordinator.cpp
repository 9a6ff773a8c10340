#include "emulators/LaunchCoordinator.h"

#include "AudioPlayer.h"
#include "FrontendHub.h"
#include "GameCollection.h"
#include "WindowState.h"
#include "emulators/Launcher.h"
#include "games/GamesPage.h"

#include <QDateTime>

namespace {

constexpr qint64 StartingMilliseconds = 1000;

} // namespace

LaunchCoordinator::LaunchCoordinator(FrontendHub &hub, GamesPage &gamesPage)
    : m_hub(hub), m_gamesPage(gamesPage)
{
}

void LaunchCoordinator::launchGame(const QString &romName)
{
    if (stillStarting()) {
        burstGoesOn();
        return;
    }
    quietForLaunch();
    const QString &emuType = m_hub.shownGame().emuType;
    const WindowState &state = m_hub.state();
    const QString setupPick = state.setupEmulatorType == emuType ? state.setupEmulator : QString();
    const catalogue::Result launched =
        Launcher(m_hub.app()).launchGame(romName, emuType, m_gamesPage.chosenEmulator(), setupPick);
    m_gamesPage.showLaunchProblem(launched.message());
    if (launched) {
        m_lastStart.start();
        countLaunch(romName);
    }
}

void LaunchCoordinator::startHomeVersion(const QString &system)
{
    if (stillStarting()) {
        burstGoesOn();
        return;
    }
    quietForLaunch();
    const catalogue::Result started = Launcher(m_hub.app()).startHomeVersion(system);
    m_gamesPage.showLaunchProblem(started.message());
    if (started) {
        m_lastStart.start();
        countLaunch(m_hub.shownGame().romName);
    }
}

// A launch that did not start leaves nothing starting: trying again at once is allowed.
bool LaunchCoordinator::stillStarting() const
{
    return m_lastStart.isValid() && m_lastStart.elapsed() < StartingMilliseconds;
}

// A burst is one act however long it lasts: the second runs again from each launch passed over.
void LaunchCoordinator::burstGoesOn()
{
    m_lastStart.start();
}

void LaunchCoordinator::quietForLaunch()
{
    m_hub.audio().stop();
    m_gamesPage.silenceVideo();
}

void LaunchCoordinator::countLaunch(const QString &romName)
{
    // An emulator started without a game (no rom name, or no game shown) played nothing to count;
    // a home version is the game shown, played on its home system.
    if (m_hub.shownGame().title.isEmpty() || romName.isEmpty())
        return;
    m_hub.collection().recordLaunch(m_hub.shownGame().title, romName, QDateTime::currentDateTimeUtc());
}
