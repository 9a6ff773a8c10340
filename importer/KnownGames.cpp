/*
 * Loads the catalogue into memory once: the category list, each category's games keyed by rom, the
 * first category of each parent, and every roster with a case-blind name index. It also gathers
 * the set of file stems already used by roster characters and move files. read wraps readCatalogue
 * and turns a failure into the report's error. Importers then look up games and characters, add
 * characters and mark rosters changed, and take file stems that no character or move file uses.
 */
#include "KnownGames.h"

#include "CataloguePaths.h"

namespace importer {

std::optional<KnownGames> KnownGames::read(const catalogue::AppFolder &app, ImportReport &report)
{
    std::optional<KnownGames> known = readCatalogue(app, report.problems);
    if (!known)
        report.error = nothingWritten(false, QStringLiteral("the catalogue cannot be read as it is"));
    return known;
}

std::optional<KnownGames> KnownGames::readCatalogue(const catalogue::AppFolder &app, QStringList &problems)
{
    KnownGames known;
    const catalogue::Records<QString> categories = catalogue::readCategoryList(app);
    if (!categories.found) {
        problems.append(QStringLiteral("%1: not found: is this an application folder?")
                            .arg(catalogue::shownPath(catalogue::CategoryListPath)));
        return std::nullopt;
    }
    if (categories.problem) {
        problems.append(categories.problem->message());
        return std::nullopt;
    }
    for (const QString &category : categories.records) {
        // A category listed twice is read once, so each index into m_categories matches the same
        // index in m_rosters.
        if (known.m_categories.contains(category))
            continue;
        const int index = int(known.m_categories.size());
        known.m_categories.append(category);
        const catalogue::Records<catalogue::GameRecord> games = catalogue::readGames(app, category);
        if (games.problem)
            problems.append(games.problem->message());
        for (const catalogue::GameRecord &game : games.records) {
            // The first category to list a rom wins. Later duplicates and rows without a rom are
            // ignored.
            if (game.romName.isEmpty() || known.m_games.contains(game.romName))
                continue;
            // An empty parent means the game is its own parent.
            const QString parent = game.parentRom.isEmpty() ? game.romName : game.parentRom;
            known.m_games.insert(game.romName, Game{parent, index});
            // value(parent, index) keeps an index already stored, e.g. a parent met in category 2
            // and then 5 stays mapped to 2.
            known.m_parentCategory.insert(parent, known.m_parentCategory.value(parent, index));
        }
        Roster roster;
        roster.category = category;
        catalogue::Records<catalogue::RosterRecord> characters = catalogue::readRoster(app, category);
        if (characters.problem) {
            // A roster may be rewritten; one read only in part would lose its tail.
            problems.append(characters.problem->message() + QStringLiteral(": mend it first"));
            return std::nullopt;
        }
        roster.found = characters.found;
        roster.characters = std::move(characters.records);
        for (qsizetype i = 0; i < roster.characters.size(); ++i) {
            const catalogue::RosterRecord &character = roster.characters.at(i);
            // As with parents, a display name seen again keeps its first reference, so a later
            // roster never shadows an earlier one.
            known.m_byName.insert(character.displayName.toCaseFolded(),
                                  known.m_byName.value(character.displayName.toCaseFolded(), {index, i}));
            known.m_stems.insert(character.fileStem.toCaseFolded());
        }
        known.m_rosters.append(std::move(roster));
    }
    known.m_moveFiles = FolderListing(app, catalogue::MovesFolder.toString());
    for (const QString &name : known.m_moveFiles.foldedNames()) {
        // A move file "name.txt" reserves the stem "name"; files of other extensions reserve
        // nothing.
        if (name.endsWith(u".txt"))
            known.m_stems.insert(name.chopped(4));
    }
    return known;
}

const KnownGames::Game *KnownGames::game(const QString &romName) const
{
    const auto it = m_games.constFind(romName);
    // Null for an unknown rom; otherwise a pointer into m_games.
    return it == m_games.cend() ? nullptr : &it.value();
}

std::optional<KnownGames::CharacterRef> KnownGames::character(const QString &displayName) const
{
    const auto it = m_byName.constFind(displayName.toCaseFolded());
    if (it == m_byName.cend())
        return std::nullopt;
    return it.value();
}

KnownGames::CharacterRef KnownGames::addCharacter(int category, const QString &displayName,
                                                  const QString &stem)
{
    catalogue::RosterRecord record;
    record.displayName = displayName;
    record.fileStem = stem;
    Roster &roster = m_rosters[category];
    roster.characters.append(record);
    roster.changed = true;
    const CharacterRef ref{category, roster.characters.size() - 1};
    // QHash::insert replaces any entry, so unlike the first-wins rule used while reading, the
    // added character becomes the one a case-blind lookup finds.
    m_byName.insert(displayName.toCaseFolded(), ref);
    return ref;
}

QString KnownGames::freeStem(const QString &displayName)
{
    QString base;
    // NFKD splits an accented letter into its base letter and a mark. Marks, spaces and every
    // other character outside ASCII letters and digits are dropped, e.g. "Zoë 2" gives "zoe2".
    for (const QChar c : displayName.normalized(QString::NormalizationForm_KD)) {
        if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
            base += c;
        else if (c >= u'A' && c <= u'Z')
            base += c.toLower();
    }
    if (base.isEmpty())
        base = QStringLiteral("fighter");
    QString stem = base;
    // Numbering starts at 2 and each stem is reserved at once, so three calls for "Zoë" give
    // "zoe", "zoe2" and "zoe3".
    for (int n = 2; m_stems.contains(stem); ++n)
        stem = base + QString::number(n);
    m_stems.insert(stem);
    return stem;
}

} // namespace importer
