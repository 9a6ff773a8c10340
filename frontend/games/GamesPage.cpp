#include "GamesPage.h"

#include "BuiltInArt.h"
#include "Catalogue.h"
#include "ChoiceBox.h"
#include "Controls.h"
#include "EntryPicks.h"
#include "FavouriteMarks.h"
#include "Fighters.h"
#include "FrontendHub.h"
#include "GameCollection.h"
#include "GameDetails.h"
#include "GameListing.h"
#include "GameLists.h"
#include "GameModel.h"
#include "GamePicsWindow.h"
#include "ListFind.h"
#include "RichTextView.h"
#include "ShownGame.h"
#include "Twips.h"
#include "VideoView.h"

#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRandomGenerator>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTimer>

#include <utility>

GamesPage::GamesPage(FrontendHub &hub, QWidget *parent)
    : QWidget(parent), m_hub(hub), m_games(new GameModel(hub.collection(), this)),
      m_listing(new GameListing(*m_games, this)),
      m_lists(std::make_unique<GameLists>(hub, *this, *m_listing)),
      m_details(std::make_unique<GameDetails>(hub, *this))
{
    createLayout();
    connectLayout();
}

GamesPage::~GamesPage()
{
    closePictures();
}

void GamesPage::createLayout()
{
    m_background = controls::picture(this, QStringLiteral("Image10"), 0, 840, 9480, 7110, false, false);
    builtInArt::setPageBackground(m_background, 1, tr("Games"));

    // The boxes stand just below the navigation bar (855 twips high), not under its edge as the
    // design's 840 put them.
    m_categoryChoice = new ChoiceBox(QStringLiteral("Combo1"), QStringLiteral("By Category"), true, this);
    placeTwips(m_categoryChoice, 240, 870, 2055, 315);
    m_systemChoice = new ChoiceBox(QStringLiteral("Combo10"), QStringLiteral("By System"), true, this);
    placeTwips(m_systemChoice, 2520, 870, 2055, 315);
    m_gameListCaption =
        controls::pageLabel(this, QStringLiteral("Label2"), QStringLiteral("Game List:"), 240, 1200);
    m_gameList = controls::listView(this, QStringLiteral("List1"), 240, 1440, 4335, 1230);
    m_gameList->setModel(m_listing);

    m_titleScreen = controls::picture(this, QStringLiteral("Image1"), 4800, 1200, 3735, 2655, true, true);
    m_inGameScreen = controls::picture(this, QStringLiteral("Image2"), 4800, 4080, 3735, 2655, true, true);
    // The video covers the picture inside its border and is see-through until its first frame, so
    // the picture shows until then and again whenever no video plays.
    m_inGameVideo = new VideoView(m_inGameScreen);
    m_inGameVideo->setObjectName(QStringLiteral("InGameVideo"));
    m_inGameVideo->setGeometry(m_inGameScreen->contentsRect());
    m_plotBox = new RichTextView(this);
    m_plotBox->setObjectName(QStringLiteral("RichTextBox1"));
    placeTwips(m_plotBox, 240, 2880, 4335, 1335);
    m_plotBox->setReadOnly(true);
    m_plotBox->setText(QStringLiteral("Game Background/plot"));

    m_homeVersions = new ChoiceBox(QStringLiteral("Combo9"), QStringLiteral("Home Versions"), true, this);
    placeTwips(m_homeVersions, 240, 4320, 1815, 315);
    m_playGuideButton =
        controls::button(this, QStringLiteral("Command8"), QStringLiteral("Play Guide"), 240, 4800, 975, 375);
    m_playGuideButton->setEnabled(false);
    m_morePicsButton = controls::button(this, QStringLiteral("Command27"), QStringLiteral("More Pics"), 3240,
                                        4800, 1335, 375);
    m_morePicsButton->hide();
    m_favouriteButton = controls::button(this, QStringLiteral("FavouriteButton"), QStringLiteral("Favourite"),
                                         1320, 4800, 1100, 375);
    // The star tells a favourite; the skins' buttons look the same pressed or not.
    m_favouriteButton->setIconSize(QSize(12, 12));
    m_favouriteButton->setCheckable(true);
    m_favouriteButton->setEnabled(false);
    m_favouriteButton->setToolTip(QStringLiteral("Mark the game as a favourite (Ctrl+D)"));
    m_randomButton = controls::button(this, QStringLiteral("RandomButton"), QStringLiteral("Random"), 2480,
                                      4800, 750, 375);
    m_randomButton->setToolTip(QStringLiteral("Show a game of the list picked at random (Ctrl+R)"));

    m_fightersCaption =
        controls::pageLabel(this, QStringLiteral("Label6"), QStringLiteral("Fighters:"), 240, 5280);
    m_fighterList = controls::list(this, QStringLiteral("List5"), 240, 5520, 4335, 1035);

    m_romNameCaption =
        controls::pageLabel(this, QStringLiteral("Label19"), QStringLiteral("Rom Name:"), 240, 6720);
    m_romNameBox = controls::textBox(this, QStringLiteral("Text4"), 1200, 6720, 1335, 285);
    m_emptyLabel = controls::pageLabel(this, QStringLiteral("Label18"), QString(), 2640, 6720);
    m_playedLabel = controls::pageLabel(this, QStringLiteral("PlayedLabel"), QString(), 2640, 6720);
    m_parentRomCaption =
        controls::pageLabel(this, QStringLiteral("Label20"), QStringLiteral("Parent Rom:"), 240, 7080);
    // The values stand a little right of and left of their designed places, so that "Parent Rom:"
    // does not touch its value and an emulator type such as "Arcade Board" ends before Combo6.
    m_parentRomLabel = controls::pageLabel(this, QStringLiteral("Label7"), QString(), 1320, 7080);
    m_emuTypeCaption =
        controls::pageLabel(this, QStringLiteral("Label37"), QStringLiteral("EmuType:"), 2280, 7080);
    m_emuTypeLabel = controls::pageLabel(this, QStringLiteral("Label38"), QString(), 3180, 7080);
    m_parentRomLabel->setMinimumWidth(twips(1000));
    m_emuTypeLabel->setMinimumWidth(twips(800));
    m_emulatorChoice = new ChoiceBox(QStringLiteral("Combo6"), QStringLiteral("Default"), true, this);
    placeTwips(m_emulatorChoice, 4440, 6960, 1455, 315);
    m_launchButton =
        controls::button(this, QStringLiteral("Command3"), QStringLiteral("Launch"), 6000, 6840, 1095, 495);

    // The design has no room left for a message; the note covers the foot of the in-game screen
    // while there is something to tell, and wraps to as many lines as the reason needs.
    m_launchNote = new QLabel(this);
    m_launchNote->setObjectName(QStringLiteral("LaunchNote"));
    m_launchNote->setWordWrap(true);
    m_launchNote->setFrameShape(QFrame::Box);
    m_launchNote->setMargin(3);
    m_launchNote->setTextFormat(Qt::PlainText);
    m_launchNote->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_launchNote->setStyleSheet(QStringLiteral("QLabel { background: #fff4c8; color: #7a0000; }"));
    m_launchNote->hide();
}

