#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

class ChoiceBox;
class FrontendHub;
class GameDetails;
class GameLists;
class GamePicsWindow;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class RichTextView;

// Tab 1: the game lists, the details of the selected game and its launch.
class GamesPage : public QWidget
{
    Q_OBJECT
public:
    explicit GamesPage(FrontendHub &hub, QWidget *parent = nullptr);
    ~GamesPage() override;

    // Shows the game selected in List1 again (after every change of tab; the sound switch decides
    // whether its sound plays).
    void showSelectedGame();
    // Chooses `category` or `system` as a pick from its box does, then selects the game titled
    // `title` without its sound. False, with nothing changed, when the box no longer offers the
    // choice or no category file holds the title.
    bool restoreGame(const QString &category, const QString &system, const QString &title);

    ChoiceBox *categoryChoice() const { return m_combo1; }
    ChoiceBox *systemChoice() const { return m_combo10; }
    ChoiceBox *emulatorChoice() const { return m_combo6; }
    ChoiceBox *homeVersions() const { return m_combo9; }
    QListWidget *gameList() const { return m_list1; }
    QLineEdit *romNameBox() const { return m_text4; }
    QLabel *parentRomLabel() const { return m_label7; }
    QLabel *emuTypeLabel() const { return m_label38; }
    RichTextView *plotBox() const { return m_richTextBox1; }
    QLabel *titleScreen() const { return m_image1; }
    QLabel *inGameScreen() const { return m_image2; }
    QPushButton *playGuideButton() const { return m_command8; }
    QPushButton *morePicsButton() const { return m_command27; }
    QPushButton *launchButton() const { return m_command3; }
    QListWidget *fighterList() const { return m_list5; }

    // Shows the emulator type of the game shown, with the default emulator chosen for it.
    void showEmulatorType(const QString &emuType);
    // The emulator the next launch uses: "Default" or the name of an emulator of the game's type.
    QString chosenEmulator() const;

    // The extra pictures window, created hidden the first time it is needed.
    GamePicsWindow &pictures();
    // The window if it exists yet, else null.
    GamePicsWindow *picturesIfCreated() const;
    // Hides and destroys the extra pictures window, as the main window does when it closes.
    void closePictures();

private:
    void createLayout();
    void connectLayout();

    FrontendHub &m_hub;
    std::unique_ptr<GameLists> m_lists;
    std::unique_ptr<GameDetails> m_details;
    QPointer<GamePicsWindow> m_gamePics;
    QLabel *m_image10 = nullptr;
    ChoiceBox *m_combo1 = nullptr;
    ChoiceBox *m_combo10 = nullptr;
    QLabel *m_label2 = nullptr;
    QListWidget *m_list1 = nullptr;
    QLabel *m_image1 = nullptr;
    QLabel *m_image2 = nullptr;
    RichTextView *m_richTextBox1 = nullptr;
    ChoiceBox *m_combo9 = nullptr;
    QPushButton *m_command8 = nullptr;
    QPushButton *m_command27 = nullptr;
    QLabel *m_label6 = nullptr;
    QListWidget *m_list5 = nullptr;
    QLabel *m_label19 = nullptr;
    QLineEdit *m_text4 = nullptr;
    QLabel *m_label18 = nullptr;
    QLabel *m_label20 = nullptr;
    QLabel *m_label7 = nullptr;
    QLabel *m_label37 = nullptr;
    QLabel *m_label38 = nullptr;
    ChoiceBox *m_combo6 = nullptr;
    QPushButton *m_command3 = nullptr;
};
