#include "StagesPage.h"

#include "AudioPlayer.h"
#include "BuiltInArt.h"
#include "Catalogue.h"
#include "ChoiceBox.h"
#include "Controls.h"
#include "EntryPicks.h"
#include "Fighters.h"
#include "FrontendHub.h"
#include "GameTitleModel.h"
#include "ListFill.h"
#include "LogCategories.h"
#include "ShownGame.h"
#include "Twips.h"
#include "WholeFiles.h"

#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPixmap>
#include <QSignalBlocker>

namespace {

constexpr int StageEntryFields = 2;

// A variant character is filed under another character's stem followed by "c" or "o", and fights
// on that character's stage.
bool isVariantStem(const QString &variant, QStringView stem)
{
    return variant.size() == stem.size() + 1 && variant.startsWith(stem) &&
           (variant.back() == u'c' || variant.back() == u'o');
}

} // namespace

StagesPage::StagesPage(FrontendHub &hub, QWidget *parent) : QWidget(parent), m_hub(hub)
{
    createLayout();
    connectLayout();
}

void StagesPage::createLayout()
{
    m_background = controls::picture(this, QStringLiteral("Image11"), 0, 840, 9480, 7110, false, false);
    builtInArt::setPageBackground(m_background, 3, tr("Stages"));
    m_categoryChoice = new ChoiceBox(QStringLiteral("Combo3"), QStringLiteral("Select Category"), true, this);
    placeTwips(m_categoryChoice, 240, 960, 2535, 315);
    m_gameCaption = controls::pageLabel(this, QStringLiteral("Label22"), QStringLiteral("Game:"), 240, 1440);
    m_gameList = controls::listView(this, QStringLiteral("List7"), 240, 1680, 2535, 2415);
    m_gameModel = new GameTitleModel(m_hub.collection(), this);
    m_gameList->setModel(m_gameModel);
    m_stageCaption =
        controls::pageLabel(this, QStringLiteral("Label23"), QStringLiteral("Stage:"), 240, 4200);
    m_stageList = controls::list(this, QStringLiteral("List6"), 240, 4440, 2535, 2175);
    m_stagePicture = controls::picture(this, QStringLiteral("Image4"), 3120, 1080, 5415, 4575, true, true);
}

void StagesPage::connectLayout()
{
    connect(m_categoryChoice, &ChoiceBox::picked, this,
            [this](const QString &category) { chooseCategory(category); });
    // The lists are filled with their signals blocked, so filling chooses nothing.
    EntryPicks::onPicked(m_gameList, this,
                         [this](const QModelIndex &entry) { chooseGame(entry.data().toString()); });
    EntryPicks::onActivated(m_gameList, this,
                            [this](const QModelIndex &entry) { launchGame(entry.data().toString()); });
    EntryPicks::onPicked(m_stageList, this,
                         [this](const QListWidgetItem *item) { chooseStage(item->text()); });
    EntryPicks::onActivated(m_stageList, this,
                            [this](const QListWidgetItem *item) { openCharacter(item->text()); });
}

bool StagesPage::takeCategory(const QString &category)
{
    m_categoryChoice->showText(category);
    const QString path = catalogue::categoryPath(category);
    return m_handed.take(
        this, m_hub.app(), category, {path}, [&] { return chooseCategory(category); },
        [&] {
            return catalogue::wholeFiles::readsWhole(m_hub.app(), path, catalogue::GameRecord::FieldCount);
        });
}

void StagesPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (const std::optional<QString> category = m_handed.shown(this))
        chooseCategory(*category);
}

void StagesPage::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_handed.forget();
}

bool StagesPage::chooseCategory(const QString &category)
{
    m_handed.listing(m_hub.app(), category, {catalogue::categoryPath(category)});
    {
        const QSignalBlocker games(m_gameList);
        const QSignalBlocker stages(m_stageList);
        m_gameModel->setTitles({});
        m_stageList->clear();
    }
    QStringList titles;
    const catalogue::ScanResult end = catalogue::scanRecords(
        m_hub.app(), catalogue::categoryPath(category), catalogue::GameRecord::FieldCount,
        [&titles](const QStringView *fields) { titles.append(fields[0].toString()); });
    {
        const QSignalBlocker games(m_gameList);
        m_gameModel->setTitles(std::move(titles));
    }
    if (!end.found)
        qCInfo(lcStages).noquote() << QStringLiteral("The category \"%1\" has no games file").arg(category);
    else if (end.problem)
        qCInfo(lcStages).noquote()
            << QStringLiteral("The category \"%1\" is listed only in part").arg(category);
    m_handed.listed(this, end.ok());
    return end.ok();
}

void StagesPage::chooseGame(const QString &title)
{
    m_stagePicture->clear();
    recordGame(title);
    const QStringList entries = stagesOrFighters();
    setSortedEntries(m_stageList, entries);
}

