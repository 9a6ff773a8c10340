#pragma once

#include "DisplaySettings.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QPushButton;
namespace catalogue {
class AppFolder;
}

// The preferences: start where the program was left, zoom, full screen, video snaps. OK saves them to
// cfg\display.txt and reports them; a failed save says so and keeps the dialog open. Cancel and
// Escape keep nothing.
class PreferencesDialog : public QDialog
{
    Q_OBJECT
public:
    PreferencesDialog(const catalogue::AppFolder &app, const DisplaySettings &current, QWidget *parent);

    DisplaySettings chosen() const;

    void accept() override;

Q_SIGNALS:
    // The settings were saved; the caller applies what can change at once.
    void saved(const DisplaySettings &settings);
    // "Import from your collection…" was pressed.
    void importAsked();
    // "Set-up assistant…" was pressed.
    void setupAsked();

private:
    void createLayout();
    void load(const DisplaySettings &current);
    void connectLayout();

    const catalogue::AppFolder &m_app;
    QCheckBox *m_restore = nullptr;
    QComboBox *m_zoom = nullptr;
    QCheckBox *m_fullScreen = nullptr;
    QComboBox *m_videoSnaps = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
    QPushButton *m_importButton = nullptr;
    QPushButton *m_setupButton = nullptr;
};
