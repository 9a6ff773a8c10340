#include "Launcher.h"

#include "AppFolder.h"
#include "AudioPlayer.h"
#include "CommandLine.h"
#include "EmulatorSettings.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>

using namespace catalogue;

// A launch that cannot start shows no message box, by design; its reason goes to the log.
Q_LOGGING_CATEGORY(lcLaunch, "tovra.launch")

Launcher::Launcher(const AppFolder &app, AudioPlayer *audio) : m_app(app), m_audio(audio) {}

bool Launcher::launchGame(const QString &romName, const QString &emuType, const QString &choice) const
{
    haltAudio();
    // A game's own settings win over those of its type, whatever emulator is chosen.
    std::optional<EmulatorSettings> settings = readEmulatorSettings(m_app, perGameSettingsPath(romName));
    if (!settings)
        settings = readEmulatorSettings(m_app, perEmulatorSettingsPath(emuType, choice));
    if (!settings) {
        qCWarning(lcLaunch) << "No emulator settings for rom" << romName << "of type" << emuType << "with"
                            << choice << "- nothing started";
        return false;
    }
    return start(*settings, gameArguments(romName, settings->options));
}

bool Launcher::startHomeVersion(const QString &system) const
{
    haltAudio();
    const std::optional<EmulatorSettings> settings =
        readEmulatorSettings(m_app, homeSystemSettingsPath(system));
    if (!settings) {
        qCWarning(lcLaunch) << "No emulator settings for the home system" << system << "- nothing started";
        return false;
    }
    return start(*settings, splitCommandLine(settings->options));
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

bool Launcher::start(const EmulatorSettings &settings, const QStringList &arguments) const
{
    // The program is found in its folder; the folder alone (an empty program name) is no program.
    const QString program = m_app.find(settings.programPath());
    const QFileInfo info(program);
    if (program.isEmpty() || !info.isFile()) {
        qCWarning(lcLaunch) << "The emulator program" << settings.programPath()
                            << "is not there - nothing started";
        return false;
    }
    // Started by its full path with an argument list: no shell ever sees the rom name or the options.
    if (!QProcess::startDetached(info.absoluteFilePath(), arguments, info.absolutePath())) {
        qCWarning(lcLaunch) << "The emulator program" << info.absoluteFilePath() << "could not be started";
        return false;
    }
    qCInfo(lcLaunch) << "Started" << info.absoluteFilePath() << arguments << "in" << info.absolutePath();
    return true;
}

void Launcher::haltAudio() const
{
    if (m_audio)
        m_audio->stop();
}
