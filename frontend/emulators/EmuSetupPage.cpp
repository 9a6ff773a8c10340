#include "EmuSetupPage.h"

#include "AvailabilitySearch.h"
#include "BuiltInArt.h"
#include "Catalogue.h"
#include "ChoiceBox.h"
#include "CommandLine.h"
#include "Controls.h"
#include "EmulatorSettings.h"
#include "EntryPicks.h"
#include "FolderChooser.h"
#include "FrontendHub.h"
#include "ListFill.h"
#include "LogCategories.h"
#include "ShownGame.h"
#include "Twips.h"
#include "WindowState.h"
#include "skins/SkinPanel.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>

using namespace catalogue;

EmuSetupPage::EmuSetupPage(FrontendHub &hub, QWidget *parent) : QWidget(parent), m_hub(hub)
{
    createLayout();
    connectLayout();
}

void EmuSetupPage::createLayout()
{
    m_background = controls::picture(this, QStringLiteral("Image8"), 0, 840, 9480, 7110, false, false);
    builtInArt::setPageBackground(m_background, 6, tr("Setup"));
    createEmulatorSettings();
    createRomFolders();
    m_skinPanel = new SkinPanel(m_hub, this);
}

void EmuSetupPage::createEmulatorSettings()
{
    m_emulatorTypeChoice =
        new ChoiceBox(QStringLiteral("Combo5"), QStringLiteral("Select Category"), true, this);
    placeTwips(m_emulatorTypeChoice, 240, 960, 2535, 315);
    m_emulatorCaption =
        controls::pageLabel(this, QStringLiteral("Label27"), QStringLiteral("Select Emu:"), 240, 1380);
    m_emulatorList = controls::list(this, QStringLiteral("List9"), 240, 1620, 2535, 2535);

    m_launchNoteCaption = controls::pageLabel(this, QStringLiteral("Label28"),
                                              QStringLiteral("Launches Selected Game:"), 3000, 960);
    m_launchNoteLabel = controls::pageLabel(this, QStringLiteral("Label29"), QString(), 5160, 960);
    QFont bold = m_launchNoteLabel->font();
    bold.setBold(true);
    m_launchNoteLabel->setFont(bold);
    m_programCaption =
        controls::pageLabel(this, QStringLiteral("Label35"), QStringLiteral("Emu:"), 3000, 1440);
    m_programBox = controls::textBox(this, QStringLiteral("Text2"), 3720, 1380, 3615, 315);
    m_browseButton =
        controls::button(this, QStringLiteral("Command31"), QStringLiteral("Browse"), 7440, 1350, 1095, 375);
    m_commandLineCaption =
        controls::pageLabel(this, QStringLiteral("Label34"), QStringLiteral("Command Line:"), 3000, 1920);
    m_commandLineBox = controls::textBox(this, QStringLiteral("Text1"), 4320, 1860, 4215, 315);
    // The options as the emulator will receive them, one argument in each pair of marks: a folder
    // with a blank shows at once whether its quotes hold it together.
    m_argumentsLabel = controls::pageLabel(this, QStringLiteral("ArgumentsPreview"), QString(), 3000, 2190);
    m_saveButton =
        controls::button(this, QStringLiteral("Command2"), QStringLiteral("Save"), 3000, 2400, 1095, 495);
    m_saveAsDefaultButton = controls::button(this, QStringLiteral("Command6"),
                                             QStringLiteral("Save As Default"), 4200, 2400, 1575, 495);
    m_saveForGameButton = controls::button(this, QStringLiteral("Command32"),
                                           QStringLiteral("Save For This Game"), 5880, 2400, 1935, 495);
    m_gameTitleBox = controls::textBox(this, QStringLiteral("Text3"), 5880, 3000, 2655, 315);
    m_saveNote = controls::pageLabel(this, QStringLiteral("SaveNote"), QString(), 3000, 3000);
    m_saveNote->setWordWrap(true);
    m_saveNote->setFixedWidth(twips(2760));
    showArguments();
}

