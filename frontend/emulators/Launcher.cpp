#include "Launcher.h"

#include "AppFolder.h"
#include "AudioPlayer.h"
#include "CommandLine.h"
#include "EmulatorSettings.h"
#include "LogCategories.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

using namespace catalogue;

namespace {

// A launch that cannot start shows no message box, by design: its reason goes to the log.
Result logged(Result result)
{
    if (!result)
        qCWarning(lcEmulators).noquote() << "Nothing started:" << result.message();
    return result;
}

} // namespace

Launcher::Launcher(const AppFolder &app, AudioPlayer *audio) : m_app(app), m_audio(audio) {}

Result Launcher::launchGame(const QString &romName, const QString &emuType, const QString &choice) const
{
    haltAudio();
    // A game's own settings win over those of its type, whatever emulator is chosen.
    std::optional<EmulatorSettings> settings = readEmulatorSettings(m_app, perGameSettingsPath(romName));
    if (!settings)
        settings = readEmulatorSettings(m_app, perEmulatorSettingsPath(emuType, choice));
    if (!settings) {
        return logged(
            Result::failure(QStringLiteral("no emulator settings for the rom \"%1\" of type \"%2\" with "
                                           "\"%3\"")
                                .arg(romName, emuType, choice)));
    }
    return logged(start(*settings, gameArguments(romName, settings->options)));
}

Result Launcher::startHomeVersion(const QString &system) const
{
    haltAudio();
    const std::optional<EmulatorSettings> settings =
        readEmulatorSettings(m_app, homeSystemSettingsPath(system));
    if (!settings)
        return logged(
            Result::failure(QStringLiteral("no emulator settings for the home system \"%1\"").arg(system)));
    return logged(start(*settings, splitCommandLine(settings->options)));
}

QStringList Launcher::gameArguments(const QString &romName, const QString &options)
{
    if (romName == u"ki" || romName == u"ki2")
        return {QStringLiteral("-auto")};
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
        return Result::failure(QStringLiteral("the emulator program \"%1\" is not there")
                                   .arg(QDir::toNativeSeparators(settings.programPath())));
    }
    // Started by its full path with an argument list: no shell ever sees the rom name or the options.
    if (!QProcess::startDetached(info.absoluteFilePath(), arguments, info.absolutePath())) {
        return Result::failure(QStringLiteral("the emulator program \"%1\" could not be started")
                                   .arg(QDir::toNativeSeparators(info.absoluteFilePath())));
    }
    qCInfo(lcEmulators) << "Started" << info.absoluteFilePath() << arguments << "in" << info.absolutePath();
    return {};
}

void Launcher::haltAudio() const
{
    if (m_audio)
        m_audio->stop();
}
