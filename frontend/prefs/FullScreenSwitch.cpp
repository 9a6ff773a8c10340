/*
 * Keeps the main window either as its own top-level window or inside a backdrop made on demand,
 * and writes the full-screen choice before each F11 switch.
 */
#include "prefs/FullScreenSwitch.h"

#include "LogCategories.h"
#include "prefs/FullScreenBackdrop.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

FullScreenSwitch::FullScreenSwitch(QWidget &window, const catalogue::AppFolder &app, DisplaySettings &display,
                                   Qt::WindowFlags ownFlags)
    : m_window(window), m_app(app), m_display(display), m_ownFlags(ownFlags)
{
}

FullScreenSwitch::~FullScreenSwitch() = default;

void FullScreenSwitch::toggle()
{
    DisplaySettings settings = m_display;
    // The new state is the opposite of what is shown now, not of the stored setting.
    settings.fullScreen = !isOnBackdrop();
    if (const catalogue::Result written = settings.write(m_app); !written) {
        qCWarning(lcPrefs).noquote() << QStringLiteral("Full screen could not be saved to \"%1\": %2")
                                            .arg(DisplaySettings::Path, written.message());
        QMessageBox::warning(
            &m_window, QStringLiteral("TOVRA"),
            QStringLiteral("Could not save %1: %2").arg(DisplaySettings::Path, written.message()));
    } else {
        // The window's copy of the settings changes only once the file holds the new value.
        m_display = settings;
    }
    setFullScreen(settings.fullScreen);
}

bool FullScreenSwitch::isOnBackdrop() const
{
    return m_backdrop && m_window.parentWidget() == m_backdrop.get();
}

void FullScreenSwitch::setFullScreen(bool on)
{
    if (on == isOnBackdrop())
        return;
    if (on) {
        // The backdrop is made on first use and kept for later switches.
        if (!m_backdrop)
            m_backdrop = std::make_unique<FullScreenBackdrop>();
        m_backdrop->hold(&m_window);
        return;
    }
    // Visibility is taken first because setParent hides the widget; the window is shown again only
    // if it was shown before.
    const bool shown = m_window.isVisible();
    m_window.setParent(nullptr, m_ownFlags);
    m_backdrop->hide();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        m_window.move(screen->availableGeometry().center() - m_window.rect().center());
    if (shown)
        m_window.show();
}
