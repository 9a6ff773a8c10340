/*
 * Gathers the inputs for four kinds of import and hands each to an ImportTask that runs one import
 * at a time. Each group box feeds its own import button. Every request also takes the shared
 * options: the app folder's root and the replace tick. While a task runs, the import buttons are
 * disabled and Cancel is enabled. The task's progress drives the bar, and its finished report is
 * written to the summary log. A successful import emits catalogueChanged, and closing the dialog
 * mid-import cancels the task and waits for it to stop.
 */
#include "ImportDialog.h"

#include "ImportTask.h"

#include "ImportRequest.h"
#include "Importer.h"
#include "MediaImport.h"

#include "AppFolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariant>

#include <utility>

namespace {

// The box that lets an import replace what is there; its caption is what the messages name.
const QString ReplaceCaption =
    QStringLiteral("Replace plots, pictures and a category that are there already");

// Makes a titled group box whose object name lets it be found by name, like every other widget the
// dialog names.
QGroupBox *group(QWidget *parent, const QString &name, const QString &title)
{
    auto *box = new QGroupBox(title, parent);
    box->setObjectName(name);
    return box;
}

} // namespace

ImportDialog::ImportDialog(const catalogue::AppFolder &app, QWidget *parent) : QDialog(parent), m_app(app)
{
    createLayout();
    connectLayout();
}

ImportDialog::~ImportDialog() = default;

// Returns the line edit, but the form needs the whole row (edit plus Browse button), so the row is
// stored on the edit's "row" property for createLayout's rowOf to fetch. The Browse button is
// named after the edit with "Browse" appended.
QLineEdit *ImportDialog::fileRow(QWidget *owner, const QString &name, bool folder)
{
    auto *edit = new QLineEdit(owner);
    edit->setObjectName(name);
    edit->setMinimumWidth(320);
    auto *browse = new QPushButton(QStringLiteral("Browse\u2026"), owner);
    browse->setObjectName(name + QStringLiteral("Browse"));
    connect(browse, &QPushButton::clicked, this, [this, edit, folder] {
        // The dialog opens at whatever the edit holds now. A cancelled dialog returns an empty
        // string, which leaves the text as it was.
        const QString chosen = folder ? QFileDialog::getExistingDirectory(this, QString(), edit->text())
                                      : QFileDialog::getOpenFileName(this, QString(), edit->text());
        if (!chosen.isEmpty())
            edit->setText(QDir::toNativeSeparators(chosen));
    });
    auto *row = new QWidget(owner);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(edit, 1);
    layout->addWidget(browse);
    // The row travels as a QWidget pointer inside a QVariant; rowOf reads it back with the same
    // type, and asking for another type would give null.
    edit->setProperty("row", QVariant::fromValue<QWidget *>(row));
    return edit;
}

