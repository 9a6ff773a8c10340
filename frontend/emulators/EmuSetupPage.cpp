#include "EmuSetupPage.h"

#include "AvailabilitySearch.h"
#include "BuiltInArt.h"
#include "Catalogue.h"
#include "ChoiceBox.h"
#include "EmulatorSettings.h"
#include "EntryPicks.h"
#include "FolderChooser.h"
#include "FrontendHub.h"
#include "ListFill.h"
#include "ShownGame.h"
#include "Twips.h"
#include "WindowState.h"
#include "skins/SkinPanel.h"
#include "Controls.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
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

namespace {

// How often a running search lets the window repaint: often enough to look alive, rarely enough that
// painting never costs more than the search itself.
constexpr int RepaintIntervalMs = 40;

} // namespace

EmuSetupPage::EmuSetupPage(FrontendHub &hub, QWidget *parent) : QWidget(parent), m_hub(hub)
{
    createLayout();
    connectLayout();
}

void EmuSetupPage::createLayout()
{
    m_image8 = controls::picture(this, QStringLiteral("Image8"), 0, 840, 9480, 7110, false, false);
    m_image8->setPixmap(builtInArt::pageBackground(6, tr("Setup")));

    m_combo5 = new ChoiceBox(QStringLiteral("Combo5"), QStringLiteral("Select Category"), true, this);
    placeTwips(m_combo5, 240, 960, 2535, 315);
    m_label27 =
        controls::pageLabel(this, QStringLiteral("Label27"), QStringLiteral("Select Emu:"), 240, 1380);
    m_list9 = controls::list(this, QStringLiteral("List9"), 240, 1620, 2535, 2535);

    m_label28 = controls::pageLabel(this, QStringLiteral("Label28"),
                                    QStringLiteral("Launches Selected Game:"), 3000, 960);
    m_label29 = controls::pageLabel(this, QStringLiteral("Label29"), QString(), 5160, 960);
    QFont bold = m_label29->font();
    bold.setBold(true);
    m_label29->setFont(bold);
    m_label35 = controls::pageLabel(this, QStringLiteral("Label35"), QStringLiteral("Emu:"), 3000, 1440);
    m_text2 = controls::textBox(this, QStringLiteral("Text2"), 3720, 1380, 3615, 315);
    m_command31 =
        controls::button(this, QStringLiteral("Command31"), QStringLiteral("Browse"), 7440, 1350, 1095, 375);
    m_label34 =
        controls::pageLabel(this, QStringLiteral("Label34"), QStringLiteral("Command Line:"), 3000, 1920);
    m_text1 = controls::textBox(this, QStringLiteral("Text1"), 4320, 1860, 4215, 315);
    m_command2 =
        controls::button(this, QStringLiteral("Command2"), QStringLiteral("Save"), 3000, 2400, 1095, 495);
    m_command6 = controls::button(this, QStringLiteral("Command6"), QStringLiteral("Save As Default"), 4200,
                                  2400, 1575, 495);
    m_command32 = controls::button(this, QStringLiteral("Command32"), QStringLiteral("Save For This Game"),
                                   5880, 2400, 1935, 495);
    m_text3 = controls::textBox(this, QStringLiteral("Text3"), 5880, 3000, 2655, 315);

    m_label36 =
        controls::pageLabel(this, QStringLiteral("Label36"), QStringLiteral("Rom Directories"), 3720, 4320);
    m_drive2 = new QComboBox(this);
    m_drive2->setObjectName(QStringLiteral("Drive2"));
    placeTwips(m_drive2, 3720, 4560, 2295, 315);
    m_dir2 = new QTreeView(this);
    m_dir2->setObjectName(QStringLiteral("Dir2"));
    placeTwips(m_dir2, 3720, 4920, 2295, 1695);
    m_list11 = controls::list(this, QStringLiteral("List11"), 6120, 4560, 2415, 1215);
    m_command19 =
        controls::button(this, QStringLiteral("Command19"), QStringLiteral("Add Dir"), 6120, 5880, 795, 375);
    m_command20 = controls::button(this, QStringLiteral("Command20"), QStringLiteral("Clear List"), 6930,
                                   5880, 795, 375);
    m_command21 =
        controls::button(this, QStringLiteral("Command21"), QStringLiteral("Search"), 7740, 5880, 795, 375);
    m_option13 =
        controls::option(this, QStringLiteral("Option13"), QStringLiteral("Merged"), 6120, 6360, 1155, 315);
    m_option14 =
        controls::option(this, QStringLiteral("Option14"), QStringLiteral("Split"), 7380, 6360, 1155, 315);
    controls::toggleLook(m_option13);
    controls::toggleLook(m_option14);
    auto *organisation = new QButtonGroup(this);
    organisation->addButton(m_option13);
    organisation->addButton(m_option14);
    m_label56 =
        controls::pageLabel(this, QStringLiteral("Label56"), QStringLiteral("Searching For:"), 3720, 6720);
    m_label57 = controls::pageLabel(this, QStringLiteral("Label57"), QString(), 5040, 6720);
    m_label57->setFixedWidth(twips(2400));
    m_searchProgress = new QProgressBar(this);
    m_searchProgress->setObjectName(QStringLiteral("SearchProgress"));
    m_searchProgress->setTextVisible(false);
    m_searchProgress->setValue(0);
    placeTwips(m_searchProgress, 3720, 6990, 3615, 210);

    m_folderChooser = new FolderChooser(m_drive2, m_dir2, m_hub.app().root(), this);

    m_skinPanel = new SkinPanel(m_hub, this);
}

