#include "MainWindow.h"

#include "AudioPlayer.h"
#include "BuiltInArt.h"
#include "Catalogue.h"
#include "Controls.h"
#include "FileViewer.h"
#include "GameCollection.h"
#include "HomePage.h"
#include "NavigationBar.h"
#include "PageStack.h"
#include "StartUpLists.h"
#include "TabFlow.h"
#include "Twips.h"
#include "characters/CharacterMoves.h"
#include "characters/CharactersPage.h"
#include "emulators/EmuSetupPage.h"
#include "emulators/LaunchCoordinator.h"
#include "flash/FlashPage.h"
#include "games/GamesPage.h"
#include "import/ImportDialog.h"
#include "import/ImportHint.h"
#include "minigame/MiniGamePage.h"
#include "prefs/FullScreenSwitch.h"
#include "prefs/PreferencesDialog.h"
#include "prefs/SessionKeeper.h"
#include "setup/SetupAssistant.h"
#include "skins/SkinPanel.h"
#include "skins/SkinSetup.h"
#include "stages/PlayGuidesPage.h"
#include "stages/StagesPage.h"

#ifdef TOVRA_GAMEPAD
#include "GamepadInput.h"
#endif

#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace {

const Qt::WindowFlags OwnWindowFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                       Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

} // namespace

MainWindow::MainWindow(const QString &appFolder, QWidget *parent)
    : QWidget(parent, OwnWindowFlags), m_app(appFolder),
      m_collection(std::make_unique<GameCollection>(m_app)), m_display(DisplaySettings::read(m_app)),
      m_fullScreen(std::make_unique<FullScreenSwitch>(*this, m_app, m_display, OwnWindowFlags))
{
    setObjectName(QStringLiteral("tovra"));
    createLayout();
    connectLayout();
    if (!startUp())
        return;
    if (!m_display.restoreSession)
        return;
    if (const auto page = m_session->restore())
        openPage(*page);
}

MainWindow::~MainWindow()
{
    // A window closed at once (start-up found a file missing) may not have waited for it.
    builtInArt::finishStartArt();
    // The backdrop would delete its children, this window among them.
    if (m_fullScreen->isOnBackdrop())
        setParent(nullptr);
}

