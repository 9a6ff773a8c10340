#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class QImage;

// One libmpv player for a video view: plays a file looped, muted or with its sound, and draws its
// frames through mpv's software renderer, so they can be had without a GPU (and offscreen).
//
// The GUI thread never waits on mpv. The player is created on a worker thread; every command is
// sent with mpv's asynchronous calls; mpv's wakeup and frame callbacks, which come on mpv's threads,
// only post a call to this object's thread, where its events are read without waiting. The player is
// destroyed on a worker thread too, since ending mpv waits for its decoder and output threads.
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

    // The audio output of players created from now on: mpv's "ao" option (empty: mpv's choice).
    static void setAudioOutput(const QByteArray &driver);

Q_SIGNALS:
    // The file of the last play() has started: its frames follow.
    void started();
    // A new frame is there for renderFrame().
    void frameReady();
    // The file of the last play() cannot be played; `reason` says why, for the log.
    void failed(const QString &reason);

private:
    struct Shared;
    struct Handles;

    static Handles create(Shared *shared, const QByteArray &audioOutput);
    // Ends the player on a worker thread; `shared` outlives its callbacks.
    static void destroy(const Handles &handles, std::shared_ptr<Shared> shared);
    // Takes the player the worker created; a player that could not be created fails every file.
    void startPlayer();
    void adopt();
    void applyWanted();
    void readEvents();
    void handleEvent(const struct mpv_event &event);
    void setProperty(const char *name, const char *value);

    std::shared_ptr<Shared> m_shared;
    std::unique_ptr<Handles> m_handles; // null until the player has been created

    // What the caller asked for last; applied once the player exists.
    QString m_file;
    bool m_muted = true;
    bool m_loadPending = false;
    // Each play() or stop() is one request; replies and events of an older one are passed over.
    quint64 m_request = 0;
    qint64 m_entryId = -1;        // mpv's playlist entry of the current file, once its load has replied
    bool m_started = false;       // the current entry's file has begun
    bool m_announced = false;     // started() has been emitted for it
    bool m_failed = false;        // the current request has been reported as failed
    bool m_broken = false;        // mpv could not be started at all
    bool m_playerStarted = false; // its creation has been asked for
};