void ImportDialog::createLayout()
{
    setObjectName(QStringLiteral("Import"));
    setWindowTitle(QStringLiteral("Import from your collection"));
    // The task is created before connectLayout wires its signals, and the dialog owns it as the
    // task's parent.
    m_task = new ImportTask(this);

    const auto rowOf = [](QLineEdit *edit) { return edit->property("row").value<QWidget *>(); };
    const auto button = [this](QWidget *owner, const QString &name, const QString &caption) {
        auto *pushButton = new QPushButton(caption, owner);
        pushButton->setObjectName(name);
        // Auto-default is off so that pressing Enter in a line edit does not start an import.
        // Every button made here joins m_importButtons, which setRunning enables and disables
        // together.
        pushButton->setAutoDefault(false);
        m_importButtons.append(pushButton);
        return pushButton;
    };

    QGroupBox *listing =
        group(this, QStringLiteral("ListingGroup"), QStringLiteral("Games from an emulator's listing"));
    m_listingFile = fileRow(listing, QStringLiteral("ListingFile"), false);
    m_genreFile = fileRow(listing, QStringLiteral("GenreFile"), false);
    // The genre and emulator type start filled in. The category name starts empty, so a listing
    // import needs it typed.
    m_genre = new QLineEdit(QStringLiteral("Fighter"), listing);
    m_genre->setObjectName(QStringLiteral("Genre"));
    m_category = new QLineEdit(listing);
    m_category->setObjectName(QStringLiteral("CategoryName"));
    m_emuType = new QLineEdit(QStringLiteral("Arcade"), listing);
    m_emuType->setObjectName(QStringLiteral("EmuType"));
    m_listingButton = button(listing, QStringLiteral("ImportListing"), QStringLiteral("Import games"));
    auto *listingForm = new QFormLayout(listing);
    listingForm->addRow(QStringLiteral("Listing (XML or DAT):"), rowOf(m_listingFile));
    listingForm->addRow(QStringLiteral("Genre file (INI):"), rowOf(m_genreFile));
    listingForm->addRow(QStringLiteral("Genre:"), m_genre);
    listingForm->addRow(QStringLiteral("New category:"), m_category);
    listingForm->addRow(QStringLiteral("Emulator type:"), m_emuType);
    listingForm->addRow(QString(), m_listingButton);

    QGroupBox *moves = group(this, QStringLiteral("MovesGroup"), QStringLiteral("Move lists"));
    m_movesFile = fileRow(moves, QStringLiteral("MovesFile"), false);
    m_movesButton = button(moves, QStringLiteral("ImportMoves"), QStringLiteral("Import moves"));
    auto *movesForm = new QFormLayout(moves);
    movesForm->addRow(QStringLiteral("Command list (DAT):"), rowOf(m_movesFile));
    movesForm->addRow(QString(), m_movesButton);

    QGroupBox *history = group(this, QStringLiteral("HistoryGroup"), QStringLiteral("Game histories"));
    m_historyFile = fileRow(history, QStringLiteral("HistoryFile"), false);
    m_historyButton = button(history, QStringLiteral("ImportHistory"), QStringLiteral("Import histories"));
    auto *historyForm = new QFormLayout(history);
    historyForm->addRow(QStringLiteral("History (DAT or XML):"), rowOf(m_historyFile));
    historyForm->addRow(QString(), m_historyButton);

    QGroupBox *media = group(this, QStringLiteral("MediaGroup"), QStringLiteral("Media pack"));
    m_mediaFolder = fileRow(media, QStringLiteral("MediaFolder"), true);
    m_mediaKind = new QComboBox(media);
    m_mediaKind->setObjectName(QStringLiteral("MediaKind"));
    m_mediaKind->addItems(importer::mediaKinds());
    m_mediaButton = button(media, QStringLiteral("ImportMedia"), QStringLiteral("Import media"));
    auto *mediaForm = new QFormLayout(media);
    mediaForm->addRow(QStringLiteral("Folder of files named by rom:"), rowOf(m_mediaFolder));
    mediaForm->addRow(QStringLiteral("What it holds:"), m_mediaKind);
    mediaForm->addRow(QString(), m_mediaButton);

    m_force = new QCheckBox(ReplaceCaption, this);
    m_force->setObjectName(QStringLiteral("Force"));
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("Progress"));
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_summary = new QPlainTextEdit(this);
    m_summary->setObjectName(QStringLiteral("Summary"));
    m_summary->setReadOnly(true);
    m_summary->setMinimumHeight(120);
    m_summary->setPlaceholderText(QStringLiteral("What each import did is shown here."));
    auto *buttons = new QDialogButtonBox(this);
    m_cancelButton = buttons->addButton(QStringLiteral("Cancel import"), QDialogButtonBox::ActionRole);
    m_cancelButton->setObjectName(QStringLiteral("CancelImport"));
    // Cancel stays disabled until run starts a task.
    m_cancelButton->setEnabled(false);
    m_closeButton = buttons->addButton(QDialogButtonBox::Close);
    m_closeButton->setObjectName(QStringLiteral("Close"));

    auto *layout = new QVBoxLayout(this);
    for (QWidget *widget : std::initializer_list<QWidget *>{listing, moves, history, media, m_force,
                                                            m_progress, m_summary, buttons})
        layout->addWidget(widget);
}

void ImportDialog::connectLayout()
{
    connect(m_listingButton, &QPushButton::clicked, this, &ImportDialog::importListing);
    connect(m_movesButton, &QPushButton::clicked, this, &ImportDialog::importMoves);
    connect(m_historyButton, &QPushButton::clicked, this, &ImportDialog::importHistory);
    connect(m_mediaButton, &QPushButton::clicked, this, &ImportDialog::importMedia);
    // Cancel goes straight to the task; the dialog's buttons change state only when the finished
    // report arrives in showReport.
    connect(m_cancelButton, &QPushButton::clicked, m_task, &ImportTask::cancel);
    connect(m_closeButton, &QPushButton::clicked, this, &ImportDialog::reject);
    // The bar's range is 0 to 100, so the task's progress values are shown as they come.
    connect(m_task, &ImportTask::progressed, m_progress, &QProgressBar::setValue);
    connect(m_task, &ImportTask::finished, this, &ImportDialog::showReport);
}

