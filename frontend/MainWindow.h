#pragma once

#include "AppFolder.h"
#include "FrontendHub.h"
#include "ShownGame.h"
#include "TabFlow.h"
#include "WindowState.h"
#include "emulators/LaunchCoordinator.h"
#include "prefs/DisplaySettings.h"
#include "prefs/FullScreenSwitch.h"
#include "prefs/SessionKeeper.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class AudioPlayer;
class GameCollection;
class ImportDialog;
class SetupAssistant;
class ImportHint;
class PreferencesDialog;
class GamepadInput;
class CharactersPage;
class EmuSetupPage;
class FlashPage;
class GamesPage;
class HomePage;
class MiniGamePage;
class PlayGuidesPage;
class StagesPage;
class NavigationBar;
class StartUpLists;
class QPushButton;
class QTabWidget;
class SkinSetup;

// The front end's one main window: the navigation bar, the eight pages, the window state, start-up,
// the session and the display preferences. Each area lives in its page; this class only creates
// them and wires them together, and the flow between the tabs (TabFlow) runs the hand-overs.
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
    const DisplaySettings &display() const override { return m_display; }
    // Shows the window in the middle of a black backdrop covering the screen, or back on its own.
    void setFullScreen(bool on) { m_fullScreen->setFullScreen(on); }
    bool isOnBackdrop() const { return m_fullScreen->isOnBackdrop(); }
    // Opens the Preferences dialog (Ctrl+, and the navigation bar's context menu).
    void openPreferences();
    // Opens the Import dialog (from Preferences, and from the set-up assistant's first page).
    void openImport();
    // Opens the set-up assistant (from Preferences, the Games tab's offer while there are no games,
    // and the first-run check).
    void openSetup();
    // The first-run check, once the window is shown: a catalogue that lists no category at all opens
    // the set-up assistant.
    void offerSetupOnFirstRun();
    // After the assistant: the lists read again, the Games tab up on `landing`, its first game shown.
    void landOnGames(const QString &landing);
    // Reads the category list and the emulator types into every box that offers them again, after
    // an import added to them; what each box shows stays.
    StartUpLists startUpLists() const;
    void refreshCatalogueLists();

    const catalogue::AppFolder &app() const override { return m_app; }
    WindowState &state() override { return m_state; }
    AudioPlayer &audio() override { return *m_audio; }
    GameCollection &collection() override { return *m_collection; }
    void selectTab(Tab tab) override;
    Tab currentTab() const override;
    bool handOverCategory(const QString &category) override { return m_flow->handOverCategory(category); }
    const ShownGame &shownGame() const override { return m_flow->shownGame(); }
    void showGame(const ShownGame &game) override { m_flow->showGame(game); }
    void showGameTitle(const QString &title) override { m_flow->showGameTitle(title); }
    void launchGame(const QString &romName) override { m_launches->launchGame(romName); }
    void startHomeVersion(const QString &system) override { m_launches->startHomeVersion(system); }
    void availableGamesWritten() override;
    void openPlayGuide() override { m_flow->openPlayGuide(); }
    void openFighter(const QString &name, const QString &category) override
    {
        m_flow->openFighter(name, category);
    }
    void applySkin() override;
    // The pages, for the tests and the walkthroughs; the pages themselves only ask the hub.
    HomePage &homePage() { return *m_homePage; }
    GamesPage &gamesPage() { return *m_gamesPage; }
    CharactersPage &charactersPage() { return *m_charactersPage; }
    StagesPage &stagesPage() { return *m_stagesPage; }
    PlayGuidesPage &playGuidesPage() { return *m_playGuidesPage; }
    FlashPage &flashPage() { return *m_flashPage; }
    EmuSetupPage &emuSetupPage() { return *m_emuSetupPage; }

    // Asked by the Characters, Stages and Play Guides tabs.
    void clearShownRomName() override { m_flow->clearShownRomName(); }
    std::optional<QString> selectedGameTitle() const override { return m_flow->selectedGameTitle(); }
    void openCharacter(const QString &category, const QString &name) override
    {
        m_flow->openCharacter(category, name);
    }
    void openListedCharacter(const QString &name) override { m_flow->openListedCharacter(name); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createLayout();
    void createPages();
    void createNavigation();
    void connectLayout();
    // False, naming the missing file, when a list start-up cannot do without is missing.
    bool startUp();
    // Goes to a page as its navigation button does.
    void openPage(Tab tab);
    // A game controller's shoulder button: presses the navigation button `step` places along.
    void stepPage(int step);
    // Puts the focus on the first control of the page shown, as a page opened from the keyboard or
    // a controller does.
    void focusFirstControl();
    // A favourite or a launch count that could not be saved: says which file, without waiting.
    void showCollectionWriteFailure(const QString &path, const QString &reason);

    catalogue::AppFolder m_app;
    WindowState m_state;
    std::unique_ptr<TabFlow> m_flow;
    std::unique_ptr<GameCollection> m_collection;
    QString m_missingFile;
    std::unique_ptr<SkinSetup> m_skinSetup;
    DisplaySettings m_display;
    std::unique_ptr<FullScreenSwitch> m_fullScreen;
    std::unique_ptr<LaunchCoordinator> m_launches;
    std::unique_ptr<SessionKeeper> m_session;
    QPointer<PreferencesDialog> m_preferences;
    QPointer<ImportDialog> m_import;
    QPointer<SetupAssistant> m_setup;
    ImportHint *m_importHint = nullptr;

    // Design names: MediaPlayer1, SSTab1, Frame5 (with Image14), Command1.
    AudioPlayer *m_audio = nullptr;
    QTabWidget *m_pages = nullptr;
    NavigationBar *m_navigationBar = nullptr;
    QPushButton *m_exitButton = nullptr;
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
