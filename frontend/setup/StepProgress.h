#pragma once

#include "ImportReport.h"

#include <QWidget>

#include <functional>

class ImportTask;
class QLabel;
class QProgressBar;
class QPushButton;

// A long step of the set-up assistant (asking the emulator for its listing, reading it, searching
// the ROM folders, looking through the collector's files, writing): it runs on a worker thread,
// shows its progress and has its own Cancel, so the assistant answers throughout. The worker is
// the import task's; only progress and the report cross back to the window's thread.
class StepProgress : public QWidget
{
    Q_OBJECT
public:
    using Work = std::function<importer::ImportReport(const importer::ProgressFunction &)>;
    using Done = std::function<void(const importer::ImportReport &)>;

    explicit StepProgress(QWidget *parent);
    ~StepProgress() override;

    // Starts `work`, saying `what` meanwhile; `done` runs on the window's thread when it ends, also
    // when it was cancelled (the report says so). A step still running is cancelled first.
    void run(const QString &what, Work work, Done done);
    bool isRunning() const;
    // Cancels the step and waits for it: what it was writing is put back as it was.
    void cancel();
    // A line under the bar, for the outcome of the last step.
    void showStatus(const QString &text);
    QLabel *status() const { return m_status; }

Q_SIGNALS:
    void runningChanged(bool running);

private:
    void finish(const importer::ImportReport &report);

    ImportTask *m_task = nullptr;
    Done m_done;
    QProgressBar *m_bar = nullptr;
    QLabel *m_status = nullptr;
    QPushButton *m_cancel = nullptr;
};
