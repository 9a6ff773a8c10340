#pragma once

#include "LogCategories.h"

#include <QObject>
#include <QString>

class QAudioOutput;
class QMediaPlayer;

// The front end's one sound channel. Sounds are fire-and-forget: a bad file or a machine without a
// sound device gives silence, never a message or a stall.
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
    bool isPlaying() const;

    // Chooses the GStreamer media backend unless the environment already names one. Must run before
    // the first QMediaPlayer of the process exists; AudioPlayer does it itself.
    static void selectMediaBackend();

private:
    void ensurePlayer();
    void start(const QString &path);
    void reportError();

    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_output = nullptr;
    QString m_lastFile;
    LogArea m_lastArea = nullptr;
    LogArea m_startedArea = nullptr; // of the sound handed to the player
    // A sound asked for while the one before was still being opened; it is m_lastFile.
    bool m_waiting = false;
};
