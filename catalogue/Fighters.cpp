#include "Fighters.h"

#include "Catalogue.h"

#include <algorithm>

namespace catalogue {

namespace {

constexpr int FirstSlotField = RosterRecord::FieldCount - RosterRecord::SlotCount;

} // namespace

QVarLengthArray<QStringView, RosterRecord::SlotCount> gamesNamed(const QStringView *rosterFields)
{
    QVarLengthArray<QStringView, RosterRecord::SlotCount> games;
    for (int i = 0; i < RosterRecord::SlotCount; ++i) {
        const QStringView slot = rosterFields[FirstSlotField + i];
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

} // namespace catalogue
