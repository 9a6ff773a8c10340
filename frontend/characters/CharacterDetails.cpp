#include "CharacterDetails.h"

#include "CharacterModel.h"
#include "CharacterMoves.h"
#include "CharacterPictures.h"
#include "CharacterState.h"
#include "CharactersPage.h"

#include "AudioPlayer.h"
#include "CharacterFiles.h"
#include "FrontendHub.h"
#include "GameTitleModel.h"
#include "GifView.h"
#include "ListFill.h"
#include "LogCategories.h"
#include "RichTextView.h"
#include "Twips.h"

#include <QCheckBox>
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPixmap>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

// The x position, in twips, on which the name picture is centred.
constexpr int NameCentre = 6127;

void emptyLabel(QLabel *label)
{
    label->clear();
    label->adjustSize();
}

} // namespace

CharacterDetails::CharacterDetails(FrontendHub &hub, CharactersPage &page) : m_hub(hub), m_page(page) {}

void CharacterDetails::showSelectedCharacter()
{
    const QModelIndexList selected = m_page.characterList()->selectionModel()->selectedIndexes();
    showCharacter(selected.isEmpty()
                      ? std::nullopt
                      : std::optional(selected.constFirst().data(CharacterModel::NameRole).toString()));
}

void CharacterDetails::showCharacter(const std::optional<QString> &name)
{
    clearDisplay();

    if (name)
        findCharacter(*name);
    const QString stem = m_page.state().characterStem;

    showNamePicture(stem);
    playSound(stem);
    offerPictures(stem);
    listGames();
    showBiography(stem);
    m_page.pictures().characterShown();
    listMoves(stem);
    m_page.moves().characterShown();
}

void CharacterDetails::clearDisplay()
{
    CharacterState &state = m_page.state();
    m_page.namePicture()->clear();
    emptyLabel(m_page.previousNumberLabel());
    emptyLabel(m_page.nextNumberLabel());
    // No game of this character is chosen yet: a launch from here has no rom name.
    m_hub.clearShownRomName();
    m_page.moveList()->clear();
    emptyLabel(m_page.commandLabel());
    m_page.biographyBox()->setText(QStringLiteral("Biography"));
    showGames({});
    state.animationNumber = 0;

    m_page.animationView()->setFile(QString());
    m_page.animationView()->hide();
    m_page.pictureBox()->hide();
}

// Every roster of the catalogue is read to its end: the last record of that name decides. A name
// that no roster holds any more leaves the character shown last in place.
void CharacterDetails::findCharacter(const QString &name)
{
    CharacterState &state = m_page.state();
    const catalogue::AppFolder &app = m_hub.app();
    for (const QString &category : catalogue::readCategoryList(app).records) {
        for (const catalogue::RosterRecord &character : catalogue::readRoster(app, category).records) {
            if (character.displayName != name)
                continue;
            state.characterStem = character.fileStem;
            state.animationShown = state.characterStem;
            state.gameSlots = character.slots;
        }
    }
}

void CharacterDetails::showNamePicture(const QString &stem)
{
    const QString file = m_hub.app().find(catalogue::namePicturePath(stem));
    if (file.isEmpty())
        return;
    QImageReader reader(file);
    const QImage image = reader.read();
    if (image.isNull()) {
        qCWarning(lcCharacters).noquote() << QStringLiteral("The name picture \"%1\" cannot be shown: %2")
                                                 .arg(QDir::toNativeSeparators(file), reader.errorString());
        return;
    }
    QLabel *picture = m_page.namePicture();
    picture->setPixmap(QPixmap::fromImage(image));
    picture->resize(image.size());
    // Centred on a fixed line whatever its width; the half width is taken in whole twips.
    const int widthTwips = image.width() * 15;
    picture->move(twips(NameCentre - widthTwips / 2), picture->y());
}

void CharacterDetails::playSound(const QString &stem)
{
    const QString file = m_hub.app().find(catalogue::characterSoundPath(stem));
    if (!file.isEmpty())
        m_hub.audio().play(file, lcCharacters);
}

void CharacterDetails::offerPictures(const QString &stem)
{
    const catalogue::AppFolder &app = m_hub.app();
    // Only animations 0 to 9 decide whether "Anim" is offered.
    bool animated = false;
    for (int n = 0; n <= 9 && !animated; ++n)
        animated = catalogue::fileExists(app, catalogue::animationPath(stem, n));
    m_page.option(1)->setEnabled(animated);

    using catalogue::CharacterPicture;
    const auto offer = [&](int option, CharacterPicture role) {
        m_page.option(option)->setEnabled(catalogue::hasCharacterPicture(app, role, stem));
    };
    offer(2, CharacterPicture::ComicArt);
    offer(3, CharacterPicture::Still);
    for (int n = 1; n <= 4; ++n)
        offer(3 + n, catalogue::outfit(n)); // Option4 to Option7
    offer(8, CharacterPicture::HeadShot);
    for (int n = 5; n <= 8; ++n)
        offer(4 + n, catalogue::outfit(n)); // Option9 to Option12
}

// A game is listed when one of the character's slots names its parent, unless a slot leaves out
// its own rom name with a leading minus sign.
void CharacterDetails::listGames()
{
    CharacterState &state = m_page.state();
    const QStringList slots(state.gameSlots.cbegin(), state.gameSlots.cend());

    QStringList titles;
    const auto visit = [&](const QStringView *fields) {
        const QStringView parent = fields[2];
        // An empty slot names no game: a game without a parent rom name is nobody's.
        if (parent.isEmpty())
            return;
        bool named = false;
        for (const QString &slot : slots) {
            if (slot == parent) {
                named = true;
                break;
            }
        }
        if (!named)
            return;
        const QString leftOut = QLatin1Char('-') + fields[1].toString();
        if (slots.contains(leftOut))
            return;
        titles.append(fields[0].toString());
    };
    const catalogue::AppFolder &app = m_hub.app();
    for (const QString &category : catalogue::readCategoryList(app).records) {
        catalogue::scanRecords(app, catalogue::categoryPath(category), catalogue::GameRecord::FieldCount,
                               visit);
    }
    // A title that several categories list is one game.
    titles.removeDuplicates();
    showGames(std::move(titles));
}

void CharacterDetails::showGames(QStringList titles)
{
    // Filled quietly: a new list picks nothing.
    const QSignalBlocker blocker(m_page.gameList());
    m_page.gameModel()->setTitles(std::move(titles));
}

void CharacterDetails::showBiography(const QString &stem)
{
    const QString file = m_hub.app().find(catalogue::biographyPath(stem));
    if (!file.isEmpty() && !m_page.biographyBox()->loadFile(file))
        qCWarning(lcCharacters).noquote()
            << QStringLiteral("The biography \"%1\" cannot be read").arg(QDir::toNativeSeparators(file));
}

void CharacterDetails::listMoves(const QString &stem)
{
    const bool showAll = m_page.showAllBox()->isChecked();
    QStringList names;
    for (const catalogue::MoveRecord &move : catalogue::readMoves(m_hub.app(), stem).records) {
        if (showAll || move.isForAllGames())
            names.append(move.name);
    }
    setSortedEntries(m_page.moveList(), names);
}
