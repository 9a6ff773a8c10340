#include "MpvVideo.h"

#include <QFileInfo>
#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <QThreadPool>

#include <mpv/client.h>
#include <mpv/render.h>

#include <atomic>
#include <clocale>
#include <cstdlib>
#include <optional>

namespace {

// Replies are told apart by their user data: the request number times two, plus what was asked.
constexpr quint64 LoadReply = 0;
constexpr quint64 VideoTrackReply = 1;

QByteArray &audioOutputOption()
{
    static QByteArray driver;
    return driver;
}

// mpv's software renderer is fastest on lines and buffers aligned to 64 bytes; QImage aligns to 4.
constexpr qsizetype LineAlignment = 64;

void freeAligned(void *data)
{
    std::free(data);
}

} // namespace

struct MpvVideo::Handles
{
    mpv_handle *mpv = nullptr;
    mpv_render_context *render = nullptr;
};

// What mpv's threads and the workers share with the object. mpv's callbacks must not call mpv and
// must return quickly: they only post a call, and only one of each kind is ever waiting.
struct MpvVideo::Shared
{
    QMutex mutex;
    MpvVideo *owner = nullptr;      // null once the object is gone; guarded by `mutex`
    std::optional<Handles> created; // made by the worker, not yet adopted; guarded by `mutex`
    std::atomic_bool eventsPosted{false};
    std::atomic_bool framePosted{false};

    template<typename Call>
    void post(std::atomic_bool &posted, Call call)
    {
        if (posted.exchange(true))
            return;
        const QMutexLocker lock(&mutex);
        if (owner)
            QMetaObject::invokeMethod(
                owner, [owner = owner, call] { call(owner); }, Qt::QueuedConnection);
    }

    static void onWakeup(void *context)
    {
        auto *shared = static_cast<Shared *>(context);
        shared->post(shared->eventsPosted, [](MpvVideo *video) { video->readEvents(); });
    }

    static void onFrame(void *context)
    {
        auto *shared = static_cast<Shared *>(context);
        shared->post(shared->framePosted, [](MpvVideo *video) {
            video->m_shared->framePosted = false;
            Q_EMIT video->frameReady();
        });
    }
};

MpvVideo::MpvVideo(QObject *parent) : QObject(parent), m_shared(std::make_shared<Shared>())
{
    m_shared->owner = this;
}

void MpvVideo::startPlayer()
{
    // A player costs memory and start-up time; most games have no video, and snaps may be off, so it
    // is made for the first video asked for.
    if (m_playerStarted)
        return;
    m_playerStarted = true;
    // mpv reads numbers in the C locale and refuses to start in another; Qt sets the user's.
    std::setlocale(LC_NUMERIC, "C");
    // Starting mpv takes tens of milliseconds: a worker does it while the window goes on.
    QThreadPool::globalInstance()->start([shared = m_shared, driver = audioOutputOption()] {
        const Handles handles = create(shared.get(), driver);
        QMutexLocker lock(&shared->mutex);
        if (shared->owner) {
            shared->created = handles;
            QMetaObject::invokeMethod(shared->owner, &MpvVideo::adopt, Qt::QueuedConnection);
            return;
        }
        lock.unlock();
        destroy(handles, shared);
    });
}

MpvVideo::~MpvVideo()
{
    Handles handles = m_handles ? *m_handles : Handles();
    {
        const QMutexLocker lock(&m_shared->mutex);
        m_shared->owner = nullptr;
        if (m_shared->created)
            handles = *std::exchange(m_shared->created, std::nullopt);
    }
    destroy(handles, m_shared);
}

void MpvVideo::setAudioOutput(const QByteArray &driver)
{
    audioOutputOption() = driver;
}

