#include "MpvClient.h"

#include "MpvLibrary.h"

#include <QMetaObject>
#include <QPointer>

#include <clocale>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// The threads that make and end mpv cores. A finished one is joined when the next starts; those
// still running are joined when the process exits, so that no core is left running while the
// libraries it uses are torn down.
class BackgroundThreads
{
public:
    static BackgroundThreads &instance()
    {
        static BackgroundThreads threads;
        return threads;
    }

    void run(std::function<void()> work)
    {
        std::lock_guard lock(m_mutex);
        std::erase_if(m_threads, [](Entry &entry) {
            if (!entry.done->load())
                return false;
            entry.thread.join(); // over already
            return true;
        });
        auto done = std::make_shared<std::atomic<bool>>(false);
        m_threads.push_back({std::thread([work = std::move(work), done] {
                                 work();
                                 done->store(true);
                             }),
                             done});
    }

    ~BackgroundThreads()
    {
        std::lock_guard lock(m_mutex);
        for (Entry &entry : m_threads)
            entry.thread.join();
    }

private:
    struct Entry
    {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    std::mutex m_mutex;
    std::vector<Entry> m_threads;
};

// Every player's own options, plus the audio output the environment asks for.
MpvClient::Options withAudioOutput(MpvClient::Options options)
{
    if (const QByteArray output = qgetenv("TOVRA_AUDIO_OUTPUT"); !output.isEmpty())
        options.append({"ao", output});
    return options;
}

mpv_handle *createPlayer(const MpvLibrary &mpv, const MpvClient::Options &options,
                         const MpvClient::Hooks &hooks, QString *failure)
{
    mpv_handle *handle = mpv.create();
    if (!handle) {
        *failure = QStringLiteral("mpv could not be started");
        return nullptr;
    }
    for (const auto &[name, value] : options) {
        if (const int error = mpv.setOptionString(handle, name.constData(), value.constData()); error < 0) {
            *failure = QStringLiteral("mpv refused the option %1=%2: %3")
                           .arg(QString::fromUtf8(name), QString::fromUtf8(value), mpv.errorText(error));
            mpv.terminateDestroy(handle);
            return nullptr;
        }
    }
    if (const int error = mpv.initialize(handle); error < 0) {
        *failure = QStringLiteral("mpv could not be started: %1").arg(mpv.errorText(error));
        mpv.terminateDestroy(handle);
        return nullptr;
    }
    if (hooks.started) {
        if (*failure = hooks.started(handle); !failure->isEmpty()) {
            mpv.terminateDestroy(handle);
            return nullptr;
        }
    }
    return handle;
}

void endPlayer(mpv_handle *handle, const MpvClient::Hooks &hooks)
{
    if (hooks.ending)
        hooks.ending(handle);
    MpvLibrary::loaded().terminateDestroy(handle);
}

} // namespace

// What the thread that makes the core hands to the client, or keeps when the client is gone first.
struct MpvClient::Handover
{
    std::mutex mutex;
    MpvClient *owner = nullptr;
    mpv_handle *handle = nullptr;
    QString failure;
    bool missing = false; // libmpv could not be loaded
    Hooks hooks;          // set before the core is asked for, then only read
};

MpvClient::MpvClient(const Options &options, QObject *parent) : MpvClient(options, Hooks(), parent) {}

MpvClient::MpvClient(const Options &options, Hooks hooks, QObject *parent)
    : QObject(parent), m_handover(std::make_shared<Handover>())
{
    m_handover->hooks = std::move(hooks);
    // mpv refuses to start unless numbers are read and written the C way; the application object
    // has set the user's locale. Qt formats numbers with its own locale, so nothing else changes.
    // Here, on the GUI thread, because setlocale is not safe while other threads use the C library.
    std::setlocale(LC_NUMERIC, "C");
    m_handover->owner = this;
    BackgroundThreads::instance().run([handover = m_handover, options = withAudioOutput(options)] {
        // The first core loads the library, here rather than on the GUI thread: that takes a while.
        const MpvLibrary *mpv = MpvLibrary::load();
        QString failure;
        mpv_handle *handle = mpv ? createPlayer(*mpv, options, handover->hooks, &failure) : nullptr;
        std::unique_lock lock(handover->mutex);
        if (!handover->owner) {
            lock.unlock();
            if (handle)
                endPlayer(handle, handover->hooks);
            return;
        }
        handover->handle = handle;
        handover->failure = failure;
        handover->missing = !mpv;
        // Under the lock: the owner cannot be destroyed meanwhile, and once it is, Qt drops the call.
        QMetaObject::invokeMethod(handover->owner, &MpvClient::adopt, Qt::QueuedConnection);
    });
}

