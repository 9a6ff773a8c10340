/*
 * Wraps a WorkerThread owned as a Qt child: progress counts are turned into percentages, Cancel
 * sets the worker's flag, and a run's report is carried back out through finished.
 */
#include "ImportTask.h"

#include "WorkerThread.h"

#include <utility>

ImportTask::ImportTask(QObject *parent) : QObject(parent), m_worker(new WorkerThread(this))
{
    connect(m_worker, &WorkerThread::progressed, this,
            [this](qint64 done, qint64 total) { Q_EMIT progressed(WorkerThread::percent(done, total)); });
}

bool ImportTask::isRunning() const
{
    return m_worker->isRunning();
}

bool ImportTask::start(Work work)
{
    // The work reaches the worker only: it outlives the work, which this object may not.
    WorkerThread *worker = m_worker;
    return m_worker->start([this, worker, work = std::move(work)]() -> WorkerThread::HandOver {
        importer::ImportReport report = work([worker](qint64 done, qint64 total) {
            worker->report(done, total);
            // Returning false asks the import to stop; it turns false as soon as cancel() has been
            // called.
            return !worker->isCancelled();
        });
        // The report is moved into the callable handed back to the worker, which emits finished
        // with it.
        return [this, report = std::move(report)] { Q_EMIT finished(report); };
    });
}

bool ImportTask::start(importer::ImportRequest request)
{
    return start([request = std::move(request)](const importer::ProgressFunction &progress) {
        return importer::runImport(request, progress);
    });
}

void ImportTask::cancel()
{
    m_worker->cancel();
}

void ImportTask::wait()
{
    m_worker->wait();
}
