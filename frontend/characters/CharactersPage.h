#pragma once

#include "CharacterState.h"
#include "HandedCategory.h"

#include <QWidget>

#include <array>
#include <memory>

class CharacterDetails;
class CharacterList;
class CharacterModel;
class CharacterMoves;
class CharacterPictures;
class ChoiceBox;
class FrontendHub;
class GameTitleModel;
class GifView;
class QCheckBox;
class QLabel;
class QListView;
class QListWidget;
class QPushButton;
class QRadioButton;
class RichTextView;

// Tab 2: character lists, a character's details, pictures, animations and moves.
//
// Widgets by object name: Image6 m_background, Combo2 m_categoryChoice, Combo7 m_gameFilter,
// label3 m_characterCaption, List2 m_characterList, RichTextBox2 m_biographyBox, Label5
// m_movesCaption, List4 m_moveList, Command26 m_showMeButton, Check1 m_showAllBox, Label21
// m_commandLabel, Image7 m_pictureBox, DXAnimatedGIF1 m_animationView, Image15 m_namePicture,
// Command5/Command4 m_previousButton/m_nextButton, Label49/Label50 m_previousNumberLabel/
// m_nextNumberLabel, Option1 to Option12 m_options, Label4 m_gamesCaption, List3 m_gameList.
class CharactersPage : public QWidget
{
    Q_OBJECT
public:
    explicit CharactersPage(FrontendHub &hub, QWidget *parent = nullptr);
    ~CharactersPage() override;

    // The character category choice, run by hand-overs from the Games tab with the category box
    // already set. False when it failed, so that the hand-overs after it do not run.
    bool chooseCategory(const QString &category);
    // A hand-over: shows `category` in the box and lists it, unless the tab already lists it as it
    // would now (see HandedCategory). The same outcome as chooseCategory().
    bool takeCategory(const QString &category);
    // The character display for the entry selected in the character list (or the character shown last).
    void showSelectedCharacter();

    // Lists `category` as a pick in the category box does, then selects `name` in the list. A
    // category that cannot be listed fully still leaves what it listed to choose from.
    void openCharacter(const QString &category, const QString &name);
    // Selects `name` in the character list as it stands, which shows that character; a name the
    // list does not hold selects nothing and leaves the display as it is.
    void selectCharacter(const QString &name);

    ChoiceBox *categoryChoice() const { return m_categoryChoice; }
    ChoiceBox *gameFilter() const { return m_gameFilter; }
    QListView *characterList() const { return m_characterList; }
    CharacterModel *characterModel() const { return m_characterModel; }
    RichTextView *biographyBox() const { return m_biographyBox; }
    QListWidget *moveList() const { return m_moveList; }
    QPushButton *showMeButton() const { return m_showMeButton; }
    QPushButton *keyButton() const { return m_keyButton; }
    QCheckBox *showAllBox() const { return m_showAllBox; }
    QLabel *commandLabel() const { return m_commandLabel; }
    QLabel *pictureBox() const { return m_pictureBox; }
    GifView *animationView() const { return m_animationView; }
    QLabel *namePicture() const { return m_namePicture; }
    QPushButton *previousButton() const { return m_previousButton; }
    QPushButton *nextButton() const { return m_nextButton; }
    QLabel *previousNumberLabel() const { return m_previousNumberLabel; }
    QLabel *nextNumberLabel() const { return m_nextNumberLabel; }
    // Option1 to Option12, by their number.
    QRadioButton *option(int number) const { return m_options.at(number - 1); }
    QListView *gameList() const { return m_gameList; }
    GameTitleModel *gameModel() const { return m_gameModel; }

    CharacterPictures &pictures() { return *m_pictures; }
    CharacterMoves &moves() { return *m_moves; }
    // The character shown, for the tab's parts.
    CharacterState &state() { return m_state; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void createLayout();
    void createCharacterColumn();
    void createPictureArea();
    void createPictureOptions();
    void connectLayout();

    FrontendHub &m_hub;
    CharacterState m_state;
    HandedCategory m_handed;
    QLabel *m_background = nullptr;
    ChoiceBox *m_categoryChoice = nullptr;
    ChoiceBox *m_gameFilter = nullptr;
    QLabel *m_characterCaption = nullptr;
    QListView *m_characterList = nullptr;
    CharacterModel *m_characterModel = nullptr;
    RichTextView *m_biographyBox = nullptr;
    QLabel *m_movesCaption = nullptr;
    QListWidget *m_moveList = nullptr;
    QPushButton *m_showMeButton = nullptr;
    QPushButton *m_keyButton = nullptr;
    QCheckBox *m_showAllBox = nullptr;
    QLabel *m_commandLabel = nullptr;
    QLabel *m_pictureBox = nullptr;
    GifView *m_animationView = nullptr;
    QLabel *m_namePicture = nullptr;
    QPushButton *m_previousButton = nullptr;
    QPushButton *m_nextButton = nullptr;
    QLabel *m_previousNumberLabel = nullptr;
    QLabel *m_nextNumberLabel = nullptr;
    std::array<QRadioButton *, 12> m_options{};
    QLabel *m_gamesCaption = nullptr;
    QListView *m_gameList = nullptr;
    GameTitleModel *m_gameModel = nullptr;
    CharacterPictures *m_pictures = nullptr;
    CharacterMoves *m_moves = nullptr;
    std::unique_ptr<CharacterList> m_listing;
    std::unique_ptr<CharacterDetails> m_details;
};