MpvVideo::Handles MpvVideo::create(Shared *shared, const QByteArray &audioOutput)
{
    Handles handles;
    handles.mpv = mpv_create();
    if (!handles.mpv)
        return handles;
    const std::pair<const char *, const char *> options[] = {
        {"vo", "libmpv"},
        {"hwdec", "no"},
        {"loop-file", "inf"},
        // A file that cannot be looped (a stream cut short) stays on its last frame.
        {"keep-open", "yes"},
        {"idle", "yes"},
        {"terminal", "no"},
        // The user's own mpv settings and scripts are not ours to run.
        {"config", "no"},
        {"load-scripts", "no"},
        {"load-stats-overlay", "no"},
        {"load-osd-console", "no"},
        {"load-auto-profiles", "no"},
        {"ytdl", "no"},
        {"input-default-bindings", "no"},
        {"audio-display", "no"},
        {"sub-auto", "no"},
        // mpv_render_context_render() would otherwise wait until each frame's display time, and it
        // runs on the GUI thread.
        {"video-timing-offset", "0"},
        // The in-game picture is stretched to its frame; the video takes the same room.
        {"keepaspect", "no"},
        {"sw-fast", "yes"},
        // Snaps are small: one decoding thread and a small read-ahead are plenty.
        {"vd-lavc-threads", "1"},
        {"demuxer-max-bytes", "4MiB"},
        {"demuxer-max-back-bytes", "1MiB"},
        {"audio-client-name", "tovra"},
        {"mute", "yes"},
        {"aid", "no"},
    };
    for (const auto &[name, value] : options)
        mpv_set_option_string(handles.mpv, name, value);
    if (!audioOutput.isEmpty())
        mpv_set_option_string(handles.mpv, "ao", audioOutput.constData());
    mpv_render_param params[] = {{MPV_RENDER_PARAM_API_TYPE, const_cast<char *>(MPV_RENDER_API_TYPE_SW)},
                                 {MPV_RENDER_PARAM_INVALID, nullptr}};
    if (mpv_initialize(handles.mpv) < 0 ||
        mpv_render_context_create(&handles.render, handles.mpv, params) < 0) {
        mpv_terminate_destroy(handles.mpv);
        return {};
    }
    mpv_set_wakeup_callback(handles.mpv, &Shared::onWakeup, shared);
    mpv_render_context_set_update_callback(handles.render, &Shared::onFrame, shared);
    return handles;
}

void MpvVideo::destroy(const Handles &handles, std::shared_ptr<Shared> shared)
{
    if (!handles.mpv)
        return;
    // Both calls wait for mpv's threads to end. The application's end waits for the global pool,
    // so a player is never cut off half-way at exit.
    QThreadPool::globalInstance()->start([handles, shared = std::move(shared)] {
        mpv_render_context_set_update_callback(handles.render, nullptr, nullptr);
        mpv_set_wakeup_callback(handles.mpv, nullptr, nullptr);
        mpv_render_context_free(handles.render);
        mpv_terminate_destroy(handles.mpv);
    });
}

void MpvVideo::adopt()
{
    {
        const QMutexLocker lock(&m_shared->mutex);
        if (!m_shared->created)
            return;
        const Handles handles = *std::exchange(m_shared->created, std::nullopt);
        if (handles.mpv)
            m_handles = std::make_unique<Handles>(handles);
        else
            m_broken = true;
    }
    applyWanted();
    // mpv calls the wakeup callback again only once its events have been read: those that came
    // before the player was adopted are read now.
    readEvents();
}

void MpvVideo::play(const QString &file, bool muted)
{
    m_file = file;
    m_muted = muted;
    m_loadPending = true;
    ++m_request;
    m_entryId = -1;
    m_started = false;
    m_announced = false;
    m_failed = false;
    if (!file.isEmpty())
        startPlayer();
    applyWanted();
}

void MpvVideo::stop()
{
    play(QString(), m_muted);
}

void MpvVideo::setMuted(bool muted)
{
    if (muted == m_muted)
        return;
    m_muted = muted;
    if (m_handles) {
        setProperty("mute", muted ? "yes" : "no");
        // A muted snap decodes no sound at all and opens no sound output.
        setProperty("aid", muted ? "no" : "auto");
    }
}

void MpvVideo::setProperty(const char *name, const char *value)
{
    const char *data = value;
    mpv_set_property_async(m_handles->mpv, 0, name, MPV_FORMAT_STRING, &data);
}

void MpvVideo::applyWanted()
{
    if (m_broken && m_loadPending && !m_file.isEmpty()) {
        m_loadPending = false;
        m_failed = true;
        const quint64 request = m_request;
        // Told as mpv's own failures are, after play() has returned.
        QMetaObject::invokeMethod(
            this,
            [this, request] {
                if (request == m_request)
                    Q_EMIT failed(QStringLiteral("the video player could not be started"));
            },
            Qt::QueuedConnection);
        return;
    }
    if (!m_handles || !m_loadPending)
        return;
    m_loadPending = false;
    setProperty("mute", m_muted ? "yes" : "no");
    setProperty("aid", m_muted ? "no" : "auto");
    if (m_file.isEmpty()) {
        const char *command[] = {"stop", nullptr};
        mpv_command_async(m_handles->mpv, 0, command);
        return;
    }
    const QByteArray path = QFile::encodeName(QFileInfo(m_file).absoluteFilePath());
    const char *command[] = {"loadfile", path.constData(), "replace", nullptr};
    mpv_command_async(m_handles->mpv, m_request * 2 + LoadReply, command);
}