bool ImportDialog::isImporting() const
{
    return m_task->isRunning();
}

void ImportDialog::reject()
{
    // Closing while an import runs cancels it; the catalogue stays as it was.
    if (m_task->isRunning()) {
        m_task->cancel();
        m_task->wait();
    }
    QDialog::reject();
}

// Read at the moment of the click, so ticking or unticking the replace box between imports affects
// only later ones.
importer::ImportOptions ImportDialog::options() const
{
    importer::ImportOptions options;
    options.appFolder = m_app.root();
    options.replaceExisting = m_force->isChecked();
    return options;
}

void ImportDialog::importListing()
{
    auto games = importer::withOptions<importer::GamesRequest>(options());
    games.listing = m_listingFile->text().trimmed();
    games.category = m_category->text().trimmed();
    games.emuType = m_emuType->text().trimmed();
    games.choice = importer::GameChoice::byGenre(m_genreFile->text().trimmed(), m_genre->text().trimmed());
    // Only this import checks its fields here; the other three pass their paths on as typed,
    // trimmed, and leave the check to the task.
    if (games.listing.isEmpty() || games.choice.genreFile.isEmpty() || games.category.isEmpty() ||
        games.emuType.isEmpty()) {
        importer::ImportReport report;
        report.error =
            QStringLiteral("a listing, a genre file, a category name and an emulator type are needed");
        m_summary->appendPlainText(QStringLiteral("Importing %1 \u2026").arg(importer::sourceText(games)));
        // A missing field is logged through showReport, like a finished import's error: an
        // "Importing …" line first, then the error indented under it. No task is started.
        showReport(report);
        return;
    }
    run(games);
}

void ImportDialog::importMoves()
{
    auto moves = importer::withOptions<importer::MovesRequest>(options());
    moves.commandList = m_movesFile->text().trimmed();
    run(moves);
}

void ImportDialog::importHistory()
{
    auto history = importer::withOptions<importer::HistoryRequest>(options());
    history.history = m_historyFile->text().trimmed();
    run(history);
}

void ImportDialog::importMedia()
{
    auto media = importer::withOptions<importer::MediaRequest>(options());
    media.folder = m_mediaFolder->text().trimmed();
    media.kind = m_mediaKind->currentText();
    run(media);
}

// When the task refuses to start, nothing is logged and the buttons stay as they are. The
// "Importing …" line and the reset bar appear only for a task that did start.
void ImportDialog::run(const importer::ImportRequest &request)
{
    if (!m_task->start(request))
        return;
    m_summary->appendPlainText(QStringLiteral("Importing %1 \u2026").arg(importer::sourceText(request)));
    m_progress->setValue(0);
    setRunning(true);
}

void ImportDialog::showReport(const importer::ImportReport &report)
{
    // Re-enabling comes first, so even a failed import frees the buttons for another try.
    setRunning(false);
    // Problems are listed whether or not the import wrote anything; the summary lines follow only
    // on success.
    for (const QString &problem : report.problems)
        m_summary->appendPlainText(QStringLiteral("  ") + problem);
    if (!report.ok) {
        qCInfo(lcImport).noquote() << "An import ended without writing:" << report.error;
        m_summary->appendPlainText(
            QStringLiteral("  Nothing was written: ") + report.error +
            (report.exists ? QStringLiteral("; tick \u201c%1\u201d to replace it").arg(ReplaceCaption)
                           : QString()));
        // A failed import leaves the bar at 0 rather than at the task's last progress.
        m_progress->setValue(0);
        return;
    }
    for (const QString &line : report.summary)
        m_summary->appendPlainText(QStringLiteral("  ") + line);
    // A report can succeed yet have kept some existing items; the hint then tells how to replace
    // them.
    if (report.replaceable)
        m_summary->appendPlainText(
            QStringLiteral("  To replace what was kept, tick \u201c%1\u201d and import again.")
                .arg(ReplaceCaption));
    m_summary->appendPlainText(QStringLiteral("  Done."));
    m_progress->setValue(100);
    // Listeners hear of a change only after a successful import, never after a failure or a
    // missing field.
    Q_EMIT catalogueChanged();
}

// The import buttons and Cancel are always in opposite states. Close is never touched, so the
// dialog can be closed at any time, which reject turns into a cancel.
void ImportDialog::setRunning(bool running)
{
    for (QPushButton *button : std::as_const(m_importButtons))
        button->setEnabled(!running);
    m_cancelButton->setEnabled(running);
}