void EmuSetupPage::createRomFolders()
{
    m_romDirsCaption =
        controls::pageLabel(this, QStringLiteral("Label36"), QStringLiteral("Rom Directories"), 3720, 4320);
    m_driveChoice = new QComboBox(this);
    m_driveChoice->setObjectName(QStringLiteral("Drive2"));
    placeTwips(m_driveChoice, 3720, 4560, 2295, 315);
    m_folderTree = new QTreeView(this);
    m_folderTree->setObjectName(QStringLiteral("Dir2"));
    placeTwips(m_folderTree, 3720, 4920, 2295, 1695);
    m_romDirList = controls::list(this, QStringLiteral("List11"), 6120, 4560, 2415, 1215);
    // The three share the list's width by the length of their captions; three equal ones cut
    // "Clear List" off.
    m_addDirButton =
        controls::button(this, QStringLiteral("Command19"), QStringLiteral("Add Dir"), 6120, 5880, 765, 375);
    m_clearListButton = controls::button(this, QStringLiteral("Command20"), QStringLiteral("Clear List"),
                                         6900, 5880, 885, 375);
    m_searchButton =
        controls::button(this, QStringLiteral("Command21"), QStringLiteral("Search"), 7800, 5880, 735, 375);
    m_mergedOption =
        controls::option(this, QStringLiteral("Option13"), QStringLiteral("Merged"), 6120, 6360, 1155, 315);
    m_splitOption =
        controls::option(this, QStringLiteral("Option14"), QStringLiteral("Split"), 7380, 6360, 1155, 315);
    controls::toggleLook(m_mergedOption);
    controls::toggleLook(m_splitOption);
    auto *organisation = new QButtonGroup(this);
    organisation->addButton(m_mergedOption);
    organisation->addButton(m_splitOption);
    m_searchingCaption =
        controls::pageLabel(this, QStringLiteral("Label56"), QStringLiteral("Searching For:"), 3720, 6720);
    m_searchedRomLabel = controls::pageLabel(this, QStringLiteral("Label57"), QString(), 5040, 6720);
    // To the page's edge: the end of a search names what it found in that room.
    m_searchedRomLabel->setFixedWidth(twips(3495));
    m_searchProgress = new QProgressBar(this);
    m_searchProgress->setObjectName(QStringLiteral("SearchProgress"));
    m_searchProgress->setTextVisible(false);
    m_searchProgress->setValue(0);
    placeTwips(m_searchProgress, 3720, 6990, 3615, 210);
    m_cancelSearchButton = controls::button(this, QStringLiteral("CancelSearch"), QStringLiteral("Cancel"),
                                            7440, 6990, 1095, 315);
    m_cancelSearchButton->hide();
    m_searchTask = new AvailabilitySearchTask(m_hub.app().root(), this);
}

void EmuSetupPage::showEvent(QShowEvent *event)
{
    // The folder tree's model starts a thread that reads folders and file types; made with the
    // page, it held back the window's first paint, and most sessions never open this page.
    if (!m_folderChooser)
        m_folderChooser = new FolderChooser(m_driveChoice, m_folderTree, m_hub.app().root(), this);
    QWidget::showEvent(event);
}

void EmuSetupPage::connectLayout()
{
    connect(m_emulatorTypeChoice, &ChoiceBox::picked, this, &EmuSetupPage::chooseType);
    EntryPicks::onPicked(m_emulatorList, this,
                         [this](const QListWidgetItem *item) { chooseEmulator(item->text()); });
    connect(m_browseButton, &QPushButton::clicked, this, &EmuSetupPage::browse);
    connect(m_saveButton, &QPushButton::clicked, this, [this] { save(SaveKind::ForEmulator); });
    connect(m_saveAsDefaultButton, &QPushButton::clicked, this, [this] { save(SaveKind::AsDefault); });
    connect(m_saveForGameButton, &QPushButton::clicked, this, [this] { save(SaveKind::ForThisGame); });
    connect(m_commandLineBox, &QLineEdit::textChanged, this, &EmuSetupPage::showArguments);
    connect(m_addDirButton, &QPushButton::clicked, this, &EmuSetupPage::addDir);
    connect(m_clearListButton, &QPushButton::clicked, this, &EmuSetupPage::clearList);
    connect(m_searchButton, &QPushButton::clicked, this, &EmuSetupPage::search);
    connect(m_cancelSearchButton, &QPushButton::clicked, m_searchTask, &AvailabilitySearchTask::cancel);
    connect(m_searchTask, &AvailabilitySearchTask::progressed, this,
            [this](const QString &text, int percent) {
                m_searchedRomLabel->setText(text);
                m_searchProgress->setValue(percent);
            });
    connect(m_searchTask, &AvailabilitySearchTask::finished, this, &EmuSetupPage::showSearchEnd);
}

