#pragma once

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

    ChoiceBox *typeChoice() const { return m_combo5; }
    QListWidget *romDirList() const { return m_list11; }
    QLineEdit *gameTitleBox() const { return m_text3; }
    // The title of the game whose settings "Save For This Game" writes.
    void showGameTitle(const QString &title);
    SkinPanel *skinPanel() const { return m_skinPanel; }
    FolderChooser *folderChooser() const { return m_folderChooser; }

private:
    enum class SaveKind
    {
        ForEmulator,
        AsDefault,
        ForThisGame
    };

    void createLayout();
    void connectLayout();

    void chooseType(const QString &type);
    void chooseEmulator(const QString &emulator);
    void browse();
    void save(SaveKind kind);
    QString selectedEmulator() const;
    void showMessage(const QString &text);

    void addDir();
    bool isListedRomDir(const QString &folder) const;
    void clearList();
    void search();

    FrontendHub &m_hub;
    QString m_browsed; // the file the open-file dialog last returned, in native form
    QLabel *m_image8 = nullptr;
    // Emulator settings.
    ChoiceBox *m_combo5 = nullptr;
    QLabel *m_label27 = nullptr;
    QListWidget *m_list9 = nullptr;
    QLabel *m_label28 = nullptr;
    QLabel *m_label29 = nullptr;
    QLabel *m_label35 = nullptr;
    QLineEdit *m_text2 = nullptr;
    QPushButton *m_command31 = nullptr;
    QLabel *m_label34 = nullptr;
    QLineEdit *m_text1 = nullptr;
    QPushButton *m_command2 = nullptr;
    QPushButton *m_command6 = nullptr;
    QPushButton *m_command32 = nullptr;
    QLineEdit *m_text3 = nullptr;
    // ROM folders and the availability search.
    QLabel *m_label36 = nullptr;
    QComboBox *m_drive2 = nullptr;
    QTreeView *m_dir2 = nullptr;
    FolderChooser *m_folderChooser = nullptr;
    QListWidget *m_list11 = nullptr;
    QPushButton *m_command19 = nullptr;
    QPushButton *m_command20 = nullptr;
    QPushButton *m_command21 = nullptr;
    QRadioButton *m_option13 = nullptr;
    QRadioButton *m_option14 = nullptr;
    QLabel *m_label56 = nullptr;
    QLabel *m_label57 = nullptr;
    QProgressBar *m_searchProgress = nullptr;
    SkinPanel *m_skinPanel = nullptr;
};
