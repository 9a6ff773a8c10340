#pragma once

#include <QWizardPage>

struct SetupPlan;
class QPlainTextEdit;
class StepProgress;
namespace catalogue {
class AppFolder;
}

// The last page: what Finish will write, then the writing itself on a worker, with its progress
// and Stop. The assistant closes when everything was written; otherwise the page says what went
// wrong and what was written before it.
class FinishPage : public QWizardPage
{
    Q_OBJECT
public:
    FinishPage(const catalogue::AppFolder &app, SetupPlan &plan, QWidget *parent = nullptr);

    void initializePage() override;
    void cleanupPage() override;
    bool isComplete() const override;
    // Finish: starts the writing and stays; the writing's end closes the assistant.
    bool validatePage() override;
    bool isWriting() const;
    void stopWriting();

Q_SIGNALS:
    // Everything was written: the games of `landing` are to be shown.
    void written(const QString &landing);
    // Part was written before a step failed or was stopped: the catalogue's lists are to be read again.
    void partlyWritten();

private:
    const catalogue::AppFolder &m_app;
    SetupPlan &m_plan;
    QPlainTextEdit *m_summary = nullptr;
    StepProgress *m_step = nullptr;
    bool m_written = false;
};
