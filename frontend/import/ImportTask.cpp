#include "ImportTask.h"

#include <QMetaObject>
#include <QThread>

#include <algorithm>
#include <memory>

ImportTask::ImportTask(QObject *parent) : QObject(parent) {}

ImportTask::~ImportTask()
{
    cancel();
    wait();
    delete m_thread;
}

bool ImportTask::start(Work work)
{
    if (m_thread)
        return false;
    m_cancelled = false;
    m_percent = -1;
    auto report = std::make_shared<importer::ImportReport>();
    const importer::ProgressFunction progress = [this](qint64 done, qint64 total) {
        const int percent = total > 0 ? int(std::min<qint64>(100, done * 100 / total)) : 0;
        // Only a new percentage crosses to the window's thread, so a long import does not flood it.
        if (m_percent.exchange(percent) != percent) {
            QMetaObject::invokeMethod(
                this, [this, percent] { Q_EMIT progressed(percent); }, Qt::QueuedConnection);
        }
        return !m_cancelled.load();
    };
    m_thread = QThread::create([work = std::move(work), progress, report] { *report = work(progress); });
    connect(m_thread, &QThread::finished, this, [this, report] {
        m_thread->deleteLater();
        m_thread = nullptr;
        Q_EMIT finished(*report);
    });
    m_thread->start();
    return true;
}

void ImportTask::wait()
{
    if (m_thread)
        m_thread->wait();
}