void EmuSetupPage::chooseType(const QString &type)
{
    showSaveNote(QString());
    // The launch note of the emulator chosen before stays: only choosing an emulator changes it.
    QStringList emulators;
    bool complete = true;
    if (type == u"Home Systems") {
        const Records<QString> systems = readHomeSystems(m_hub.app());
        complete = !systems.problem;
        emulators = systems.records;
    } else {
        const Records<EmulatorEntry> entries = readEmulators(m_hub.app());
        complete = !entries.problem;
        for (const EmulatorEntry &entry : entries.records) {
            if (entry.type == type)
                emulators.append(entry.name);
        }
    }
    if (!complete)
        qCInfo(lcEmulators).noquote()
            << QStringLiteral("The emulators for \"%1\" are listed only in part").arg(type);
    setSortedEntries(m_emulatorList, emulators);
}

void EmuSetupPage::chooseEmulator(const QString &emulator)
{
    QString note;
    const QString type = m_emulatorTypeChoice->currentText();
    // A launch on "Default" of this type, which has no default settings, takes those of this
    // emulator once they are saved.
    m_hub.state().setupEmulatorType = type;
    m_hub.state().setupEmulator = emulator;
    if (!emulator.isEmpty()) {
        for (const EmulatorEntry &entry : readEmulators(m_hub.app()).records) {
            if (entry.type == type && entry.name == emulator)
                note = entry.launchNote;
        }
    }
    // A long note is shortened to the window's edge; the whole of it is in the tooltip.
    controls::setFittedText(m_launchNoteLabel, note, width() - m_launchNoteLabel->x() - twips(120));

    // What is saved for the emulator is shown, and a Save keeps it unless the user changes it. With
    // nothing saved the boxes keep what they hold, so a program browsed for one emulator can be
    // saved for the next.
    showSaveNote(QString());
    const QString saved = emulator.isEmpty() ? QString() : perEmulatorSettingsPath(type, emulator);
    if (const std::optional<EmulatorSettings> settings = readEmulatorSettings(m_hub.app(), saved)) {
        showProgram(settings->programFolder, settings->programFile);
        // The options field begins with the blank that a save puts before the box's text.
        const QString &options = settings->options;
        m_commandLineBox->setText(options.startsWith(u' ') ? options.mid(1) : options);
    }
}

QString EmuSetupPage::selectedEmulator() const
{
    const QListWidgetItem *item = m_emulatorList->currentItem();
    return item ? item->text() : QString();
}

void EmuSetupPage::browse()
{
    // Qt's dialog leaves the process's working folder alone, and nothing of ours depends on it.
    const QString chosen = QFileDialog::getOpenFileName(this);
    // A cancelled dialog gives back the file chosen before, as if it had been chosen again.
    if (chosen.isEmpty()) {
        showProgram(m_browsedProgramFolder, m_browsedProgram);
        return;
    }
    const QString browsed = QDir::toNativeSeparators(chosen);
    const QString file = QFileInfo(chosen).fileName();
    // The folder is what is left of the full path without the name: it keeps its final separator.
    showProgram(browsed.left(browsed.size() - file.size()), file);
}

void EmuSetupPage::showProgram(const QString &folder, const QString &file)
{
    m_browsedProgramFolder = folder;
    m_browsedProgram = file;
    m_programBox->setText(folder + file);
}

