#pragma once

#include "GameSound.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

class ChoiceBox;
class FrontendHub;
class GameDetails;
class GameListing;
class GameLists;
class GameModel;
class GamePicsWindow;
class QLabel;
class QModelIndex;
class QLineEdit;
class QListView;
class QListWidget;
class QPushButton;
class RichTextView;
class VideoView;
namespace catalogue {
class CategoryIndex;
}

// Tab 1: the game lists, the details of the selected game and its launch.
//
// Design names of the members: Image10 background, Combo1 categoryChoice, Combo10 systemChoice,
// Label2 gameListCaption, List1 gameList, Image1 titleScreen, Image2 inGameScreen, RichTextBox1
// plotBox, Combo9 homeVersions, Command8 playGuideButton, Command27 morePicsButton, Label6
// fightersCaption, List5 fighterList, Label19 romNameCaption, Text4 romNameBox, Label18 emptyLabel,
// Label20 parentRomCaption, Label7 parentRomLabel, Label37 emuTypeCaption, Label38 emuTypeLabel,
// Combo6 emulatorChoice, Command3 launchButton. The game's video plays inside Image2 (inGameVideo),
// over its picture. Added to the design: FavouriteButton favouriteButton, RandomButton
// randomButton, PlayedLabel playedLabel.
class GamesPage : public QWidget
{
    Q_OBJECT
public:
    explicit GamesPage(FrontendHub &hub, QWidget *parent = nullptr);
    ~GamesPage() override;

    // Shows the game selected in the game list again, as every change of tab does: without its sound.
    void showSelectedGame();
    // Chooses `category` or `system` as a pick from its box does, then selects the game titled
    // `title` without its sound. False, with nothing changed, when the box no longer offers the
    // choice or no category file holds the title.
    bool restoreGame(const QString &category, const QString &system, const QString &title);
    // Plays the shown game's video as the video preference now says, or stops it.
    void applyVideoSnaps();
    // An emulator is being started: a video playing with sound goes on silently, as the game's
    // sound stops.
    void silenceVideo();

    // The title selected in the game list; nothing when no entry is selected.
    std::optional<QString> selectedTitle() const;
    // The category or system the game list was chosen by, as the box shows it; empty while the box
    // shows its prompt.
    QString chosenCategory() const;
    QString chosenSystem() const;
    // False while both boxes show their prompts: no list of games has been chosen.
    bool hasListChoice() const;
    // The rom name box: the rom name of the game shown here, or another one the user typed. Launch
    // and the extra pictures take it as it stands.
    QString typedRomName() const;
    // True while the entry selected is a game of the user's own lists that no category lists.
    bool selectedEntryIsGone() const;
    // The entry selected in the game list; invalid when none is.
    QModelIndex selectedEntry() const;
    // The look-ups through every category that the lists and the details share.
    catalogue::CategoryIndex &catalogueIndex();

    ChoiceBox *categoryChoice() const { return m_categoryChoice; }
    ChoiceBox *systemChoice() const { return m_systemChoice; }
    ChoiceBox *emulatorChoice() const { return m_emulatorChoice; }
    ChoiceBox *homeVersions() const { return m_homeVersions; }
    QListView *gameList() const { return m_gameList; }
    // Every game the lists have met, each once; the game list shows a view of it.
    GameModel &games() const { return *m_games; }
    QLineEdit *romNameBox() const { return m_romNameBox; }
    QLabel *parentRomLabel() const { return m_parentRomLabel; }
    QLabel *emuTypeLabel() const { return m_emuTypeLabel; }
    RichTextView *plotBox() const { return m_plotBox; }
    QLabel *titleScreen() const { return m_titleScreen; }
    QLabel *inGameScreen() const { return m_inGameScreen; }
    VideoView *inGameVideo() const { return m_inGameVideo; }
    QPushButton *playGuideButton() const { return m_playGuideButton; }
    QPushButton *morePicsButton() const { return m_morePicsButton; }
    QPushButton *launchButton() const { return m_launchButton; }
    QPushButton *favouriteButton() const { return m_favouriteButton; }
    QPushButton *randomButton() const { return m_randomButton; }
    QLabel *playedLabel() const { return m_playedLabel; }
    QListWidget *fighterList() const { return m_fighterList; }

