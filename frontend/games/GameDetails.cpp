#include "GameDetails.h"

#include "AudioPlayer.h"
#include "Catalogue.h"
#include "ChoiceBox.h"
#include "Controls.h"
#include "FrontendHub.h"
#include "GamePicsWindow.h"
#include "GamesPage.h"
#include "ListFill.h"
#include "LogCategories.h"
#include "MediaKinds.h"
#include "RichTextView.h"
#include "ShownGame.h"
#include "VideoView.h"
#include "WindowState.h"
#include "prefs/DisplaySettings.h"

#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>

#include <utility>

namespace {

const QString NoPlot = QStringLiteral("Game Background/plot");
// Key repeat picks a game every 30 to 50 ms; a person who stops on one looks at it far longer.
constexpr int QuietMilliseconds = 120;

// The value labels size themselves to their text, as the design's labels do; a value too long for
// its room can still be read in full in the tooltip.
void setLabel(QLabel *label, const QString &text)
{
    label->setText(text);
    label->setToolTip(text);
    label->adjustSize();
}

} // namespace

GameDetails::GameDetails(FrontendHub &hub, GamesPage &page) : m_hub(hub), m_page(page)
{
    m_quietTimer.setSingleShot(true);
    m_quietTimer.setInterval(QuietMilliseconds);
    QObject::connect(&m_quietTimer, &QTimer::timeout, &m_quietTimer, [this] {
        if (m_pendingMedia)
            showMedia(*std::exchange(m_pendingMedia, std::nullopt));
    });

    // Once the window is up, the category files are read ahead a file at a time whenever the event
    // loop has nothing else to do, so the first games walked through do not each wait for them.
    // The look-ups check every file again, so what they answer does not depend on this.
    m_warmTimer.setInterval(0);
    QObject::connect(&m_warmTimer, &QTimer::timeout, &m_warmTimer, [this] {
        if (!m_index.warmNext(m_hub.app()))
            m_warmTimer.stop();
    });
    QTimer::singleShot(0, &m_warmTimer, [this] {
        if (m_page.window()->isVisible())
            m_warmTimer.start();
    });
}

void GameDetails::clearDisplay()
{
    ChoiceBox *emulators = m_page.emulatorChoice();
    emulators->setEntries({});
    emulators->showText(QString());
    m_page.plotBox()->setText(NoPlot);
    m_page.homeVersions()->setEntries({});
    m_page.homeVersions()->showPrompt();
}

void GameDetails::showGame(const std::optional<QString> &title, GameSound sound)
{
    m_hub.showGameTitle(title.value_or(QString()));
    clearDisplay();
    if (!m_page.hasListChoice())
        return;

    // With nothing selected there is no title to look for and the game shown before stays; an
    // empty title would otherwise find a record whose title field is empty.
    if (title && !findGame(*title) && m_page.selectedEntryIsGone())
        forgetGame(*title);

    // This tab's own game, also when another tab has chosen a game since; the rom name is the box's,
    // which the user may have typed.
    const QString parentRom = m_parentRom;
    const QString romName = m_page.typedRomName();
    showPlayGuideButton(parentRom);
    const bool audible = sound == GameSound::Play;
    listEmulators();
    listFighters(parentRom);
    const bool plotFailed = !loadPlot(parentRom);
    scheduleMedia({romName, parentRom, audible, plotFailed});
}

void GameDetails::scheduleMedia(const Media &media)
{
    if (m_quietTimer.isActive()) {
        m_pendingMedia = media;
        // The video belongs to the game shown before: it stops now, not when the run pauses.
        if (m_shownMedia &&
            (m_shownMedia->romName != media.romName || m_shownMedia->parentRom != media.parentRom))
            m_page.inGameVideo()->stop();
    } else {
        m_pendingMedia.reset();
        showMedia(media);
    }
    m_quietTimer.start();
}

