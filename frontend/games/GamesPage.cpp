#include "GamesPage.h"

#include "BuiltInArt.h"
#include "Catalogue.h"
#include "ChoiceBox.h"
#include "Controls.h"
#include "EntryPicks.h"
#include "FrontendHub.h"
#include "GameDetails.h"
#include "GameLists.h"
#include "GamePicsWindow.h"
#include "ListFind.h"
#include "RichTextView.h"
#include "Twips.h"
#include "WindowState.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

GamesPage::GamesPage(FrontendHub &hub, QWidget *parent)
    : QWidget(parent), m_hub(hub), m_lists(std::make_unique<GameLists>(hub, *this)),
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
    m_background->setPixmap(builtInArt::pageBackground(1, tr("Games")));

    // The boxes stand just below the navigation bar (855 twips high), not under its edge as the
    // design's 840 put them.
    m_categoryChoice = new ChoiceBox(QStringLiteral("Combo1"), QStringLiteral("By Category"), true, this);
    placeTwips(m_categoryChoice, 240, 870, 2055, 315);
    m_systemChoice = new ChoiceBox(QStringLiteral("Combo10"), QStringLiteral("By System"), true, this);
    placeTwips(m_systemChoice, 2520, 870, 2055, 315);
    m_gameListCaption =
        controls::pageLabel(this, QStringLiteral("Label2"), QStringLiteral("Game List:"), 240, 1200);
    m_gameList = controls::list(this, QStringLiteral("List1"), 240, 1440, 4335, 1230);

    m_titleScreen = controls::picture(this, QStringLiteral("Image1"), 4800, 1200, 3735, 2655, true, true);
    m_inGameScreen = controls::picture(this, QStringLiteral("Image2"), 4800, 4080, 3735, 2655, true, true);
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

    m_fightersCaption =
        controls::pageLabel(this, QStringLiteral("Label6"), QStringLiteral("Fighters:"), 240, 5280);
    m_fighterList = controls::list(this, QStringLiteral("List5"), 240, 5520, 4335, 1035);

    m_romNameCaption =
        controls::pageLabel(this, QStringLiteral("Label19"), QStringLiteral("Rom Name:"), 240, 6720);
    m_romNameBox = controls::textBox(this, QStringLiteral("Text4"), 1200, 6720, 1335, 285);
    m_emptyLabel = controls::pageLabel(this, QStringLiteral("Label18"), QString(), 2640, 6720);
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
}

void GamesPage::connectLayout()
{
    connect(m_categoryChoice, &ChoiceBox::picked, this,
            [this](const QString &category) { m_lists->chooseCategory(category); });
    connect(m_systemChoice, &ChoiceBox::picked, this,
            [this](const QString &system) { m_lists->chooseSystem(system); });
    ListFind::attach(m_gameList);
    EntryPicks::onPicked(m_gameList, this,
                         [this](const QListWidgetItem *item) { m_details->showGame(item->text()); });
    // The double-click's first click showed the game; the launch takes the rom name shown then.
    EntryPicks::onActivated(m_gameList, this,
                            [this](const QListWidgetItem *) { m_hub.launchGame(typedRomName()); });
    connect(m_launchButton, &QPushButton::clicked, this, [this] { m_hub.launchGame(typedRomName()); });
    connect(m_homeVersions, &ChoiceBox::picked, this,
            [this](const QString &system) { m_hub.startHomeVersion(system); });
    connect(m_morePicsButton, &QPushButton::clicked, this, [this] { pictures().open(); });
    connect(m_playGuideButton, &QPushButton::clicked, this, [this] { m_hub.openPlayGuide(); });
    // The name is taken at once: the change of tab that follows refills this list.
    EntryPicks::onActivated(m_fighterList, this,
                            [this](const QListWidgetItem *item) { m_hub.openFighter(item->text()); });
}

std::optional<QString> GamesPage::selectedTitle() const
{
    const QList<QListWidgetItem *> selected = m_gameList->selectedItems();
    if (selected.isEmpty())
        return std::nullopt;
    return selected.constFirst()->text();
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
    m_details->showSelectedGame();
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
    if (byCategory)
        m_lists->chooseCategory(choice);
    else
        m_lists->chooseSystem(choice);
    const QList<QListWidgetItem *> found = m_gameList->findItems(title, Qt::MatchExactly);
    if (title.isEmpty() || found.isEmpty())
        return true;
    // The game comes back as it was left, not as a new pick: its sound stays off.
    m_hub.state().keepNextShowSilent = true;
    m_gameList->setCurrentItem(found.constFirst());
    m_gameList->scrollToItem(found.constFirst());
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