QString EmuSetupPage::argumentsPreview(const QStringList &arguments)
{
    if (arguments.isEmpty())
        return QStringLiteral("Arguments: none");
    return QStringLiteral("Arguments: \u00ab%1\u00bb").arg(arguments.join(QStringLiteral("\u00bb \u00ab")));
}

void EmuSetupPage::showArguments()
{
    // Split as the launcher splits, from the options field a save stores. The room is one line; a
    // longer preview is shortened, and whole in the tooltip.
    const QStringList arguments = splitCommandLine(QString(u' ' + m_commandLineBox->text()));
    const QString preview = argumentsPreview(arguments);
    controls::setFittedText(m_argumentsLabel, preview, twips(8535) - m_argumentsLabel->x());
    m_argumentsLabel->setToolTip(QStringLiteral("What the emulator receives after the rom name: ") + preview);
}

void EmuSetupPage::showSaveNote(const QString &text)
{
    m_saveNote->setText(text);
    m_saveNote->setFixedHeight(text.isEmpty() ? 0 : m_saveNote->heightForWidth(m_saveNote->width()));
    m_saveNote->setVisible(!text.isEmpty());
}

void EmuSetupPage::save(SaveKind kind)
{
    if (kind == SaveKind::ForThisGame && m_hub.shownGame().romName.isEmpty())
        return;
    showSaveNote(QString());
    const QString emulator = selectedEmulator();
    if (emulator.isEmpty()) {
        showMessage(QStringLiteral("Please Select Emu First"));
        return;
    }
    if (m_browsedProgram.isEmpty()) {
        showMessage(QStringLiteral("Please Select EXE First"));
        return;
    }
    const SettingsFile file = settingsFile(kind, emulator);
    // The settings files hold no double quote; the one the user typed is stored as a single quote,
    // which the launcher reads as the same grouping mark.
    const EmulatorSettings settings{m_browsedProgramFolder, m_browsedProgram,
                                    u' ' + m_commandLineBox->text()};
    // A file that cannot be written (no cfg folder, a name the file system refuses) must not pass for
    // saved; the tab keeps what the user entered, so the save can be tried again.
    if (const Result written = writeEmulatorSettings(m_hub.app(), file.path, settings); !written) {
        qCWarning(lcEmulators).noquote()
            << QStringLiteral("The emulator settings could not be saved to \"%1\": %2")
                   .arg(file.path, written.message());
        showSaveNote(QString());
        showMessage(QStringLiteral("The emulator settings could not be saved to \"%1%2.txt\": %3.")
                        .arg(SettingsFolder, file.name, written.message()));
        return;
    }
    showSaveNote(QStringLiteral("Saved to cfg\\%1.txt.").arg(file.name));
}

EmuSetupPage::SettingsFile EmuSetupPage::settingsFile(SaveKind kind, const QString &emulator) const
{
    const QString type = m_emulatorTypeChoice->currentText();
    switch (kind) {
    case SaveKind::ForEmulator:
        return {perEmulatorSettingsPath(type, emulator), type + emulator};
    case SaveKind::AsDefault:
        return {typeDefaultSettingsPath(type), type + QStringLiteral("Default")};
    case SaveKind::ForThisGame:
        break;
    }
    const QString &romName = m_hub.shownGame().romName;
    return {perGameSettingsPath(romName), romName};
}

void EmuSetupPage::showMessage(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, window()->windowTitle(), text, QMessageBox::Ok, this);
    box.exec();
}

void EmuSetupPage::addDir()
{
    const QString folder = m_folderChooser ? m_folderChooser->selectedFolder() : QString();
    if (folder.isEmpty() || isListedRomDir(folder))
        return;
    m_romDirList->addItem(folder);
    if (const Result added = appendRomDir(m_hub.app(), romDirRecord(folder)); !added) {
        qCWarning(lcEmulators).noquote()
            << QStringLiteral("The rom folder \"%1\" is listed but could not be kept in \"%2\": %3")
                   .arg(folder, RomDirsPath.toString(), added.message());
    }
}

