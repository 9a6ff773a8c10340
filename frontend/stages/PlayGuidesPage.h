#pragma once

#include "HandedCategory.h"

#include <QWidget>

class ChoiceBox;
class FrontendHub;
class GameTitleModel;
class QLabel;
class QListView;
class RichTextView;

// Tab 4: the play guides of a category's games, and the Games tab's jumps to other tabs.
//
// Widgets by object name: Image12 m_background, Combo4 m_categoryChoice, List8 m_gameList,
// Image3 m_inGameScreen, RichTextBox3 m_guideBox.
class PlayGuidesPage : public QWidget
{
    Q_OBJECT
public:
    explicit PlayGuidesPage(FrontendHub &hub, QWidget *parent = nullptr);

    // The play guide category choice, run by hand-overs with the category box already set; false
    // when it failed.
    bool chooseCategory(const QString &category);
    // A hand-over: shows `category` in the box and lists it, unless the tab already lists it as it
    // would now (see HandedCategory). The same outcome as chooseCategory().
    bool takeCategory(const QString &category);
    // Shows the game picked in the games list: its in-game screen and its guide.
    void chooseGame(const QString &title);
    // Selects the game in the games list as it stands and shows its guide, also when it was
    // selected already; a title the list does not hold changes nothing.
    void openGuide(const QString &title);

    // "Play Guide" on the Games tab: this tab, with the Games tab's selected game chosen here.
    void openGuideOfSelectedGame();
    // A fighter double-clicked on the Games tab: the Characters tab, with that character selected in
    // `category`, or in the list the change of tab leaves when it is empty.
    void openFighter(const QString &name, const QString &category);

    ChoiceBox *categoryChoice() const { return m_categoryChoice; }
    QListView *gameList() const { return m_gameList; }
    QLabel *inGameScreen() const { return m_inGameScreen; }
    RichTextView *guideBox() const { return m_guideBox; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void createLayout();
    void connectLayout();
    void showInGameScreen(const QString &romName, const QString &parentRom);
    bool showPicture(const QString &path);

    FrontendHub &m_hub;
    // The category whose games the games list shows. A game is looked up there rather than in the
    // category box's text, which the user can type over without choosing anything.
    QString m_listedCategory;
    HandedCategory m_handed;
    QLabel *m_background = nullptr;
    ChoiceBox *m_categoryChoice = nullptr;
    QListView *m_gameList = nullptr;
    GameTitleModel *m_gameModel = nullptr;
    QLabel *m_inGameScreen = nullptr;
    RichTextView *m_guideBox = nullptr;
};
