#pragma once

#include <QWizardPage>

struct SetupPlan;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class StepProgress;

// "Your collector's files" (optional): one folder, looked through on a worker for command lists,
// histories, genre files and media packs, recognised by their contents. Each is listed with its
// count and a tick; a media pack's kind, guessed from its folder's name, is confirmed in its box.
class CollectionPage : public QWizardPage
{
    Q_OBJECT
public:
    explicit CollectionPage(SetupPlan &plan, QWidget *parent = nullptr);

    void cleanupPage() override;
    bool isComplete() const override;
    bool validatePage() override;

    QTreeWidget *foundList() const { return m_found; }

private:
    void createLayout();
    void connectLayout();
    void scan();
    void showFound();
    // The ticks and kinds as the page shows them, into the plan.
    void takeChoices();

    SetupPlan &m_plan;
    QLineEdit *m_folder = nullptr;
    QPushButton *m_browse = nullptr;
    StepProgress *m_step = nullptr;
    QTreeWidget *m_found = nullptr;
};
