#pragma once

#include <QWidget>

#include <array>
#include <memory>

class CharacterDetails;
class CharacterList;
class CharacterMoves;
class CharacterPictures;
class ChoiceBox;
class FrontendHub;
class GifView;
class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class RichTextView;

// Tab 2: character lists, a character's details, pictures, animations and moves.
class CharactersPage : public QWidget
{
    Q_OBJECT
public:
    explicit CharactersPage(FrontendHub &hub, QWidget *parent = nullptr);
    ~CharactersPage() override;

    // The character category choice, run by hand-overs from the Games tab with Combo2 already set.
    // False when it failed, so that the hand-overs after it do not run.
    bool chooseCategory(const QString &category);
    // The character display for the entry selected in List2 (or the character shown last).
    void showSelectedCharacter();

    ChoiceBox *categoryChoice() const { return m_combo2; }
    ChoiceBox *gameFilter() const { return m_combo7; }
    QListWidget *characterList() const { return m_list2; }
    RichTextView *biographyBox() const { return m_richTextBox2; }
    QListWidget *moveList() const { return m_list4; }
    QPushButton *showMeButton() const { return m_command26; }
    QPushButton *keyButton() const { return m_keyButton; }
    QCheckBox *showAllBox() const { return m_check1; }
    QLabel *commandLabel() const { return m_label21; }
    QLabel *pictureBox() const { return m_image7; }
    GifView *animationView() const { return m_dxAnimatedGif1; }
    QLabel *namePicture() const { return m_image15; }
    QPushButton *previousButton() const { return m_command5; }
    QPushButton *nextButton() const { return m_command4; }
    QLabel *previousNumberLabel() const { return m_label49; }
    QLabel *nextNumberLabel() const { return m_label50; }
    // Option1 to Option12, by their number.
    QRadioButton *option(int number) const { return m_options.at(number - 1); }
    QListWidget *gameList() const { return m_list3; }

    CharacterPictures &pictures() { return *m_pictures; }
    CharacterMoves &moves() { return *m_moves; }

private:
    void createLayout();
    void connectLayout();

    FrontendHub &m_hub;
    QLabel *m_image6 = nullptr;
    ChoiceBox *m_combo2 = nullptr;
    ChoiceBox *m_combo7 = nullptr;
    QLabel *m_label3 = nullptr;
    QListWidget *m_list2 = nullptr;
    RichTextView *m_richTextBox2 = nullptr;
    QLabel *m_label5 = nullptr;
    QListWidget *m_list4 = nullptr;
    QPushButton *m_command26 = nullptr;
    QPushButton *m_keyButton = nullptr;
    QCheckBox *m_check1 = nullptr;
    QLabel *m_label21 = nullptr;
    QLabel *m_image7 = nullptr;
    GifView *m_dxAnimatedGif1 = nullptr;
    QLabel *m_image15 = nullptr;
    QPushButton *m_command5 = nullptr;
    QPushButton *m_command4 = nullptr;
    QLabel *m_label49 = nullptr;
    QLabel *m_label50 = nullptr;
    std::array<QRadioButton *, 12> m_options{};
    QLabel *m_label4 = nullptr;
    QListWidget *m_list3 = nullptr;
    CharacterPictures *m_pictures = nullptr;
    CharacterMoves *m_moves = nullptr;
    std::unique_ptr<CharacterList> m_list;
    std::unique_ptr<CharacterDetails> m_details;
};
