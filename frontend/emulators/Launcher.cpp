/*
 * Starts emulator programs for games and for home systems, and turns each failure into a Result
 * message. launchGame finds settings through gameSettings, builds the argument list with
 * gameArguments and hands both to start. startHomeVersion reads the home system's settings and
 * passes only their options. Each Result that the public methods return passes through logged, so
 * every failure is also written to the emulators log.
 */
#include "Launcher.h"

#include "AppFolder.h"
#include "Catalogue.h"
#include "CataloguePaths.h"
#include "CommandLine.h"
#include "EmulatorSettings.h"
#include "LogCategories.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

using namespace catalogue;

namespace {

// The caller shows the reason on its page; the log keeps it for later.
Result logged(Result result)
{
    // Only failures are logged; a success is returned unchanged.
    if (!result)
        qCWarning(lcEmulators).noquote() << result.message();
    return result;
}

} // namespace

Launcher::Launcher(const AppFolder &app) : m_app(app) {}

Result Launcher::launchGame(const QString &romName, const QString &emuType, const QString &choice,
                            const QString &setupPick) const
{
    QString missing;
    // `missing` is set only when no settings are found, and then holds why.
    const FoundSettings found = gameSettings(romName, emuType, choice, setupPick, missing);
    if (!found.settings) {
        // An empty rom name reads as "the game" in the message.
        return logged(
            Result::failure(QStringLiteral("Could not start %1: %2")
                                .arg(romName.isEmpty() ? QStringLiteral("the game") : romName, missing)));
    }
    return logged(start(*found.settings,
                        gameArguments(romName, found.settings->options, readLaunchRules(m_app)), found.path));
}

Result Launcher::startHomeVersion(const QString &system) const
{
    const QString path = homeSystemSettingsPath(system);
    const std::optional<EmulatorSettings> settings = readEmulatorSettings(m_app, path);
    if (!settings)
        return logged(Result::failure(
            QStringLiteral(
                "Could not start %1: no emulator settings for that home system. On the Emu Setup "
                "tab choose \"Home Systems\" and \"%1\", Browse for its program and press \"Save\".")
                .arg(system)));
    // A home version gets no rom name: its arguments are only the split options.
    return logged(start(*settings, splitCommandLine(settings->options), path));
}

Launcher::FoundSettings Launcher::gameSettings(const QString &romName, const QString &emuType,
                                               const QString &choice, const QString &setupPick,
                                               QString &missing) const
{
    // Each result keeps the path it was read from, so a failed start can name that settings file.
    const auto read = [this](const QString &path) {
        return FoundSettings{readEmulatorSettings(m_app, path), path};
    };
    // A game's own settings win over those of its type, whatever emulator is chosen.
    if (FoundSettings found = read(perGameSettingsPath(romName)); found.settings)
        return found;
    // The chosen emulator's settings for the type come second, before any fallback.
    if (FoundSettings found = read(perEmulatorSettingsPath(emuType, choice)); found.settings)
        return found;
    if (emuType.isEmpty()) {
        missing = QStringLiteral("the game names no emulator type, so no emulator's settings fit it. Give it "
                                 "one in its category file, or set its program up on the Emu Setup tab with "
                                 "\"Save For This Game\".");
        return {};
    }
    // Only "Default" goes on to the fallbacks; any other choice without settings is an error.
    if (choice != u"Default") {
        missing = QStringLiteral("the emulator \"%2\" of \"%1\" is not set up. On the Emu Setup tab choose "
                                 "\"%1\" and \"%2\", Browse for its program and press \"Save\".")
                      .arg(emuType, choice);
        return {};
    }
    // "Default" without default settings: the emulator the user has just set up on the Emu Setup
    // tab, else the only one of the type that has settings, is what the user means.
    if (!setupPick.isEmpty()) {
        if (FoundSettings found = read(perEmulatorSettingsPath(emuType, setupPick)); found.settings)
            return found;
    }
    QStringList listed;
    QStringList setUp;
    FoundSettings only;
    // An emulator listed twice for the type is read once; `only` keeps the last one with settings,
    // which matters only when it is the sole one.
    for (const EmulatorEntry &entry : readEmulators(m_app).records) {
        if (entry.type != emuType || listed.contains(entry.name))
            continue;
        listed.append(entry.name);
        if (FoundSettings found = read(perEmulatorSettingsPath(emuType, entry.name)); found.settings) {
            setUp.append(entry.name);
            only = std::move(found);
        }
    }
    // With emulators A and B listed and only B saved, `setUp` is ["B"] and B's settings are used.
    if (setUp.size() == 1)
        return only;
    if (setUp.size() > 1) {
        // With A and B both set up, the names are joined as "A", "B" with their quotes.
        missing =
            QStringLiteral("the emulators %2 of \"%1\" are set up, but none as its default. Choose one in "
                           "the emulator box beside \"Launch\", or press \"Save As Default\" for one "
                           "on the Emu Setup tab.")
                .arg(emuType, u'"' + setUp.join(QStringLiteral("\", \"")) + u'"');
    } else if (listed.isEmpty()) {
        missing = QStringLiteral("%1 names no emulator of \"%2\". Add one there, then set it up on the Emu "
                                 "Setup tab.")
                      .arg(EmulatorsPath, emuType);
    } else {
        missing = QStringLiteral("no emulator of \"%1\" is set up. On the Emu Setup tab choose \"%1\" and an "
                                 "emulator, Browse for its program and press \"Save As Default\".")
                      .arg(emuType);
    }
    return {};
}

QStringList Launcher::gameArguments(const QString &romName, const QString &options,
                                    const QList<LaunchRule> &rules)
{
    // A launch rule that matches the rom name replaces the arguments entirely: the rom name and
    // the options are then not used.
    if (std::optional<QStringList> ruled = launchRuleArguments(rules, romName))
        return *ruled;
    QStringList arguments;
    // The rom name is one argument whatever it holds; an empty one is no argument at all, as it
    // would be nothing on a command line.
    if (!romName.isEmpty())
        arguments.append(romName);
    // The options follow the rom name, split into further arguments.
    arguments += splitCommandLine(options);
    return arguments;
}

Result Launcher::start(const EmulatorSettings &settings, const QStringList &arguments,
                       const QString &settingsPath) const
{
    // The program is found in its folder; the folder alone (an empty program name) is no program.
    const QString program = m_app.find(settings.programPath());
    const QFileInfo info(program);
    if (program.isEmpty() || !info.isFile()) {
        return Result::failure(QStringLiteral("Could not start %1: there is no such program. %2 names it: "
                                              "Browse for the program on the Emu Setup tab and save again.")
                                   .arg(QDir::toNativeSeparators(settings.programPath()), settingsPath));
    }
    // Started by its full path with an argument list: no shell ever sees the rom name or the options.
    QProcess process;
    process.setProgram(info.absoluteFilePath());
    process.setArguments(arguments);
    // The program's own folder is its working folder, so files it opens by relative path are found
    // beside it.
    process.setWorkingDirectory(info.absolutePath());
    if (!process.startDetached()) {
        // A start that reports no particular error gets a plain reason in place of an empty error
        // string.
        const QString reason = process.error() == QProcess::UnknownError
                                   ? QStringLiteral("the system refused to start it")
                                   : process.errorString();
        return Result::failure(QStringLiteral("Could not start %1: %2")
                                   .arg(QDir::toNativeSeparators(info.absoluteFilePath()), reason));
    }
    qCInfo(lcEmulators) << "Started" << info.absoluteFilePath() << arguments << "in" << info.absolutePath();
    // A default Result is the success that callers test for.
    return {};
}
