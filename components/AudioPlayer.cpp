#include "AudioPlayer.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

AudioPlayer::AudioPlayer(QObject *parent) : QObject(parent)
{
    selectMediaBackend();
}

AudioPlayer::~AudioPlayer() = default;

void AudioPlayer::selectMediaBackend()
{
    // Qt 6.4's FFmpeg backend crashes on machines without a sound device; GStreamer gives silence.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
}

void AudioPlayer::ensurePlayer()
{
    if (m_player)
        return;
    selectMediaBackend();
    m_player = new QMediaPlayer(this);
    m_output = new QAudioOutput(this);
    m_player->setAudioOutput(m_output);
    // A sound that cannot be played ends in silence; the player is left ready for the next one.
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this] { m_player->stop(); });
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status != QMediaPlayer::LoadingMedia && m_waiting) {
            m_waiting = false;
            start(m_lastFile);
        }
    });
}

void AudioPlayer::play(const QString &path)
{
    m_lastFile = path;
    ensurePlayer();
    // Qt 6.4's GStreamer player can deadlock when its source changes while the sound before is still
    // being opened: its streaming thread wires up the decoder while we flush the pipeline. The
    // newest sound waits until the one before is open; sounds asked for meanwhile are passed over.
    if (m_player->mediaStatus() == QMediaPlayer::LoadingMedia) {
        m_waiting = true;
        return;
    }
    start(path);
}

void AudioPlayer::start(const QString &path)
{
    m_player->stop();
    if (path.isEmpty()) {
        m_player->setSource(QUrl());
        return;
    }
    m_player->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    m_player->play();
}

void AudioPlayer::stop()
{
    m_waiting = false;
    if (m_player)
        m_player->stop();
}

bool AudioPlayer::isPlaying() const
{
    return m_player && m_player->playbackState() == QMediaPlayer::PlayingState;
}
