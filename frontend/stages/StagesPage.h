#pragma once

#include <QWidget>

class ChoiceBox;
class FrontendHub;
class QLabel;
class QListWidget;
class QListWidgetItem;

// Tab 3: the stages of a category's games, with each stage's picture and music. A game without a
// stage list shows its fighters instead, each standing for the character's home stage.
class StagesPage : public QWidget
{
    Q_OBJECT
public:
    explicit StagesPage(FrontendHub &hub, QWidget *parent = nullptr);

    // The stage category choice, run by a pick in Combo3 and by hand-overs with Combo3 already set.
    // False when the category file is missing or ends inside a record: the titles read before stay,
    // and the hand-overs after this one do not run.
    bool chooseCategory(const QString &category);

    ChoiceBox *categoryChoice() const { return m_combo3; }
    QListWidget *gameList() const { return m_list7; }
    QListWidget *stageList() const { return m_list6; }
    QLabel *stagePicture() const { return m_image4; }

private:
    void createLayout();
    void connectLayout();

    void chooseGame(const QString &title);
    void recordGame(const QString &title);
    QStringList stagesOrFighters() const;
    QStringList fightersOf(const QString &parentRom) const;
    void chooseStage(const QString &entry);
    void showStagePicture(const QString &prefix, const QString &pictureName);
    bool showPicture(const QString &path);
    void playStageMusic(const QString &prefix, const QString &pictureName);
    void launchGame(const QString &title);
    void openCharacter(const QString &name);

    FrontendHub &m_hub;
    QLabel *m_image11 = nullptr;
    ChoiceBox *m_combo3 = nullptr;
    QLabel *m_label22 = nullptr;
    QListWidget *m_list7 = nullptr;
    QLabel *m_label23 = nullptr;
    QListWidget *m_list6 = nullptr;
    QLabel *m_image4 = nullptr;
};
