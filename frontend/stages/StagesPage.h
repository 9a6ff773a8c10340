#pragma once

#include "HandedCategory.h"

#include <QWidget>

class ChoiceBox;
class FrontendHub;
class GameTitleModel;
class QLabel;
class QListView;
class QListWidget;
class QListWidgetItem;

// Tab 3: the stages of a category's games, with each stage's picture and music. A game without a
// stage list shows its fighters instead, each standing for the character's home stage.
//
// Widgets by object name: Image11 m_background, Combo3 m_categoryChoice, Label22 m_gameCaption,
// List7 m_gameList, Label23 m_stageCaption, List6 m_stageList, Image4 m_stagePicture.
class StagesPage : public QWidget
{
    Q_OBJECT
public:
    explicit StagesPage(FrontendHub &hub, QWidget *parent = nullptr);

    // The stage category choice, run by a pick in the category box and by hand-overs with the box
    // already set. False when the category file is missing or ends inside a record: the titles read
    // before stay, and the hand-overs after this one do not run.
    bool chooseCategory(const QString &category);
    // A hand-over: shows `category` in the box and lists it, unless the tab already lists it as it
    // would now (see HandedCategory). The same outcome as chooseCategory().
    bool takeCategory(const QString &category);

    ChoiceBox *categoryChoice() const { return m_categoryChoice; }
    QListView *gameList() const { return m_gameList; }
    QListWidget *stageList() const { return m_stageList; }
    QLabel *stagePicture() const { return m_stagePicture; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void createLayout();
    void connectLayout();

    void chooseGame(const QString &title);
    void recordGame(const QString &title);
    QStringList stagesOrFighters() const;
    void chooseStage(const QString &entry);
    void showStagePicture(const QString &prefix, const QString &pictureName);
    bool showPicture(const QString &path);
    void playStageMusic(const QString &prefix, const QString &pictureName);
    void launchGame(const QString &title);
    void openCharacter(const QString &name);

    FrontendHub &m_hub;
    QString m_gameParentRom; // Label24: parent rom of the game chosen here
    HandedCategory m_handed;
    QLabel *m_background = nullptr;
    ChoiceBox *m_categoryChoice = nullptr;
    QLabel *m_gameCaption = nullptr;
    QListView *m_gameList = nullptr;
    GameTitleModel *m_gameModel = nullptr;
    QLabel *m_stageCaption = nullptr;
    QListWidget *m_stageList = nullptr;
    QLabel *m_stagePicture = nullptr;
};
