#pragma once

#include "AppFolder.h"
#include "Records.h"

#include <QFile>
#include <QWidget>

#include <array>
#include <functional>

class ChoiceBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class RichTextView;
namespace catalogue {
struct MoveRecord;
}

// karnoz's one window, in which catalogue authors write move lists and biographies.
// Choosing a character opens its move file for appending until "Done"; every saved move is written
// and flushed at once, so nothing typed is held only in memory once "Save Move" has succeeded.
class EditorWindow : public QWidget
{
    Q_OBJECT
public:
    // One box for each game slot of a roster record.
    static constexpr int GameBoxCount = catalogue::RosterRecord::SlotCount;

    explicit EditorWindow(const QString &appFolder, QWidget *parent = nullptr);
    ~EditorWindow() override;

    const catalogue::AppFolder &app() const { return m_app; }
    // The catalogue path of a file the window cannot start without, or empty when it started.
    const QString &missingFile() const { return m_missingFile; }

    // Problems are told to the user in a modal box; tests take the messages instead.
    using Reporter = std::function<void(const QString &message)>;
    void setReporter(Reporter reporter) { m_reporter = std::move(reporter); }

    bool isEditing() const { return m_moveFile.isOpen(); }

private:
    void createControls();
    void createGameBoxes();
    void setFocusOrder();
    void loadCategories();
    void connectControls();

    void categoryPicked(const QString &category);
    void characterPicked(const QString &name);
    void showBiography();
    void saveMove();
    catalogue::MoveRecord typedMove() const;
    bool appendToMoveFile(const catalogue::MoveRecord &move);
    void toggleAllGames();
    void saveBiography();
    void pasteIntoBiography();
    void clearGameTicks();
    void done();

    bool openMoveFile(const QString &fileStem);
    QString biographyPath() const;
    void setGameBoxCaption(int index, const QString &caption);
    void report(const QString &message);

    catalogue::AppFolder m_app;
    QString m_missingFile;
    Reporter m_reporter;

    // Each control is followed by its objectName, by which tests find it.
    QLabel *m_categoryCaption = nullptr;                 // Label1
    ChoiceBox *m_categoryChoice = nullptr;               // Combo1
    QLabel *m_characterStemLabel = nullptr;              // Label5
    QLabel *m_characterCaption = nullptr;                // Label2
    QListWidget *m_characterList = nullptr;              // List1
    QLabel *m_moveNameCaption = nullptr;                 // Label3
    QLineEdit *m_moveNameBox = nullptr;                  // Text1
    QLabel *m_commandCaption = nullptr;                  // Label4
    QLineEdit *m_commandBox = nullptr;                   // Text2
    QPushButton *m_saveMoveButton = nullptr;             // Command2
    QPushButton *m_doneButton = nullptr;                 // Command3
    std::array<QCheckBox *, GameBoxCount> m_gameBoxes{}; // Check1 to Check20, in box order
    // The captions as the roster gives them; the boxes show them with '&' escaped.
    std::array<QString, GameBoxCount> m_gameCaptions;
    QPushButton *m_allGamesButton = nullptr;       // Command1
    QLineEdit *m_biographySourceBox = nullptr;     // Text3
    QLabel *m_biographyCaption = nullptr;          // Label6
    QPushButton *m_pasteBiographyButton = nullptr; // Command5
    RichTextView *m_biographyBox = nullptr;        // RichTextBox1
    QPushButton *m_saveBiographyButton = nullptr;  // Command4

    QFile m_moveFile;
};
