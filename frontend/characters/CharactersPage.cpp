/*
 * Builds the Characters tab's widgets at fixed twip places, then makes its four parts (pictures,
 * moves, list, details), each handed the page. Only after all of them exist are the signals wired.
 * A category pick runs chooseCategory, which reports the listing to HandedCategory before and
 * after CharacterList does it. takeCategory lets a hand-over from another tab skip a listing that
 * is already current. Any selection in the character list, whether clicked or set by
 * selectCharacter, reaches CharacterDetails as a name. The page holds the CharacterState its parts
 * share through state().
 */
#include "CharactersPage.h"

#include "CharacterDetails.h"
#include "CharacterList.h"
#include "CharacterModel.h"
#include "CharacterMoves.h"
#include "CharacterPictures.h"

#include "BuiltInArt.h"
#include "Catalogue.h"
#include "CataloguePaths.h"
#include "ChoiceBox.h"
#include "Controls.h"
#include "EntryPicks.h"
#include "FrontendHub.h"
#include "GameTitleModel.h"
#include "GifView.h"
#include "ListFind.h"
#include "ReservedNames.h"
#include "RichTextView.h"
#include "Twips.h"
#include "WholeFiles.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QKeySequence>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

CharactersPage::CharactersPage(FrontendHub &hub, QWidget *parent) : QWidget(parent), m_hub(hub)
{
    // The layout comes first because each part is given the page, and every widget pointer stays
    // null until createLayout sets it.
    createLayout();
    m_pictures = new CharacterPictures(m_hub, *this);
    m_moves = new CharacterMoves(m_hub, *this);
    m_listing = std::make_unique<CharacterList>(m_hub, *this);
    m_details = std::make_unique<CharacterDetails>(m_hub, *this);
    // Wiring comes last: the lambdas call m_listing and m_details, which must exist before any
    // signal can fire.
    connectLayout();
}

// Defaulted here, where CharacterList and CharacterDetails are complete types, as their unique_ptr
// members need for destruction.
CharactersPage::~CharactersPage() = default;

void CharactersPage::createLayout()
{
    m_background = controls::picture(this, QStringLiteral("Image6"), 0, 840, 9480, 7110, false, false);
    builtInArt::setPageBackground(m_background, 2, tr("Characters"));
    createCharacterColumn();
    createPictureArea();
    createPictureOptions();
    m_gamesCaption = controls::pageLabel(this, QStringLiteral("Label4"),
                                         QStringLiteral("Games They Appear in:"), 4320, 5280);
    m_gameList = controls::listView(this, QStringLiteral("List3"), 3960, 5520, 4575, 1035);
    // The games list reads its titles from the hub's collection; its own model is kept so that the
    // parts can reach it through gameModel().
    m_gameModel = new GameTitleModel(m_hub.collection(), this);
    m_gameList->setModel(m_gameModel);
}

// The left-hand column: the lists, the biography, the moves and the command of the move picked.
void CharactersPage::createCharacterColumn()
{
    m_categoryChoice = new ChoiceBox(QStringLiteral("Combo2"), QStringLiteral("Select Category"), true, this);
    placeTwips(m_categoryChoice, 240, 960, 2055, 315);
    m_gameFilter = new ChoiceBox(QStringLiteral("Combo7"), QStringLiteral("Filter To Game"), true, this);
    placeTwips(m_gameFilter, 240, 1560, 3855, 315);
    m_characterCaption =
        controls::pageLabel(this, QStringLiteral("label3"), QStringLiteral("Character:"), 240, 2040);
    m_characterList = controls::listView(this, QStringLiteral("List2"), 240, 2280, 3495, 1230);
    m_characterModel = new CharacterModel(this);
    m_characterList->setModel(m_characterModel);
    m_biographyBox = new RichTextView(this);
    m_biographyBox->setObjectName(QStringLiteral("RichTextBox2"));
    placeTwips(m_biographyBox, 240, 3600, 3615, 1335);
    m_biographyBox->setReadOnly(true);
    m_biographyBox->setText(QStringLiteral("Biography"));
    m_movesCaption =
        controls::pageLabel(this, QStringLiteral("Label5"), QStringLiteral("Moves List:"), 240, 5040);
    m_moveList = controls::list(this, QStringLiteral("List4"), 240, 5280, 3615, 1230);
    m_showMeButton =
        controls::button(this, QStringLiteral("Command26"), QStringLiteral("Show Me"), 240, 6600, 900, 300);
    m_showMeButton->hide();
    // The legend of the move notation opens from beside the moves it explains.
    m_keyButton =
        controls::button(this, QStringLiteral("KeyButton"), QStringLiteral("Key"), 2160, 6600, 600, 300);
    // NativeText writes the shortcut as the platform shows it, so the tooltip names the keys the
    // user actually presses.
    m_keyButton->setToolTip(QStringLiteral("Move notation legend (%1)")
                                .arg(QKeySequence(Qt::CTRL | Qt::Key_K).toString(QKeySequence::NativeText)));
    m_showAllBox = new QCheckBox(QStringLiteral("Show All"), this);
    controls::toggleLook(m_showAllBox);
    m_showAllBox->setObjectName(QStringLiteral("Check1"));
    placeTwips(m_showAllBox, 2880, 6600, 900, 300);
    m_commandLabel = controls::pageLabel(this, QStringLiteral("Label21"), QString(), 1080, 6960);
    QFont bold = m_commandLabel->font();
    bold.setBold(true);
    bold.setPointSize(12);
    m_commandLabel->setFont(bold);
}

