#include "GamesPage.h"

#include "BuiltInArt.h"
#include "Catalogue.h"
#include "ChoiceBox.h"
#include "EntryPicks.h"
#include "FrontendHub.h"
#include "GameDetails.h"
#include "GameLists.h"
#include "GamePicsWindow.h"
#include "ListFind.h"
#include "RichTextView.h"
#include "Twips.h"
#include "WindowState.h"
#include "stages/PlayGuidesPage.h"
#include "Controls.h"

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
    m_image10 = controls::picture(this, QStringLiteral("Image10"), 0, 840, 9480, 7110, false, false);
    m_image10->setPixmap(builtInArt::pageBackground(1, tr("Games")));

    m_combo1 = new ChoiceBox(QStringLiteral("Combo1"), QStringLiteral("By Category"), true, this);
    placeTwips(m_combo1, 240, 840, 2055, 315);
    m_combo10 = new ChoiceBox(QStringLiteral("Combo10"), QStringLiteral("By System"), true, this);
    placeTwips(m_combo10, 2520, 840, 2055, 315);
    m_label2 = controls::pageLabel(this, QStringLiteral("Label2"), QStringLiteral("Game List:"), 240, 1200);
    m_list1 = controls::list(this, QStringLiteral("List1"), 240, 1440, 4335, 1230);

    m_image1 = controls::picture(this, QStringLiteral("Image1"), 4800, 1200, 3735, 2655, true, true);
    m_image2 = controls::picture(this, QStringLiteral("Image2"), 4800, 4080, 3735, 2655, true, true);
    m_richTextBox1 = new RichTextView(this);
    m_richTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    placeTwips(m_richTextBox1, 240, 2880, 4335, 1335);
    m_richTextBox1->setReadOnly(true);
    m_richTextBox1->setText(QStringLiteral("Game Background/plot"));

    m_combo9 = new ChoiceBox(QStringLiteral("Combo9"), QStringLiteral("Home Versions"), true, this);
    placeTwips(m_combo9, 240, 4320, 1815, 315);
    m_command8 =
        controls::button(this, QStringLiteral("Command8"), QStringLiteral("Play Guide"), 240, 4800, 975, 375);
    m_command8->setEnabled(false);
    m_command27 = controls::button(this, QStringLiteral("Command27"), QStringLiteral("More Pics"), 3240, 4800,
                                   1335, 375);
    m_command27->hide();

    m_label6 = controls::pageLabel(this, QStringLiteral("Label6"), QStringLiteral("Fighters:"), 240, 5280);
    m_list5 = controls::list(this, QStringLiteral("List5"), 240, 5520, 4335, 1035);

    m_label19 = controls::pageLabel(this, QStringLiteral("Label19"), QStringLiteral("Rom Name:"), 240, 6720);
    m_text4 = controls::textBox(this, QStringLiteral("Text4"), 1200, 6720, 1335, 285);
    m_label18 = controls::pageLabel(this, QStringLiteral("Label18"), QString(), 2640, 6720);
    m_label20 =
        controls::pageLabel(this, QStringLiteral("Label20"), QStringLiteral("Parent Rom:"), 240, 7080);
    // The values stand a little right of and left of their designed places, so that "Parent Rom:"
    // does not touch its value and an emulator type such as "Arcade Board" ends before Combo6.
    m_label7 = controls::pageLabel(this, QStringLiteral("Label7"), QString(), 1320, 7080);
    m_label37 = controls::pageLabel(this, QStringLiteral("Label37"), QStringLiteral("EmuType:"), 2280, 7080);
    m_label38 = controls::pageLabel(this, QStringLiteral("Label38"), QString(), 3180, 7080);
    m_label7->setMinimumWidth(twips(1000));
    m_label38->setMinimumWidth(twips(800));
    m_combo6 = new ChoiceBox(QStringLiteral("Combo6"), QStringLiteral("Default"), true, this);
    placeTwips(m_combo6, 4440, 6960, 1455, 315);
    m_command3 =
        controls::button(this, QStringLiteral("Command3"), QStringLiteral("Launch"), 6000, 6840, 1095, 495);
}

void GamesPage::connectLayout()
{
    connect(m_combo1, &ChoiceBox::picked, this,
            [this](const QString &category) { m_lists->chooseCategory(category); });
    connect(m_combo10, &ChoiceBox::picked, this,
            [this](const QString &system) { m_lists->chooseSystem(system); });
    ListFind::attach(m_list1);
    EntryPicks::onPicked(m_list1, this,
                         [this](const QListWidgetItem *item) { m_details->showGame(item->text()); });
    // The double-click's first click showed the game; the launch takes the rom name shown then.
    EntryPicks::onActivated(m_list1, this,
                            [this](const QListWidgetItem *) { m_hub.launchGame(m_text4->text()); });
    connect(m_command3, &QPushButton::clicked, this, [this] { m_hub.launchGame(m_text4->text()); });
    connect(m_combo9, &ChoiceBox::picked, this,
            [this](const QString &system) { m_hub.startHomeVersion(system); });
    connect(m_command27, &QPushButton::clicked, this, [this] { pictures().open(); });
    connect(m_command8, &QPushButton::clicked, this,
            [this] { m_hub.playGuidesPage().openGuideOfSelectedGame(); });
    // The name is taken at once: the change of tab that follows refills this list.
    EntryPicks::onActivated(m_list5, this, [this](const QListWidgetItem *item) {
        m_hub.playGuidesPage().openFighter(item->text());
    });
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
    ChoiceBox *box = byCategory ? m_combo1 : m_combo10;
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
    const QList<QListWidgetItem *> found = m_list1->findItems(title, Qt::MatchExactly);
    if (title.isEmpty() || found.isEmpty())
        return true;
    // The game comes back as it was left, not as a new pick: its sound stays off.
    m_hub.state().keepNextShowSilent = true;
    m_list1->setCurrentItem(found.constFirst());
    m_list1->scrollToItem(found.constFirst());
    return true;
}

GamePicsWindow &GamesPage::pictures()
{
    if (!m_gamePics)
        m_gamePics = new GamePicsWindow(m_hub, this);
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
    m_label38->setText(emuType);
    m_label38->setToolTip(emuType);
    m_label38->adjustSize();
    m_combo6->showText(QStringLiteral("Default"));
}

QString GamesPage::chosenEmulator() const
{
    return m_combo6->currentText();
}
