#pragma once

#include "AvailabilitySearchTask.h"

#include <QWidget>

class ChoiceBox;
class FolderChooser;
class FrontendHub;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTreeView;
class SkinPanel;

// Tab 6: emulator settings, ROM folders and the availability search, and the skin selection.
class EmuSetupPage : public QWidget
{
    Q_OBJECT
public:
    explicit EmuSetupPage(FrontendHub &hub, QWidget *parent = nullptr);

    ChoiceBox *typeChoice() const { return m_emulatorTypeChoice; }
    QListWidget *romDirList() const { return m_romDirList; }
    QLineEdit *gameTitleBox() const { return m_gameTitleBox; }
    // The title of the game whose settings "Save For This Game" writes.
    void showGameTitle(const QString &title);
    // The preview under the Command Line box: each argument the options give the emulator after the
    // rom name, in guillemets.
    static QString argumentsPreview(const QStringList &arguments);
    SkinPanel *skinPanel() const { return m_skinPanel; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    enum class SaveKind
    {
        ForEmulator,
        AsDefault,
        ForThisGame
    };

    // A settings file a save writes: its catalogue path, empty when the name may not be written, and
    // its name as the user knows it, which a failed save tells.
    struct SettingsFile
    {
        QString path;
        QString name;
    };

    void createLayout();
    void createEmulatorSettings();
    void createRomFolders();
    void connectLayout();

    void chooseType(const QString &type);
    void chooseEmulator(const QString &emulator);
    void browse();
    void save(SaveKind kind);
    SettingsFile settingsFile(SaveKind kind, const QString &emulator) const;
    QString selectedEmulator() const;
    void showMessage(const QString &text);
    // Puts a program (folder and name as a settings file holds them) in the Emu box, as Browse does.
    void showProgram(const QString &folder, const QString &file);
    void showArguments();
    void showSaveNote(const QString &text);
    // A line under the ROM folders: what the search is doing or found, or (in as many lines as it
    // takes, over the progress bar) what stops it.
    void showSearchLine(const QString &text, bool problem);
    void showSearchEnd(const AvailabilitySearchTask::Outcome &outcome);

    void addDir();
    bool isListedRomDir(const QString &folder) const;
    void clearList();
    void search();
    void setSearching(bool searching);

    FrontendHub &m_hub;
    QString m_browsedProgram;       // Label63: program file name chosen by the last Browse, or saved
    QString m_browsedProgramFolder; // Label64: folder of that program, ending in a separator
    // Each control is followed by its objectName, by which skins, tests and the window state find it.
    QLabel *m_background = nullptr; // Image8
    // Emulator settings.
    ChoiceBox *m_emulatorTypeChoice = nullptr;    // Combo5
    QLabel *m_emulatorCaption = nullptr;          // Label27
    QListWidget *m_emulatorList = nullptr;        // List9
    QLabel *m_launchNoteCaption = nullptr;        // Label28
    QLabel *m_launchNoteLabel = nullptr;          // Label29
    QLabel *m_programCaption = nullptr;           // Label35
    QLineEdit *m_programBox = nullptr;            // Text2
    QPushButton *m_browseButton = nullptr;        // Command31
    QLabel *m_commandLineCaption = nullptr;       // Label34
    QLineEdit *m_commandLineBox = nullptr;        // Text1
    QLabel *m_argumentsLabel = nullptr;           // ArgumentsPreview: what the emulator will be given
    QLabel *m_saveNote = nullptr;                 // SaveNote: where the last save went
    QPushButton *m_saveButton = nullptr;          // Command2
    QPushButton *m_saveAsDefaultButton = nullptr; // Command6
    QPushButton *m_saveForGameButton = nullptr;   // Command32
    QLineEdit *m_gameTitleBox = nullptr;          // Text3
    // ROM folders and the availability search.
    QLabel *m_romDirsCaption = nullptr; // Label36
    QComboBox *m_driveChoice = nullptr; // Drive2
    QTreeView *m_folderTree = nullptr;  // Dir2
    FolderChooser *m_folderChooser = nullptr;
    QListWidget *m_romDirList = nullptr;      // List11
    QPushButton *m_addDirButton = nullptr;    // Command19
    QPushButton *m_clearListButton = nullptr; // Command20
    QPushButton *m_searchButton = nullptr;    // Command21
    QRadioButton *m_mergedOption = nullptr;   // Option13
    QRadioButton *m_splitOption = nullptr;    // Option14
    QLabel *m_searchingCaption = nullptr;     // Label56
    QLabel *m_searchedRomLabel = nullptr;     // Label57
    QProgressBar *m_searchProgress = nullptr;
    QPushButton *m_cancelSearchButton = nullptr; // CancelSearch: shown while a search runs
    AvailabilitySearchTask *m_searchTask = nullptr;
    SkinPanel *m_skinPanel = nullptr;
};
