#pragma once

#include "prefs/DisplaySettings.h"

#include <QWidget>

#include <memory>

class FullScreenBackdrop;

namespace catalogue {
class AppFolder;
}

// Moves the main window onto a black backdrop covering the screen, or back on its own, and keeps
// the display preferences' full screen setting in step with F11.
class FullScreenSwitch
{
public:
    // `display` is the window's own copy of the preferences, which a kept toggle updates;
    // `ownFlags` are the flags the window takes back when it leaves the backdrop.
    FullScreenSwitch(QWidget &window, const catalogue::AppFolder &app, DisplaySettings &display,
                     Qt::WindowFlags ownFlags);
    ~FullScreenSwitch();

    // F11: saves the opposite of what is shown, then shows it even when it could not be saved.
    void toggle();
    bool isOnBackdrop() const;
    void setFullScreen(bool on);

private:
    QWidget &m_window;
    const catalogue::AppFolder &m_app;
    DisplaySettings &m_display;
    Qt::WindowFlags m_ownFlags;
    std::unique_ptr<FullScreenBackdrop> m_backdrop;
};
