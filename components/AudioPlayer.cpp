#include "AudioPlayer.h"

#include <QAudioOutput>
#include <QDir>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

#include <utility>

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
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this] {
        reportError();
        m_player->stop();
    });
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status != QMediaPlayer::LoadingMedia && m_waiting) {
            m_waiting = false;
            m_startedArea = m_lastArea;
            start(m_lastFile);
        }
    });
}

void AudioPlayer::play(const QString &path, LogArea area)
{
    m_lastFile = path;
    m_lastArea = area;
    ensurePlayer();
    // Qt 6.4's GStreamer player can deadlock when its source changes while the sound before is still
    // being opened: its streaming thread wires up the decoder while we flush the pipeline. The
    // newest sound waits until the one before is open; sounds asked for meanwhile are passed over.
    if (m_player->mediaStatus() == QMediaPlayer::LoadingMedia) {
        m_waiting = true;
        return;
    }
    m_startedArea = area;
    start(path);
}

void AudioPlayer::reportError()
{
    // The player may report one failure more than once; the log tells it once.
    const LogArea area = std::exchange(m_startedArea, nullptr);
    if (!area)
        return;
    qCWarning(area).noquote() << QStringLiteral("The sound \"%1\" cannot be played: %2")
                                     .arg(QDir::toNativeSeparators(m_player->source().toLocalFile()),
                                          m_player->errorString());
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
