#pragma once

#include "EmulatorSettings.h"
#include "LaunchRules.h"
#include "Result.h"

#include <QString>
#include <QStringList>

#include <optional>

// Starts emulators: a game with its rom name, or a home system's emulator on its own. It shows no
// message itself and never waits: when something is missing nothing starts and the reason goes to
// the log (tovra.emulators) and into the result, worded "Could not start <program>: <reason>" for
// the Games tab to show; a started emulator runs on as an independent process of which nothing is
// kept.
//
// The emulator gets its own folder as working folder; the front end's working folder is never
// touched. Every path of ours is resolved against the application folder, so the front end is
// back "in the application folder" after a launch without having to change back to it.
class Launcher
{
public:
    explicit Launcher(const catalogue::AppFolder &app);

    // Starts the game's emulator chosen by the game's own settings file, else by the settings of
    // `emuType` joined with `choice` (an emulator name, or "Default"), with the arguments of
    // cfg\launchrules.txt. A "Default" that the type has no settings for falls back on the settings
    // of `setupPick` (the emulator of this type last picked on the Emu Setup tab), else on those of
    // the one emulator of the type that has any. Done when an emulator process was started; else
    // failed with the reason and what to set up where: no settings, the program missing, or a start
    // the system refused.
    catalogue::Result launchGame(const QString &romName, const QString &emuType, const QString &choice,
                                 const QString &setupPick = {}) const;

    // Starts the emulator saved for the home system `system`, without a game.
    catalogue::Result startHomeVersion(const QString &system) const;

    // The arguments given to a game's emulator: the rom name, then the options split like a command
    // line; for a rom name that a launch rule names, that rule's command line alone.
    static QStringList gameArguments(const QString &romName, const QString &options,
                                     const QList<catalogue::LaunchRule> &rules);

private:
    // Settings that were found, and the catalogue path of the file they came from.
    struct FoundSettings
    {
        std::optional<catalogue::EmulatorSettings> settings;
        QString path;
    };

    FoundSettings gameSettings(const QString &romName, const QString &emuType, const QString &choice,
                               const QString &setupPick, QString &missing) const;
    catalogue::Result start(const catalogue::EmulatorSettings &settings, const QStringList &arguments,
                            const QString &settingsPath) const;

    const catalogue::AppFolder &m_app;
};
