#include "AudioPlayer.h"

#include "HeapTrim.h"
#include "MpvClient.h"
#include "MpvLibrary.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace {

// Sound only, and nothing of mpv's own: no window, no key bindings, no configuration or scripts of
// the user's, no files looked up beside the sound.
MpvClient::Options soundOptions()
{
    return {
        {"vo", "null"},
        {"video", "no"},
        {"audio-display", "no"},
        {"idle", "yes"},
        {"terminal", "no"},
        {"keep-open", "no"},
        {"config", "no"},
        {"load-scripts", "no"},
        {"ytdl", "no"},
        {"input-default-bindings", "no"},
        {"input-vo-keyboard", "no"},
        // mpv runs its statistics page and console as Lua scripts, each with its own interpreter and
        // thread, whether or not the user's scripts are loaded: some 4 MB for a sound player.
        {"load-stats-overlay", "no"},
        {"load-osd-console", "no"},
        {"load-auto-profiles", "no"},
        {"resume-playback", "no"},
        {"audio-file-auto", "no"},
        {"sub-auto", "no"},
        {"audio-client-name", "tovra"},
    };
}

} // namespace

AudioPlayer::AudioPlayer(QObject *parent) : QObject(parent) {}

AudioPlayer::~AudioPlayer() = default;

void AudioPlayer::ensureClient()
{
    if (m_client)
        return;
    m_client = new MpvClient(soundOptions(), this);
    connect(m_client, &MpvClient::eventArrived, this, &AudioPlayer::handleEvent);
    connect(m_client, &MpvClient::failed, this, [this](const QString &why) {
        m_playing = false;
        // Without libmpv there is no sound at all, which has been told once already.
        if (!m_client->isMissing() && !std::exchange(m_outputFailureLogged, true))
            reportFailure(why);
    });
}

void AudioPlayer::play(const QString &path, LogArea area)
{
    // The sound replaced frees its decoder on mpv's threads.
    heapTrim::whenQuiet();
    m_lastFile = path;
    if (path.isEmpty()) {
        stop();
        return;
    }
    ensureClient();
    m_startedFile = QFileInfo(path).absoluteFilePath();
    m_startedArea = area;
    m_request = ++m_requests;
    m_entry = 0;
    m_startTold = false;
    m_playing = !m_client->hasFailed();
    if (m_playing)
        m_client->command({QStringLiteral("loadfile"), m_startedFile, QStringLiteral("replace")}, m_request);
}

void AudioPlayer::stop()
{
    m_playing = false;
    m_request = 0;
    m_entry = 0;
    m_startedArea = nullptr;
    if (m_client)
        m_client->command({QStringLiteral("stop")});
}

void AudioPlayer::handleEvent(const mpv_event &event)
{
    if (event.event_id == MPV_EVENT_COMMAND_REPLY) {
        if (event.reply_userdata == 0 || event.reply_userdata != m_request)
            return;
        if (event.error < 0) {
            m_playing = false;
            reportFailure(MpvLibrary::loaded().errorText(event.error));
            return;
        }
        m_entry = MpvClient::playlistEntryOf(event);
        tellStartOnce();
        return;
    }
    if (event.event_id == MPV_EVENT_START_FILE) {
        m_loadingEntry = static_cast<const mpv_event_start_file *>(event.data)->playlist_entry_id;
        return;
    }
    if (event.event_id == MPV_EVENT_PLAYBACK_RESTART) {
        m_runningEntry = m_loadingEntry;
        tellStartOnce();
        return;
    }
    if (event.event_id == MPV_EVENT_END_FILE) {
        const auto *end = static_cast<const mpv_event_end_file *>(event.data);
        if (m_entry != 0 && end->playlist_entry_id == m_entry)
            finish(end->reason, end->error);
    }
}

void AudioPlayer::tellStartOnce()
{
    if (m_playing && m_entry != 0 && m_runningEntry == m_entry && !std::exchange(m_startTold, true))
        Q_EMIT soundStarted();
}

void AudioPlayer::finish(int reason, int error)
{
    m_playing = false;
    m_entry = 0;
    if (reason == MPV_END_FILE_REASON_REDIRECT) {
        // A folder or a playlist: mpv would go on to play what it lists.
        m_client->command({QStringLiteral("stop")});
        reportFailure(QStringLiteral("it is a folder or a playlist, not a sound"));
    } else if (reason == MPV_END_FILE_REASON_ERROR && error == MPV_ERROR_AO_INIT_FAILED) {
        // No sound device or server: every sound would fail alike, so it is told once.
        if (!std::exchange(m_outputFailureLogged, true))
            reportFailure(MpvLibrary::loaded().errorText(error) +
                          QStringLiteral(" (no sound is heard until it can be opened)"));
    } else if (reason == MPV_END_FILE_REASON_ERROR) {
        reportFailure(MpvLibrary::loaded().errorText(error));
    }
}

void AudioPlayer::reportFailure(const QString &why)
{
    // Told once for each play(), under the area that asked for it.
    const LogArea area = std::exchange(m_startedArea, nullptr);
    if (!area)
        return;
    qCWarning(area).noquote() << QStringLiteral("The sound \"%1\" cannot be played: %2")
                                     .arg(QDir::toNativeSeparators(m_startedFile), why);
}
