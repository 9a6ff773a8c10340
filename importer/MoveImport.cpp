/*
 * Adds the moves of a command list to the catalogue. importMoves reads the known games and the
 * notation, checks the text, and lets MoveGathering take each `$cmd` page in turn. For a page
 * whose roms the catalogue lists, the gathering finds or adds the character in the roster of each
 * parent game. It loads that character's move file into memory once and appends the moves the file
 * does not hold yet, changing KnownGames in place. plan() then hands the changed move files,
 * changed rosters and, when none existed, the default notation to a WritePlan for commitPlan.
 */
#include "MoveImport.h"

#include "CommandList.h"
#include "FolderListing.h"
#include "KnownGames.h"
#include "Notation.h"
#include "SourceText.h"
#include "WritePlan.h"

#include "CharacterFiles.h"
#include "StoredNames.h"

#include <QFile>

#include <utility>

namespace importer {

namespace {

// The moves of one character's file: what is there already and what this import adds.
struct MoveFile
{
    QString stem;
    // False when the file there has a problem; from then on characterFile gives no file for that
    // character, so none of its moves is added.
    bool usable = true;
    // The file's present bytes, with each added record appended; the file is written whole.
    QByteArray bytes;
    // Of name, command and game: a 64-bit hash is as good as the text among one character's moves,
    // and a few hundred thousand moves stay small.
    QSet<size_t> keys;
    // A file to which nothing is added is not written.
    int added = 0;
};

size_t moveKey(const QString &name, const QString &command, QStringView game)
{
    // The same name, command and game always give the same key; addMoves also looks up the game
    // "all".
    return qHashMulti(0x746f7672, name, command, game);
}

void loadMoveFile(const catalogue::AppFolder &app, const FolderListing &moveFiles, MoveFile &file,
                  QStringList &problems)
{
    // A character with no move file starts empty, so the file written holds only the new moves.
    if (!moveFiles.contains(file.stem + QStringLiteral(".txt")))
        return;
    const catalogue::Records<catalogue::MoveRecord> moves = catalogue::readMoves(app, file.stem);
    if (moves.problem) {
        problems.append(moves.problem->message() + QStringLiteral(": mend it first; no move is added to it"));
        file.usable = false;
        return;
    }
    for (const catalogue::MoveRecord &move : moves.records) {
        // Each filled slot gives its own key, so a move already listed for two games blocks adding
        // it again for either one.
        for (const QString &slot : move.slots) {
            if (!slot.isEmpty())
                file.keys.insert(moveKey(move.name, move.command, slot));
        }
    }
    if (!moves.found)
        return;
    QFile existing(app.find(catalogue::movesPath(file.stem)));
    if (existing.open(QIODevice::ReadOnly))
        file.bytes = existing.readAll();
    // A last line without its line end would glue the first new move to it.
    if (!file.bytes.isEmpty() && !file.bytes.endsWith('\n') && !file.bytes.endsWith('\r'))
        file.bytes += "\r\n";
}

// Puts the game in the first empty slot of a record that does not name it yet; false when full.
bool addGameSlot(catalogue::RosterRecord &record, const QString &parent, bool &added)
{
    // A record that already names the game counts as success with added false, so the roster is
    // not marked changed. With slots {a, empty, ...} and parent b, b goes into the second slot.
    added = false;
    for (const QString &slot : record.slots) {
        if (slot == parent)
            return true;
    }
    for (QString &slot : record.slots) {
        if (slot.isEmpty()) {
            slot = parent;
            added = true;
            return true;
        }
    }
    return false;
}

struct Counts
{
    // The parents matched, so a game with many pages counts once.
    QSet<QString> games;
    QSet<QString> extended; // case-folded stems of characters that were there before
    int added = 0;
    int moves = 0;
    int duplicates = 0;
    int unknownCodes = 0;
    int skippedPages = 0;
    int unlistedPages = 0;
};

// A move of a page with its codes converted: name, command.
using ConvertedMove = std::pair<QString, QString>;

// One import's reading of the command list: what it adds to which character, gathered page by page.
class MoveGathering
{
public:
    // Keeps references to the request, folder, games, notation and report, so each must outlive
    // the gathering.
    MoveGathering(const MovesRequest &request, const catalogue::AppFolder &app, KnownGames &known,
                  const Notation &notation, ImportReport &report)
        : m_request(request), m_app(app), m_known(known), m_notation(notation), m_report(report),
          m_shown(shownPath(request.commandList))
    {
    }

    // False when the person waiting has cancelled.
    bool read(QStringView text);
    // Call it once, after read: it moves each file's bytes into the plan.
    void plan(WritePlan &plan, bool writeNotation);
    QStringList summary() const;
    // The `$cmd` pages of the text, of any game: none means it is no command list.
    int pagesFound() const { return m_pagesFound; }

private:
    // Its result is handed back to the command-list reader; it is false only when the progress
    // function refuses.
    bool page(const CommandPage &page);
    QList<ConvertedMove> convertMoves(const CommandPage &page);
    // The character of the page's name with the game in its roster, found or added; its move file,
    // or nothing when the moves cannot be written there.
    MoveFile *characterFile(const QString &name, const QString &parent, int line);
    void addMoves(MoveFile &file, const QList<ConvertedMove> &moves, const QString &parent);
    void problem(int line, const QString &message)
    {
        m_report.problems.append(QStringLiteral("%1:%2: %3").arg(m_shown).arg(line).arg(message));
    }