void EmuSetupPage::connectLayout()
{
    connect(m_combo5, &ChoiceBox::picked, this, &EmuSetupPage::chooseType);
    EntryPicks::onPicked(m_list9, this,
                         [this](const QListWidgetItem *item) { chooseEmulator(item->text()); });
    connect(m_command31, &QPushButton::clicked, this, &EmuSetupPage::browse);
    connect(m_command2, &QPushButton::clicked, this, [this] { save(SaveKind::ForEmulator); });
    connect(m_command6, &QPushButton::clicked, this, [this] { save(SaveKind::AsDefault); });
    connect(m_command32, &QPushButton::clicked, this, [this] { save(SaveKind::ForThisGame); });
    connect(m_command19, &QPushButton::clicked, this, &EmuSetupPage::addDir);
    connect(m_command20, &QPushButton::clicked, this, &EmuSetupPage::clearList);
    connect(m_command21, &QPushButton::clicked, this, &EmuSetupPage::search);
}

void EmuSetupPage::chooseType(const QString &type)
{
    // The launch note of the emulator chosen before stays: only choosing an emulator changes it.
    QStringList emulators;
    if (type == u"Home Systems") {
        emulators = readHomeSystems(m_hub.app()).records;
    } else {
        for (const EmulatorEntry &entry : readEmulators(m_hub.app()).records) {
            if (entry.type == type)
                emulators.append(entry.name);
        }
    }
    setSortedEntries(m_list9, emulators);
}

void EmuSetupPage::chooseEmulator(const QString &emulator)
{
    QString note;
    const QString type = m_combo5->currentText();
    if (!emulator.isEmpty()) {
        for (const EmulatorEntry &entry : readEmulators(m_hub.app()).records) {
            if (entry.type == type && entry.name == emulator)
                note = entry.launchNote;
        }
    }
    // A long note is shortened to the window's edge; the whole of it is in the tooltip.
    controls::setFittedText(m_label29, note, width() - m_label29->x() - twips(120));
}

QString EmuSetupPage::selectedEmulator() const
{
    const QListWidgetItem *item = m_list9->currentItem();
    return item ? item->text() : QString();
}

