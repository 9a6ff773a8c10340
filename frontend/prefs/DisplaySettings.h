#pragma once

#include "CataloguePaths.h"
#include "Result.h"

#include <QList>
#include <QString>

namespace catalogue {
class AppFolder;
}

// The choices of the Preferences dialog, kept in cfg\display.txt as one "name","value" record each:
// "zoom","150" / "fullscreen","1" / "restore","1" / "video","muted". A missing file, or one that is
// damaged, gives these defaults, which are how the program behaved before it had the dialog (a
// file written before videos came has no "video" record and gives muted videos).
struct DisplaySettings
{
    // A game's video in place of its in-game picture: not at all, without sound, or with its own
    // sound instead of the game's.
    enum class VideoSnaps
    {
        Off,
        Muted,
        WithSound
    };

    int zoomPercent = 100;       // uniform scale of the main window, one of zoomSteps()
    bool fullScreen = false;     // the window scaled to fit the screen, on a black backdrop
    bool restoreSession = false; // start on the page, list and game shown when last closed
    VideoSnaps videoSnaps = VideoSnaps::Muted;

    bool operator==(const DisplaySettings &) const = default;

    static inline const QString Path = catalogue::DisplaySettingsPath.toString();
    static const QList<int> &zoomSteps();

    static DisplaySettings read(const catalogue::AppFolder &app);
    // Atomic; on failure the old file stays and `error` says why.
    catalogue::Result write(const catalogue::AppFolder &app) const;
};
