#pragma once

#include "ImportReport.h"

#include <QObject>

#include <atomic>
#include <functional>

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
    void cancel() { m_cancelled = true; }
    // Waits for the running import to end (after cancelling it, when the dialog goes).
    void wait();

Q_SIGNALS:
    void progressed(int percent);
    void finished(const importer::ImportReport &report);

private:
    QThread *m_thread = nullptr;
    std::atomic<bool> m_cancelled = false;
    std::atomic<int> m_percent = -1;
};