void EmuSetupPage::browse()
{
    // Qt's dialog leaves the process's working folder alone, and nothing of ours depends on it.
    const QString chosen = QFileDialog::getOpenFileName(this);
    // A cancelled dialog gives back the file chosen before, as if it had been chosen again.
    if (!chosen.isEmpty())
        m_browsed = QDir::toNativeSeparators(chosen);
    WindowState &state = m_hub.state();
    m_text2->setText(m_browsed);
    state.browsedProgram = QFileInfo(QDir::fromNativeSeparators(m_browsed)).fileName();
    // The folder is what is left of the full path without the name: it keeps its final separator.
    state.browsedProgramFolder = m_browsed.left(m_browsed.size() - state.browsedProgram.size());
}

void EmuSetupPage::save(SaveKind kind)
{
    WindowState &state = m_hub.state();
    if (kind == SaveKind::ForThisGame && m_hub.shownGame().romName.isEmpty())
        return;
    const QString emulator = selectedEmulator();
    if (emulator.isEmpty()) {
        showMessage(QStringLiteral("Please Select Emu First"));
        return;
    }
    if (state.browsedProgram.isEmpty()) {
        showMessage(QStringLiteral("Please Select EXE First"));
        return;
    }
    const QString type = m_combo5->currentText();
    QString path;
    QString name; // the file's name as the user knows it, also where it names no file we may write
    switch (kind) {
    case SaveKind::ForEmulator:
        path = perEmulatorSettingsPath(type, emulator);
        name = type + emulator;
        break;
    case SaveKind::AsDefault:
        path = typeDefaultSettingsPath(type);
        name = type + QStringLiteral("Default");
        break;
    case SaveKind::ForThisGame:
        path = perGameSettingsPath(m_hub.shownGame().romName);
        name = m_hub.shownGame().romName;
        break;
    }
    // A file that cannot be written (no cfg folder, a name the file system refuses) must not pass for
    // saved; the tab keeps what the user entered, so the save can be tried again.
    QString error;
    if (!writeEmulatorSettings(m_hub.app(), path,
                               EmulatorSettings{state.browsedProgramFolder, state.browsedProgram, u' ' + m_text1->text()},
                               &error)) {
        showMessage(QStringLiteral("The emulator settings could not be saved to \"cfg\\%1.txt\": %2.")
                        .arg(name, error));
    }
}

void EmuSetupPage::showMessage(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, window()->windowTitle(), text, QMessageBox::Ok, this);
    box.exec();
}

void EmuSetupPage::addDir()
{
    const QString folder = m_folderChooser->selectedFolder();
    if (folder.isEmpty() || isListedRomDir(folder))
        return;
    m_list11->addItem(folder);
    appendRomDir(m_hub.app(), romDirRecord(folder));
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
    for (const QString &listed : listEntries(m_list11)) {
        if (QDir::cleanPath(QDir::fromNativeSeparators(listed)).compare(wanted, FileNameCase) == 0)
            return true;
    }
    return false;
}

void EmuSetupPage::clearList()
{
    m_list11->clear();
    clearRomDirs(m_hub.app());
}

void EmuSetupPage::search()
{
    const RomLayout layout = m_option14->isChecked()   ? RomLayout::Split
                             : m_option13->isChecked() ? RomLayout::Merged
                                                       : RomLayout::None;
    m_searchProgress->setRange(0, 1);
    m_searchProgress->setValue(0);
    QElapsedTimer sinceRepaint;
    sinceRepaint.start();
    const auto showProgress = [&](const QString &romName, int done, int total) {
        m_label57->setText(romName);
        if (m_searchProgress->maximum() != total)
            m_searchProgress->setMaximum(total);
        m_searchProgress->setValue(done);
        // The search keeps the window painted but takes no clicks or keys until it has finished.
        if (sinceRepaint.elapsed() >= RepaintIntervalMs) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            sinceRepaint.restart();
        }
    };
    AvailabilitySearch(m_hub.app()).run(layout, showProgress);
    m_searchProgress->setValue(m_searchProgress->maximum());
    m_label57->setText(QStringLiteral("Done"));
}

void EmuSetupPage::showGameTitle(const QString &title)
{
    m_text3->setText(title);
    m_text3->setCursorPosition(0); // a long title shows its beginning
}