void MainWindow::createLayout()
{
    builtInArt::prepareStartArt(HomePage::logoSize());
    setWindowTitle(QStringLiteral("TOVRA"));
    setWindowIcon(builtInArt::windowIcon());
    setFixedSize(twips(8745), twips(7425));
    // The design places its captions for a small 8-point face; the desktop's larger default would
    // run captions into the boxes beside them.
    QFont designFont = font();
    designFont.setPointSizeF(8);
    setFont(designFont);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(grey);
    setAutoFillBackground(true);

    m_audio = new AudioPlayer(this);
    m_audio->setObjectName(QStringLiteral("MediaPlayer1"));

    m_pages = new PageStack(this);
    m_pages->setObjectName(QStringLiteral("SSTab1"));
    m_pages->setGeometry(twips(-5), 0, twips(8900), twips(7455));
    m_pages->setDocumentMode(true);
    m_pages->tabBar()->hide();
    // Hidden, the tab bar would still be the Tab key's next stop after the navigation bar; it cannot
    // take the focus, so Tab would stay on the Exit button and never reach a page's controls.
    m_pages->tabBar()->setFocusPolicy(Qt::NoFocus);

    createPages();
    createNavigation();
    m_flow = std::make_unique<TabFlow>(*this, TabFlow::Pages{m_navigationBar, m_gamesPage, m_charactersPage,
                                                             m_stagesPage, m_playGuidesPage, m_emuSetupPage});
    m_launches = std::make_unique<LaunchCoordinator>(*this, *m_gamesPage);
    m_session = std::make_unique<SessionKeeper>(m_app, *m_gamesPage);

    m_exitButton =
        controls::button(this, QStringLiteral("Command1"), QStringLiteral("Exit"), 7440, 6840, 1095, 495);
    m_exitButton->raise();
    // Every page but the mini-game's, whose buttons are the system's and whose game reads their
    // colours back from their palettes, which a style sheet would take over.
    for (QWidget *styled : std::initializer_list<QWidget *>{m_navigationBar, m_exitButton, m_homePage,
                                                            m_gamesPage, m_charactersPage, m_stagesPage,
                                                            m_playGuidesPage, m_flashPage, m_emuSetupPage})
        builtInArt::setControlStyle(styled);

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void MainWindow::createPages()
{
    m_homePage = new HomePage;
    m_gamesPage = new GamesPage(*this);
    m_charactersPage = new CharactersPage(*this);
    m_stagesPage = new StagesPage(*this);
    m_playGuidesPage = new PlayGuidesPage(*this);
    m_flashPage = new FlashPage(*this);
    m_emuSetupPage = new EmuSetupPage(*this);
    m_miniGamePage = new MiniGamePage(*this);
    m_pages->addTab(m_homePage, QStringLiteral("T.O.V.R.A."));
    m_pages->addTab(m_gamesPage, QStringLiteral("Games"));
    m_pages->addTab(m_charactersPage, QStringLiteral("Characters"));
    m_pages->addTab(m_stagesPage, QStringLiteral("Stages"));
    m_pages->addTab(m_playGuidesPage, QStringLiteral("Play Guides"));
    m_pages->addTab(m_flashPage, QStringLiteral("Tab 5"));
    m_pages->addTab(m_emuSetupPage, QStringLiteral("Emu Setup"));
    m_pages->addTab(m_miniGamePage, QStringLiteral("Tab 7"));
    // Over the empty list of games, where a new user looks first.
    m_importHint = new ImportHint(m_gamesPage);
    placeTwips(m_importHint, 240, 1440, 4335, 615);
    // The window is designed with the Characters page up; start-up moves to the home page, and that
    // move is the first change of tab.
    m_pages->setCurrentIndex(CharactersTab);
}

void MainWindow::createNavigation()
{
    m_navigationBar = new NavigationBar(this);
    connect(m_navigationBar, &NavigationBar::pageChosen, this, &MainWindow::openPage);
    connect(m_navigationBar, &NavigationBar::preferencesRequested, this, &MainWindow::openPreferences);
    connect(m_navigationBar, &NavigationBar::pageKeyUsed, this, &MainWindow::focusFirstControl);
}

void MainWindow::openPage(Tab tab)
{
    selectTab(tab);
    if (NavigationBar::hidesIntro(tab))
        m_homePage->introViewer()->hide();
}

void MainWindow::connectLayout()
{
    connect(m_pages, &QTabWidget::currentChanged, this, [this] { m_flow->changeOfTab(); });
    connect(m_collection.get(), &GameCollection::writeFailed, this, &MainWindow::showCollectionWriteFailure);
    connect(m_importHint, &QPushButton::clicked, this, &MainWindow::openSetup);
    connect(m_exitButton, &QPushButton::clicked, this, [this] {
        close();
        QCoreApplication::exit(0);
    });
    // Ctrl+Q is what quits a desktop program; it does what Exit does.
    auto *quit = new QShortcut(QKeySequence(QKeyCombination(Qt::ControlModifier, Qt::Key_Q)), this);
    connect(quit, &QShortcut::activated, m_exitButton, &QPushButton::click);
    // Ctrl+, whatever the platform's own preferences key is.
    auto *preferences =
        new QShortcut(QKeySequence(QKeyCombination(Qt::ControlModifier, Qt::Key_Comma)), this);
    connect(preferences, &QShortcut::activated, this, &MainWindow::openPreferences);
    const QKeySequence platformKey(QKeySequence::Preferences);
    if (!platformKey.isEmpty() && platformKey != preferences->key()) {
        auto *platformPreferences = new QShortcut(platformKey, this);
        connect(platformPreferences, &QShortcut::activated, this, &MainWindow::openPreferences);
    }
    auto *fullScreen = new QShortcut(QKeySequence(Qt::Key_F11), this);
    connect(fullScreen, &QShortcut::activated, this, [this] { m_fullScreen->toggle(); });
#ifdef TOVRA_GAMEPAD
    m_gamepad = new GamepadInput(m_app, this);
    connect(m_gamepad, &GamepadInput::pageStepRequested, this, &MainWindow::stepPage);
#endif
}

bool MainWindow::startUp()
{
    const StartUpLists lists = startUpLists();
    m_missingFile = lists.fillSkinsAndRomDirs();
    if (!m_missingFile.isEmpty())
        return false;

    m_collection->load();

    selectTab(HomeTab);
    m_flashPage->setFolder(catalogue::FlashFolder.toString());

    if (const auto picDir = catalogue::readPicDir(m_app))
        m_state.pictureFolderOverride = *picDir;

    m_missingFile = lists.fillChoiceBoxes();
    if (!m_missingFile.isEmpty())
        return false;
    m_importHint->refresh(m_app);
    applySkin();
    return true;
}

void MainWindow::selectTab(Tab tab)
{
    m_pages->setCurrentIndex(tab);
}

FrontendHub::Tab MainWindow::currentTab() const
{
    return Tab(m_pages->currentIndex());
}

void MainWindow::stepPage(int step)
{
    QPushButton *button = m_navigationBar->buttonAfter(currentTab(), step);
    if (!button)
        return;
    button->click();
    // The focus would stay on a control of the page just hidden, where the pad's keys do nothing
    // that can be seen; the new page's first control takes it instead.
    focusFirstControl();
}

void MainWindow::focusFirstControl()
{
    QWidget *page = m_pages->currentWidget();
    for (QWidget *w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain()) {
        if (page->isAncestorOf(w) && w->isVisibleTo(this) && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::ShortcutFocusReason);
            break;
        }
    }
}