// The picture or animation, the name picture above it and the arrows through the animations.
void CharactersPage::createPictureArea()
{
    m_pictureBox = controls::picture(this, QStringLiteral("Image7"), 4080, 840, 4215, 3255, false, false);
    m_animationView = new GifView(this);
    m_animationView->setObjectName(QStringLiteral("DXAnimatedGIF1"));
    placeTwips(m_animationView, 4440, 1080, 3615, 3015);
    m_animationView->hide();
    m_namePicture = controls::picture(this, QStringLiteral("Image15"), 5640, 1080, 1260, 270, false, false);

    // The arrows start from the page's font, so only weight and size differ from the rest of the
    // tab.
    QFont arrows = font();
    arrows.setBold(true);
    arrows.setPointSizeF(13.5);
    m_previousButton =
        controls::button(this, QStringLiteral("Command5"), QStringLiteral("<"), 3840, 2160, 495, 495);
    m_nextButton =
        controls::button(this, QStringLiteral("Command4"), QStringLiteral(">"), 8160, 2160, 495, 495);
    for (QPushButton *arrow : {m_previousButton, m_nextButton}) {
        arrow->setFont(arrows);
        arrow->hide();
    }
    m_previousNumberLabel = controls::pageLabel(this, QStringLiteral("Label49"), QString(), 4080, 2760);
    m_nextNumberLabel = controls::pageLabel(this, QStringLiteral("Label50"), QString(), 8400, 2760);
}

// The twelve options of what the picture area shows, numbered as their object names are.
void CharactersPage::createPictureOptions()
{
    struct OptionPlace
    {
        int number;
        const char *caption;
        int left;
        int top;
    };
    // The rows are in screen order, left to right and top to bottom, not in number order. The
    // number alone picks the object name, the group id and the slot, so {3, "Still"} becomes
    // Option3 at m_options[2].
    static const OptionPlace places[] = {
        {3, "Still", 3960, 4200},     {2, "Comic Art", 5160, 4200}, {1, "Anim", 6480, 4200},
        {8, "Head Shot", 7800, 4200}, {4, "Outfit 1", 3960, 4560},  {5, "Outfit 2", 5160, 4560},
        {6, "Outfit 3", 6480, 4560},  {7, "Outfit 4", 7800, 4560},  {9, "Outfit 5", 3960, 4920},
        {10, "Outfit 6", 5160, 4920}, {11, "Outfit 7", 6480, 4920}, {12, "Outfit 8", 7800, 4920},
    };
    auto *group = new QButtonGroup(this);
    for (const OptionPlace &place : places) {
        QRadioButton *option =
            controls::option(this, QStringLiteral("Option%1").arg(place.number),
                             QString::fromLatin1(place.caption), place.left, place.top, 900, 300);
        // Every option starts disabled and stays so until other code enables it.
        option->setEnabled(false);
        controls::toggleLook(option);
        // The group id is the option's number, so the group reports the same number the object
        // name carries.
        group->addButton(option, place.number);
        m_options[place.number - 1] = option;
    }
    // Option3 is checked from the start, so the group always has one choice set even while all
    // options are disabled.
    m_options[2]->setChecked(true); // "Still"
}

