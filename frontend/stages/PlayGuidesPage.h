#pragma once

#include <QWidget>

class ChoiceBox;
class FrontendHub;
class QLabel;
class QListWidget;
class RichTextView;

// Tab 4: the play guides of a category's games, and the Games tab's jumps to other tabs.
class PlayGuidesPage : public QWidget
{
    Q_OBJECT
public:
    explicit PlayGuidesPage(FrontendHub &hub, QWidget *parent = nullptr);

    // The play guide category choice, run by hand-overs with Combo4 already set; false when it failed.
    bool chooseCategory(const QString &category);
    // Shows the game selected in List8: its in-game screen and its guide.
    void chooseGame(const QString &title);

    // "Play Guide" on the Games tab: this tab, with the Games tab's selected game chosen here.
    void openGuideOfSelectedGame();
    // A fighter double-clicked on the Games tab: the Characters tab, with that character selected.
    void openFighter(const QString &name);

    ChoiceBox *categoryChoice() const { return m_combo4; }
    QListWidget *gameList() const { return m_list8; }
    QLabel *inGameScreen() const { return m_image3; }
    RichTextView *guideBox() const { return m_richTextBox3; }

private:
    void createLayout();
    void connectLayout();
    void showInGameScreen(const QString &romName, const QString &parentRom);
    bool showPicture(const QString &path);

    FrontendHub &m_hub;
    // The category whose games List8 shows. A game is looked up there rather than in Combo4's text,
    // which the user can type over without choosing anything.
    QString m_listedCategory;
    QLabel *m_image12 = nullptr;
    ChoiceBox *m_combo4 = nullptr;
    QListWidget *m_list8 = nullptr;
    QLabel *m_image3 = nullptr;
    RichTextView *m_richTextBox3 = nullptr;
};
