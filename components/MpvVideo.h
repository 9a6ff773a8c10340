#pragma once

#include <QObject>
#include <QString>

#include <atomic>

class MpvClient;
class QImage;
struct mpv_event;
struct mpv_render_context;

// One libmpv player for a video view: plays a file looped, muted or with its sound, and draws its
// frames through mpv's software renderer, so they can be had without a GPU (and offscreen).
//
// The player is an MpvClient, so the GUI thread never waits on it; its render context is made and
// freed with the core, on the client's threads. mpv's frame callback, which comes on mpv's threads,
// only posts a call to this object's thread.
class MpvVideo : public QObject
{
    Q_OBJECT
public:
    explicit MpvVideo(QObject *parent = nullptr);
    ~MpvVideo() override;

    // Starts `file` from its beginning, looped, replacing what played; returns at once.
    void play(const QString &file, bool muted);
    // Turns the sound of what plays on or off.
    void setMuted(bool muted);
    // Unloads the file, so nothing is decoded.
    void stop();

    // Draws the newest frame over the whole of `target` (Format_RGBX8888, 64-byte aligned lines as
    // makeTarget() gives); false when mpv has nothing new to draw, unless `again` asks for the
    // present frame to be drawn anyway.
    bool renderFrame(QImage &target, bool again = false);
    // An image of `size` pixels that renderFrame() can draw into quickly.
    static QImage makeTarget(QSize size);

Q_SIGNALS:
    // The file of the last play() has started: its frames follow.
    void started();
    // A new frame is there for renderFrame().
    void frameReady();
    // The file of the last play() cannot be played; `reason` says why, for the log. Not emitted when
    // libmpv is missing: no video plays then, as no sound does, and that has been logged once.
    void failed(const QString &reason);

private:
    // Makes the player for the first video asked for.
    void startPlayer();
    void sendMuted();
    void handleEvent(const mpv_event &event);
    void fail(const QString &reason);
    static void onFrame(void *video);

    MpvClient *m_client = nullptr;          // null until the first video is asked for
    mpv_render_context *m_render = nullptr; // once the client is ready
    std::atomic<bool> m_framePosted{false};

    QString m_file;
    bool m_muted = true;
    // Each play() or stop() is one request; replies and events of an older one are passed over.
    quint64 m_request = 0;
    qint64 m_entryId = 0;     // mpv's playlist entry of the current file, once its load has replied
    bool m_started = false;   // the current entry's file has begun
    bool m_announced = false; // started() has been emitted for it
    bool m_failed = false;    // the current request has been reported as failed
};
