#include "MainWindow.h"

#include "AudioPlayer.h"
#include "BuiltInArt.h"
#include "Catalogue.h"
#include "ChoiceBox.h"
#include "Controls.h"
#include "FileViewer.h"
#include "HomePage.h"
#include "LogCategories.h"
#include "PageStack.h"
#include "Twips.h"
#include "characters/CharacterMoves.h"
#include "characters/CharactersPage.h"
#include "emulators/EmuSetupPage.h"
#include "emulators/Launcher.h"
#include "flash/FlashPage.h"
#include "games/GamesPage.h"
#include "import/ImportDialog.h"
#include "import/ImportHint.h"
#include "minigame/MiniGamePage.h"
#include "prefs/FullScreenBackdrop.h"
#include "prefs/PreferencesDialog.h"
#include "prefs/SessionFile.h"
#include "skins/SkinPanel.h"
#include "skins/SkinSetup.h"
#include "stages/PlayGuidesPage.h"
#include "stages/StagesPage.h"

#ifdef TOVRA_GAMEPAD
#include "GamepadInput.h"
#endif

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>

namespace {

struct NavigationButton
{
    const char *name;
    const char *caption;
    int left;
    FrontendHub::Tab tab;
    bool hidesIntro;
};

const NavigationButton navigationButtons[] = {
    {"Command15", "T.O.V.R.A.", 240, FrontendHub::HomeTab, false},
    {"Command14", "Games", 1440, FrontendHub::GamesTab, true},
    {"Command13", "Characters", 2640, FrontendHub::CharactersTab, true},
    {"Command9", "Stages", 3840, FrontendHub::StagesTab, false},
    {"Command10", "Play Guides", 5040, FrontendHub::PlayGuidesTab, true},
    {"Command11", "Flash Player", 6240, FrontendHub::FlashTab, true},
    {"Command12", "Emu Setup", 7440, FrontendHub::EmuSetupTab, true},
};

const Qt::WindowFlags OwnWindowFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                       Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

} // namespace

MainWindow::MainWindow(const QString &appFolder, QWidget *parent)
    : QWidget(parent, OwnWindowFlags), m_app(appFolder), m_display(DisplaySettings::read(m_app))
{
    setObjectName(QStringLiteral("tovra"));
    createLayout();
    connectLayout();
    if (!startUp())
        return;
    if (m_display.restoreSession)
        restoreSession();
}

MainWindow::~MainWindow()
{
    // The backdrop would delete its children, this window among them.
    if (m_backdrop && parentWidget() == m_backdrop.get())
        setParent(nullptr);
}

void MainWindow::createLayout()
{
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

    m_exitButton =
        controls::button(this, QStringLiteral("Command1"), QStringLiteral("Exit"), 7440, 6840, 1095, 495);
    m_exitButton->raise();
    // Every page but the mini-game's, whose buttons are the system's and whose game reads their
    // colours back from their palettes, which a style sheet would take over.
    for (QWidget *styled : std::initializer_list<QWidget *>{m_navigationBar, m_exitButton, m_homePage,
                                                            m_gamesPage, m_charactersPage, m_stagesPage,
                                                            m_playGuidesPage, m_flashPage, m_emuSetupPage})
        styled->setStyleSheet(builtInArt::controlStyle());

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
    m_navigationBar = new QFrame(this);
    m_navigationBar->setObjectName(QStringLiteral("Frame5"));
    placeTwips(m_navigationBar, 0, 0, 8895, 855);
    QPalette bar = m_navigationBar->palette();
    bar.setColor(QPalette::Window, palette().color(QPalette::WindowText));
    m_navigationBar->setPalette(bar);
    m_navigationBar->setAutoFillBackground(true);

    m_navigationArt =
        controls::picture(m_navigationBar, QStringLiteral("Image14"), 0, 0, 8895, 855, false, false);
    m_navigationArt->setPixmap(
        builtInArt::navigationBar(m_navigationArt->width(), m_navigationArt->height()));

    for (const NavigationButton &nav : navigationButtons) {
        QPushButton *button = controls::button(m_navigationBar, QString::fromLatin1(nav.name),
                                               QString::fromLatin1(nav.caption), nav.left, 120, 1000, 615);
        button->setProperty("navigation", true);
        // Ctrl+1 to Ctrl+7 press the buttons from the keyboard; the captions stay the design's.
        const QKeySequence key(
            QKeyCombination(Qt::ControlModifier, Qt::Key(Qt::Key_1 + (&nav - navigationButtons))));
        button->setToolTip(QStringLiteral("%1 (%2)").arg(QString::fromLatin1(nav.caption),
                                                         key.toString(QKeySequence::NativeText)));
        auto *shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, button, [button] {
            if (button->isVisible() && button->isEnabled())
                button->animateClick();
        });
        const Tab tab = nav.tab;
        connect(button, &QPushButton::clicked, this, [this, tab] { openPage(tab); });
    }

    m_navigationMenu = new QMenu(this);
    m_navigationMenu->setObjectName(QStringLiteral("NavigationMenu"));
    m_navigationMenu->addAction(QStringLiteral("Preferences\u2026"), this, &MainWindow::openPreferences);
    m_navigationBar->setContextMenuPolicy(Qt::CustomContextMenu);
}

