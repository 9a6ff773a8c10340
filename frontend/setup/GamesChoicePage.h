#pragma once

#include <QWizardPage>

struct SetupPlan;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class StepProgress;
namespace catalogue {
class AppFolder;
}

// "Which games": reads the emulator's list of games (asking the program or reading the file, on a
// worker), then chooses from it by a genre file and genre, every game, or a list of rom names, and
// says how many games that is before anything is written.
class GamesChoicePage : public QWizardPage
{
    Q_OBJECT
public:
    GamesChoicePage(const catalogue::AppFolder &app, SetupPlan &plan, QWidget *parent = nullptr);

    void initializePage() override;
    void cleanupPage() override;
    bool isComplete() const override;
    bool validatePage() override;

private:
    void createLayout();
    void connectLayout();
    // Reads the listing unless the one asked for has been read already.
    void readListing();
    void fillGenres();
    // Counts the games the choice takes from the listing, and names the category after the choice
    // unless the person has named it.
    void recount();
    QString suggestedCategory() const;

    const catalogue::AppFolder &m_app;
    SetupPlan &m_plan;
    StepProgress *m_step = nullptr;
    QRadioButton *m_byGenre = nullptr;
    QLineEdit *m_genreFile = nullptr;
    QPushButton *m_genreBrowse = nullptr;
    QComboBox *m_genre = nullptr;
    QRadioButton *m_everything = nullptr;
    QRadioButton *m_byRomList = nullptr;
    QLineEdit *m_romList = nullptr;
    QPushButton *m_romListBrowse = nullptr;
    QLineEdit *m_category = nullptr;
    QLabel *m_count = nullptr;
    bool m_categoryNamed = false; // typed by the person: no longer follows the choice
    bool m_categoryOk = false;
};