void MainWindow::availableGamesWritten()
{
    m_gamesPage->refreshAvailable();
}

void MainWindow::applySkin()
{
    if (!m_skinSetup)
        m_skinSetup = std::make_unique<SkinSetup>(*this, this, *m_homePage->introViewer());
    m_skinSetup->applySkin();
}

void MainWindow::openPreferences()
{
    if (m_preferences) {
        m_preferences->raise();
        m_preferences->activateWindow();
        return;
    }
    m_preferences = new PreferencesDialog(m_app, m_display, this);
    connect(m_preferences, &PreferencesDialog::saved, this, [this](const DisplaySettings &settings) {
        m_display = settings;
        setFullScreen(settings.fullScreen);
        m_gamesPage->applyVideoSnaps();
    });
    // Preferences has closed by then: left open, it would take every click from the window that opens.
    connect(m_preferences, &PreferencesDialog::importAsked, this, &MainWindow::openImport);
    connect(m_preferences, &PreferencesDialog::setupAsked, this, &MainWindow::openSetup);
    m_preferences->open();
}

void MainWindow::openImport()
{
    if (m_import) {
        m_import->raise();
        m_import->activateWindow();
        return;
    }
    m_import = new ImportDialog(m_app, this);
    m_import->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_import, &ImportDialog::catalogueChanged, this, &MainWindow::refreshCatalogueLists);
    m_import->show();
    m_import->activateWindow();
}

void MainWindow::openSetup()
{
    if (m_setup) {
        m_setup->raise();
        m_setup->activateWindow();
        return;
    }
    m_setup = new SetupAssistant(m_app, this);
    m_setup->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_setup, &SetupAssistant::setupDone, this, &MainWindow::landOnGames);
    connect(m_setup, &SetupAssistant::catalogueChanged, this, &MainWindow::refreshCatalogueLists);
    // Once the assistant has gone, so that the dialog is the window that answers.
    connect(m_setup, &SetupAssistant::importDialogAsked, this, &MainWindow::openImport, Qt::QueuedConnection);
    m_setup->show();
    m_setup->activateWindow();
}

void MainWindow::offerSetupOnFirstRun()
{
    if (catalogue::readCategoryList(m_app).records.isEmpty())
        openSetup();
}

void MainWindow::landOnGames(const QString &landing)
{
    refreshCatalogueLists();
    m_gamesPage->refreshAvailable();
    openPage(GamesTab);
    const QList<catalogue::GameRecord> games = catalogue::readGames(m_app, landing).records;
    m_gamesPage->restoreGame(landing, {}, games.isEmpty() ? QString() : games.constFirst().title);
    activateWindow();
}

StartUpLists MainWindow::startUpLists() const
{
    return StartUpLists(m_app, {m_emuSetupPage->skinPanel()->skinList(), m_emuSetupPage->romDirList(),
                                m_gamesPage->categoryChoice(), m_charactersPage->categoryChoice(),
                                m_stagesPage->categoryChoice(), m_playGuidesPage->categoryChoice(),
                                m_emuSetupPage->typeChoice(), m_gamesPage->systemChoice(),
                                m_emuSetupPage->skinPanel()->colourChoice()});
}

void MainWindow::refreshCatalogueLists()
{
    startUpLists().addNewEntries();
    m_importHint->refresh(m_app);
}

void MainWindow::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
#ifdef TOVRA_GAMEPAD
    // Starting SDL takes a processor for tens of milliseconds: begun once the window is on the
    // screen, it leaves the processors to the first paint.
    if (m_gamepad && m_gamepad->isStarting())
        QTimer::singleShot(0, m_gamepad, &GamepadInput::start);
#endif
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (m_display.restoreSession)
        m_session->save(currentTab());
    m_gamesPage->closePictures();
    m_charactersPage->moves().closeKey();
    event->accept();
    QCoreApplication::exit(0);
}

void MainWindow::showCollectionWriteFailure(const QString &path, const QString &reason)
{
    // Opened without waiting: the change stays made whatever the user answers, and the box only tells
    // that the file does not hold it yet.
    auto *failure =
        new QMessageBox(QMessageBox::Warning, QStringLiteral("TOVRA"),
                        QStringLiteral("Could not save %1: %2").arg(path, reason), QMessageBox::Ok, this);
    failure->setObjectName(QStringLiteral("CollectionSaveFailed"));
    failure->setAttribute(Qt::WA_DeleteOnClose);
    failure->open();
}
