#pragma once

#include "AppFolder.h"
#include "FrontendHub.h"
#include "ShownGame.h"
#include "WindowState.h"
#include "prefs/DisplaySettings.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class AudioPlayer;
class FullScreenBackdrop;
class PreferencesDialog;
class QMenu;
class GamepadInput;
class MiniGamePage;
class QFrame;
class QLabel;
class QPushButton;
class QTabWidget;
class SkinSetup;

// The front end's one main window: the navigation bar, the eight pages, the window state, start-up
// and the change of tab. Each area lives in its page; this class only creates them and wires the
// hand-overs between them.
class MainWindow : public QWidget, public FrontendHub
{
    Q_OBJECT
public:
    // `appFolder` is the application folder; start-up runs here, before the window is shown.
    explicit MainWindow(const QString &appFolder, QWidget *parent = nullptr);
    ~MainWindow() override;

    // The catalogue path of a required file that start-up could not find; empty when it succeeded.
    const QString &missingFile() const { return m_missingFile; }

    // The preferences read at start-up and changed by the Preferences dialog.
    const DisplaySettings &display() const { return m_display; }
    // Shows the window in the middle of a black backdrop covering the screen, or back on its own.
    void setFullScreen(bool on);
    bool isOnBackdrop() const;
    // Opens the Preferences dialog (Ctrl+, and the navigation bar's context menu).
    void openPreferences();

    const catalogue::AppFolder &app() const override { return m_app; }
    WindowState &state() override { return m_state; }
    AudioPlayer &audio() override { return *m_mediaPlayer1; }
    void selectTab(Tab tab) override;
    Tab currentTab() const override;
    bool handOverCategory(const QString &category) override;
    const ShownGame &shownGame() const override { return m_shownGame; }
    void showGame(const ShownGame &game, EmulatorChoice emulator = DefaultEmulator) override;
    void showSelectedTitle(const QString &title) override;
    void launchGame(const QString &romName) override;
    void startHomeVersion(const QString &system) override;
    void SKINSETUP() override;
    HomePage &homePage() override { return *m_homePage; }
    GamesPage &gamesPage() override { return *m_gamesPage; }
    CharactersPage &charactersPage() override { return *m_charactersPage; }
    StagesPage &stagesPage() override { return *m_stagesPage; }
    PlayGuidesPage &playGuidesPage() override { return *m_playGuidesPage; }
    FlashPage &flashPage() override { return *m_flashPage; }
    EmuSetupPage &emuSetupPage() override { return *m_emuSetupPage; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createLayout();
    void createNavigation();
    void connectLayout();
    bool startUp();
    void changeOfTab();
    // Lights the navigation button of the page shown.
    void markCurrentPage();
    // Goes to a page as its navigation button does.
    void openPage(Tab tab);
    void restoreSession();
    void saveSession();
    void toggleFullScreen();
    // A game controller's shoulder button: presses the navigation button `step` places along.
    void stepPage(int step);

    catalogue::AppFolder m_app;
    WindowState m_state;
    ShownGame m_shownGame;
    QString m_missingFile;
    std::unique_ptr<SkinSetup> m_skinSetup;
    DisplaySettings m_display;
    std::unique_ptr<FullScreenBackdrop> m_backdrop;
    QPointer<PreferencesDialog> m_preferences;
    QMenu *m_navigationMenu = nullptr;

    AudioPlayer *m_mediaPlayer1 = nullptr;
    QTabWidget *m_ssTab1 = nullptr;
    QFrame *m_frame5 = nullptr;
    QLabel *m_image14 = nullptr;
    QPushButton *m_command1 = nullptr;
    HomePage *m_homePage = nullptr;
    GamesPage *m_gamesPage = nullptr;
    CharactersPage *m_charactersPage = nullptr;
    StagesPage *m_stagesPage = nullptr;
    PlayGuidesPage *m_playGuidesPage = nullptr;
    FlashPage *m_flashPage = nullptr;
    EmuSetupPage *m_emuSetupPage = nullptr;
    MiniGamePage *m_miniGamePage = nullptr;
    // Null when tovra was built without SDL.
    GamepadInput *m_gamepad = nullptr;
};