MpvClient::~MpvClient()
{
    mpv_handle *handle = m_handle;
    {
        std::lock_guard lock(m_handover->mutex);
        m_handover->owner = nullptr;
        if (!handle) // made, but its hand-over has not arrived yet
            handle = std::exchange(m_handover->handle, nullptr);
    }
    if (!handle)
        return;
    // Waits at most for a wake-up call running just now, which does no more than post an event.
    MpvLibrary::loaded().setWakeupCallback(handle, nullptr, nullptr);
    BackgroundThreads::instance().run(
        [handle, handover = m_handover] { endPlayer(handle, handover->hooks); });
}

void MpvClient::adopt()
{
    QString failure;
    {
        std::lock_guard lock(m_handover->mutex);
        m_handle = std::exchange(m_handover->handle, nullptr);
        failure = m_handover->failure;
        m_missing = m_handover->missing;
    }
    if (!m_handle) {
        m_failed = true;
        m_waiting.clear();
        if (m_missing)
            MpvLibrary::warnMissing();
        Q_EMIT failed(failure);
        return;
    }
    MpvLibrary::loaded().setWakeupCallback(m_handle, &MpvClient::wakeUp, this);
    for (const auto &request : std::exchange(m_waiting, {}))
        request(m_handle);
    // Events that came before the wake-up call was set.
    wakeUp(this);
    Q_EMIT ready();
}

void MpvClient::wakeUp(void *client)
{
    // Called on mpv's threads, where no mpv function may be called: one queued read is enough.
    auto *self = static_cast<MpvClient *>(client);
    if (!self->m_drainQueued.exchange(true))
        QMetaObject::invokeMethod(self, &MpvClient::drainEvents, Qt::QueuedConnection);
}

void MpvClient::drainEvents()
{
    m_drainQueued = false;
    const QPointer<MpvClient> alive(this);
    // A batch at a time, so that a burst of events cannot hold up the window; the rest comes next.
    for (int i = 0; i < 64; ++i) {
        const mpv_event *next = MpvLibrary::loaded().waitEvent(m_handle, 0);
        if (next->event_id == MPV_EVENT_NONE)
            return;
        Q_EMIT eventArrived(*next);
        if (!alive || !m_handle)
            return;
    }
    wakeUp(this);
}

void MpvClient::send(std::function<void(mpv_handle *)> request)
{
    if (m_handle)
        request(m_handle);
    else if (!m_failed)
        m_waiting.append(std::move(request));
}

void MpvClient::command(const QStringList &arguments, quint64 reply)
{
    QList<QByteArray> texts;
    for (const QString &argument : arguments)
        texts.append(argument.toUtf8());
    send([this, texts, reply](mpv_handle *handle) {
        std::vector<const char *> argv;
        for (const QByteArray &text : texts)
            argv.push_back(text.constData());
        argv.push_back(nullptr);
        if (const int error = MpvLibrary::loaded().commandAsync(handle, reply, argv.data()); error < 0)
            refuse(MPV_EVENT_COMMAND_REPLY, error, reply);
    });
}

void MpvClient::setProperty(const QByteArray &name, const QByteArray &value, quint64 reply)
{
    send([this, name, value, reply](mpv_handle *handle) {
        const char *text = value.constData();
        if (const int error = MpvLibrary::loaded().setPropertyAsync(handle, reply, name.constData(),
                                                                    MPV_FORMAT_STRING, &text);
            error < 0)
            refuse(MPV_EVENT_SET_PROPERTY_REPLY, error, reply);
    });
}

void MpvClient::observeProperty(const QByteArray &name, mpv_format format, quint64 reply)
{
    send([name, format, reply](mpv_handle *handle) {
        MpvLibrary::loaded().observeProperty(handle, reply, name.constData(), format);
    });
}

void MpvClient::getProperty(const QByteArray &name, mpv_format format, quint64 reply)
{
    send([this, name, format, reply](mpv_handle *handle) {
        if (const int error = MpvLibrary::loaded().getPropertyAsync(handle, reply, name.constData(), format);
            error < 0)
            refuse(MPV_EVENT_GET_PROPERTY_REPLY, error, reply);
    });
}

void MpvClient::refuse(mpv_event_id replyKind, int error, quint64 reply)
{
    // Refused at once (mpv's queue is full). A command's reply carries an empty result, as mpv's do.
    mpv_event_command result{};
    mpv_event refused{replyKind, error, reply, replyKind == MPV_EVENT_COMMAND_REPLY ? &result : nullptr};
    Q_EMIT eventArrived(refused);
}

qint64 MpvClient::playlistEntryOf(const mpv_event &commandReply)
{
    const auto *command = static_cast<const mpv_event_command *>(commandReply.data);
    if (!command || command->result.format != MPV_FORMAT_NODE_MAP)
        return 0;
    const mpv_node_list *map = command->result.u.list;
    for (int i = 0; i < map->num; ++i) {
        if (qstrcmp(map->keys[i], "playlist_entry_id") == 0 && map->values[i].format == MPV_FORMAT_INT64)
            return map->values[i].u.int64;
    }
    return 0;
}
