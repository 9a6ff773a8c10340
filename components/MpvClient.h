#pragma once

#include <mpv/client.h>

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <utility>

// One libmpv player, driven from the GUI thread without ever waiting on it.
//
// The GUI thread must never block on a media engine: an engine's decoder threads take locks that a
// blocking call would then wait for while the window stops answering. So everything that can wait is
// done elsewhere, and the GUI thread only queues requests and reads events:
// - mpv_create, the options and mpv_initialize run on a background thread (initialising starts the
//   core and may take a moment); the handle reaches the GUI thread by a queued call, and the requests
//   made until then are sent when it arrives (ready()).
// - Requests go through mpv_command_async, mpv_set_property_async, mpv_get_property_async and
//   mpv_observe_property, which only hand the work to mpv's core and return.
// - mpv's wakeup callback, called on mpv's threads, posts one queued call to the GUI thread, which
//   reads the events with mpv_wait_event(handle, 0) and passes each on as eventArrived().
// - mpv_terminate_destroy waits until the core has ended, so the destructor hands it to a background
//   thread. Those threads are joined when the process exits, so a core never outlives the program;
//   that wait is the only one, and it happens after the last window has gone.
//
// A user that makes something of its own on the core (a render context) does so through Hooks, on those
// same threads, so that it too is made and freed without the GUI thread waiting. The threads of the
// programs and what crosses between them: docs/threading.md.
//
// libmpv itself is loaded by the first core made (MpvLibrary); without it every client fails at once,
// as one does on a machine without a sound device, and isMissing() tells its users to say nothing.
//
// The environment variable TOVRA_AUDIO_OUTPUT, when set, is mpv's list of audio outputs for every
// player (its `ao` option: "pulse", "alsa", "null" for silence); unset, mpv picks the system's.
class MpvClient : public QObject
{
    Q_OBJECT
public:
    // mpv options (name, value) set before the core starts, such as {"vo", "null"}.
    using Options = QList<std::pair<QByteArray, QByteArray>>;

    // Work on the core that may wait, done on the threads that make and end it.
    struct Hooks
    {
        // Runs once the core has started, before it reaches the GUI thread. A non-empty text fails the
        // player; whatever the hook made is then its own to free, as `ending` is not run.
        std::function<QString(mpv_handle *)> started;
        // Runs just before the core is destroyed, whether or not the client is still there, to free
        // what `started` made on it.
        std::function<void(mpv_handle *)> ending;
    };

    explicit MpvClient(const Options &options, QObject *parent = nullptr);
    MpvClient(const Options &options, Hooks hooks, QObject *parent = nullptr);
    ~MpvClient() override;

    // The handle once ready() has come, for mpv calls that must be made on it (a render context);
    // nullptr before, and for good when the player could not be made.
    mpv_handle *handle() const { return m_handle; }
    bool hasFailed() const { return m_failed; }
    // Failed because libmpv is not there: that has been logged once for the program, and nothing
    // that wanted to play has anything more to say.
    bool isMissing() const { return m_missing; }

    // Queues a command ("loadfile", path, "replace"); its outcome comes as an MPV_EVENT_COMMAND_REPLY
    // carrying `reply`. Requests made before ready() are kept and sent then, in order.
    void command(const QStringList &arguments, quint64 reply = 0);
    // Sets a property from its text form ("pause", "yes"); the outcome comes as an
    // MPV_EVENT_SET_PROPERTY_REPLY carrying `reply`.
    void setProperty(const QByteArray &name, const QByteArray &value, quint64 reply = 0);
    // Asks for MPV_EVENT_PROPERTY_CHANGE events carrying `reply` whenever the property changes.
    void observeProperty(const QByteArray &name, mpv_format format, quint64 reply);
    // Asks for the property's value once; it comes as an MPV_EVENT_GET_PROPERTY_REPLY carrying `reply`.
    void getProperty(const QByteArray &name, mpv_format format, quint64 reply);

    // The playlist entry a "loadfile" command's reply names; 0 when it names none.
    static qint64 playlistEntryOf(const mpv_event &commandReply);

Q_SIGNALS:
    void ready();
    // The player could not be made; every request is dropped.
    void failed(const QString &why);
    // One of mpv's events, valid only during the call.
    void eventArrived(const mpv_event &event);

private:
    struct Handover;

    void adopt();
    void drainEvents();
    void send(std::function<void(mpv_handle *)> request);
    // Answers a request that mpv refused at once as mpv answers a failed one.
    void refuse(mpv_event_id replyKind, int error, quint64 reply);
    static void wakeUp(void *client);

    std::shared_ptr<Handover> m_handover;
    mpv_handle *m_handle = nullptr;
    bool m_failed = false;
    bool m_missing = false;
    QList<std::function<void(mpv_handle *)>> m_waiting;
    std::atomic<bool> m_drainQueued{false};
};
