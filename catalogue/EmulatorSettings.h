#pragma once

#include "AppFolder.h"
#include "Result.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace catalogue {

// The option that makes the emulator print its XML listing, for the set-up assistant ("-listxml").
inline constexpr QStringView ListingOptionPath = u"cfg\\listing.txt";

// One emulator settings file of the cfg folder: how to start one emulator (or every emulator of a
// type, or the emulator of one game).
struct EmulatorSettings
{
    static constexpr int FieldCount = 3;

    QString programFolder; // ends in a folder separator
    QString programFile;   // the program's name without its folder
    QString options;       // a blank, then what the user typed; the blank alone when nothing was

    // The folder and the name joined as stored: the program's full path.
    QString programPath() const { return programFolder + programFile; }
    QStringList fields() const { return {programFolder, programFile, options}; }
};

// The catalogue paths of the three kinds of settings files, the parts joined with nothing between
// them. Empty (naming no file) when a part could leave the cfg folder, or when the name would be one
// of the user files that share the folder (romdirs.txt, picdir.txt, skin.txt), which are not
// settings and must never be overwritten by a save.
QString perEmulatorSettingsPath(const QString &type, const QString &emulator); // cfg\<type><emulator>.txt
QString typeDefaultSettingsPath(const QString &type);                          // cfg\<type>Default.txt
QString perGameSettingsPath(const QString &romName);                           // cfg\<rom>.txt
QString homeSystemSettingsPath(const QString &system);                         // cfg\Home Systems<system>.txt

// The first record of a settings file; nothing when the file is missing or holds no whole record.
std::optional<EmulatorSettings> readEmulatorSettings(const AppFolder &app, QStringView path);

// Replaces the settings file with one record, atomically. Fails, writing nothing and with the reason
// in the result, when the path is empty, when its folder does not exist (the cfg folder is never
// created for it), or when the file system refuses the name.
Result writeEmulatorSettings(const AppFolder &app, QStringView path, const EmulatorSettings &settings);

} // namespace catalogue
