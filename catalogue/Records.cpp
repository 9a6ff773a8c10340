/*
 * Converts game and roster records to and from flat lists of field strings in one fixed order: the
 * named fields first, then the fixed array. fromFields accepts lists of any length, leaving
 * missing fields empty and ignoring extra ones.
 */
#include "Records.h"

namespace catalogue {

namespace {

QString fieldAt(const QStringList &fields, qsizetype index)
{
    // A short line still gives a whole record: a field past the end reads as empty.
    return index < fields.size() ? fields.at(index) : QString();
}

} // namespace

bool GameRecord::hasHomeVersion() const
{
    // Any one non-empty version of the fifteen is enough.
    for (const QString &version : homeVersions) {
        if (!version.isEmpty())
            return true;
    }
    return false;
}

QStringList GameRecord::fields() const
{
    QStringList out;
    out.reserve(FieldCount);
    // Same order fromFields reads: fields 0-3, then homeVersions[i] at field 4+i.
    out << title << romName << parentRom << emuType;
    for (const QString &version : homeVersions)
        out << version;
    return out;
}

GameRecord GameRecord::fromFields(const QStringList &fields)
{
    GameRecord game;
    game.title = fieldAt(fields, 0);
    game.romName = fieldAt(fields, 1);
    game.parentRom = fieldAt(fields, 2);
    game.emuType = fieldAt(fields, 3);
    for (int i = 0; i < HomeVersionCount; ++i)
        game.homeVersions[i] = fieldAt(fields, 4 + i);
    return game;
}

QStringList RosterRecord::fields() const
{
    QStringList out;
    out.reserve(FieldCount);
    out << displayName << fileStem;
    for (const QString &slot : slots)
        out << slot;
    return out;
}

RosterRecord RosterRecord::fromFields(const QStringList &fields)
{
    RosterRecord character;
    character.displayName = fieldAt(fields, 0);
    character.fileStem = fieldAt(fields, 1);
    for (int i = 0; i < SlotCount; ++i)
        character.slots[i] = fieldAt(fields, 2 + i);
    return character;
}

} // namespace catalogue