void MainWindow::openPage(Tab tab)
{
    selectTab(tab);
    for (const NavigationButton &nav : navigationButtons) {
        if (nav.tab == tab && nav.hidesIntro)
            m_homePage->introViewer()->hide();
    }
}

void MainWindow::connectLayout()
{
    connect(m_pages, &QTabWidget::currentChanged, this, &MainWindow::changeOfTab);
    connect(m_importHint, &QPushButton::clicked, this, &MainWindow::openImport);
    connect(m_exitButton, &QPushButton::clicked, this, [this] {
        close();
        QCoreApplication::exit(0);
    });
    connect(m_navigationBar, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { m_navigationMenu->popup(m_navigationBar->mapToGlobal(at)); });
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
    connect(fullScreen, &QShortcut::activated, this, &MainWindow::toggleFullScreen);
#ifdef TOVRA_GAMEPAD
    m_gamepad = new GamepadInput(m_app, this);
    connect(m_gamepad, &GamepadInput::pageStepRequested, this, &MainWindow::stepPage);
#endif
}

bool MainWindow::startUp()
{
    m_state.appFolder = m_app.label();

    const auto skins = catalogue::readSkinList(m_app);
    if (!skins.found) {
        m_missingFile = catalogue::SkinListPath.toString();
        qCWarning(lcSkins).noquote() << "Cannot start without the skin list" << m_missingFile;
        return false;
    }
    if (skins.problem)
        qCInfo(lcSkins) << "The skin list offers only the skins before its damage";
    m_emuSetupPage->skinPanel()->skinList()->addItems(skins.records);

    const auto romDirs = catalogue::readRomDirs(m_app);
    if (romDirs.problem)
        qCInfo(lcEmulators) << "The rom folders are listed only in part";
    m_emuSetupPage->romDirList()->addItems(romDirs.records);

    selectTab(HomeTab);
    m_flashPage->setFolder(m_state.appFolder + QStringLiteral("Flash\\"));

    if (const auto picDir = catalogue::readPicDir(m_app))
        m_state.pictureFolderOverride = *picDir;

    if (!fillChoiceBoxes())
        return false;
    m_importHint->refresh(m_app);
    applySkin();
    return true;
}

