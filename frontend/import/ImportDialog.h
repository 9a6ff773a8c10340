#pragma once

#include "ImportReport.h"
#include "ImportRequest.h"

#include <QDialog>

class ImportTask;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
namespace catalogue {
class AppFolder;
}

// Fills the catalogue from what a collector has: games from an emulator's listing chosen by a
// genre file, move lists from a command list, plots from a history file, pictures from a media
// pack. Each runs the importer tovra-import runs, on a thread of its own with a progress bar; Cancel
// leaves the catalogue as it was. The summary of every import stays in the dialog.
class ImportDialog : public QDialog
{
    Q_OBJECT
public:
    ImportDialog(const catalogue::AppFolder &app, QWidget *parent);
    ~ImportDialog() override;

    bool isImporting() const;

    void reject() override;

Q_SIGNALS:
    // An import wrote to the catalogue: lists that show categories and types are read again.
    void catalogueChanged();

private:
    void createLayout();
    void connectLayout();
    QLineEdit *fileRow(QWidget *group, const QString &name, bool folder);
    void importListing();
    void importMoves();
    void importHistory();
    void importMedia();
    importer::ImportOptions options() const;
    void run(const importer::ImportRequest &request);
    void showReport(const importer::ImportReport &report);
    void setRunning(bool running);

    const catalogue::AppFolder &m_app;
    ImportTask *m_task = nullptr;
    QLineEdit *m_listingFile = nullptr;
    QLineEdit *m_genreFile = nullptr;
    QLineEdit *m_genre = nullptr;
    QLineEdit *m_category = nullptr;
    QLineEdit *m_emuType = nullptr;
    QLineEdit *m_movesFile = nullptr;
    QLineEdit *m_historyFile = nullptr;
    QLineEdit *m_mediaFolder = nullptr;
    QComboBox *m_mediaKind = nullptr;
    QCheckBox *m_force = nullptr;
    QList<QPushButton *> m_importButtons;
    QPushButton *m_listingButton = nullptr;
    QPushButton *m_movesButton = nullptr;
    QPushButton *m_historyButton = nullptr;
    QPushButton *m_mediaButton = nullptr;
    QProgressBar *m_progress = nullptr;
    QPlainTextEdit *m_summary = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QPushButton *m_closeButton = nullptr;
};
