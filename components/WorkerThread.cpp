#include "WorkerThread.h"

#include <QMetaObject>
#include <QThread>

#include <algorithm>
#include <memory>
#include <utility>

WorkerThread::WorkerThread(QObject *parent) : QObject(parent) {}

WorkerThread::~WorkerThread()
{
    m_going = true;
    cancel();
    if (m_thread) {
        m_thread->wait();
        delete std::exchange(m_thread, nullptr);
    }
}

bool WorkerThread::start(Work work)
{
    if (m_thread)
        return false;
    m_cancelled = false;
    m_handOver = std::make_shared<HandOver>();
    m_thread = QThread::create([work = std::move(work), handOver = m_handOver] { *handOver = work(); });
    // QThread::finished is emitted on the worker; this object lives on the owner's thread, so the
    // connection queues the call there. A wait() may have settled this run already, and a new one
    // may be running by the time the call arrives: the run number tells.
    const int run = ++m_run;
    connect(m_thread, &QThread::finished, this, [this, run] { settle(run); });
    m_thread->start();
    return true;
}

void WorkerThread::wait()
{
    if (!m_thread)
        return;
    m_thread->wait();
    settle(m_run);
}

void WorkerThread::settle(int run)
{
    if (!m_thread || run != m_run)
        return;
    std::exchange(m_thread, nullptr)->deleteLater();
    const HandOver handOver = std::move(*std::exchange(m_handOver, nullptr));
    if (m_going)
        return;
    if (handOver)
        handOver();
    Q_EMIT finished();
}

void WorkerThread::report(qint64 done, qint64 total, const QString &note)
{
    {
        const std::lock_guard lock(m_progressMutex);
        m_progress = {done, total, note};
        if (m_progressPosted)
            return;
        m_progressPosted = true;
    }
    QMetaObject::invokeMethod(this, &WorkerThread::deliverProgress, Qt::QueuedConnection);
}

void WorkerThread::deliverProgress()
{
    Progress latest;
    {
        const std::lock_guard lock(m_progressMutex);
        latest = m_progress;
        m_progressPosted = false;
    }
    Q_EMIT progressed(latest.done, latest.total, latest.note);
}

int WorkerThread::percent(qint64 done, qint64 total)
{
    return total > 0 ? int(std::clamp<qint64>(done * 100 / total, 0, 100)) : 0;
}