bool MainWindow::fillChoiceBoxes()
{
    ChoiceBox *games = m_gamesPage->categoryChoice();
    ChoiceBox *characters = m_charactersPage->categoryChoice();
    ChoiceBox *stages = m_stagesPage->categoryChoice();
    ChoiceBox *guides = m_playGuidesPage->categoryChoice();
    ChoiceBox *types = m_emuSetupPage->typeChoice();
    ChoiceBox *systems = m_gamesPage->systemChoice();

    characters->addEntry(QStringLiteral("All"));
    characters->addEntry(QStringLiteral("(N.P.C.)"));
    m_emuSetupPage->skinPanel()->colourChoice()->setEntries(
        {QStringLiteral("Black"), QStringLiteral("White"), QStringLiteral("Red"), QStringLiteral("Blue"),
         QStringLiteral("Yellow"), QStringLiteral("Green"), QStringLiteral("Purple")});
    games->addEntry(QStringLiteral("Available"));
    games->addEntry(QStringLiteral("All"));

    const auto categories = catalogue::readCategoryList(m_app);
    if (!categories.found) {
        m_missingFile = catalogue::CategoryListPath.toString();
        qCWarning(lcGames).noquote() << "Cannot start without the category list" << m_missingFile;
        return false;
    }
    if (categories.problem)
        qCInfo(lcGames) << "Only the categories before the damage of the category list are offered";
    for (ChoiceBox *box : {games, characters, stages, guides}) {
        QStringList entries = box->entries();
        entries += categories.records;
        box->setEntries(entries);
    }

    const auto emuTypes = catalogue::readEmulatorTypes(m_app);
    if (!emuTypes.found) {
        m_missingFile = catalogue::EmulatorTypesPath.toString();
        qCWarning(lcEmulators).noquote() << "Cannot start without the emulator types" << m_missingFile;
        return false;
    }
    if (emuTypes.problem)
        qCInfo(lcEmulators) << "Only the emulator types before the damage of their list are offered";
    for (ChoiceBox *box : {types, systems})
        box->setEntries(emuTypes.records + QStringList{QStringLiteral("Home Systems")});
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

void MainWindow::changeOfTab()
{
    markCurrentPage();
    m_state.keepNextShowSilent = true;
    m_gamesPage->showSelectedGame();
}

void MainWindow::markCurrentPage()
{
    const Tab current = currentTab();
    for (const NavigationButton &nav : navigationButtons) {
        auto *button = m_navigationBar->findChild<QPushButton *>(QString::fromLatin1(nav.name));
        const bool isCurrent = nav.tab == current;
        if (!button || button->property("current").toBool() == isCurrent)
            continue;
        button->setProperty("current", isCurrent);
        // A changed property takes effect in a style sheet only once the widget is polished again.
        button->style()->unpolish(button);
        button->style()->polish(button);
    }
}

void MainWindow::stepPage(int step)
{
    const int count = int(std::size(navigationButtons));
    int current = -1;
    for (const NavigationButton &nav : navigationButtons) {
        if (nav.tab == currentTab())
            current = int(&nav - navigationButtons);
    }
    // From a page outside the bar (the mini-game) the first step lands on the bar's first or last.
    int next = current < 0 ? (step > 0 ? 0 : count - 1) : (current + step + count) % count;
    auto *button =
        m_navigationBar->findChild<QPushButton *>(QString::fromLatin1(navigationButtons[next].name));
    if (!button || !button->isVisible() || !button->isEnabled())
        return;
    button->click();
    // The focus would stay on a control of the page just hidden, where the pad's keys do nothing
    // that can be seen; the new page's first control takes it instead.
    QWidget *page = m_pages->currentWidget();
    for (QWidget *w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain()) {
        if (page->isAncestorOf(w) && w->isVisibleTo(this) && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            break;
        }
    }
}

bool MainWindow::handOverCategory(const QString &category)
{
    // Each tab logs what it could not list; this tells which tabs after it were left as they were.
    // A category without characters ("Available") stops here every time, so this is only a debug note.
    const auto stopped = [&category](const char *tabs) {
        qCDebug(lcGames).noquote() << QStringLiteral("The category \"%1\" was not handed on to %2")
                                          .arg(category, QLatin1String(tabs));
        return false;
    };
    m_charactersPage->categoryChoice()->showText(category);
    if (!m_charactersPage->chooseCategory(category))
        return stopped("the Stages and Play Guides tabs");
    m_stagesPage->categoryChoice()->showText(category);
    if (!m_stagesPage->chooseCategory(category))
        return stopped("the Play Guides tab");
    m_playGuidesPage->categoryChoice()->showText(category);
    return m_playGuidesPage->chooseCategory(category);
}

void MainWindow::showGame(const ShownGame &game)
{
    m_shownGame = game;
    m_gamesPage->showEmulatorType(game.emuType);
}

void MainWindow::showGameTitle(const QString &title)
{
    m_emuSetupPage->showGameTitle(title);
}

void MainWindow::launchGame(const QString &romName)
{
    Launcher(m_app, m_audio).launchGame(romName, m_shownGame.emuType, m_gamesPage->chosenEmulator());
}

void MainWindow::startHomeVersion(const QString &system)
{
    Launcher(m_app, m_audio).startHomeVersion(system);
}

void MainWindow::openPlayGuide()
{
    m_playGuidesPage->openGuideOfSelectedGame();
}

void MainWindow::openFighter(const QString &name)
{
    m_playGuidesPage->openFighter(name);
}

void MainWindow::applySkin()
{
    if (!m_skinSetup)
        m_skinSetup = std::make_unique<SkinSetup>(*this, this);
    m_skinSetup->applySkin();
}

void MainWindow::restoreSession()
{
    const auto session = SessionFile::read(m_app);
    if (!session) {
        qCDebug(lcPrefs) << "No session to restore: starting on the home page";
        return;
    }
    if (session->page > EmuSetupTab) {
        qCInfo(lcPrefs) << "The session names no page of the navigation bar:" << session->page;
        return;
    }
    if (!m_gamesPage->restoreGame(session->category, session->system, session->game)) {
        qCInfo(lcPrefs).noquote() << QStringLiteral("The list or game \"%1\" of the last session is gone: "
                                                    "starting on the home page")
                                         .arg(session->game.isEmpty() ? session->category + session->system
                                                                      : session->game);
        return;
    }
    openPage(Tab(session->page));
}

void MainWindow::saveSession()
{
    SessionFile session;
    session.page = currentTab() <= EmuSetupTab ? currentTab() : HomeTab;
    session.category = m_gamesPage->chosenCategory();
    session.system = session.category.isEmpty() ? m_gamesPage->chosenSystem() : QString();
    session.game = m_gamesPage->selectedTitle().value_or(QString());
    // A place that cannot be kept only means the next start is the usual one.
    if (const catalogue::Result written = session.write(m_app); !written) {
        qCWarning(lcPrefs).noquote() << QStringLiteral("The session could not be saved to \"%1\": %2")
                                            .arg(SessionFile::Path, written.message());
    }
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
    });
    connect(m_preferences, &PreferencesDialog::importAsked, this, &MainWindow::openImport);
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

