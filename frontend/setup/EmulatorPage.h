#pragma once

#include <QWizardPage>

struct SetupPlan;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace catalogue {
class AppFolder;
}

// "Your emulator": the program, the type its games get, and where the list of its games comes
// from: the program itself (its list option) or a listing file.
class EmulatorPage : public QWizardPage
{
    Q_OBJECT
public:
    EmulatorPage(const catalogue::AppFolder &app, SetupPlan &plan, QWidget *parent = nullptr);

    void initializePage() override;
    bool isComplete() const override;
    bool validatePage() override;

Q_SIGNALS:
    // "Import files one by one instead…": the person wants the Import dialog.
    void importDialogAsked();

private:
    void createLayout();
    void connectLayout();
    void showListingSource();

    const catalogue::AppFolder &m_app;
    SetupPlan &m_plan;
    QLineEdit *m_program = nullptr;
    QPushButton *m_programBrowse = nullptr;
    QLineEdit *m_emuType = nullptr;
    QRadioButton *m_askProgram = nullptr;
    QLineEdit *m_listingOption = nullptr;
    QRadioButton *m_fromFile = nullptr;
    QLineEdit *m_listingFile = nullptr;
    QPushButton *m_listingBrowse = nullptr;
    QPushButton *m_importDialog = nullptr;
};
