/*
 * The last wizard page. It shows describeSetup's summary of the plan, and on Finish runs
 * writeSetup on a worker through StepProgress. validatePage starts the write and returns false.
 * When the report is ok, m_written is set, the summary is replaced by what was written, and
 * written is emitted with the landing. If the write stops partway, what got written is shown and
 * partlyWritten is emitted.
 */
#include "FinishPage.h"

#include "SetupPlan.h"
#include "SetupWriter.h"
#include "StepProgress.h"

#include "AppFolder.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <memory>

FinishPage::FinishPage(const catalogue::AppFolder &app, SetupPlan &plan, QWidget *parent)
    : QWizardPage(parent), m_app(app), m_plan(plan)
{
    setObjectName(QStringLiteral("SetupFinishPage"));
    setTitle(QStringLiteral("Ready"));
    setSubTitle(QStringLiteral("Finish adds this to your catalogue. Nothing has been written yet."));
    m_summary = new QPlainTextEdit(this);
    m_summary->setObjectName(QStringLiteral("SetupSummary"));
    m_summary->setReadOnly(true);
    m_step = new StepProgress(this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_summary, 1);
    layout->addWidget(m_step);
    connect(m_step, &StepProgress::runningChanged, this, &QWizardPage::completeChanged);
}

void FinishPage::initializePage()
{
    m_summary->setPlainText(describeSetup(m_plan).join(u'\n'));
    m_step->showStatus(QString());
}

void FinishPage::cleanupPage()
{
    stopWriting();
}

bool FinishPage::isComplete() const
{
    return !m_step->isRunning();
}

bool FinishPage::isWriting() const
{
    // Same as isComplete's test inverted, so a caller can tell a running write apart from a
    // finished page.
    return m_step->isRunning();
}

void FinishPage::stopWriting()
{
    m_step->cancel();
}

bool FinishPage::validatePage()
{
    // The wizard asks again as it closes, once everything is written.
    if (m_written)
        return true;
    if (m_step->isRunning())
        return false;
    // The plan and the folder path are copied into the worker's closure, so the worker does not
    // read the page's members.
    const SetupPlan plan = m_plan;
    const QString appFolder = m_app.root();
    // Shared between the worker and the finishing callback; the landing it holds is passed out
    // with written.
    auto outcome = std::make_shared<SetupOutcome>();
    m_step->run(
        QStringLiteral("Writing\u2026"),
        [plan, appFolder, outcome](const importer::ProgressFunction &progress) {
            *outcome = writeSetup(plan, appFolder, progress);
            return outcome->report;
        },
        [this, outcome](const importer::ImportReport &report) {
            QStringList lines = report.summary;
            for (const QString &problem : report.problems)
                lines.append(QStringLiteral("  ") + problem);
            if (report.ok) {
                m_written = true;
                m_summary->setPlainText(lines.join(u'\n'));
                Q_EMIT written(outcome->landing);
                return;
            }
            // Status by case: an error shows "Stopped: " with its message, and a cancel with no
            // summary lines says nothing was written. A cancel after some output leaves the status
            // to the summary below.
            if (!report.cancelled)
                m_step->showStatus(QStringLiteral("Stopped: %1").arg(report.error));
            else if (lines.isEmpty())
                m_step->showStatus(QStringLiteral("Stopped; nothing was written."));
            // Any summary lines mean part of the setup was already written, so they are shown and
            // partlyWritten is emitted.
            if (!lines.isEmpty()) {
                m_summary->setPlainText(QStringLiteral("Written before it stopped:\n") + lines.join(u'\n'));
                Q_EMIT partlyWritten();
            }
        });
    // Always false at this point; the page is left only through a later call once m_written is
    // set.
    return false;
}
