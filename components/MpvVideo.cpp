#include "MpvVideo.h"

#include "MpvClient.h"
#include "MpvLibrary.h"

#include <QFileInfo>
#include <QImage>

#include <mpv/render.h>

#include <cstdlib>
#include <memory>
#include <utility>

namespace {

// Replies are told apart by their user data: the request number times two, plus what was asked.
constexpr quint64 LoadReply = 0;
constexpr quint64 VideoTrackReply = 1;

// mpv's software renderer is fastest on lines and buffers aligned to 64 bytes; QImage aligns to 4.
constexpr qsizetype LineAlignment = 64;

void freeAligned(void *data)
{
    std::free(data);
}

MpvClient::Options videoOptions()
{
    return {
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
        // Snaps are small: one decoding thread and a small read-ahead are plenty.
        {"vd-lavc-threads", "1"},
        {"demuxer-max-bytes", "4MiB"},
        {"demuxer-max-back-bytes", "1MiB"},
        {"audio-client-name", "tovra"},
        {"mute", "yes"},
        {"aid", "no"},
    };
}

} // namespace

MpvVideo::MpvVideo(QObject *parent) : QObject(parent) {}

MpvVideo::~MpvVideo()
{
    // Waits at most for a frame callback running just now, which does no more than post a call. The
    // client, a child, is destroyed after this and frees the render context before the core.
    if (m_render)
        MpvLibrary::loaded().renderContextSetUpdateCallback(m_render, nullptr, nullptr);
}

void MpvVideo::startPlayer()
{
    // A player costs memory and start-up time; most games have no video, and snaps may be off, so it
    // is made for the first video asked for.
    if (m_client)
        return;
    // The render context belongs to the core: made once it has started and freed before it ends, both
    // on the client's threads, since either may wait for mpv's threads.
    auto render = std::make_shared<std::atomic<mpv_render_context *>>(nullptr);
    MpvClient::Hooks hooks;
    hooks.started = [render](mpv_handle *handle) {
        mpv_render_param params[] = {{MPV_RENDER_PARAM_API_TYPE, const_cast<char *>(MPV_RENDER_API_TYPE_SW)},
                                     {MPV_RENDER_PARAM_INVALID, nullptr}};
        mpv_render_context *context = nullptr;
        if (const int error = MpvLibrary::loaded().renderContextCreate(&context, handle, params); error < 0)
            return QStringLiteral("mpv cannot draw frames: %1").arg(MpvLibrary::loaded().errorText(error));
        render->store(context);
        return QString();
    };
    hooks.ending = [render](mpv_handle *) {
        if (mpv_render_context *context = render->exchange(nullptr))
            MpvLibrary::loaded().renderContextFree(context);
    };
    m_client = new MpvClient(videoOptions(), std::move(hooks), this);
    connect(m_client, &MpvClient::eventArrived, this, &MpvVideo::handleEvent);
    connect(m_client, &MpvClient::ready, this, [this, render] {
        m_render = render->load();
        MpvLibrary::loaded().renderContextSetUpdateCallback(m_render, &MpvVideo::onFrame, this);
        // A frame that came before the callback was set.
        onFrame(this);
    });
    connect(m_client, &MpvClient::failed, this, [this] {
        // Without libmpv there are no videos at all, which has been told once already.
        if (!m_file.isEmpty() && !m_client->isMissing())
            fail(QStringLiteral("the video player could not be started"));
    });
}

void MpvVideo::onFrame(void *video)
{
    // Called on mpv's threads, where no mpv function may be called: one queued call is enough.
    auto *self = static_cast<MpvVideo *>(video);
    if (self->m_framePosted.exchange(true))
        return;
    QMetaObject::invokeMethod(
        self,
        [self] {
            self->m_framePosted = false;
            Q_EMIT self->frameReady();
        },
        Qt::QueuedConnection);
}

void MpvVideo::play(const QString &file, bool muted)
{
    m_file = file;
    m_muted = muted;
    ++m_request;
    m_entryId = 0;
    m_started = false;
    m_announced = false;
    m_failed = false;
    if (file.isEmpty()) {
        if (m_client)
            m_client->command({QStringLiteral("stop")});
        return;
    }
    startPlayer();
    if (m_client->hasFailed()) {
        if (m_client->isMissing())
            return;
        // Told as mpv's own failures are, after play() has returned.
        QMetaObject::invokeMethod(
            this,
            [this, request = m_request] {
                if (request == m_request)
                    fail(QStringLiteral("the video player could not be started"));
            },
            Qt::QueuedConnection);
        return;
    }
    // Sent now, they wait in the client until the player is there.
    sendMuted();
    m_client->command(
        {QStringLiteral("loadfile"), QFileInfo(file).absoluteFilePath(), QStringLiteral("replace")},
        m_request * 2 + LoadReply);
}

void MpvVideo::stop()
{
    play(QString(), m_muted);
}

void MpvVideo::setMuted(bool muted)
{
    if (std::exchange(m_muted, muted) != muted && m_client)
        sendMuted();
}

void MpvVideo::sendMuted()
{
    m_client->setProperty("mute", m_muted ? "yes" : "no");
    // A muted snap decodes no sound at all and opens no sound output.
    m_client->setProperty("aid", m_muted ? "no" : "auto");
}

void MpvVideo::fail(const QString &reason)
{
    if (!std::exchange(m_failed, true))
        Q_EMIT failed(reason);
}

void MpvVideo::handleEvent(const mpv_event &event)
{
    switch (event.event_id) {
    case MPV_EVENT_COMMAND_REPLY:
        if (event.reply_userdata != m_request * 2 + LoadReply || m_file.isEmpty())
            return;
        if (event.error < 0)
            fail(MpvLibrary::loaded().errorText(event.error));
        else
            m_entryId = MpvClient::playlistEntryOf(event);
        return;
    case MPV_EVENT_START_FILE:
        if (m_entryId != 0 &&
            static_cast<const mpv_event_start_file *>(event.data)->playlist_entry_id == m_entryId)
            m_started = true;
        return;
    case MPV_EVENT_FILE_LOADED:
        // A file of sound alone loads and plays, but never gives a frame.
        if (m_started)
            m_client->getProperty("current-tracks/video/id", MPV_FORMAT_INT64,
                                  m_request * 2 + VideoTrackReply);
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
            fail(MpvLibrary::loaded().errorText(end->error));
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
    if (!m_render || target.isNull())
        return false;
    if (!(MpvLibrary::loaded().renderContextUpdate(m_render) & MPV_RENDER_UPDATE_FRAME) && !again)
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
    return MpvLibrary::loaded().renderContextRender(m_render, params) >= 0;
}