void GamesPage::connectLayout()
{
    connect(m_categoryChoice, &ChoiceBox::picked, this, [this](const QString &category) {
        showLaunchProblem(QString());
        m_nextPickSound = GameSound::Play;
        m_lists->chooseCategory(category);
        showCollectionState();
    });
    connect(m_systemChoice, &ChoiceBox::picked, this, [this](const QString &system) {
        showLaunchProblem(QString());
        m_lists->chooseSystem(system);
        showCollectionState();
    });
    ListFind::attach(m_gameList);
    EntryPicks::onPicked(m_gameList, this, [this](const QModelIndex &entry) {
        showPickedGame(entry.data(GameModel::TitleRole).toString(),
                       std::exchange(m_nextPickSound, GameSound::Play));
    });
    connect(m_emulatorChoice, &ChoiceBox::picked, this, [this] { showLaunchProblem(QString()); });
    // The double-click's first click showed the game; the launch takes the rom name shown then.
    EntryPicks::onActivated(m_gameList, this, [this](const QModelIndex &entry) {
        if (!GameLists::isGone(entry))
            m_hub.launchGame(typedRomName());
    });
    connect(m_launchButton, &QPushButton::clicked, this, [this] { m_hub.launchGame(typedRomName()); });
    connect(m_homeVersions, &ChoiceBox::picked, this,
            [this](const QString &system) { m_hub.startHomeVersion(system); });
    connect(m_inGameVideo, &VideoView::failed, this,
            [this](const QString &reason) { m_details->videoFailed(reason); });
    connect(m_morePicsButton, &QPushButton::clicked, this, [this] { pictures().open(); });
    connect(m_playGuideButton, &QPushButton::clicked, this, [this] { m_hub.openPlayGuide(); });
    // The name is taken at once: the change of tab that follows refills this list.
    EntryPicks::onActivated(m_fighterList, this,
                            [this](const QListWidgetItem *item) { openFighter(item->text()); });

    connect(m_favouriteButton, &QPushButton::clicked, this, &GamesPage::toggleFavourite);
    connect(m_randomButton, &QPushButton::clicked, this, &GamesPage::pickRandomGame);
    // Keys of this page only: a shortcut works while its parent is shown. A plain letter would be
    // taken by typing to find an entry.
    // A text box, also a drop-down's, claims Ctrl+D and Ctrl+R for its own editing keys; on this page
    // they belong to the buttons, wherever the focus is.
    for (QWidget *child : findChildren<QWidget *>()) {
        if (qobject_cast<QLineEdit *>(child) || qobject_cast<QComboBox *>(child))
            child->installEventFilter(this);
    }
    for (const auto &[key, button] :
         {std::pair{Qt::Key_D, m_favouriteButton}, std::pair{Qt::Key_R, m_randomButton}}) {
        auto *shortcut = new QShortcut(QKeySequence(QKeyCombination(Qt::ControlModifier, key)), this);
        connect(shortcut, &QShortcut::activated, button, [this, button] { pressNow(button); });
    }
    connect(&m_hub.collection(), &GameCollection::favouriteChanged, this, &GamesPage::showCollectionState);
    connect(&m_hub.collection(), &GameCollection::launchRecorded, this, &GamesPage::showCollectionState);
}

