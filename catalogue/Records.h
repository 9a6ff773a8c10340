#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace catalogue {

// One game of a category file (or of the availability file).
struct GameRecord
{
    static constexpr int FieldCount = 19;
    static constexpr int HomeVersionCount = 15;

    QString title;
    QString romName;
    QString parentRom;
    QString emuType;
    std::array<QString, HomeVersionCount> homeVersions;

    bool hasHomeVersion() const;
    QStringList fields() const;
    static GameRecord fromFields(const QStringList &fields);
};

// One character of a roster file.
struct RosterRecord
{
    static constexpr int FieldCount = 22;
    static constexpr int SlotCount = 20;

    QString displayName;
    QString fileStem;
    std::array<QString, SlotCount> slots;

    bool isNpc() const { return slots[0] == QLatin1String("npc"); }
    QStringList fields() const;
    static RosterRecord fromFields(const QStringList &fields);
};

// One emulator of data\emus.txt.
struct EmulatorEntry
{
    static constexpr int FieldCount = 3;

    QString type;
    QString name;
    QString launchNote;
};

// cfg\skin.txt.
struct SkinChoice
{
    QString skin;
    QString colour;
};

} // namespace catalogue

// A record is a fixed array of implicitly shared strings: lists of them may move by memcpy, which
// keeps reading a large category file from copying every string on each growth of the list.
Q_DECLARE_TYPEINFO(catalogue::GameRecord, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(catalogue::RosterRecord, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(catalogue::EmulatorEntry, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(catalogue::SkinChoice, Q_RELOCATABLE_TYPE);
