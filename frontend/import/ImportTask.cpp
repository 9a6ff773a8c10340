#include "ImportTask.h"

#include <QMetaObject>
#include <QThread>

#include <algorithm>
#include <memory>

ImportTask::ImportTask(QObject *parent) : QObject(parent) {}

ImportTask::~ImportTask()
{
    m_quiet = true;
    cancel();
    wait();
}

bool ImportTask::start(Work work)
{
    if (m_thread)
        return false;
    m_cancelled = false;
    m_percent = -1;
    m_report = std::make_shared<importer::ImportReport>();
    const importer::ProgressFunction progress = [this](qint64 done, qint64 total) {
        const int percent = total > 0 ? int(std::min<qint64>(100, done * 100 / total)) : 0;
        // Only a new percentage crosses to the window's thread, so a long import does not flood it.
        if (m_percent.exchange(percent) != percent) {
            QMetaObject::invokeMethod(
                this, [this, percent] { Q_EMIT progressed(percent); }, Qt::QueuedConnection);
        }
        return !m_cancelled.load();
    };
    m_thread =
        QThread::create([work = std::move(work), progress, report = m_report] { *report = work(progress); });
    const int run = ++m_run;
    connect(m_thread, &QThread::finished, this, [this, run] {
        if (run == m_run)
            settle();
    });
    m_thread->start();
    return true;
}

bool ImportTask::start(importer::ImportRequest request)
{
    return start([request = std::move(request)](const importer::ProgressFunction &progress) {
        return importer::runImport(request, progress);
    });
}

void ImportTask::wait()
{
    if (!m_thread)
        return;
    m_thread->wait();
    // Settled at once, so that a new import can start straight after; the queued notice of the
    // thread's end then finds nothing left to do.
    settle();
}

void ImportTask::settle()
{
    if (!m_thread)
        return;
    ++m_run;
    std::exchange(m_thread, nullptr)->deleteLater();
    if (!m_quiet)
        Q_EMIT finished(*m_report);
}
