#include "PlayGuidesPage.h"

#include "BuiltInArt.h"
#include "Catalogue.h"
#include "ChoiceBox.h"
#include "Controls.h"
#include "EntryPicks.h"
#include "FrontendHub.h"
#include "GameTitleModel.h"
#include "LogCategories.h"
#include "RichTextView.h"
#include "Twips.h"
#include "WholeFiles.h"

#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QListView>
#include <QPixmap>
#include <QSet>
#include <QSignalBlocker>

#include <optional>
#include <utility>

namespace {

const QString NoGuide = QStringLiteral("Play Guide");
const QString NoneAvailable = QStringLiteral("None Available");
const QString TipsFolder = catalogue::PlayGuidesFolder.toString();

// The names in data\tips, case-folded, read once per category choice: a category of thousands of
// games would otherwise read the whole folder again for every game that has no guide.
QSet<QString> guideNames(const catalogue::AppFolder &app)
{
    QSet<QString> names;
    const QString folder = app.find(TipsFolder);
    if (folder.isEmpty())
        return names;
    const QStringList entries = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString &entry : entries)
        names.insert(entry.toCaseFolded());
    return names;
}

} // namespace

PlayGuidesPage::PlayGuidesPage(FrontendHub &hub, QWidget *parent) : QWidget(parent), m_hub(hub)
{
    createLayout();
    connectLayout();
}

void PlayGuidesPage::createLayout()
{
    m_background = controls::picture(this, QStringLiteral("Image12"), 0, 840, 9480, 7110, false, false);
    builtInArt::setPageBackground(m_background, 4, tr("Guides"));
    m_categoryChoice = new ChoiceBox(QStringLiteral("Combo4"), QStringLiteral("Select Category"), true, this);
    placeTwips(m_categoryChoice, 240, 960, 2535, 315);
    m_gameList = controls::listView(this, QStringLiteral("List8"), 240, 1440, 2535, 2415);
    m_gameModel = new GameTitleModel(m_hub.collection(), this);
    m_gameList->setModel(m_gameModel);
    // Measured by one sample entry, a longer title would be cut off with no way to read it; measured
    // each, the widest title sets the list's width and the list scrolls sideways to it.
    m_gameList->setUniformItemSizes(false);
    m_inGameScreen = controls::picture(this, QStringLiteral("Image3"), 240, 4080, 2535, 2535, true, true);
    m_guideBox = new RichTextView(this);
    m_guideBox->setObjectName(QStringLiteral("RichTextBox3"));
    placeTwips(m_guideBox, 3000, 1080, 5535, 5535);
    m_guideBox->setReadOnly(true);
    QFont system(QStringLiteral("System"), 12);
    m_guideBox->setFont(system);
    m_guideBox->setText(NoGuide);
}

void PlayGuidesPage::connectLayout()
{
    connect(m_categoryChoice, &ChoiceBox::picked, this,
            [this](const QString &category) { chooseCategory(category); });
    EntryPicks::onPicked(m_gameList, this,
                         [this](const QModelIndex &entry) { chooseGame(entry.data().toString()); });
}

bool PlayGuidesPage::takeCategory(const QString &category)
{
    m_categoryChoice->showText(category);
    const QString path = catalogue::categoryPath(category);
    return m_handed.take(
        this, m_hub.app(), category, {path, TipsFolder}, [&] { return chooseCategory(category); },
        [&] {
            return catalogue::wholeFiles::readsWhole(m_hub.app(), path, catalogue::GameRecord::FieldCount);
        });
}

void PlayGuidesPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (const std::optional<QString> category = m_handed.shown(this))
        chooseCategory(*category);
}

void PlayGuidesPage::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_handed.forget();
}