    const MovesRequest &m_request;
    const catalogue::AppFolder &m_app;
    KnownGames &m_known;
    const Notation &m_notation;
    ImportReport &m_report;
    const QString m_shown;
    QHash<QString, MoveFile> m_files; // by case-folded stem
    // Case-folded stems of characters this import added; they count as added, never as extended.
    QSet<QString> m_newStems;
    QSet<QString> m_quotedNames; // told once each
    Counts m_counts;
    qint64 m_lines = 0;
    int m_pages = 0;
    int m_pagesFound = 0;
};

bool MoveGathering::read(QStringView text)
{
    m_lines = text.count(u'\n') + 1;
    QStringList formatProblems;
    CommandListReader reader;
    reader.read(
        text, [this](const CommandPage &page) { return this->page(page); }, formatProblems);
    for (const QString &problem : formatProblems)
        m_report.problems.append(m_shown + u':' + problem);
    m_pagesFound = reader.pages();
    return !m_report.cancelled;
}

bool MoveGathering::page(const CommandPage &page)
{
    // The page counter rises only when a progress function is set; progress is asked at the 128th
    // page, the 256th, and every further 128th.
    if (m_request.progress && ++m_pages % 128 == 0 && !m_request.progress(page.line, m_lines)) {
        m_report.cancelled = true;
        return false;
    }
    if (m_notation.skipsPage(page.name)) {
        ++m_counts.skippedPages;
        return true;
    }
    QStringList parents;
    for (const QString &rom : page.roms) {
        // Two clones of one parent give that parent once, in order of first appearance.
        if (const KnownGames::Game *game = m_known.game(rom); game && !parents.contains(game->parent))
            parents.append(game->parent);
    }
    if (parents.isEmpty()) {
        ++m_counts.unlistedPages;
        return true;
    }
    // The name as the roster holds it, so that the next import finds the character it added.
    const QString pageName = m_notation.convert(page.name, nullptr);
    const catalogue::StoredName stored = catalogue::storedCharacterName(pageName);
    if (!stored.checked) {
        problem(page.line, QStringLiteral("%1 (a page name is a character's name); the page is passed over")
                               .arg(stored.checked.message()));
        return true;
    }
    const QString &name = stored.name;
    // Told once per stored name, however many pages use it.
    if (stored.changed && !m_quotedNames.contains(name)) {
        m_quotedNames.insert(name);
        problem(page.line, stored.note(QStringLiteral("the character %1").arg(pageName)));
    }
    // Converted once, then added for each parent.
    const QList<ConvertedMove> moves = convertMoves(page);
    for (const QString &parent : parents) {
        m_counts.games.insert(parent);
        // When no file is returned, the game still counts as matched.
        if (MoveFile *file = characterFile(name, parent, page.line))
            addMoves(*file, moves, parent);
    }
    return true;
}

QList<ConvertedMove> MoveGathering::convertMoves(const CommandPage &page)
{
    QList<ConvertedMove> moves;
    moves.reserve(page.moves.size());
    for (const CommandPage::Move &move : page.moves) {
        QStringList unknown;
        const QString command = m_notation.convert(move.command, &unknown);
        const QString moveName = m_notation.convert(move.name, &unknown);
        for (const QString &code : unknown) {
            ++m_counts.unknownCodes;
            problem(move.line, QStringLiteral("unknown code %1, kept as it is written").arg(code));
        }
        // The codes are written out in words, so a command near the limit may pass it only now.
        if (moveName.size() > LongestName || command.size() > LongestName) {
            // When both are too long, only the move name is reported; the move is dropped either
            // way.
            const bool longName = moveName.size() > LongestName;
            m_report.problems.append(m_shown + u':' +
                                     tooLongProblem(move.line, longName ? u"move name" : u"command",
                                                    longName ? moveName.size() : command.size()));
            continue;
        }
        moves.append({moveName, command});
    }
    return moves;
}

MoveFile *MoveGathering::characterFile(const QString &name, const QString &parent, int line)
{
    std::optional<KnownGames::CharacterRef> ref = m_known.character(name);
    if (!ref) {
        // A new character goes to the roster of its parent's category under a free stem, with the
        // parent as its first game.
        ref = m_known.addCharacter(m_known.categoryOfParent(parent), name, m_known.freeStem(name));
        m_known.record(*ref).slots[0] = parent;
        m_newStems.insert(m_known.record(*ref).fileStem.toCaseFolded());
        ++m_counts.added;
    } else {
        bool slotAdded = false;
        // A full record leaves the roster as it is; the moves below are still added to the file.
        if (!addGameSlot(m_known.record(*ref), parent, slotAdded))
            problem(line, QStringLiteral("%1 has twenty games already; %2 is not added to the roster")
                              .arg(name, parent));
        if (slotAdded)
            m_known.markChanged(ref->roster);
    }
    const QString stem = m_known.record(*ref).fileStem;
    if (!catalogue::isSafeValue(stem) || stem.isEmpty()) {
        problem(line, QStringLiteral("the file stem of %1 names no file").arg(name));
        return nullptr;
    }
    const QString folded = stem.toCaseFolded();
    auto it = m_files.find(folded);
    if (it == m_files.end()) {
        // Loaded once per stem; later pages of the same character reuse its bytes and keys.
        it = m_files.insert(folded, MoveFile{stem, true, {}, {}, 0});
        loadMoveFile(m_app, m_known.moveFiles(), it.value(), m_report.problems);
    }
    return it->usable ? &it.value() : nullptr;
}

void MoveGathering::addMoves(MoveFile &file, const QList<ConvertedMove> &moves, const QString &parent)
{
    bool wrote = false;
    for (const auto &[name, command] : moves) {
        const size_t key = moveKey(name, command, parent);
        // A move listed for the game "all" counts as present for every game. Keys inserted below
        // also catch repeats within this import.
        if (file.keys.contains(key) || file.keys.contains(moveKey(name, command, u"all"))) {
            ++m_counts.duplicates;
            continue;
        }
        file.keys.insert(key);
        catalogue::MoveRecord move;
        move.name = name;
        move.command = command;
        move.slots[0] = parent;
        file.bytes += catalogue::formatRecord(move.fields());
        ++file.added;
        ++m_counts.moves;
        // A dry run lists each move it would write, as path, name, command and game.
        if (m_request.dryRun) {
            m_report.planned.append(
                QStringLiteral("%1: %2 | %3 | %4")
                    .arg(catalogue::shownPath(catalogue::movesPath(file.stem)), name, command, parent));
        }
        wrote = true;
    }
    const QString folded = file.stem.toCaseFolded();
    // Only characters that existed before this import count as extended.
    if (wrote && !m_newStems.contains(folded))
        m_counts.extended.insert(folded);
}

void MoveGathering::plan(WritePlan &plan, bool writeNotation)
{
    // Written only when the folder had no notation file before this import.
    if (writeNotation)
        plan.write(catalogue::NotationPath.toString(), Notation::defaultFile());
    for (MoveFile &file : m_files) {
        if (file.added > 0)
            plan.write(catalogue::movesPath(file.stem), std::move(file.bytes));
    }
    for (const KnownGames::Roster &roster : m_known.rosters()) {
        if (!roster.changed)
            continue;
        QByteArray bytes;
        for (const catalogue::RosterRecord &record : roster.characters)
            bytes += catalogue::formatRecord(record.fields());
        // A changed roster is written whole from its records.
        plan.write(catalogue::rosterPath(roster.category), bytes, true);
    }
}

QStringList MoveGathering::summary() const
{
    return {
        QStringLiteral("games matched: %1").arg(m_counts.games.size()),
        QStringLiteral("characters added: %1, extended: %2")
            .arg(m_counts.added)
            .arg(m_counts.extended.size()),
        QStringLiteral("moves written: %1 (%2 already there)").arg(m_counts.moves).arg(m_counts.duplicates),
        QStringLiteral("codes unknown: %1").arg(m_counts.unknownCodes),
        QStringLiteral("pages skipped: %1, for games the catalogue does not list: %2")
            .arg(m_counts.skippedPages)
            .arg(m_counts.unlistedPages),
    };
}

} // namespace

ImportReport importMoves(const MovesRequest &request)
{
    ImportReport report;
    const catalogue::AppFolder app(request.appFolder);
    // When no games could be read, the report is returned as KnownGames::read left it.
    std::optional<KnownGames> known = KnownGames::read(app, report);
    if (!known)
        return report;
    // Checked before anything is planned, since plan() writes the default notation only when it
    // was missing.
    const bool hasNotation = app.exists(catalogue::NotationPath);
    const Notation notation = Notation::read(app, report.problems);
    QString text;
    if (!readSourceText(request.commandList, text, report.error))
        return report;
    const QString shown = shownPath(request.commandList);
    if (const QString why = notTextReason(text); !why.isEmpty()) {
        report.error = QStringLiteral("%1: not a command list: %2").arg(shown, why);
        return report;
    }
    MoveGathering gathering(request, app, *known, notation, report);
    if (!gathering.read(text)) {
        markCancelled(report);
        return report;
    }
    // Readable text with no `$cmd` page is refused rather than reported as an empty import.
    if (gathering.pagesFound() == 0) {
        report.error = QStringLiteral("%1: not a command list: no `$cmd` page found").arg(shown);
        return report;
    }
    // The source text is no longer needed once gathered, so it is freed before the files are
    // written.
    text.clear();
    WritePlan plan(app);
    plan.useListing(catalogue::MovesFolder.toString(), known->moveFiles());
    gathering.plan(plan, !hasNotation);
    report.summary = gathering.summary();
    commitPlan(plan, request.dryRun, request.progress, report);
    return report;
}

} // namespace importer
