#pragma once

#include <QWizardPage>

struct SetupPlan;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class StepProgress;
namespace catalogue {
class AppFolder;
}

// "Your ROM folders": the folders the games' files are in, and how many of the chosen games they
// hold, searched on a worker each time the folders or their layout change.
class RomFoldersPage : public QWizardPage
{
    Q_OBJECT
public:
    RomFoldersPage(const catalogue::AppFolder &app, SetupPlan &plan, QWidget *parent = nullptr);

    void initializePage() override;
    void cleanupPage() override;
    bool isComplete() const override;
    bool validatePage() override;

private:
    void createLayout();
    void connectLayout();
    void addFolder();
    void removeFolder();
    void search();

    const catalogue::AppFolder &m_app;
    SetupPlan &m_plan;
    QListWidget *m_folders = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_remove = nullptr;
    QRadioButton *m_merged = nullptr;
    QRadioButton *m_split = nullptr;
    StepProgress *m_step = nullptr;
    QLabel *m_found = nullptr;
};
