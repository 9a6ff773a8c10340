#pragma once

#include "LogCategories.h"

#include <QObject>
#include <QString>

class MpvClient;
struct mpv_event;

// The front end's one sound channel, played by libmpv off the GUI thread. Sounds are
// fire-and-forget: a bad file or a machine without a sound device gives silence, never a message
// or a stall, and asking for a sound never waits on the player. Its audio output is the system's, or
// the one TOVRA_AUDIO_OUTPUT names (MpvClient).
class AudioPlayer : public QObject
{
    Q_OBJECT
public:
    explicit AudioPlayer(QObject *parent = nullptr);
    ~AudioPlayer() override;

    // Replaces whatever plays and returns at once; playback goes on in the background. A sound that
    // cannot be played is logged under `area`, the part of the program that asked for it.
    void play(const QString &path, LogArea area = nullptr);
    void stop();
    QString lastFile() const { return m_lastFile; }
    // From play() until the sound has ended, failed or been stopped.
    bool isPlaying() const { return m_playing; }

Q_SIGNALS:
    // mpv has started playing the sound of the newest play(): its output is running.
    void soundStarted();

private:
    void ensureClient();
    void handleEvent(const mpv_event &event);
    void finish(int reason, int error);
    void tellStartOnce();
    void reportFailure(const QString &why);

    MpvClient *m_client = nullptr;
    QString m_lastFile;
    bool m_playing = false;
    // The newest play() (a command's reply id), and the playlist entry mpv made for it once its
    // reply has come (0 before). Events about any other entry are of sounds already replaced.
    quint64 m_request = 0;
    quint64 m_requests = 0;
    qint64 m_entry = 0;
    // The entry mpv last started loading, and the one whose playback it last (re)started: the start
    // of the newest play() is told once both its reply and its playback have come, in either order.
    qint64 m_loadingEntry = 0;
    qint64 m_runningEntry = 0;
    bool m_startTold = false;
    QString m_startedFile;           // the file of the newest play(), for the log
    LogArea m_startedArea = nullptr; // of the newest play(); cleared once its failure is logged
    bool m_outputFailureLogged = false;
};