    // Shows the emulator type of the game shown, with the default emulator chosen for it.
    void showEmulatorType(const QString &emuType);
    // The emulator the next launch uses: "Default" or the name of an emulator of the game's type.
    QString chosenEmulator() const;

    // Shows why a launch or a home version did not start, over the foot of the in-game screen, until
    // the next pick on this tab; an empty text (a start that worked) hides it.
    void showLaunchProblem(const QString &text);
    QLabel *launchNote() const { return m_launchNote; }
    // Lists "Available" again if it is the list shown and its file has changed since.
    void refreshAvailable();

    // The extra pictures window, created hidden the first time it is needed.
    GamePicsWindow &pictures();
    // The window if it exists yet, else null.
    GamePicsWindow *picturesIfCreated() const;
    // Hides and destroys the extra pictures window, as the main window does when it closes.
    void closePictures();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Coming back to the tab, "Available" catches up with a file written meanwhile.
    void showEvent(QShowEvent *event) override;

private:
    void createLayout();
    void connectLayout();
    // The favourite mark, the play count and whether Launch can start the entry selected.
    void showCollectionState();
    // Shows the game an entry of the list stands for, as a pick of it does.
    void showPickedGame(const QString &title, GameSound sound);
    void toggleFavourite(bool favourite);
    // Ctrl+D and Ctrl+R: the button acts at once on the game shown now, and only flashes its press.
    void pressNow(QPushButton *button);
    // Selects another entry of the list, at random, as a pick does: shown with its sound.
    void pickRandomGame();
    void openFighter(const QString &name);

    FrontendHub &m_hub;
    // The design's Label65, as this page's own: whether the next game picked plays its sound. A
    // change of tab before any list was chosen leaves the first game of a system list silent;
    // choosing a category, or any game shown from a list, turns the sound on again.
    GameSound m_nextPickSound = GameSound::Play;
    GameModel *m_games = nullptr;
    GameListing *m_listing = nullptr;
    std::unique_ptr<GameLists> m_lists;
    std::unique_ptr<GameDetails> m_details;
    QPointer<GamePicsWindow> m_gamePics;
    QLabel *m_background = nullptr;
    ChoiceBox *m_categoryChoice = nullptr;
    ChoiceBox *m_systemChoice = nullptr;
    QLabel *m_gameListCaption = nullptr;
    QListView *m_gameList = nullptr;
    QLabel *m_titleScreen = nullptr;
    QLabel *m_inGameScreen = nullptr;
    VideoView *m_inGameVideo = nullptr;
    RichTextView *m_plotBox = nullptr;
    ChoiceBox *m_homeVersions = nullptr;
    QPushButton *m_playGuideButton = nullptr;
    QPushButton *m_morePicsButton = nullptr;
    QLabel *m_fightersCaption = nullptr;
    QListWidget *m_fighterList = nullptr;
    QLabel *m_romNameCaption = nullptr;
    QLineEdit *m_romNameBox = nullptr;
    QLabel *m_emptyLabel = nullptr; // never written; skins colour it with the other captions
    QLabel *m_parentRomCaption = nullptr;
    QLabel *m_parentRomLabel = nullptr;
    QLabel *m_emuTypeCaption = nullptr;
    QLabel *m_emuTypeLabel = nullptr;
    ChoiceBox *m_emulatorChoice = nullptr;
    QPushButton *m_launchButton = nullptr;
    QPushButton *m_favouriteButton = nullptr;
    QPushButton *m_randomButton = nullptr;
    QLabel *m_playedLabel = nullptr;
    QLabel *m_launchNote = nullptr; // not of the design: why the last launch did not start
};
