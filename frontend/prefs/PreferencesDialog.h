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
// Escape keep nothing. "Import from your collection…" and "Set-up assistant…" close the dialog
// first, as OK does when something was changed: a window-modal dialog left open would take every
// click and key from the window that opens.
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
    // "Import from your collection…" was pressed, and the dialog has closed.
    void importAsked();
    // "Set-up assistant…" was pressed, and the dialog has closed.
    void setupAsked();

private:
    void createLayout();
    void load(const DisplaySettings &current);
    void connectLayout();
    // Saves the choices and reports them; false, with the dialog open and the failure shown, when
    // they could not be written.
    bool saveChosen();
    // Closes the dialog before the import window or the assistant opens, keeping what was chosen
    // here; false, with the dialog open, when a changed choice could not be saved.
    bool closeKeepingChoices();

    const catalogue::AppFolder &m_app;
    DisplaySettings m_loaded; // as the dialog opened
    QCheckBox *m_restore = nullptr;
    QComboBox *m_zoom = nullptr;
    QCheckBox *m_fullScreen = nullptr;
    QComboBox *m_videoSnaps = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
    QPushButton *m_importButton = nullptr;
    QPushButton *m_setupButton = nullptr;
};
