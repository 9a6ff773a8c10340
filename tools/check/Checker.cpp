/*
 * Checks an application folder's catalogue. run() indexes the media folders, reads the list files
 * and every category's game and roster files into m_files, then checks the games, the characters
 * and their move files, collecting findings with a file and line. Games and characters hold views
 * into the RecordFile entries of m_files and refer to their file by index, so m_files is only ever
 * appended to. checkGames fills the rom and parent tables that the character and move checks look
 * slots up in, which fixes the call order in run(). Media look-ups and rich-text checks live in
 * CheckerMedia.cpp.
 */
#include "Checker.h"

#include "CataloguePaths.h"
#include "ReservedNames.h"

#include <QFileInfo>

#include <algorithm>

// Only warnings and above of this category are logged by default, so the finding count at the end
// of run() is debug output.
Q_LOGGING_CATEGORY(lcCheck, "tovra.check", QtWarningMsg)

namespace check {

namespace {

// Fields per record: a game is title, rom, parent, emulator type and 15 home versions (4 + 15 =
// 19). Roster and move records carry 20 slots after two leading fields (2 + 20 = 22).
constexpr int GameFields = 19;
constexpr int RosterFields = 22;
constexpr int MoveFields = 22;

QString quoted(QStringView value)
{
    return u'"' + value.toString() + u'"';
}

QString separatorNote()
{
    return QStringLiteral("holds a folder separator (or is \".\" or \"..\"), so it names no file");
}

} // namespace

// m_media is built from m_app, which works because m_app is declared before m_media and so is
// constructed first.
Checker::Checker(const QString &root) : m_app(root), m_media(m_app) {}

int Checker::errorCount() const
{
    // Counts by severity on each call; nothing is cached.
    return int(std::count_if(m_findings.cbegin(), m_findings.cend(),
                             [](const Finding &f) { return f.severity == Severity::Error; }));
}

int Checker::warningCount() const
{
    // Counts every finding that is not an error.
    return int(m_findings.size()) - errorCount();
}

void Checker::add(Severity severity, const char *kind, const QString &file, int line, const QString &message)
{
    m_findings.append({severity, QString::fromLatin1(kind), file, line, message});
}

bool Checker::run()
{
    // A missing root is a failure rather than a finding: run() returns false and failure() tells
    // why.
    if (!QFileInfo(m_app.root()).isDir()) {
        m_failure = QStringLiteral("%1 is not a folder").arg(m_app.root());
        return false;
    }
    // Must come first, because it sets the folder handles (m_data and the others) that every
    // look-up below uses.
    indexFolders();
    // Only a missing or unreadable category list stops the run; the other lists become findings.
    if (!readLists())
        return false;
    // Relies on readLists having put the category list at index 0 of m_files.
    readCategories();
    // Must precede checkCharacters and checkStageLists: it fills m_parents and m_romGames, and
    // through checkGameMedia it fills m_stageLists.
    checkGames();
    checkCharacters();
    checkStageLists();
    checkRichText();
    // Runs last, after every look-up the checks make.
    reportUnnamed();
    m_counts.categories = int(m_categories.size());
    m_counts.games = int(m_games.size());
    m_counts.characters = int(m_characters.size());
    // Adds rather than assigns, because checkRichText has already counted the rich-text files it
    // opened.
    m_counts.files += int(m_files.size());
    // Authors fix a file from top to bottom.
    std::stable_sort(m_findings.begin(), m_findings.end(), [](const Finding &a, const Finding &b) {
        // The sort is stable, so findings on one line keep the order in which they were added.
        return a.file != b.file ? a.file < b.file : a.line < b.line;
    });
    qCDebug(lcCheck) << m_findings.size() << "findings in" << m_app.root();
    return true;
}

int Checker::readFile(const MediaIndex::Hit &hit, int fieldCount, QStringView what)
{
    // Returns -1 without a finding when the file is absent; the caller decides whether that
    // matters.
    if (!hit.found())
        return -1;
    RecordFile file;
    // readRecordFile writes its own findings straight into m_findings; a false return also gives
    // -1.
    if (!readRecordFile(m_media.realPath(hit.onDisk), hit.onDisk, fieldCount, what, file, m_findings))
        return -1;
    m_files.append(std::move(file));
    // The index stays valid because m_files is only appended to, which is why Game and Character
    // store it in place of a reference.
    return int(m_files.size()) - 1;
}

bool Checker::readLists()
{
    // Read first so that its index is 0, which readCategories relies on.
    const int cats =
        readFile(m_media.find(m_data, fileName(catalogue::CategoryListPath)), 1, u"a category name");
    if (cats < 0) {
        m_failure = QStringLiteral("%1 has no readable %2: it is no application folder")
                        .arg(m_app.root(), catalogue::CategoryListPath);
        return false;
    }
    // Each record of the category list has one field, the category name.
    for (qsizetype r = 0; r < m_files.at(cats).size(); ++r)
        m_categories.append(m_files.at(cats).field(r, 0));

    const int types =
        readFile(m_media.find(m_data, fileName(catalogue::EmulatorTypesPath)), 1, u"an emulator type");
    // A missing emulator-type list is an error, but the run goes on. m_haveEmuTypes stays false,
    // so games are not checked against an absent list.
    if (types < 0) {
        add(Severity::Error, "missing-list", catalogue::shownPath(catalogue::EmulatorTypesPath), 0,
            QStringLiteral("missing: tovra does not start without the emulator types"));
    } else {
        m_haveEmuTypes = true;
        for (qsizetype r = 0; r < m_files.at(types).size(); ++r)
            m_emuTypes.insert(m_files.at(types).field(r, 0));
    }

    const int homes =
        readFile(m_media.find(m_data, fileName(catalogue::HomeSystemsPath)), 1, u"a home system");
    // The home-system list is optional. Without it m_homeSystems is empty, and every non-empty
    // home version of a game is reported.
    if (homes >= 0) {
        for (qsizetype r = 0; r < m_files.at(homes).size(); ++r)
            m_homeSystems.insert(m_files.at(homes).field(r, 0));
    }

    const int emus = readFile(m_media.find(m_data, fileName(catalogue::EmulatorsPath)), 3, u"an emulator");
    if (emus >= 0) {
        const RecordFile &file = m_files.at(emus);
        for (qsizetype r = 0; r < file.size(); ++r) {
            // Field 0 of an emulator record is its type and field 1 its name. The type is checked
            // only when the type list was read.
            if (types >= 0 && !m_emuTypes.contains(file.field(r, 0))) {
                add(Severity::Warning, "unknown-emulator-type", file.path, file.lines.at(r),
                    QStringLiteral(
                        "the emulator %1 is of type %2, which %3 does not list: it is never offered")
                        .arg(quoted(file.field(r, 1)), quoted(file.field(r, 0)),
                             catalogue::shownPath(catalogue::EmulatorTypesPath)));
            }
        }
    }

    const int skins = readFile(m_media.find(m_skins, fileName(catalogue::SkinListPath)), 1, u"a skin name");
    if (skins < 0) {
        add(Severity::Error, "missing-list", catalogue::shownPath(catalogue::SkinListPath), 0,
            QStringLiteral("missing: tovra does not start without the skin list"));
    } else {
        const RecordFile &file = m_files.at(skins);
        for (qsizetype r = 0; r < file.size(); ++r) {
            const QStringView skin = file.field(r, 0);
            // The default skin needs no folder of its own.
            if (skin == u"(Default)")
                continue;
            const QString folder = catalogue::joinName(catalogue::SkinsFolder, {skin}, u"");
            // An empty result from joinName is reported the same way as a missing folder.
            if (folder.isEmpty() || !QFileInfo(m_app.find(folder)).isDir()) {
                add(Severity::Warning, "missing-skin", file.path, file.lines.at(r),
                    QStringLiteral("the skin %1 has no folder in %2")
                        .arg(quoted(skin), catalogue::shownPath(catalogue::SkinsFolder)));
            }
        }
    }
    return true;
}

void Checker::readCategories()
{
    // A copy, shared rather than deep: reading the category files below grows m_files.
    const RecordFile list = m_files.at(0); // data\cats.txt is always read first
    // Maps a category name to the line of its first listing, for the duplicate message.
    QHash<QStringView, int> seen;
    for (qsizetype r = 0; r < list.size(); ++r) {
        const QStringView name = list.field(r, 0);
        const int line = list.lines.at(r);
        // Reserved names are only warned about; the category is still read.
        if (catalogue::isReservedCategoryName(name)) {
            add(Severity::Warning, "reserved-category", list.path, line,
                QStringLiteral("%1 is a choice tovra adds itself: a category of that name cannot be chosen")
                    .arg(quoted(name)));
        }
        if (const auto it = seen.constFind(name); it != seen.constEnd()) {
            add(Severity::Warning, "duplicate-category", list.path, line,
                QStringLiteral("the category %1 is listed twice (first on line %2): its games are read twice")
                    .arg(quoted(name))
                    .arg(*it));
            // A duplicate is not read again, so its games and characters are not counted twice
            // here.
            continue;
        }
        seen.insert(name, line);
        if (!catalogue::isSafeValue(name)) {
            add(Severity::Error, "separator", list.path, line,
                QStringLiteral("the category name %1 %2").arg(quoted(name), separatorNote()));
            // A name that fails isSafeValue cannot form a file name, so neither its category file
            // nor its roster file is looked up.
            continue;
        }

        // The same name plus ".txt" is looked up in the data folder for games and in the roster
        // folder for characters.
        const QString fileName = joined({name, u".txt"});
        const MediaIndex::Hit games = look(m_data, fileName, list.path, line);
        if (!games.found()) {
            add(Severity::Error, "missing-category-file", list.path, line,
                QStringLiteral("the category %1 has no category file %2%3")
                    .arg(quoted(name), catalogue::shownPath(catalogue::DataFolder), fileName));
        } else if (const int index = readFile(games, GameFields, u"a game"); index >= 0) {
            const RecordFile &file = m_files.at(index);
            for (qsizetype g = 0; g < file.size(); ++g) {
                Game game;
                game.file = index;
                game.line = file.lines.at(g);
                game.title = file.field(g, 0);
                game.rom = file.field(g, 1);
                game.parent = file.field(g, 2);
                game.emuType = file.field(g, 3);
                // Fields 4 to 18 are the home versions, one per entry of homes.
                for (int h = 0; h < 15; ++h)
                    game.homes[h] = file.field(g, 4 + h);
                m_games.append(game);
            }
        }

        // The roster is looked up even when the category file was missing, so both faults are
        // reported.
        const MediaIndex::Hit roster = look(m_rosters, fileName, list.path, line);
        if (!roster.found()) {
            add(Severity::Error, "missing-roster-file", list.path, line,
                QStringLiteral("the category %1 has no roster file %2%3")
                    .arg(quoted(name), catalogue::shownPath(catalogue::RostersFolder), fileName));
        } else if (const int index = readFile(roster, RosterFields, u"a character"); index >= 0) {
            const RecordFile &file = m_files.at(index);
            for (qsizetype c = 0; c < file.size(); ++c) {
                Character character;
                character.file = index;
                character.line = file.lines.at(c);
                character.name = file.field(c, 0);
                character.stem = file.field(c, 1);
                // Fields 2 to 21 are the 20 slots; slot s is shown to authors as s + 1.
                for (int s = 0; s < 20; ++s)
                    character.slots[s] = file.field(c, 2 + s);
                m_characters.append(character);
            }
        }
    }
}

void Checker::checkGames()
{
    // Only the first game of each title is kept, so a title in three files is reported twice, each
    // time against that first game.
    QHash<QStringView, int> titleGames; // title -> the first game of that title
    for (const Game &game : std::as_const(m_games)) {
        // Within one file the last record of a title decides; across categories tovra shows the game
        // with the last category's record, and a jump to one of its fighters has to choose a roster.
        const auto firstTitled = titleGames.constFind(game.title);
        if (firstTitled == titleGames.constEnd()) {
            // The range-for yields references into the storage of m_games, so the pointer
            // difference is the game's index.
            titleGames.insert(game.title, int(&game - m_games.constData()));
        } else if (const Game &other = m_games.at(*firstTitled); other.file != game.file) {
            add(Severity::Warning, "title-in-two-categories", pathOf(game.file), game.line,
                QStringLiteral("the title %1 is also listed in %2:%3: tovra takes both for one game and "
                               "shows the record of the category listed last")
                    .arg(quoted(game.title), pathOf(other.file))
                    .arg(other.line));
        }
    }
    for (const Game &game : std::as_const(m_games)) {
        // Every game's parent, clones included, becomes a name that roster and move slots may use.
        m_parents.insert(game.parent);
        const auto first = m_romGames.constFind(game.rom);
        if (first == m_romGames.constEnd()) {
            m_romGames.insert(game.rom, int(&game - m_games.constData()));
            continue;
        }
        const Game &other = m_games.at(*first);
        // One rom under one title in several categories is allowed; only a rom shared by two
        // different titles is an error.
        if (other.title != game.title) {
            add(Severity::Error, "rom-clash", pathOf(game.file), game.line,
                QStringLiteral("the rom name %1 is also the rom of %2 (%3:%4): the programs cannot tell "
                               "the two games apart")
                    .arg(quoted(game.rom), quoted(other.title), pathOf(other.file))
                    .arg(other.line));
        }
    }

    QSet<QStringView> parentsDone;
    for (const Game &game : std::as_const(m_games)) {
        const QString &file = pathOf(game.file);
        // Skipped when the type list was missing, which is already reported as an error.
        if (m_haveEmuTypes && !m_emuTypes.contains(game.emuType)) {
            add(Severity::Error, "unknown-emulator-type", file, game.line,
                QStringLiteral("%1 is of emulator type %2, which %3 does not list: it is in no system's list "
                               "and no emulator is offered for it")
                    .arg(quoted(game.title), quoted(game.emuType),
                         catalogue::shownPath(catalogue::EmulatorTypesPath)));
        }
        for (const QStringView value : {game.rom, game.parent}) {
            // The rom is always checked, but the parent only when its text differs from the rom. A
            // parent equal to its rom therefore gives one finding, not two.
            if (!catalogue::isSafeValue(value) && (value.data() == game.rom.data() || value != game.rom)) {
                add(Severity::Error, "separator", file, game.line,
                    QStringLiteral("the rom name %1 %2").arg(quoted(value), separatorNote()));
            }
        }
        // Empty home columns are unused and skipped.
        for (const QStringView home : game.homes) {
            if (!home.isEmpty() && !m_homeSystems.contains(home)) {
                add(Severity::Warning, "unknown-home-system", file, game.line,
                    QStringLiteral("the home version %1 is no home system of %2: it cannot be launched")
                        .arg(quoted(home), catalogue::shownPath(catalogue::HomeSystemsPath)));
            }
        }
        // parentsDone is shared across all games, so the media that a parent's games share are
        // checked once per parent.
        checkGameMedia(game, parentsDone);
    }
}

// A slot beginning with "-" excludes one rom and must name the rom of some game; any other slot
// must name a parent rom. For example, "-abc" passes when some game has rom "abc", while "abc"
// passes only when some game has parent "abc".
bool Checker::slotNamesGame(QStringView slot) const
{
    if (slot.startsWith(u'-'))
        return m_romGames.contains(slot.sliced(1));
    return m_parents.contains(slot);
}

void Checker::checkCharacters()
{
    // A character stands in several rosters under one stem: its files are checked once, against
    // the games of every roster that lists it.
    QList<QStringView> stems;
    QHash<QStringView, QList<int>> byStem;
    for (int i = 0; i < m_characters.size(); ++i) {
        const Character &character = m_characters.at(i);
        const QString &file = pathOf(character.file);
        for (int s = 0; s < 20; ++s) {
            const QStringView slot = character.slots[s];
            // An empty slot, the "npc" mark in slot 1, and a slot that names a game need no
            // finding.
            if (slot.isEmpty() || (s == 0 && slot == u"npc") || slotNamesGame(slot))
                continue;
            QString hint;
            // Adds a hint when the slot is a clone's rom written without "-": as a plain slot it
            // would have to be a parent.
            if (const auto game = m_romGames.constFind(slot); game != m_romGames.constEnd()) {
                hint = QStringLiteral(": it is the rom of the clone %1, whose parent is %2")
                           .arg(quoted(m_games.at(*game).title), quoted(m_games.at(*game).parent));
            }
            add(Severity::Error, "slot-names-no-game", file, character.line,
                QStringLiteral("slot %1 of %2 is %3, which names no %4 of any category%5")
                    .arg(s + 1)
                    .arg(quoted(character.name), quoted(slot),
                         slot.startsWith(u'-') ? QStringLiteral("rom") : QStringLiteral("parent rom"), hint));
        }
        // An empty stem, or one that fails isSafeValue, cannot form any file name, so the
        // character is left out of the media and move checks.
        if (!catalogue::isSafeValue(character.stem) || character.stem.isEmpty()) {
            add(Severity::Error, "separator", file, character.line,
                character.stem.isEmpty()
                    ? QStringLiteral("%1 has no file stem, so it names no file").arg(quoted(character.name))
                    : QStringLiteral("the file stem %1 of %2 %3")
                          .arg(quoted(character.stem), quoted(character.name), separatorNote()));
            continue;
        }
        // byStem[] inserts an empty list the first time a stem is seen, and that empty list is
        // what marks a new stem.
        auto &list = byStem[character.stem];
        if (list.isEmpty())
            stems.append(character.stem);
        list.append(i);
    }

    for (const QStringView stem : std::as_const(stems)) {
        const QList<int> &records = byStem.value(stem);
        // Slots and parents are gathered over every record that shares the stem, so a move or file
        // for the games of any of those rosters counts.
        QSet<QStringView> slots;
        QSet<QStringView> parents;
        for (const int i : records) {
            for (const QStringView slot : m_characters.at(i).slots) {
                if (slot.isEmpty())
                    continue;
                slots.insert(slot);
                // Only slots that are parent roms are kept, since the character's per-game media
                // are named after the parent.
                if (m_parents.contains(slot))
                    parents.insert(slot);
            }
        }
        // Findings about the shared files are reported against the first record of the stem.
        const Character &first = m_characters.at(records.constFirst());
        checkCharacterMedia(first, parents);
        const MediaIndex::Hit moves = look(m_moves, joined({stem, u".txt"}), pathOf(first.file), first.line);
        if (!moves.found()) {
            add(Severity::Warning, "missing-moves", pathOf(first.file), first.line,
                QStringLiteral("%1 has no move file %2%3.txt")
                    .arg(quoted(first.name), catalogue::shownPath(catalogue::MovesFolder), stem));
            continue;
        }
        // checkMoves reads the moves as m_files.constLast(), so it must run right after this
        // readFile and before anything else is read.
        if (const int index = readFile(moves, MoveFields, u"a move"); index >= 0)
            checkMoves(first, slots);
    }
}

bool Checker::gameOfRoster(QStringView slot, const QSet<QStringView> &rosterSlots) const
{
    // A slot the roster names outright matches, exclusions included.
    if (rosterSlots.contains(slot))
        return true;
    // A move may be for one clone of a game the roster names by its parent, unless the roster
    // leaves that clone out.
    const auto game = m_romGames.constFind(slot);
    // Example: a roster that lists parent "p" accepts a move for clone rom "c" whose parent is
    // "p", unless the roster also lists "-c".
    if (game == m_romGames.constEnd() || !rosterSlots.contains(m_games.at(*game).parent))
        return false;
    for (const QStringView entry : rosterSlots) {
        if (entry.startsWith(u'-') && entry.sliced(1) == slot)
            return false;
    }
    return true;
}

void Checker::checkMoves(const Character &character, const QSet<QStringView> &rosterSlots)
{
    const RecordFile &file = m_files.constLast();
    const QString stem = character.stem.toString();
    for (qsizetype m = 0; m < file.size(); ++m) {
        // Counts every move record, whatever its findings.
        ++m_counts.moves;
        const int line = file.lines.at(m);
        const QStringView name = file.field(m, 0);
        // A name that fails isSafeValue gets a warning; an empty name is skipped without one.
        if (!catalogue::isSafeValue(name)) {
            add(Severity::Warning, "separator", file.path, line,
                QStringLiteral("the move name %1 holds a folder separator: the move has no animation and "
                               "no sound")
                    .arg(quoted(name)));
        } else if (!name.isEmpty()) {
            // The results are ignored, so a missing animation or sound gives no finding; only a
            // case mismatch is reported.
            look(m_anims, joined({name, stem, u".gif"}), file.path, line);
            look(m_sounds, joined({name, stem, u".mp3"}), file.path, line);
        }
        for (int s = 0; s < 20; ++s) {
            const QStringView slot = file.field(m, 2 + s);
            // Slot 1 may hold a copy of a non-player character's "npc" mark, which names no game.
            if (slot.isEmpty() || (s == 0 && (slot == u"all" || slot == u"npc")))
                continue;
            const bool exclusion = slot.startsWith(u'-');
            // Unlike a roster slot, a plain move slot may name a clone's rom as well as a parent.
            // An exclusion must still name a rom.
            const bool namesGame = exclusion ? m_romGames.contains(slot.sliced(1))
                                             : (m_parents.contains(slot) || m_romGames.contains(slot));
            if (!namesGame) {
                add(Severity::Error, "move-slot-names-no-game", file.path, line,
                    QStringLiteral("slot %1 of the move %2 is %3, which names no game of any category%4")
                        .arg(s + 1)
                        .arg(
                            quoted(name), quoted(slot),
                            slot.compare(u"all", Qt::CaseInsensitive) == 0
                                ? QStringLiteral(": only \"all\" in small letters marks a move of every game")
                                : QString()));
            } else if (!gameOfRoster(slot, rosterSlots)) {
                add(Severity::Warning, "move-game-not-in-roster", file.path, line,
                    QStringLiteral("the move %1 is for %2, a game the roster does not list for %3: it is "
                                   "never shown for that game")
                        .arg(quoted(name), quoted(slot), quoted(character.name)));
            }
        }
    }
}

} // namespace check
