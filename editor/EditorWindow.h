#pragma once

#include "AppFolder.h"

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

// karnoz's one window, in which catalogue authors write move lists and biographies.
// Choosing a character opens its move file for appending until "Done"; every saved move is written
// and flushed at once, so nothing typed is held only in memory once "Save Move" has succeeded.
class EditorWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int GameBoxCount = 20;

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
    void saveMove();
    void toggleAllGames();
    void saveBiography();
    void pasteIntoBiography();
    void done();

    bool openMoveFile(const QString &fileStem);
    QString biographyPath() const;
    void setGameBoxCaption(int index, const QString &caption);
    void report(const QString &message);

    catalogue::AppFolder m_app;
    QString m_missingFile;
    Reporter m_reporter;

    QLabel *m_label1 = nullptr;
    ChoiceBox *m_combo1 = nullptr;
    QLabel *m_label5 = nullptr;
    QLabel *m_label2 = nullptr;
    QListWidget *m_list1 = nullptr;
    QLabel *m_label3 = nullptr;
    QLineEdit *m_text1 = nullptr;
    QLabel *m_label4 = nullptr;
    QLineEdit *m_text2 = nullptr;
    QPushButton *m_command2 = nullptr;
    QPushButton *m_command3 = nullptr;
    std::array<QCheckBox *, GameBoxCount> m_gameBoxes{};
    // The captions as the roster gives them; the boxes show them with '&' escaped.
    std::array<QString, GameBoxCount> m_gameCaptions;
    QPushButton *m_command1 = nullptr;
    QLineEdit *m_text3 = nullptr;
    QLabel *m_label6 = nullptr;
    QPushButton *m_command5 = nullptr;
    RichTextView *m_richTextBox1 = nullptr;
    QPushButton *m_command4 = nullptr;

    QFile m_moveFile;
};