void MpvVideo::readEvents()
{
    m_shared->eventsPosted = false;
    if (!m_handles)
        return;
    // A wait of 0 returns at once; the wakeup callback posts again for what comes after.
    for (;;) {
        const mpv_event *event = mpv_wait_event(m_handles->mpv, 0);
        if (event->event_id == MPV_EVENT_NONE)
            break;
        handleEvent(*event);
    }
}

void MpvVideo::handleEvent(const mpv_event &event)
{
    const auto fail = [this](const QString &reason) {
        if (std::exchange(m_failed, true))
            return;
        Q_EMIT failed(reason);
    };
    switch (event.event_id) {
    case MPV_EVENT_COMMAND_REPLY:
        if (event.reply_userdata != m_request * 2 + LoadReply || m_file.isEmpty())
            return;
        if (event.error < 0) {
            fail(QString::fromUtf8(mpv_error_string(event.error)));
            return;
        }
        if (const auto *reply = static_cast<const mpv_event_command *>(event.data);
            reply->result.format == MPV_FORMAT_NODE_MAP) {
            const mpv_node_list *map = reply->result.u.list;
            for (int i = 0; i < map->num; ++i) {
                if (qstrcmp(map->keys[i], "playlist_entry_id") == 0)
                    m_entryId = map->values[i].u.int64;
            }
        }
        return;
    case MPV_EVENT_START_FILE:
        if (m_entryId >= 0 &&
            static_cast<const mpv_event_start_file *>(event.data)->playlist_entry_id == m_entryId)
            m_started = true;
        return;
    case MPV_EVENT_FILE_LOADED:
        if (m_started) {
            // A file of sound alone loads and plays, but never gives a frame.
            mpv_get_property_async(m_handles->mpv, m_request * 2 + VideoTrackReply, "current-tracks/video/id",
                                   MPV_FORMAT_INT64);
        }
        return;
    case MPV_EVENT_GET_PROPERTY_REPLY:
        if (event.reply_userdata == m_request * 2 + VideoTrackReply && event.error < 0)
            fail(QStringLiteral("it holds no video"));
        return;
    case MPV_EVENT_PLAYBACK_RESTART:
        // Once for the file's start; the loop's seeks back to the beginning restart it again.
        if (m_started && !m_failed && !std::exchange(m_announced, true))
            Q_EMIT started();
        return;
    case MPV_EVENT_END_FILE: {
        const auto *end = static_cast<const mpv_event_end_file *>(event.data);
        if (end->reason == MPV_END_FILE_REASON_ERROR && m_started && end->playlist_entry_id == m_entryId)
            fail(QString::fromUtf8(mpv_error_string(end->error)));
        return;
    }
    default:
        return;
    }
}

QImage MpvVideo::makeTarget(QSize size)
{
    if (size.isEmpty())
        return {};
    const qsizetype stride =
        (qsizetype(size.width()) * 4 + LineAlignment - 1) / LineAlignment * LineAlignment;
    void *data = std::aligned_alloc(LineAlignment, stride * size.height());
    if (!data)
        return {};
    return QImage(static_cast<uchar *>(data), size.width(), size.height(), stride, QImage::Format_RGBX8888,
                  &freeAligned, data);
}

bool MpvVideo::renderFrame(QImage &target, bool again)
{
    if (!m_handles || target.isNull())
        return false;
    if (!(mpv_render_context_update(m_handles->render) & MPV_RENDER_UPDATE_FRAME) && !again)
        return false;
    int size[2] = {target.width(), target.height()};
    size_t stride = size_t(target.bytesPerLine());
    // "rgb0" is Format_RGBX8888's byte order: red first, then green, blue and a filler byte.
    char format[] = "rgb0";
    mpv_render_param params[] = {{MPV_RENDER_PARAM_SW_SIZE, size},
                                 {MPV_RENDER_PARAM_SW_FORMAT, format},
                                 {MPV_RENDER_PARAM_SW_STRIDE, &stride},
                                 {MPV_RENDER_PARAM_SW_POINTER, target.bits()},
                                 {MPV_RENDER_PARAM_INVALID, nullptr}};
    return mpv_render_context_render(m_handles->render, params) >= 0;
}
