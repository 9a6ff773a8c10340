/*
 * Answers which roster characters fight in a game by scanning every category's roster file through
 * scanRecords as field views. gamesNamed reduces one record's slot fields to its distinct
 * non-empty game names. fightersOf and fighterCategory both test parentRom against that list: the
 * first collects the display names in field 0, the second picks the category whose roster holds a
 * given name.
 */
#include "Fighters.h"

#include "Catalogue.h"

#include <algorithm>

namespace catalogue {

namespace {

// The slots are the last SlotCount fields of a record, so the first slot's index is the field
// count less that.
constexpr int FirstSlotField = RosterRecord::FieldCount - RosterRecord::SlotCount;

} // namespace

QVarLengthArray<QStringView, RosterRecord::SlotCount> gamesNamed(const QStringView *rosterFields)
{
    QVarLengthArray<QStringView, RosterRecord::SlotCount> games;
    for (int i = 0; i < RosterRecord::SlotCount; ++i) {
        const QStringView slot = rosterFields[FirstSlotField + i];
        // A linear search suffices for one record's slots; a game named in two slots is kept once,
        // at its first slot.
        if (!slot.isEmpty() && std::find(games.cbegin(), games.cend(), slot) == games.cend())
            games.append(slot);
    }
    return games;
}

QStringList fightersOf(const AppFolder &app, const QString &parentRom)
{
    QStringList names;
    if (parentRom.isEmpty())
        return names;
    const auto visit = [&](const QStringView *fields) {
        const auto games = gamesNamed(fields);
        if (std::find(games.cbegin(), games.cend(), parentRom) != games.cend())
            names.append(fields[0].toString());
    };
    for (const QString &category : readCategoryList(app).records)
        scanRecords(app, rosterPath(category), RosterRecord::FieldCount, visit);
    return names;
}

QString fighterCategory(const AppFolder &app, const QString &name, const QString &parentRom,
                        const QStringList &preferred)
{
    QStringList ofTheGame;
    QStringList named;
    for (const QString &category : readCategoryList(app).records) {
        bool hasName = false;
        bool namesGame = false;
        scanRecords(app, rosterPath(category), RosterRecord::FieldCount, [&](const QStringView *fields) {
            if (fields[0] != name)
                return;
            hasName = true;
            const auto games = gamesNamed(fields);
            // Several records of one name may share a roster; any one of them naming the game
            // marks the category.
            namesGame = namesGame || (!parentRom.isEmpty() &&
                                      std::find(games.cbegin(), games.cend(), parentRom) != games.cend());
        });
        if (namesGame)
            ofTheGame.append(category);
        if (hasName)
            named.append(category);
    }
    // A name found in categories A and B, with only B's record naming the game, leaves B as the
    // sole candidate.
    const QStringList &candidates = ofTheGame.isEmpty() ? named : ofTheGame;
    for (const QString &category : preferred) {
        if (!category.isEmpty() && candidates.contains(category))
            return category;
    }
    // value(0) gives an empty string when no category has the name.
    return candidates.value(0);
}

} // namespace catalogue