// Records the game as the one last chosen in any list, so that a launch takes its rom name and its
// own emulator type with the default emulator. With no record of that title the values of the game
// chosen before stay.
void StagesPage::recordGame(const QString &title)
{
    const QString category = m_categoryChoice->currentText();
    ShownGame game = m_hub.shownGame();
    catalogue::scanRecords(
        m_hub.app(), catalogue::categoryPath(category), catalogue::GameRecord::FieldCount,
        [&](const QStringView *fields) {
            if (fields[0] != title)
                return;
            m_gameParentRom = fields[2].toString();
            game = {title, fields[1].toString(), m_gameParentRom, fields[3].toString(), category};
        });
    m_hub.showGame(game);
}

// The stage names of the game's own stage list, else of its parent's, else the fighters of the
// game. An existing list counts even when it is empty or damaged: it keeps what it could read.
QStringList StagesPage::stagesOrFighters() const
{
    const auto readStages = [this](const QString &romName, QStringList &names) {
        return catalogue::scanRecords(
                   m_hub.app(), catalogue::stageListPath(romName), StageEntryFields,
                   [&names](const QStringView *fields) { names.append(fields[0].toString()); })
            .found;
    };
    QStringList parentStages;
    const bool parentListed = readStages(m_gameParentRom, parentStages);
    QStringList ownStages;
    if (readStages(m_hub.shownGame().romName, ownStages))
        return ownStages;
    if (parentListed)
        return parentStages;
    return catalogue::fightersOf(m_hub.app(), m_gameParentRom);
}

// The picture and music of an entry are named by a prefix and a picture name: a character's stage
// by its stem (or the stem it is a variant of), a listed stage by its picture name, which wins.
void StagesPage::chooseStage(const QString &entry)
{
    const QString parentRom = m_gameParentRom;
    QString prefix;
    QString pictureName;

    // A roster missing for the category (as for "Available") has no matching records.
    const QString roster = catalogue::rosterPath(m_categoryChoice->currentText());
    catalogue::scanRecords(m_hub.app(), roster, catalogue::RosterRecord::FieldCount,
                           [&](const QStringView *fields) {
                               if (fields[0] == entry) {
                                   prefix = parentRom;
                                   pictureName = fields[1].toString();
                               }
                           });
    // The name may change during this pass; later records are compared with the new one.
    catalogue::scanRecords(m_hub.app(), roster, catalogue::RosterRecord::FieldCount,
                           [&](const QStringView *fields) {
                               if (isVariantStem(pictureName, fields[1])) {
                                   prefix = parentRom;
                                   pictureName = fields[1].toString();
                               }
                           });
    catalogue::scanRecords(m_hub.app(), catalogue::stageListPath(parentRom), StageEntryFields,
                           [&](const QStringView *fields) {
                               if (fields[0] == entry) {
                                   prefix = parentRom;
                                   pictureName = fields[1].toString();
                               }
                           });

    showStagePicture(prefix, pictureName);
    playStageMusic(prefix, pictureName);
}

void StagesPage::showStagePicture(const QString &prefix, const QString &pictureName)
{
    if (!pictureName.isEmpty()) {
        for (const QStringView extension : {u".gif", u".jpg"}) {
            const QString path = catalogue::stagePicturePath(prefix, pictureName, extension);
            if (!path.isEmpty() && m_hub.app().exists(path)) {
                if (showPicture(path))
                    return;
                break; // a picture that cannot be read is shown as missing
            }
        }
    }
    if (!showPicture(QString::fromUtf16(catalogue::PlaceholderPicture)))
        m_stagePicture->clear();
}

bool StagesPage::showPicture(const QString &path)
{
    return controls::loadPicture(m_stagePicture, m_hub.app().find(path), lcStages);
}

// Without a music file whatever plays goes on playing.
void StagesPage::playStageMusic(const QString &prefix, const QString &pictureName)
{
    if (pictureName.isEmpty())
        return;
    const QString path = catalogue::stageMusicPath(prefix, pictureName);
    const QString file = path.isEmpty() ? QString() : m_hub.app().find(path);
    if (!file.isEmpty())
        m_hub.audio().play(file, lcStages);
}

void StagesPage::launchGame(const QString &title)
{
    // The rom name recorded by the double-click's first click may since have been replaced by
    // another tab's; the entry double-clicked is recorded again so the launch always starts it.
    recordGame(title);
    m_hub.launchGame(m_hub.shownGame().romName);
}

void StagesPage::openCharacter(const QString &name)
{
    // The change of tab shows the Games tab's game again, which hands its category to this tab and
    // empties these lists; the category is taken before that. The entries are the fighters of every
    // roster, so the category is the one whose roster lists the fighter, this tab's own when several
    // do. A stage name double-clicked selects nothing there: the tab shows this tab's category only.
    const QString browsed = m_categoryChoice->currentText();
    const QString category = catalogue::fighterCategory(m_hub.app(), name, m_gameParentRom, {browsed});
    m_hub.openCharacter(category.isEmpty() ? browsed : category, name);
}