bool PlayGuidesPage::chooseCategory(const QString &category)
{
    // What is listed depends on the names in the guides' folder too, not on what the guides say.
    m_handed.listing(m_hub.app(), category, {catalogue::categoryPath(category), TipsFolder});
    m_listedCategory = category;
    m_guideBox->setText(NoGuide);

    // A game is listed when its parent's guide exists, by the same case-blind name match as every
    // other catalogue file, so this list and the Games tab's "Play Guide" button agree.
    const QSet<QString> guides = guideNames(m_hub.app());
    QStringList titles;
    const auto end = catalogue::scanRecords(
        m_hub.app(), catalogue::categoryPath(category), catalogue::GameRecord::FieldCount,
        [&](const QStringView *fields) {
            const QString guide = catalogue::playGuidePath(fields[2]);
            if (!guide.isEmpty() && guides.contains(guide.sliced(TipsFolder.size()).toCaseFolded()))
                titles.append(fields[0].toString());
        });

    // A missing or damaged file ends the choice quietly with the games read so far, and without
    // "None Available", which would claim that the whole category was looked at.
    if (end.ok() && titles.isEmpty())
        titles.append(NoneAvailable);
    {
        const QSignalBlocker blocker(m_gameList);
        m_gameModel->setTitles(std::move(titles));
    }
    if (!end.found)
        qCInfo(lcStages).noquote() << QStringLiteral("The category \"%1\" has no games file").arg(category);
    else if (end.problem)
        qCInfo(lcStages).noquote()
            << QStringLiteral("The play guides of the category \"%1\" are listed only in part").arg(category);
    m_handed.listed(this, end.ok());
    return end.ok();
}

void PlayGuidesPage::chooseGame(const QString &title)
{
    m_guideBox->setText(NoGuide);

    std::optional<std::pair<QString, QString>> found; // rom name, parent rom name; the last match wins
    catalogue::scanRecords(m_hub.app(), catalogue::categoryPath(m_listedCategory),
                           catalogue::GameRecord::FieldCount, [&](const QStringView *fields) {
                               if (fields[0] == title)
                                   found.emplace(fields[1].toString(), fields[2].toString());
                           });
    // "None Available", or a game gone from the file since it was listed: the labels keep the game
    // chosen before, and that game's screen and guide are not shown again under another entry.
    if (!found)
        return;

    // The design's Label53 and Label26; nothing reads them after this showing.
    const auto &[romName, parentRom] = *found;

    showInGameScreen(romName, parentRom);

    const QString guideName = catalogue::playGuidePath(parentRom);
    const QString guide = guideName.isEmpty() ? QString() : m_hub.app().find(guideName);
    // A guide that cannot be read leaves "Play Guide" in the box.
    if (guide.isEmpty())
        return;
    if (m_guideBox->loadFile(guide))
        m_guideBox->repaintNow();
    else
        qCWarning(lcStages).noquote()
            << QStringLiteral("The play guide \"%1\" cannot be read").arg(QDir::toNativeSeparators(guide));
}

void PlayGuidesPage::showInGameScreen(const QString &romName, const QString &parentRom)
{
    const QString picture =
        catalogue::screenPicture(m_hub.app(), catalogue::InGameScreensFolder, romName, parentRom);
    // A picture that exists but cannot be read is shown as missing: the placeholder, else nothing.
    if (!showPicture(picture) && !showPicture(QString::fromUtf16(catalogue::PlaceholderPicture)))
        m_inGameScreen->clear();
}

bool PlayGuidesPage::showPicture(const QString &path)
{
    return controls::loadPicture(m_inGameScreen, m_hub.app().find(path), lcStages);
}

void PlayGuidesPage::openGuideOfSelectedGame()
{
    // The Games tab's selection, not the game shown: a new games list there selects nothing, and
    // then the button only changes the tab.
    const std::optional<QString> title = m_hub.selectedGameTitle();
    // The change of tab shows the Games tab's game again, which hands its category over and
    // refills the games list here; only then can the game be selected.
    m_hub.selectTab(FrontendHub::PlayGuidesTab);
    if (title)
        openGuide(*title);
}

void PlayGuidesPage::openGuide(const QString &title)
{
    const QModelIndex entry = m_gameModel->find(title);
    if (!entry.isValid())
        return;
    {
        // Selected quietly and shown here, so the guide is shown also when the entry was current already.
        const QSignalBlocker blocker(m_gameList);
        m_gameList->selectionModel()->setCurrentIndex(entry, QItemSelectionModel::ClearAndSelect);
    }
    chooseGame(title);
}

void PlayGuidesPage::openFighter(const QString &name, const QString &category)
{
    // The change of tab refills the character list with the game's last category, whose roster
    // need not list the fighter; a category that does is listed after it.
    if (category.isEmpty())
        m_hub.openListedCharacter(name);
    else
        m_hub.openCharacter(category, name);
}
