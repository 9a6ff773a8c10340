#include "Launcher.h"

#include "AppFolder.h"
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
    if (!result)
        qCWarning(lcEmulators).noquote() << result.message();
    return result;
}

} // namespace

Launcher::Launcher(const AppFolder &app) : m_app(app) {}

Result Launcher::launchGame(const QString &romName, const QString &emuType, const QString &choice) const
{
    // A game's own settings win over those of its type, whatever emulator is chosen.
    std::optional<EmulatorSettings> settings = readEmulatorSettings(m_app, perGameSettingsPath(romName));
    if (!settings)
        settings = readEmulatorSettings(m_app, perEmulatorSettingsPath(emuType, choice));
    if (!settings) {
        return logged(Result::failure(
            QStringLiteral("Could not start %1: no emulator settings for the rom \"%2\", nor for the type "
                           "\"%3\" with \"%4\"")
                .arg(romName.isEmpty() ? QStringLiteral("the game") : romName, romName, emuType, choice)));
    }
    return logged(start(*settings, gameArguments(romName, settings->options, readLaunchRules(m_app))));
}

Result Launcher::startHomeVersion(const QString &system) const
{
    const std::optional<EmulatorSettings> settings =
        readEmulatorSettings(m_app, homeSystemSettingsPath(system));
    if (!settings)
        return logged(Result::failure(
            QStringLiteral("Could not start %1: no emulator settings for that home system").arg(system)));
    return logged(start(*settings, splitCommandLine(settings->options)));
}

QStringList Launcher::gameArguments(const QString &romName, const QString &options,
                                    const QList<LaunchRule> &rules)
{
    if (std::optional<QStringList> ruled = launchRuleArguments(rules, romName))
        return *ruled;
    QStringList arguments;
    // The rom name is one argument whatever it holds; an empty one is no argument at all, as it
    // would be nothing on a command line.
    if (!romName.isEmpty())
        arguments.append(romName);
    arguments += splitCommandLine(options);
    return arguments;
}

Result Launcher::start(const EmulatorSettings &settings, const QStringList &arguments) const
{
    // The program is found in its folder; the folder alone (an empty program name) is no program.
    const QString program = m_app.find(settings.programPath());
    const QFileInfo info(program);
    if (program.isEmpty() || !info.isFile()) {
        return Result::failure(QStringLiteral("Could not start %1: there is no such program")
                                   .arg(QDir::toNativeSeparators(settings.programPath())));
    }
    // Started by its full path with an argument list: no shell ever sees the rom name or the options.
    QProcess process;
    process.setProgram(info.absoluteFilePath());
    process.setArguments(arguments);
    process.setWorkingDirectory(info.absolutePath());
    if (!process.startDetached()) {
        const QString reason = process.error() == QProcess::UnknownError
                                   ? QStringLiteral("the system refused to start it")
                                   : process.errorString();
        return Result::failure(QStringLiteral("Could not start %1: %2")
                                   .arg(QDir::toNativeSeparators(info.absoluteFilePath()), reason));
    }
    qCInfo(lcEmulators) << "Started" << info.absoluteFilePath() << arguments << "in" << info.absolutePath();
    return {};
}
