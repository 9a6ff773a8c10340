#include "CharacterMoves.h"

#include "AudioPlayer.h"
#include "CharacterFiles.h"
#include "CharacterState.h"
#include "CharactersPage.h"
#include "ChoiceBox.h"
#include "EntryPicks.h"
#include "FrontendHub.h"
#include "KeyWindow.h"
#include "ListFill.h"
#include "LogCategories.h"
#include "RichTextView.h"
#include "ShownGame.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>

#include <algorithm>
#include <functional>
#include <optional>

using namespace catalogue;

namespace {

void setCommand(QLabel *label, const QString &text)
{
    label->setText(text);
    label->adjustSize();
}

} // namespace

CharacterMoves::CharacterMoves(FrontendHub &hub, CharactersPage &page)
    : QObject(&page), m_hub(hub), m_page(page)
{
    EntryPicks::onPicked(m_page.moveList(), this,
                         [this](const QListWidgetItem *item) { pickMove(item->text()); });
    EntryPicks::onPicked(m_page.gameList(), this,
                         [this](const QModelIndex &entry) { pickGame(entry.data().toString()); });
    connect(m_page.keyButton(), &QPushButton::clicked, this, &CharacterMoves::openKey);
    auto *keyShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_K), &m_page, nullptr, nullptr,
                                      Qt::WidgetWithChildrenShortcut);
    connect(keyShortcut, &QShortcut::activated, this, &CharacterMoves::openKey);
    // The double-click's first click picked the game and recorded its rom name.
    EntryPicks::onActivated(m_page.gameList(), this,
                            [this](const QModelIndex &) { m_hub.launchGame(m_hub.shownGame().romName); });
}

CharacterMoves::~CharacterMoves()
{
    // The legend lives no longer than the main window.
    delete m_key.data();
}

void CharacterMoves::characterShown()
{
    // Nothing to do yet: the character display fills both lists itself, and the game last picked
    // (characterGameParentRom) is meant to outlive the character, so a move picked now is still
    // matched against it.
}

void CharacterMoves::pickMove(const QString &move)
{
    CharacterState &state = m_page.state();
    const AppFolder &app = m_hub.app();
    const QString &stem = state.characterStem;
    m_page.showMeButton()->hide();

    const bool showAll = m_page.showAllBox()->isChecked();
    std::optional<QString> command;
    for (const MoveRecord &record : readMoves(app, stem).records) {
        if (record.name != move)
            continue;
        const auto namesGame = [&record](const QString &value) {
            return std::find(record.slots.cbegin(), record.slots.cend(), value) != record.slots.cend();
        };
        if (state.characterGameParentRom.isEmpty() || record.isForAllGames() ||
            namesGame(state.characterGameParentRom) ||
            (!m_hub.shownGame().romName.isEmpty() && namesGame(m_hub.shownGame().romName)) || showAll)
            command = record.command;
    }
    // A move file that has gone or changed since the list was filled must not leave the command of
    // the move picked before standing under this one.
    setCommand(m_page.commandLabel(), command.value_or(QString()));

    const QString sound = moveSoundPath(move, stem);
    if (fileExists(app, sound))
        m_hub.audio().play(app.find(sound), lcCharacters);
    if (fileExists(app, moveAnimationPath(move, stem)))
        m_page.showMeButton()->show();
}

void CharacterMoves::pickGame(const QString &title)
{
    CharacterState &state = m_page.state();
    const AppFolder &app = m_hub.app();
    setCommand(m_page.commandLabel(), QString());
    {
        // Switching "Show All" off here must not show the character again.
        const QSignalBlocker blocker(m_page.showAllBox());
        m_page.showAllBox()->setChecked(false);
    }
    // A game picked here is launched with the default emulator, even before it is found.
    m_hub.showGame(ShownGame(m_hub.shownGame()));
    setSortedEntries(m_page.moveList(), {});

    // Whatever fails from here ends the pick quietly with what was set so far.
    if (!findGame(title)) {
        qCInfo(lcCharacters).noquote()
            << QStringLiteral("The game \"%1\" was looked for in only part of the categories: its moves are "
                              "not listed")
                   .arg(title);
        return;
    }

    const Records<MoveRecord> moves = readMoves(app, state.characterStem);
    QStringList names;
    for (const MoveRecord &move : moves.records) {
        if (moveBelongsToGame(move, state.characterGameParentRom, m_hub.shownGame().romName))
            names.append(move.name);
    }
    setSortedEntries(m_page.moveList(), names);
    if (!moves.ok()) {
        if (moves.problem)
            qCInfo(lcCharacters).noquote()
                << QStringLiteral("The moves for \"%1\" are listed only in part").arg(title);
        return;
    }

    const QString biography = gameBiographyPath(state.characterStem, state.characterGameParentRom);
    if (fileExists(app, biography) && !m_page.biographyBox()->loadFile(app.find(biography))) {
        qCWarning(lcCharacters).noquote() << QStringLiteral("The biography \"%1\" cannot be read")
                                                 .arg(QDir::toNativeSeparators(app.find(biography)));
    }
}

// Visits the games of every category in the order of the category list, as the games list was
// built; the last record with this title decides. False when a category file could not be read.
bool CharacterMoves::findGame(const QString &title)
{
    CharacterState &state = m_page.state();
    const AppFolder &app = m_hub.app();
    const Records<QString> categories = readCategoryList(app);
    if (!categories.ok())
        return false;
    ShownGame game = m_hub.shownGame();
    bool complete = true;
    for (const QString &category : categories.records) {
        const QString path = categoryPath(category);
        const ScanResult end = scanRecords(app, path, GameRecord::FieldCount, [&](const QStringView *fields) {
            if (fields[0] != title)
                return;
            game = {title, fields[1].toString(), fields[2].toString(), fields[3].toString(), category};
            state.characterGameParentRom = game.parentRom;
        });
        if (path.isEmpty() || !end.ok()) {
            complete = false;
            break;
        }
    }
    m_hub.showGame(game);
    return complete;
}

KeyWindow &CharacterMoves::key()
{
    if (!m_key)
        m_key = new KeyWindow();
    return *m_key;
}

void CharacterMoves::openKey()
{
    KeyWindow &window = key();
    window.show();
    window.raise();
    window.activateWindow();
}

KeyWindow *CharacterMoves::keyIfCreated() const
{
    return m_key;
}

void CharacterMoves::closeKey()
{
    if (!m_key)
        return;
    m_key->hide();
    delete m_key.data();
}
