#include "WorkerThread.h"

#include <QMetaObject>
#include <QThread>

#include <algorithm>
#include <memory>

WorkerThread::WorkerThread(QObject *parent) : QObject(parent) {}

WorkerThread::~WorkerThread()
{
    cancel();
    wait();
    delete m_thread;
}

bool WorkerThread::start(Work work)
{
    if (m_thread)
        return false;
    m_cancelled = false;
    auto handOver = std::make_shared<HandOver>();
    m_thread = QThread::create([work = std::move(work), handOver] { *handOver = work(); });
    // QThread::finished is emitted on the worker; this object lives on the owner's thread, so the
    // connection queues the call there.
    connect(m_thread, &QThread::finished, this, [this, handOver] {
        m_thread->deleteLater();
        m_thread = nullptr;
        if (*handOver)
            (*handOver)();
        Q_EMIT finished();
    });
    m_thread->start();
    return true;
}

void WorkerThread::wait()
{
    if (m_thread)
        m_thread->wait();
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
