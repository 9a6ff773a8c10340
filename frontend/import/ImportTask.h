#pragma once

#include "ImportReport.h"
#include "ImportRequest.h"

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>

class QThread;

// Runs one import on a thread of its own, so the window stays live: progress comes back as a
// percentage, Cancel is a flag the import's progress function reads, and the report comes back
// when the import has ended. The import writes nothing when cancelled.
class ImportTask : public QObject
{
    Q_OBJECT
public:
    using Work = std::function<importer::ImportReport(const importer::ProgressFunction &)>;

    explicit ImportTask(QObject *parent = nullptr);
    ~ImportTask() override;

    bool isRunning() const { return m_thread != nullptr; }
    // Starts `work` unless an import is running already.
    bool start(Work work);
    // Starts the import a request asks for, with this task's progress and Cancel.
    bool start(importer::ImportRequest request);
    void cancel() { m_cancelled = true; }
    // Waits for the running import to end (after cancelling it, when the dialog goes); its report
    // is given before this returns.
    void wait();

Q_SIGNALS:
    void progressed(int percent);
    void finished(const importer::ImportReport &report);

private:
    void settle();

    QThread *m_thread = nullptr;
    std::shared_ptr<importer::ImportReport> m_report;
    int m_run = 0;        // which start the thread's end belongs to
    bool m_quiet = false; // going: the report goes nowhere
    std::atomic<bool> m_cancelled = false;
    std::atomic<int> m_percent = -1;
};
