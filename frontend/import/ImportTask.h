#pragma once

#include "ImportReport.h"
#include "ImportRequest.h"

#include <QObject>

#include <functional>

class WorkerThread;

// Runs one import on a worker thread (see WorkerThread), so the window stays live: progress comes
// back as a percentage, Cancel is the flag the import's progress function reads, and the report
// comes back when the import has ended. The import writes nothing when cancelled.
class ImportTask : public QObject
{
    Q_OBJECT
public:
    using Work = std::function<importer::ImportReport(const importer::ProgressFunction &)>;

    explicit ImportTask(QObject *parent = nullptr);

    bool isRunning() const;
    // Starts `work` unless an import is running already.
    bool start(Work work);
    // Starts the import a request asks for, with this task's progress and Cancel.
    bool start(importer::ImportRequest request);
    void cancel();
    // Waits for the running import to end (after cancelling it, when the dialog goes); its report
    // is given before this returns.
    void wait();

Q_SIGNALS:
    void progressed(int percent);
    void finished(const importer::ImportReport &report);

private:
    WorkerThread *m_worker = nullptr;
};