void MainWindow::refreshCatalogueLists()
{
    // An import only adds: each box gains the names it lacks, and keeps its own entries ("All",
    // "Available") and what it shows.
    const auto addMissing = [](ChoiceBox *box, const QStringList &names) {
        const QSignalBlocker blocker(box);
        const QString shown = box->currentText();
        const QStringList there = box->entries();
        for (const QString &name : names) {
            if (!there.contains(name))
                box->addEntry(name);
        }
        box->showText(shown);
    };
    const QStringList categories = catalogue::readCategoryList(m_app).records;
    for (ChoiceBox *box : {m_gamesPage->categoryChoice(), m_charactersPage->categoryChoice(),
                           m_stagesPage->categoryChoice(), m_playGuidesPage->categoryChoice()})
        addMissing(box, categories);
    // "Home Systems" stays last, after the types of the list, as start-up put it.
    const QStringList emuTypes =
        catalogue::readEmulatorTypes(m_app).records + QStringList{QStringLiteral("Home Systems")};
    for (ChoiceBox *box : {m_emuSetupPage->typeChoice(), m_gamesPage->systemChoice()}) {
        if (box->entries() == emuTypes)
            continue;
        const QSignalBlocker blocker(box);
        const QString shown = box->currentText();
        box->setEntries(emuTypes);
        box->showText(shown);
    }
    m_importHint->refresh(m_app);
}

void MainWindow::toggleFullScreen()
{
    DisplaySettings settings = m_display;
    settings.fullScreen = !isOnBackdrop();
    if (const catalogue::Result written = settings.write(m_app); !written) {
        qCWarning(lcPrefs).noquote() << QStringLiteral("Full screen could not be saved to \"%1\": %2")
                                            .arg(DisplaySettings::Path, written.message());
        QMessageBox::warning(
            this, QStringLiteral("TOVRA"),
            QStringLiteral("Could not save %1: %2").arg(DisplaySettings::Path, written.message()));
    } else {
        m_display = settings;
    }
    setFullScreen(settings.fullScreen);
}

bool MainWindow::isOnBackdrop() const
{
    return m_backdrop && parentWidget() == m_backdrop.get();
}

void MainWindow::setFullScreen(bool on)
{
    if (on == isOnBackdrop())
        return;
    if (on) {
        if (!m_backdrop)
            m_backdrop = std::make_unique<FullScreenBackdrop>();
        m_backdrop->hold(this);
        return;
    }
    const bool shown = isVisible();
    setParent(nullptr, OwnWindowFlags);
    m_backdrop->hide();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    if (shown)
        show();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (m_display.restoreSession)
        saveSession();
    m_gamesPage->closePictures();
    m_charactersPage->moves().closeKey();
    event->accept();
    QCoreApplication::exit(0);
}

// Asked by the Characters, Stages and Play Guides tabs.

std::optional<QString> MainWindow::selectedGameTitle() const
{
    const QList<QListWidgetItem *> selected = m_gamesPage->gameList()->selectedItems();
    if (selected.isEmpty())
        return std::nullopt;
    return selected.constFirst()->text();
}

void MainWindow::openCharacter(const QString &category, const QString &name)
{
    selectTab(CharactersTab);
    m_charactersPage->openCharacter(category, name);
}

void MainWindow::openListedCharacter(const QString &name)
{
    selectTab(CharactersTab);
    m_charactersPage->selectCharacter(name);
}
