#pragma once

#include "AppFolder.h"
#include "Records.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVarLengthArray>

// Which characters fight in which game. A roster record names a game by the game's parent rom name
// in any of its twenty slots; an empty slot names no game. The "npc" mark of the first slot and a
// slot that leaves one clone out ("-" and its rom name) are compared as ordinary values here: so a
// non-player character fights in the games its other slots name, and a character that leaves a
// clone out is still among the fighters of that clone's parent, which is what the clone shows.
namespace catalogue {

// The games named by one roster record (`rosterFields` holds its RosterRecord::FieldCount fields),
// each once, in slot order.
QVarLengthArray<QStringView, RosterRecord::SlotCount> gamesNamed(const QStringView *rosterFields);

// The display name of every roster record that names `parentRom`, once per record: the rosters of
// every category in the category list's order, each in file order, so a character filed in two
// rosters is listed twice. A missing roster gives nothing and a damaged one the records before the
// damage; the scan goes on with the next category. Nothing for an empty name, which no slot names.
QStringList fightersOf(const AppFolder &app, const QString &parentRom);

// The category whose character list shows the fighter `name` of the game `parentRom`, for a jump to
// that fighter: a game listed in two categories has the fighters of both rosters, and only the
// fighter's own roster lists them. The candidates are the categories with a roster record of that
// name naming the game, else (a roster changed since) those with a record of that name at all. Of
// several, the first entry of `preferred` that is a candidate wins, else the first candidate in the
// category list's order. Empty when no roster lists the name (a stage name, say).
QString fighterCategory(const AppFolder &app, const QString &name, const QString &parentRom,
                        const QStringList &preferred);

} // namespace catalogue
