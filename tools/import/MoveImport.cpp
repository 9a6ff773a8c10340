/*
 * Imports a command list's move lists into the catalogue's per-character move files and rosters.
 * importMoves reads the known games and the notation, then walks the command list page by page:
 * each page's roms are mapped to their parent games, the page name becomes a character name, a
 * character the catalogue lacks is added, and a known one gets the parent in a free roster slot.
 * Each character's move file is loaded once into a MoveFile, whose hash keys pass over moves
 * already there for that game or for "all", and new records are appended to its bytes. Nothing is
 * written until the whole list has been read; a WritePlan then writes everything at once or puts
 * it all back.
 */
#include "MoveImport.h"

#include "CommandList.h"
#include "FolderListing.h"
#include "KnownGames.h"
#include "Notation.h"
#include "SourceText.h"
#include "WritePlan.h"

#include "CharacterFiles.h"

#include <QFile>

namespace importer {

namespace {

// The moves of one character's file: what is there already and what this import adds.
struct MoveFile
{
    // The stem as the catalogue record spells it; the map that holds MoveFiles is keyed by its
    // case-folded form instead.
    QString stem;
    // Cleared when the existing file has a problem; no move is appended, and since `added` stays
    // zero the file is never rewritten.
    bool usable = true;
    // The existing file's bytes, ending in a line end, with each new record appended; the whole
    // array is what gets written.
    QByteArray bytes;
    // Of name, command and game: a 64-bit hash is as good as the text among one character's moves,
    // and a few hundred thousand moves stay small.
    QSet<size_t> keys;
    // Moves appended in this run; only a file with at least one is handed to the WritePlan.
    int added = 0;
};

// Keys from loadMoveFile and from the import loop both come from here with the same seed, so an
// existing move and a new one with equal name, command and game give equal keys.
size_t moveKey(const QString &name, const QString &command, QStringView game)
{
    // The first argument is a fixed seed; it only has to be the same for every call.
    return qHashMulti(0x746f7672, name, command, game);
}

// With no such file in the moves folder the MoveFile stays empty, so the new moves start a fresh
// file. Every non-empty slot of every record gives its own key: a move listed for three games
// blocks that move for each of the three.
void loadMoveFile(const catalogue::AppFolder &app, const FolderListing &moveFiles, MoveFile &file,
                  QStringList &problems)
{
    if (!moveFiles.contains(file.stem + QStringLiteral(".txt")))
        return;
    const catalogue::Records<catalogue::MoveRecord> moves = catalogue::readMoves(app, file.stem);
    if (moves.problem) {
        problems.append(moves.problem->message() + QStringLiteral(": mend it first; no move is added to it"));
        file.usable = false;
        return;
    }
    for (const catalogue::MoveRecord &move : moves.records) {
        for (const QString &slot : move.slots) {
            if (!slot.isEmpty())
                file.keys.insert(moveKey(move.name, move.command, slot));
        }
    }
    // When readMoves found no file there is nothing to copy, and the appended records start the
    // file.
    if (!moves.found)
        return;
    // The old bytes are kept untouched, so appending leaves every existing line exactly as it was.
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
    // The first loop runs over all slots before any is filled, so a game already named in a later
    // slot is not added again to an earlier empty one. Example: slots "sf2", "", "" with parent
    // "sf2ce" fill the second slot and set `added`; with parent "sf2" the result is true and
    // `added` stays false.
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
    // Reached only when every slot holds some other game.
    return false;
}

// The figures of the summary, gathered across all pages.
struct Counts
{
    // Parents matched by at least one page, each counted once however many pages name it.
    QSet<QString> games;
    QSet<QString> extended; // case-folded stems of characters that were there before
    int added = 0;
    int moves = 0;
    // Moves passed over because their key was already in the character's file or added earlier in
    // this run.
    int duplicates = 0;
    int unknownCodes = 0;
    int skippedPages = 0;
    // Pages none of whose roms the catalogue knows.
    int unlistedPages = 0;
};

} // namespace

ImportReport importMoves(const MovesRequest &request)
{
    ImportReport report;
    const catalogue::AppFolder app(request.appFolder);
    // A catalogue that cannot be read stops the import before the source is even opened.
    std::optional<KnownGames> known = KnownGames::read(app, report.problems);
    if (!known) {
        report.error = QStringLiteral("the catalogue cannot be read as it is; nothing was written");
        return report;
    }
    // Checked before Notation::read so that a notation file missing at the start is written with
    // its defaults along with the moves.
    const bool hasNotation = app.exists(catalogue::NotationPath);
    const Notation notation = Notation::read(app, report.problems);
    QString text;
    if (!readSourceText(request.file, text, report.error))
        return report;
    const QString shown = shownPath(request.file);
    // The denominator for progress; a text with no newline counts as one line.
    const qint64 lines = text.count(u'\n') + 1;

    // Two characters whose stems differ only in case share one MoveFile, so the file is loaded
    // once and written once.
    QHash<QString, MoveFile> files; // by case-folded stem
    const FolderListing moveFiles(app, catalogue::MovesFolder.toString());
    // Characters created in this run; they count as added, never as extended.
    QSet<QString> newStems;
    Counts counts;
    QStringList formatProblems;
    int pages = 0;
    CommandListReader reader;
    reader.read(
        text,
        [&](const CommandPage &page) {
            // Progress is asked only every 128th page, with the page's line out of all lines; a
            // false answer stops the reader and nothing is written.
            if (request.progress && ++pages % 128 == 0 && !request.progress(page.line, lines)) {
                report.cancelled = true;
                return false;
            }
            if (notation.skipsPage(page.name)) {
                ++counts.skippedPages;
                return true;
            }
            QStringList parents;
            // Each known rom contributes its parent once; roms the catalogue lacks are ignored.
            // Example: roms "sf2" and "sf2ce" both with parent "sf2" give parents ["sf2"].
            for (const QString &rom : page.roms) {
                if (const KnownGames::Game *game = known->game(rom); game && !parents.contains(game->parent))
                    parents.append(game->parent);
            }
            if (parents.isEmpty()) {
                ++counts.unlistedPages;
                return true;
            }
            // Passing nullptr means unknown codes in a page name are not counted or reported.
            const QString name = notation.convert(page.name, nullptr);
            if (name.isEmpty() || name.contains(u'"')) {
                report.problems.append(QStringLiteral("%1:%2: a page name must be a character's name and "
                                                      "hold no double quote; the page is passed over")
                                           .arg(shown)
                                           .arg(page.line));
                return true;
            }
            // Converted once per page, before the parent loop, so an unknown code is reported once
            // even when the page serves several parents.
            QList<QStringList> moves; // name, command
            for (const CommandPage::Move &move : page.moves) {
                QStringList unknown;
                const QString command = notation.convert(move.command, &unknown);
                const QString moveName = notation.convert(move.name, &unknown);
                for (const QString &code : unknown) {
                    ++counts.unknownCodes;
                    report.problems.append(QStringLiteral("%1:%2: unknown code %3, kept as it is written")
                                               .arg(shown)
                                               .arg(move.line)
                                               .arg(code));
                }
                moves.append({moveName, command});
            }
            for (const QString &parent : parents) {
                counts.games.insert(parent);
                // Looked up for each parent: the first parent adds a missing character, and later
                // parents find it and take the other branch, filling a free slot with each further
                // game.
                std::optional<KnownGames::CharacterRef> ref = known->character(name);
                if (!ref) {
                    const int category = known->categoryOfParent(parent);
                    // A new character goes into the roster of its first parent's category, under a
                    // stem freeStem picks for the name, with that parent in its first slot.
                    ref = known->addCharacter(category, name, known->freeStem(name));
                    known->record(*ref).slots[0] = parent;
                    newStems.insert(known->record(*ref).fileStem.toCaseFolded());
                    ++counts.added;
                } else {
                    bool slotAdded = false;
                    if (!addGameSlot(known->record(*ref), parent, slotAdded)) {
                        report.problems.append(
                            QStringLiteral(
                                "%1:%2: %3 has twenty games already; %4 is not added to the roster")
                                .arg(shown)
                                .arg(page.line)
                                .arg(name, parent));
                    }
                    // Only a roster that really gained a game is marked, so untouched rosters are
                    // not rewritten.
                    if (slotAdded)
                        known->markChanged(ref->roster);
                }
                const QString stem = known->record(*ref).fileStem;
                // A bad stem skips this parent's moves only; a roster change made above still
                // stands.
                if (!catalogue::isSafeValue(stem) || stem.isEmpty()) {
                    report.problems.append(QStringLiteral("%1:%2: the file stem of %3 names no file")
                                               .arg(shown)
                                               .arg(page.line)
                                               .arg(name));
                    continue;
                }
                const QString folded = stem.toCaseFolded();
                auto it = files.find(folded);
                if (it == files.end()) {
                    // The first time a stem is met its file is loaded; later pages reuse the same
                    // keys and bytes, including moves added for earlier pages.
                    it = files.insert(folded, MoveFile{stem, true, {}, {}, 0});
                    loadMoveFile(app, moveFiles, it.value(), report.problems);
                }
                if (!it->usable)
                    continue;
                bool wrote = false;
                for (const QStringList &move : moves) {
                    const size_t key = moveKey(move.at(0), move.at(1), parent);
                    // A move already present for this game, or for every game through "all",
                    // counts as a duplicate; inserting the key makes a repeat later in the list a
                    // duplicate as well.
                    if (it->keys.contains(key) ||
                        it->keys.contains(moveKey(move.at(0), move.at(1), u"all"))) {
                        ++counts.duplicates;
                        continue;
                    }
                    it->keys.insert(key);
                    QStringList fields{move.at(0), move.at(1), parent};
                    // Padded with empty fields so every appended record has MoveRecord::FieldCount
                    // fields.
                    while (fields.size() < catalogue::MoveRecord::FieldCount)
                        fields.append(QString());
                    it->bytes += catalogue::formatRecord(fields);
                    ++it->added;
                    ++counts.moves;
                    if (request.dryRun) {
                        report.planned.append(QStringLiteral("data/moves/%1.txt: %2")
                                                  .arg(stem, fields.mid(0, 3).join(QStringLiteral(" | "))));
                    }
                    wrote = true;
                }
                // Only characters that were in the catalogue before this run count as extended.
                if (wrote && !newStems.contains(folded))
                    counts.extended.insert(folded);
            }
            return true;
        },
        formatProblems);
    // Format problems come after the page problems, each prefixed with the source path.
    for (const QString &problem : formatProblems)
        report.problems.append(shown + u':' + problem);
    // A cancel during reading returns before any plan is built, so no file is touched.
    if (report.cancelled) {
        report.error = QStringLiteral("cancelled; nothing was written");
        return report;
    }

    WritePlan plan(app);
    if (!hasNotation)
        plan.write(catalogue::NotationPath.toString(), Notation::defaultFile());
    // Files with nothing added, including unusable ones and those whose every move was a
    // duplicate, are left alone.
    for (MoveFile &file : files) {
        if (file.added > 0)
            plan.write(catalogue::movesPath(file.stem), std::move(file.bytes));
    }
    for (const KnownGames::Roster &roster : known->rosters()) {
        if (!roster.changed)
            continue;
        QByteArray bytes;
        for (const catalogue::RosterRecord &record : roster.characters)
            bytes += catalogue::formatRecord(record.fields());
        // Each changed roster is rebuilt from all its records and flagged to list, so commit
        // applies it after the move files and the notation.
        plan.write(catalogue::rosterPath(roster.category), bytes, true);
    }
    report.summary = {
        QStringLiteral("games matched: %1").arg(counts.games.size()),
        QStringLiteral("characters added: %1, extended: %2").arg(counts.added).arg(counts.extended.size()),
        QStringLiteral("moves written: %1 (%2 already there)").arg(counts.moves).arg(counts.duplicates),
        QStringLiteral("codes unknown: %1").arg(counts.unknownCodes),
        QStringLiteral("pages skipped: %1, for games the catalogue does not list: %2")
            .arg(counts.skippedPages)
            .arg(counts.unlistedPages),
    };
    // A dry run describes the plan and returns without committing it.
    if (request.dryRun) {
        report.planned.append(plan.describe());
        report.ok = true;
        return report;
    }
    // On failure commit has already put back what it wrote; a cancel is reported apart from an
    // error.
    if (const catalogue::Result written = plan.commit(request.progress); !written) {
        report.cancelled = plan.wasCancelled();
        report.error = report.cancelled ? QStringLiteral("cancelled; nothing was written")
                                        : written.message() + QStringLiteral("; nothing was written");
        return report;
    }
    // In a real run the planned list is the plan's description, replacing the per-move lines a dry
    // run gathers.
    report.planned = plan.describe();
    report.ok = true;
    return report;
}

} // namespace importer
