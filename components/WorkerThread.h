#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

class QThread;

// Long work the user waits for and may cancel (an import, the availability search), run on a
// thread of its own so that the window keeps answering. Only two things cross back to the thread
// that owns this object, both as queued calls: the latest progress, and, once the work has ended,
// the hand-over the work returns (which emits its result). Cancel is an atomic flag the work reads.
// The threading model of the programs is written down in docs/threading.md.
class WorkerThread : public QObject
{
    Q_OBJECT
public:
    // Runs on the owner's thread once the work has ended: hands the result over.
    using HandOver = std::function<void()>;
    using Work = std::function<HandOver()>;

    explicit WorkerThread(QObject *parent = nullptr);
    // Cancels the work and waits for it: nothing the work uses may go before it has ended.
    ~WorkerThread() override;

    bool isRunning() const { return m_thread != nullptr; }
    // Starts `work` on a new thread; false, and nothing started, while work runs already.
    bool start(Work work);
    void cancel() { m_cancelled = true; }
    // Waits for the running work to end and runs its hand-over before returning, so that a new
    // start may follow at once.
    void wait();

    // From the work's thread: whether to stop, and how far it has come. Progress told faster than
    // the window takes it is merged, so only the latest crosses and the event queue never fills.
    bool isCancelled() const { return m_cancelled.load(std::memory_order_relaxed); }
    const std::atomic<bool> *cancelFlag() const { return &m_cancelled; }
    void report(qint64 done, qint64 total, const QString &note = {});

    // Out of `total`, from 0 to 100.
    static int percent(qint64 done, qint64 total);

Q_SIGNALS:
    void progressed(qint64 done, qint64 total, const QString &note);
    // After the hand-over has run; isRunning() is false by then, so another start may follow.
    void finished();

private:
    struct Progress
    {
        qint64 done = 0;
        qint64 total = 0;
        QString note;
    };
    void deliverProgress();
    void settle(int run);

    QThread *m_thread = nullptr;
    std::shared_ptr<HandOver> m_handOver;
    int m_run = 0;        // which start the running thread belongs to
    bool m_going = false; // being destroyed: the hand-over goes nowhere
    std::atomic<bool> m_cancelled = false;
    std::mutex m_progressMutex;
    Progress m_progress;           // the latest told, under the mutex
    bool m_progressPosted = false; // a delivery is on its way, under the mutex
};