bool GamesPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() == Qt::ControlModifier && (key->key() == Qt::Key_D || key->key() == Qt::Key_R))
            return true; // left unaccepted: the shortcut takes the key
    }
    return QWidget::eventFilter(watched, event);
}

void GamesPage::showPickedGame(const QString &title, GameSound sound)
{
    showLaunchProblem(QString());
    m_details->showGame(title, sound);
    showCollectionState();
}

// An animated click would act when its flash ends, on whatever game a key pressed meanwhile (Down,
// say) has shown by then; the key is meant for the game shown when it was pressed.
void GamesPage::pressNow(QPushButton *button)
{
    if (!button->isVisible() || !button->isEnabled())
        return;
    if (button == m_favouriteButton)
        toggleFavourite(!m_favouriteButton->isChecked());
    else
        pickRandomGame();
    button->setDown(true);
    QTimer::singleShot(100, button, [button] { button->setDown(false); });
}

void GamesPage::showCollectionState()
{
    const std::optional<QString> title = selectedTitle();
    const GameCollection &collection = m_hub.collection();
    const bool favourite = title && collection.isFavourite(*title);
    m_favouriteButton->setEnabled(title.has_value());
    m_favouriteButton->setChecked(favourite);
    m_favouriteButton->setIcon(favourite ? favouriteMarks::star() : QIcon());
    const catalogue::PlayedGame *played = title ? collection.played(*title) : nullptr;
    m_playedLabel->setText(played ? GameCollection::playedText(*played) : QString());
    m_playedLabel->adjustSize();
    m_launchButton->setEnabled(!selectedEntryIsGone());
}

void GamesPage::toggleFavourite(bool favourite)
{
    const std::optional<QString> title = selectedTitle();
    if (!title)
        return;
    // The rom name the title stands for now; a game no category lists keeps the one it had.
    const ShownGame &shown = m_hub.shownGame();
    QString romName = shown.title == *title ? shown.romName : QString();
    if (const catalogue::PlayedGame *played = m_hub.collection().played(*title); romName.isEmpty() && played)
        romName = played->romName;
    // A failed write keeps the mark all the same; the main window says which file did not take it.
    m_hub.collection().setFavourite(*title, romName, favourite);
    showCollectionState();
}

void GamesPage::pickRandomGame()
{
    m_nextPickSound = GameSound::Play;
    const QModelIndex current = selectedEntry();
    std::vector<int> others;
    others.reserve(size_t(m_listing->rowCount()));
    for (int row = 0; row < m_listing->rowCount(); ++row) {
        if (row != current.row() && !m_games->isGone(m_listing->gameAt(row)))
            others.push_back(row);
    }
    if (others.empty())
        return;
    const QModelIndex entry =
        m_listing->index(others[size_t(QRandomGenerator::global()->bounded(int(others.size())))]);
    // Selecting the entry is the pick: the list shows the game as a click would.
    m_gameList->selectionModel()->setCurrentIndex(entry, QItemSelectionModel::ClearAndSelect);
    m_gameList->scrollTo(entry);
}

QModelIndex GamesPage::selectedEntry() const
{
    const QModelIndexList selected = m_gameList->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? QModelIndex() : selected.constFirst();
}

bool GamesPage::selectedEntryIsGone() const
{
    return GameLists::isGone(selectedEntry());
}

catalogue::CategoryIndex &GamesPage::catalogueIndex()
{
    return m_details->index();
}