// A folder listed twice would be searched twice, and every game found in it listed twice.
bool EmuSetupPage::isListedRomDir(const QString &folder) const
{
#ifdef Q_OS_WIN
    constexpr Qt::CaseSensitivity FileNameCase = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity FileNameCase = Qt::CaseSensitive;
#endif
    const QString wanted = QDir::cleanPath(QDir::fromNativeSeparators(folder));
    for (const QString &listed : listEntries(m_romDirList)) {
        if (QDir::cleanPath(QDir::fromNativeSeparators(listed)).compare(wanted, FileNameCase) == 0)
            return true;
    }
    return false;
}

void EmuSetupPage::clearList()
{
    m_romDirList->clear();
    if (const Result cleared = clearRomDirs(m_hub.app()); !cleared) {
        qCWarning(lcEmulators).noquote()
            << QStringLiteral("The rom folders could not be cleared from \"%1\": %2")
                   .arg(RomDirsPath.toString(), cleared.message());
    }
}

void EmuSetupPage::search()
{
    const RomLayout layout = m_splitOption->isChecked()    ? RomLayout::Split
                             : m_mergedOption->isChecked() ? RomLayout::Merged
                                                           : RomLayout::None;
    // Without a layout no file can be told to be a game's, and an empty list would pass for a result.
    if (layout == RomLayout::None) {
        showSearchLine(QStringLiteral("Choose Merged or Split first: how are your ROM files kept?"), true);
        return;
    }
    if (!m_searchTask->start(layout))
        return;
    setSearching(true);
    showSearchLine(QString(), false);
    m_searchProgress->setRange(0, 100);
    m_searchProgress->setValue(0);
}

// While a search runs nothing can start another or change what it searches: the buttons take no
// click, key or controller press. Cancel is there instead.
void EmuSetupPage::setSearching(bool searching)
{
    // The focus would pass to whatever comes next, which a key meant for Search could then press.
    if (searching && m_searchButton->hasFocus())
        m_romDirList->setFocus(Qt::OtherFocusReason);
    for (QWidget *control : std::initializer_list<QWidget *>{
             m_searchButton, m_addDirButton, m_clearListButton, m_mergedOption, m_splitOption})
        control->setEnabled(!searching);
    m_cancelSearchButton->setVisible(searching);
    m_cancelSearchButton->setEnabled(searching);
}

void EmuSetupPage::showSearchLine(const QString &text, bool problem)
{
    m_searchedRomLabel->setWordWrap(problem);
    m_searchedRomLabel->setText(text);
    m_searchProgress->setVisible(!problem);
    if (problem) {
        m_searchedRomLabel->setFixedHeight(m_searchedRomLabel->heightForWidth(m_searchedRomLabel->width()));
    } else {
        // A problem shown before gives its room back to the progress bar.
        m_searchedRomLabel->setMinimumHeight(0);
        m_searchedRomLabel->setMaximumHeight(QWIDGETSIZE_MAX);
        m_searchedRomLabel->adjustSize();
    }
}

// "Done" only when the list of available games was written, naming what was found; else what
// failed, over the progress bar, which would claim a finished search.
void EmuSetupPage::showSearchEnd(const AvailabilitySearchTask::Outcome &outcome)
{
    setSearching(false);
    const bool failed = !outcome.cancelled && !outcome.written;
    if (failed)
        qCWarning(lcEmulators).noquote() << outcome.message();
    showSearchLine(outcome.written && !outcome.cancelled ? QStringLiteral("Done: ") + outcome.message()
                                                         : outcome.message(),
                   failed);
    if (!outcome.cancelled && outcome.written) {
        m_searchProgress->setValue(100);
        m_hub.availableGamesWritten();
    }
}

void EmuSetupPage::showGameTitle(const QString &title)
{
    m_gameTitleBox->setText(title);
    m_gameTitleBox->setCursorPosition(0); // a long title shows its beginning
}