void GameDetails::showMedia(const Media &media)
{
    m_shownMedia = media;
    const QString video = findVideo(media);
    // A video with sound stands in for the game's sound; a game shown again silently (after a
    // change of tab) plays its video muted as it plays no sound.
    const bool videoSound = !video.isEmpty() && media.audible &&
                            m_hub.display().videoSnaps == DisplaySettings::VideoSnaps::WithSound;
    if (videoSound)
        m_hub.audio().stop();
    else if (media.audible)
        playSound(media.parentRom);
    setUpPictures(media.romName);
    showInGameScreen(media.romName, media.parentRom);
    playVideo(video, videoSound);
    showTitleScreen(media.romName, media.parentRom, media.plotFailed);
}

QString GameDetails::findVideo(const Media &media) const
{
    if (m_hub.display().videoSnaps == DisplaySettings::VideoSnaps::Off)
        return {};
    const QString video = catalogue::gameVideo(m_hub.app(), media.romName, media.parentRom);
    return video.isEmpty() ? QString() : m_hub.app().find(video);
}

void GameDetails::playVideo(const QString &file, bool withSound)
{
    VideoView *view = m_page.inGameVideo();
    if (file.isEmpty())
        view->stop();
    else
        view->play(file, !withSound);
}

void GameDetails::applyVideoSnaps()
{
    if (!m_shownMedia)
        return;
    const QString video = findVideo(*m_shownMedia);
    const bool withSound =
        !video.isEmpty() && m_hub.display().videoSnaps == DisplaySettings::VideoSnaps::WithSound;
    // The game's sound, if it still plays, gives way to the video's.
    if (withSound && m_hub.audio().isPlaying()) {
        const QString sound = catalogue::gameSoundPath(m_shownMedia->parentRom);
        if (!sound.isEmpty() && m_hub.audio().lastFile() == m_hub.app().find(sound))
            m_hub.audio().stop();
    }
    playVideo(video, withSound);
}

void GameDetails::videoFailed(const QString &reason)
{
    const VideoView *view = m_page.inGameVideo();
    qCWarning(lcGames).noquote() << QStringLiteral("The video \"%1\" cannot be played: %2")
                                        .arg(QDir::toNativeSeparators(view->file()), reason);
    // The game's sound was left out for the video's; with no video it plays after all.
    if (!view->isMuted() && m_shownMedia)
        playSound(m_shownMedia->parentRom);
}

// Every record with this title is handled in turn, in the order a scan of every category meets
// them, and hands its category to the other tabs, so the last one decides what stays.
bool GameDetails::findGame(const QString &title)
{
    QStringList homeVersions;
    const QList<catalogue::CategoryIndex::GameMatch> matches = m_index.gamesTitled(m_hub.app(), title);
    for (const catalogue::CategoryIndex::GameMatch &match : matches) {
        const catalogue::GameRecord &game = match.game;
        m_parentRom = game.parentRom;
        setLabel(m_page.parentRomLabel(), game.parentRom);
        m_page.romNameBox()->setText(game.romName);
        m_hub.showGame({title, game.romName, game.parentRom, game.emuType, match.category});
        for (const QString &system : game.homeVersions) {
            if (!system.isEmpty())
                homeVersions.append(system);
        }
        // A failed hand-over skips the tabs after it for this match only.
        m_hub.handOverCategory(match.category);
    }
    m_page.homeVersions()->setEntries(homeVersions);
    return !matches.isEmpty();
}

// A game of the user's own lists that the catalogue no longer lists shows nothing of the game shown
// before, which is another game: no rom name to launch, no pictures, sound or fighters.
void GameDetails::forgetGame(const QString &title)
{
    m_parentRom.clear();
    setLabel(m_page.parentRomLabel(), QString());
    m_page.romNameBox()->clear();
    m_hub.showGame({title, QString(), QString(), QString(), QString()});
}

void GameDetails::showPlayGuideButton(const QString &parentRom)
{
    const QString guide = catalogue::playGuidePath(parentRom);
    m_page.playGuideButton()->setEnabled(!guide.isEmpty() && m_hub.app().exists(guide));
}