// The fighters listed come from every roster that names the game, and a game listed in two
// categories hands the last one over; the fighter opens in a category whose roster lists it, the one
// picked here when several do, else the game's own.
void GamesPage::openFighter(const QString &name)
{
    const QString category = catalogue::fighterCategory(m_hub.app(), name, m_details->parentRom(),
                                                        {chosenCategory(), m_hub.shownGame().category});
    m_hub.openFighter(name, category);
}

void GamesPage::showLaunchProblem(const QString &text)
{
    if (text.isEmpty()) {
        m_launchNote->hide();
        m_launchNote->clear();
        return;
    }
    m_launchNote->setText(text);
    m_launchNote->setToolTip(text);
    const QRect screen = m_inGameScreen->geometry();
    const int height = m_launchNote->heightForWidth(screen.width());
    m_launchNote->setGeometry(screen.left(), screen.bottom() + 1 - height, screen.width(), height);
    m_launchNote->raise();
    m_launchNote->show();
}

void GamesPage::refreshAvailable()
{
    m_lists->refreshAvailable();
}

void GamesPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_lists->refreshAvailable();
}

std::optional<QString> GamesPage::selectedTitle() const
{
    const QModelIndex selected = selectedEntry();
    if (!selected.isValid())
        return std::nullopt;
    return selected.data(GameModel::TitleRole).toString();
}

QString GamesPage::chosenCategory() const
{
    const QString text = m_categoryChoice->currentText();
    return text == m_categoryChoice->prompt() ? QString() : text;
}

QString GamesPage::chosenSystem() const
{
    const QString text = m_systemChoice->currentText();
    return text == m_systemChoice->prompt() ? QString() : text;
}

QString GamesPage::typedRomName() const
{
    return m_romNameBox->text();
}

bool GamesPage::hasListChoice() const
{
    return m_categoryChoice->currentText() != m_categoryChoice->prompt() ||
           m_systemChoice->currentText() != m_systemChoice->prompt();
}

void GamesPage::showSelectedGame()
{
    // With no list chosen there is nothing to show again, and the first game picked from a system
    // list chosen next stays silent as this showing would have been.
    m_nextPickSound = hasListChoice() ? GameSound::Play : GameSound::Silent;
    m_details->showGame(selectedTitle(), GameSound::Silent);
    showCollectionState();
}

void GamesPage::silenceVideo()
{
    m_inGameVideo->setMuted(true);
}

void GamesPage::applyVideoSnaps()
{
    m_details->applyVideoSnaps();
}

bool GamesPage::restoreGame(const QString &category, const QString &system, const QString &title)
{
    const bool byCategory = !category.isEmpty();
    const QString &choice = byCategory ? category : system;
    if (choice.isEmpty())
        return title.isEmpty();
    ChoiceBox *box = byCategory ? m_categoryChoice : m_systemChoice;
    if (!box->entries().contains(choice))
        return false;
    if (!title.isEmpty()) {
        bool held = false;
        for (const QString &name : catalogue::readCategoryList(m_hub.app()).records) {
            catalogue::scanRecords(m_hub.app(), catalogue::categoryPath(name),
                                   catalogue::GameRecord::FieldCount,
                                   [&](const QStringView *fields) { held = held || fields[0] == title; });
        }
        if (!held)
            return false;
    }

    box->showText(choice);
    if (byCategory) {
        m_nextPickSound = GameSound::Play;
        m_lists->chooseCategory(choice);
    } else
        m_lists->chooseSystem(choice);
    const QModelIndex found = title.isEmpty() ? QModelIndex() : m_listing->find(title);
    if (!found.isValid())
        return true;
    // The game comes back as it was left, not as a new pick: its sound stays off.
    {
        const QSignalBlocker blocker(m_gameList);
        m_gameList->selectionModel()->setCurrentIndex(found, QItemSelectionModel::ClearAndSelect);
    }
    m_gameList->scrollTo(found);
    showPickedGame(title, GameSound::Silent);
    m_nextPickSound = GameSound::Play;
    return true;
}

GamePicsWindow &GamesPage::pictures()
{
    if (!m_gamePics)
        m_gamePics = new GamePicsWindow(m_hub, *this);
    return *m_gamePics;
}

GamePicsWindow *GamesPage::picturesIfCreated() const
{
    return m_gamePics.data();
}

void GamesPage::closePictures()
{
    if (!m_gamePics)
        return;
    m_gamePics->hide();
    delete m_gamePics.data();
}

void GamesPage::showEmulatorType(const QString &emuType)
{
    m_emuTypeLabel->setText(emuType);
    m_emuTypeLabel->setToolTip(emuType);
    m_emuTypeLabel->adjustSize();
    m_emulatorChoice->showText(QStringLiteral("Default"));
}

QString GamesPage::chosenEmulator() const
{
    return m_emulatorChoice->currentText();
}
