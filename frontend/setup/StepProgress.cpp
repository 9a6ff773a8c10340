/*
 * Runs one assistant step on an ImportTask and mirrors it in a bar, a Stop button and a status
 * line. run shows the busy bar and Stop, keeps the done callback and starts the work. The task's
 * finished signal hides the bar and Stop and hands the report to that callback. cancel drops the
 * callback and waits for the worker.
 */
#include "StepProgress.h"

#include "import/ImportTask.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

StepProgress::StepProgress(QWidget *parent) : QWidget(parent)
{
    m_task = new ImportTask(this);
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("SetupProgress"));
    m_bar->setTextVisible(false);
    m_bar->hide();
    m_cancel = new QPushButton(QStringLiteral("Stop"), this);
    m_cancel->setObjectName(QStringLiteral("SetupStopStep"));
    m_cancel->setAutoDefault(false);
    m_cancel->hide();
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("SetupStatus"));
    m_status->setWordWrap(true);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_bar, 1);
    row->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(row);
    layout->addWidget(m_status);

    connect(m_cancel, &QPushButton::clicked, m_task, &ImportTask::cancel);
    // run sets the range 0..0, which shows a busy bar. The first positive percent switches the
    // range to 0..100, so a step that only ever reports zero stays busy.
    connect(m_task, &ImportTask::progressed, this, [this](int percent) {
        // Steps whose end is not known beforehand keep the bar moving instead.
        if (percent > 0 && m_bar->maximum() == 0)
            m_bar->setRange(0, 100);
        if (m_bar->maximum() > 0)
            m_bar->setValue(percent);
    });
    connect(m_task, &ImportTask::finished, this, &StepProgress::finish);
}

StepProgress::~StepProgress()
{
    // Waits for a running worker, so the worker never outlives the widget it reports to.
    cancel();
}

void StepProgress::run(const QString &what, Work work, Done done)
{
    // A previous step is stopped first and its done dropped, so only the new step's report is
    // handed on.
    cancel();
    m_done = std::move(done);
    m_status->setText(what);
    m_bar->setRange(0, 0);
    m_bar->show();
    m_cancel->show();
    m_task->start(std::move(work));
    Q_EMIT runningChanged(true);
}

bool StepProgress::isRunning() const
{
    return m_task->isRunning();
}

void StepProgress::cancel()
{
    if (!m_task->isRunning())
        return;
    // The report of a step cancelled here is of no more use: the page has moved on.
    m_done = nullptr;
    m_task->cancel();
    m_task->wait();
}

void StepProgress::showStatus(const QString &text)
{
    m_status->setText(text);
}

void StepProgress::finish(const importer::ImportReport &report)
{
    m_bar->hide();
    m_cancel->hide();
    // m_done is cleared before the call, so a done that starts another run keeps the new callback.
    const Done done = std::exchange(m_done, nullptr);
    if (report.cancelled)
        m_status->setText(QStringLiteral("Stopped."));
    if (done)
        done(report);
    Q_EMIT runningChanged(false);
}