void GameDetails::playSound(const QString &parentRom)
{
    const QString sound = catalogue::gameSoundPath(parentRom);
    const QString file = sound.isEmpty() ? QString() : m_hub.app().find(sound);
    if (!file.isEmpty())
        m_hub.audio().play(file, lcGames);
}

void GameDetails::setUpPictures(const QString &romName)
{
    GamePicsWindow &pictures = m_page.pictures();
    pictures.disableButtons();
    QPushButton *morePics = m_page.morePicsButton();
    morePics->hide();

    const catalogue::AppFolder &app = m_hub.app();
    const QString folder = catalogue::pictureFolder(app, m_hub.state().pictureFolderOverride);
    pictures.setGameIcon(
        catalogue::findPictureFolderMedia(app, folder, catalogue::MediaKind::Icons, romName));
    int count = 0;
    for (int k = 0; k < GamePicsWindow::KindCount; ++k) {
        const auto kind = GamePicsWindow::Kind(k);
        if (!catalogue::findPictureFolderMedia(app, folder, GamePicsWindow::mediaKind(kind), romName)
                 .isEmpty()) {
            ++count;
            pictures.enableButton(kind);
        }
    }
    if (count >= 1) {
        morePics->show();
        m_page.window()->repaint();
    }
    controls::setCaption(morePics, QString::number(count) + (count == 1 ? QStringLiteral(" More Pic")
                                                                        : QStringLiteral(" More Pics")));
}

void GameDetails::listEmulators()
{
    const QString &type = m_hub.shownGame().emuType;
    QStringList names;
    const auto listed = catalogue::readEmulators(m_hub.app());
    if (listed.problem)
        qCInfo(lcGames).noquote()
            << QStringLiteral("The emulators for \"%1\" are offered only in part").arg(type);
    for (const catalogue::EmulatorEntry &emulator : listed.records) {
        if (emulator.type == type)
            names.append(emulator.name);
    }
    ChoiceBox *emulators = m_page.emulatorChoice();
    emulators->setEntries(names);
    emulators->showText(QStringLiteral("Default"));
}

void GameDetails::listFighters(const QString &parentRom)
{
    // An empty slot names no game, so a game without a parent rom name has no fighters.
    setSortedEntries(m_page.fighterList(), m_index.fightersOf(m_hub.app(), parentRom));
}

bool GameDetails::showPicture(QLabel *label, const QString &path) const
{
    return controls::loadPicture(label, m_hub.app().find(path), lcGames);
}

void GameDetails::showPlaceholder(QLabel *label) const
{
    if (!showPicture(label, QString::fromUtf16(catalogue::PlaceholderPicture)))
        label->clear();
}

void GameDetails::showInGameScreen(const QString &romName, const QString &parentRom)
{
    const QString picture =
        catalogue::screenPicture(m_hub.app(), catalogue::InGameScreensFolder, romName, parentRom);
    if (!showPicture(m_page.inGameScreen(), picture))
        showPlaceholder(m_page.inGameScreen());
}

bool GameDetails::loadPlot(const QString &parentRom)
{
    const QString plotName = catalogue::plotPath(parentRom);
    const QString plot = plotName.isEmpty() ? QString() : m_hub.app().find(plotName);
    if (plot.isEmpty() || m_page.plotBox()->loadFile(plot))
        return true;
    qCWarning(lcGames).noquote()
        << QStringLiteral("The plot \"%1\" cannot be read").arg(QDir::toNativeSeparators(plot));
    return false;
}

void GameDetails::showTitleScreen(const QString &romName, const QString &parentRom, bool plotFailed)
{
    const QString picture =
        catalogue::screenPicture(m_hub.app(), catalogue::TitleScreensFolder, romName, parentRom);
    // A plot that could not be loaded leaves the placeholder in place of the title screen.
    if (!showPicture(m_page.titleScreen(), picture) || plotFailed)
        showPlaceholder(m_page.titleScreen());
}