void CharactersPage::connectLayout()
{
    connect(m_categoryChoice, &ChoiceBox::picked, this,
            [this](const QString &category) { chooseCategory(category); });
    connect(m_gameFilter, &ChoiceBox::picked, this,
            [this](const QString &entry) { m_listing->chooseFilter(entry); });
    // Selecting an entry from code counts as a pick too: that is how selectCharacter() shows it.
    ListFind::attach(m_characterList);
    EntryPicks::onPicked(m_characterList, this, [this](const QModelIndex &entry) {
        // The details are chosen by the entry's NameRole value, the same value selectCharacter
        // searches for with find().
        m_details->showCharacter(entry.data(CharacterModel::NameRole).toString());
    });
    // Only the user's click runs the display again; switching the toggle off from code does not.
    connect(m_showAllBox, &QCheckBox::clicked, this, [this] { showSelectedCharacter(); });
}

namespace {

// "All" and "(N.P.C.)" read every category; only a category of its own is kept.
bool isOwnCategory(const QString &category)
{
    return category != catalogue::AllGamesEntry && category != catalogue::NonPlayersEntry;
}

QStringList listedFiles(const QString &category)
{
    // For example, "All" yields an empty list, since it reads every category. An own category such
    // as "Fighters" yields its games file and its roster file, the two that takeCategory checks.
    return isOwnCategory(category)
               ? QStringList{catalogue::categoryPath(category), catalogue::rosterPath(category)}
               : QStringList();
}

} // namespace

bool CharactersPage::chooseCategory(const QString &category)
{
    // HandedCategory is told the category and its files before the listing and its outcome after.
    // takeCategory relies on this record to judge whether a hand-over would change anything.
    m_handed.listing(m_hub.app(), category, listedFiles(category));
    const bool ok = m_listing->chooseCategory(category);
    m_handed.listed(this, ok);
    return ok;
}

bool CharactersPage::takeCategory(const QString &category)
{
    // The box is set before take, so it shows the handed category even when take decides no new
    // listing is needed.
    m_categoryChoice->showText(category);
    // take receives two callbacks: one that does the listing, and one that checks the files read
    // whole. Its answer becomes this method's answer, as chooseCategory's would.
    return m_handed.take(
        this, m_hub.app(), category, listedFiles(category), [&] { return chooseCategory(category); },
        [&] {
            // Over all categories a damaged file leaves out what it holds; only a
            // category of its own fails, when its games or its roster do not read whole.
            return !isOwnCategory(category) ||
                   (catalogue::wholeFiles::readsWhole(m_hub.app(), catalogue::categoryPath(category),
                                                      catalogue::GameRecord::FieldCount) &&
                    catalogue::wholeFiles::readsWhole(m_hub.app(), catalogue::rosterPath(category),
                                                      catalogue::RosterRecord::FieldCount));
        });
}

void CharactersPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A category that m_handed gives back on showing is listed now, through the same path as a
    // pick.
    if (const std::optional<QString> category = m_handed.shown(this))
        chooseCategory(*category);
}

void CharactersPage::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Hiding clears what m_handed keeps, so a later hand-over is never judged against a listing
    // made before the page was hidden.
    m_handed.forget();
}

void CharactersPage::showSelectedCharacter()
{
    // The details decide between the selected entry and the character shown last.
    m_details->showSelectedCharacter();
}

void CharactersPage::openCharacter(const QString &category, const QString &name)
{
    m_categoryChoice->showText(category);
    // Its result is ignored on purpose: even a partly listed category still offers the names it
    // did read.
    chooseCategory(category);
    selectCharacter(name);
}

void CharactersPage::selectCharacter(const QString &name)
{
    // The search covers the list as it stands, so it must follow any listing the caller wants
    // searched.
    const QModelIndex found = m_characterModel->find(name);
    // ClearAndSelect both selects the entry and moves the current index to it, which EntryPicks
    // counts as a pick, so the details show that character. A name that is not found leaves the
    // selection and the display untouched.
    if (found.isValid())
        m_characterList->selectionModel()->setCurrentIndex(found, QItemSelectionModel::ClearAndSelect);
}
