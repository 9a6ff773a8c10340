#include "EditorWindow.h"

#include "Catalogue.h"
#include "CharacterFiles.h"
#include "ChoiceBox.h"
#include "Controls.h"
#include "EntryPicks.h"
#include "FocusSelects.h"
#include "ListFill.h"
#include "LogCategories.h"
#include "RichTextView.h"
#include "SidewaysButton.h"
#include "Twips.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

static_assert(catalogue::MoveRecord::SlotCount == EditorWindow::GameBoxCount,
              "a move copies one slot for each game box");

// The game boxes stand in one column whose rows do not follow the box numbers, so the box of each
// row is listed here (row 10 holds box 14).
constexpr std::array<int, EditorWindow::GameBoxCount> BoxOfRow{1,  2,  3,  4,  5,  6,  7,  8,  9,  14,
                                                               10, 11, 12, 13, 15, 16, 17, 18, 19, 20};

} // namespace

EditorWindow::EditorWindow(const QString &appFolder, QWidget *parent) : QWidget(parent), m_app(appFolder)
{
    setObjectName(QStringLiteral("MovelistCreator"));
    setWindowTitle(QStringLiteral("karnoz"));
    setFixedSize(twips(11490), twips(6210));
    // The controls are placed for captions in a small 8-point face; the desktop's larger default would
    // run captions into the boxes beside them.
    QFont smallFont = font();
    smallFont.setPointSizeF(8);
    setFont(smallFont);

    createControls();
    setFocusOrder();
    loadCategories();
    connectControls();
    m_categoryChoice->setFocus();
}

EditorWindow::~EditorWindow() = default;

void EditorWindow::createControls()
{
    m_categoryCaption =
        controls::label(this, QStringLiteral("Label1"), QStringLiteral("Category"), 240, 120, 1095, 255);
    m_categoryChoice = new ChoiceBox(QStringLiteral("Combo1"), QStringLiteral("Select"), true, this);
    placeTwips(m_categoryChoice, 240, 480, 2535, 315);
    // The file stem is read back from this label, so it must show the whole stem however long.
    m_characterStemLabel = controls::label(this, QStringLiteral("Label5"), QString(), 3600, 120, 975, 375);
    m_characterStemLabel->setMinimumWidth(m_characterStemLabel->width());
    m_characterCaption =
        controls::label(this, QStringLiteral("Label2"), QStringLiteral("Character:"), 240, 960, 975, 255);
    m_characterList = controls::list(this, QStringLiteral("List1"), 240, 1320, 2535, 1620);
    // A pick opens the character for editing and locks the list until Done: Tab must only reach it.
    FocusSelects::detach(m_characterList);
    m_moveNameCaption =
        controls::label(this, QStringLiteral("Label3"), QStringLiteral("Move Name:"), 240, 3120, 1215, 255);
    m_moveNameBox = controls::textBox(this, QStringLiteral("Text1"), 240, 3360, 3495, 375);
    m_commandCaption =
        controls::label(this, QStringLiteral("Label4"), QStringLiteral("Command"), 240, 3960, 1095, 255);
    m_commandBox = controls::textBox(this, QStringLiteral("Text2"), 240, 4200, 3495, 375);
    m_saveMoveButton =
        controls::button(this, QStringLiteral("Command2"), QStringLiteral("Save Move"), 360, 5160, 1095, 495);
    m_doneButton =
        controls::button(this, QStringLiteral("Command3"), QStringLiteral("Done"), 1920, 5160, 1215, 495);
    createGameBoxes();
    m_allGamesButton =
        controls::button(this, QStringLiteral("Command1"), QStringLiteral("All"), 5520, 5760, 1095, 375);
    m_biographySourceBox = controls::textBox(this, QStringLiteral("Text3"), 8040, 120, 2775, 735);
    m_biographySourceBox->setMaxLength(500);
    m_biographyCaption =
        controls::label(this, QStringLiteral("Label6"), QStringLiteral("Biography"), 8160, 1080, 2295, 255);
    m_pasteBiographyButton = new SidewaysButton(QStringLiteral("Paste Biog"), this);
    m_pasteBiographyButton->setObjectName(QStringLiteral("Command5"));
    m_pasteBiographyButton->setAutoDefault(false);
    placeTwips(m_pasteBiographyButton, 10920, 840, 255, 975);
    m_pasteBiographyButton->setToolTip(
        QStringLiteral("Put the text beside this button into the biography box, "
                       "in place of what it holds"));
    m_biographyBox = new RichTextView(this);
    m_biographyBox->setObjectName(QStringLiteral("RichTextBox1"));
    m_biographyBox->setReadOnly(false);
    placeTwips(m_biographyBox, 7800, 1560, 3015, 2175);
    m_saveBiographyButton = controls::button(this, QStringLiteral("Command4"), QStringLiteral("Save Biog"),
                                             8520, 4080, 1575, 495);
    m_saveBiographyButton->setEnabled(false);
}

void EditorWindow::createGameBoxes()
{
    for (int row = 0; row < GameBoxCount; ++row) {
        const int box = BoxOfRow[size_t(row)];
        auto *check = new QCheckBox(this);
        check->setObjectName(QStringLiteral("Check%1").arg(box));
        placeTwips(check, 5400, 720 + row * 240, 2055, 255);
        m_gameBoxes[size_t(box - 1)] = check;
        // Empty until a character names its games: a control's own name means nothing to a user.
        setGameBoxCaption(box - 1, QString());
    }
}

void EditorWindow::setFocusOrder()
{
    QList<QWidget *> order{m_categoryChoice, m_characterList};
    for (QCheckBox *box : m_gameBoxes)
        order.append(box);
    order << m_moveNameBox << m_commandBox << m_saveMoveButton << m_doneButton << m_allGamesButton
          << m_biographyBox << m_saveBiographyButton << m_biographySourceBox << m_pasteBiographyButton;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
}

void EditorWindow::loadCategories()
{
    const auto categories = catalogue::readCategoryList(m_app);
    if (!categories.found) {
        m_missingFile = catalogue::CategoryListPath.toString();
        qCWarning(lcKarnoz).noquote() << "Cannot start without the category list" << m_missingFile;
        return;
    }
    if (categories.problem)
        qCInfo(lcKarnoz) << "Only the categories before the damage of the category list are offered";
    // A record cut short at the end of the list is dropped; every category before it is offered.
    m_categoryChoice->setEntries(categories.records);
}

void EditorWindow::connectControls()
{
    connect(m_categoryChoice, &ChoiceBox::picked, this, &EditorWindow::categoryPicked);
    EntryPicks::onPicked(m_characterList, this,
                         [this](const QListWidgetItem *item) { characterPicked(item->text()); });
    connect(m_allGamesButton, &QPushButton::clicked, this, &EditorWindow::toggleAllGames);
    connect(m_saveMoveButton, &QPushButton::clicked, this, &EditorWindow::saveMove);
    connect(m_doneButton, &QPushButton::clicked, this, &EditorWindow::done);
    connect(m_saveBiographyButton, &QPushButton::clicked, this, &EditorWindow::saveBiography);
    connect(m_pasteBiographyButton, &QPushButton::clicked, this, &EditorWindow::pasteIntoBiography);
}

void EditorWindow::categoryPicked(const QString &)
{
    const QString category = m_categoryChoice->currentText();
    const QSignalBlocker blocker(m_characterList);
    m_characterList->clear();
    const auto roster = catalogue::readRoster(m_app, category);
    if (!roster.found) {
        qCWarning(lcKarnoz).noquote()
            << QStringLiteral("The category \"%1\" has no character list").arg(category);
        report(QStringLiteral("There is no character list for the category \"%1\".").arg(category));
        return;
    }
    if (roster.problem)
        qCInfo(lcKarnoz).noquote()
            << QStringLiteral("The category \"%1\" is listed only in part").arg(category);
    QStringList names;
    names.reserve(roster.records.size());
    for (const catalogue::RosterRecord &character : roster.records)
        names.append(character.displayName);
    setSortedEntries(m_characterList, names);
}

void EditorWindow::characterPicked(const QString &name)
{
    m_biographyBox->setText(QString());
    clearGameTicks();
    // The category is whatever the category box shows now, also a name typed into it after the last pick.
    const QString category = m_categoryChoice->currentText();
    const auto roster = catalogue::readRoster(m_app, category);
    if (!roster.found) {
        qCWarning(lcKarnoz).noquote()
            << QStringLiteral("The category \"%1\" has no character list").arg(category);
        report(QStringLiteral("There is no character list for the category \"%1\".").arg(category));
        return;
    }
    // Every record is visited: when a name occurs twice, the last record decides.
    for (const catalogue::RosterRecord &character : roster.records) {
        if (character.displayName != name)
            continue;
        for (int k = 0; k < GameBoxCount; ++k)
            setGameBoxCaption(k, character.slots[size_t(k)]);
        m_characterStemLabel->setText(character.fileStem);
        m_characterStemLabel->adjustSize();
    }

    if (!openMoveFile(m_characterStemLabel->text())) {
        // Without a move file the character is not being edited; "Save Biog" must not write to a
        // biography whose presence was never checked.
        m_saveBiographyButton->setEnabled(false);
        return;
    }
    m_categoryChoice->setEnabled(false);
    m_characterList->setEnabled(false);
    showBiography();
}

void EditorWindow::showBiography()
{
    // A biography that exists is shown and kept from being overwritten; a missing one may be written.
    const QString biography = biographyPath();
    const QString existing = biography.isEmpty() ? QString() : m_app.find(biography);
    if (existing.isEmpty()) {
        m_saveBiographyButton->setEnabled(true);
        return;
    }
    m_saveBiographyButton->setEnabled(false);
    if (!m_biographyBox->loadFile(existing)) {
        qCWarning(lcKarnoz).noquote()
            << QStringLiteral("The biography \"%1\" cannot be read").arg(QDir::toNativeSeparators(existing));
        report(QStringLiteral("The biography \"%1\" could not be read.").arg(biography));
    }
}

bool EditorWindow::openMoveFile(const QString &fileStem)
{
    m_moveFile.close();
    const QString path = catalogue::movesPath(fileStem);
    if (path.isEmpty()) {
        qCWarning(lcKarnoz).noquote()
            << QStringLiteral("The file stem \"%1\" names no move file").arg(fileStem);
        report(QStringLiteral("The file stem \"%1\" cannot be used as a file name, so no moves can be saved "
                              "for this character.")
                   .arg(fileStem));
        return false;
    }
    const QString target = m_app.target(path);
    const QString folder = QFileInfo(target).absolutePath();
    m_moveFile.setFileName(target);
    // Unbuffered, so each record reaches the file as it is written and a failure shows at once.
    if (!QDir().mkpath(folder) ||
        !m_moveFile.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        qCWarning(lcKarnoz).noquote() << QStringLiteral("The move file \"%1\" could not be opened: %2")
                                             .arg(QDir::toNativeSeparators(target), m_moveFile.errorString());
        report(QStringLiteral("The move file \"%1\" could not be opened: %2.")
                   .arg(path, m_moveFile.errorString()));
        return false;
    }
    return true;
}

void EditorWindow::saveMove()
{
    // The text boxes are emptied only once the move is safely in the file.
    if (!m_moveFile.isOpen()) {
        report(QStringLiteral("No character is being edited. Pick a category and a character before saving "
                              "a move; the move name and command stay in their boxes."));
        return;
    }
    const catalogue::MoveRecord move = typedMove();
    // A move without a name would stand as a blank first entry in the front end's moves list.
    if (move.name.trimmed().isEmpty()) {
        report(QStringLiteral("A move needs a name. Type it into the move name box and press \"Save Move\" "
                              "again; the command stays in its box."));
        return;
    }
    // A quote would end its field early and shift every later move of the file.
    if (move.name.contains(QLatin1Char('"')) || move.command.contains(QLatin1Char('"'))) {
        report(QStringLiteral("A move name or command cannot hold a double quote (\"). Remove it and press "
                              "\"Save Move\" again."));
        return;
    }
    if (!appendToMoveFile(move))
        return;
    m_moveNameBox->clear();
    m_commandBox->clear();
}

catalogue::MoveRecord EditorWindow::typedMove() const
{
    catalogue::MoveRecord move;
    move.name = m_moveNameBox->text();
    move.command = m_commandBox->text();
    for (int k = 0; k < GameBoxCount; ++k)
        move.slots[size_t(k)] = m_gameBoxes[size_t(k)]->isChecked() ? m_gameCaptions[size_t(k)] : QString();
    if (!m_gameBoxes[0]->isEnabled())
        move.slots[0] = QStringLiteral("all");
    return move;
}

bool EditorWindow::appendToMoveFile(const catalogue::MoveRecord &move)
{
    const QByteArray record = catalogue::formatRecord(move.fields());
    const qint64 end = m_moveFile.isSequential() ? -1 : m_moveFile.size();
    if (m_moveFile.write(record) == record.size() && m_moveFile.flush())
        return true;
    const QString why = m_moveFile.errorString();
    // Part of a record would shift every move saved after it; take it back.
    if (end >= 0)
        m_moveFile.resize(end);
    qCWarning(lcKarnoz).noquote() << QStringLiteral("The move \"%1\" could not be saved to \"%2\": %3")
                                         .arg(move.name, QDir::toNativeSeparators(m_moveFile.fileName()),
                                              why);
    report(QStringLiteral("The move could not be saved to \"%1\": %2.\nThe move name and command stay in "
                          "their boxes; press \"Save Move\" again once the problem is solved.")
               .arg(QDir::toNativeSeparators(m_moveFile.fileName()), why));
    return false;
}

void EditorWindow::toggleAllGames()
{
    // The state is told by the first box alone, as the buttons' captions follow from it.
    const bool enterAllGames = m_gameBoxes[0]->isEnabled();
    for (QCheckBox *box : m_gameBoxes) {
        box->setEnabled(!enterAllGames);
        box->setChecked(enterAllGames);
    }
    m_allGamesButton->setText(enterAllGames ? QStringLiteral("Clear") : QStringLiteral("All"));
}

QString EditorWindow::biographyPath() const
{
    return catalogue::biographyPath(m_characterStemLabel->text());
}

void EditorWindow::saveBiography()
{
    const QString path = biographyPath();
    if (path.isEmpty()) {
        qCWarning(lcKarnoz).noquote()
            << QStringLiteral("The file stem \"%1\" names no biography").arg(m_characterStemLabel->text());
        report(QStringLiteral("The file stem \"%1\" cannot be used as a file name, so the biography cannot "
                              "be saved.")
                   .arg(m_characterStemLabel->text()));
        return;
    }
    const QString target = m_app.target(path);
    QString error;
    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        error = QStringLiteral("its folder cannot be created");
    else if (m_biographyBox->saveFile(target, &error))
        return;
    qCWarning(lcKarnoz).noquote() << QStringLiteral("The biography could not be saved to \"%1\": %2")
                                         .arg(QDir::toNativeSeparators(target), error);
    report(QStringLiteral("The biography could not be saved to \"%1\": %2.\nIt stays in the biography box.")
               .arg(path, error));
}

void EditorWindow::pasteIntoBiography()
{
    m_biographyBox->setText(m_biographySourceBox->text());
}

void EditorWindow::done()
{
    m_categoryChoice->setEnabled(true);
    m_characterList->setEnabled(true);
    m_moveFile.close();
    m_moveNameBox->clear();
    m_commandBox->clear();
    m_biographyBox->setText(QString());
    // No character is being edited any more: "Save Biog" would write the emptied box over the last
    // character's biography.
    m_saveBiographyButton->setEnabled(false);
}

// The boxes name the games by their slots; ticks kept from the character before would put the next
// move into games of this character that the author never chose, and "All" into every one.
void EditorWindow::clearGameTicks()
{
    for (QCheckBox *box : m_gameBoxes) {
        box->setEnabled(true);
        box->setChecked(false);
    }
    m_allGamesButton->setText(QStringLiteral("All"));
}

void EditorWindow::setGameBoxCaption(int index, const QString &caption)
{
    m_gameCaptions[size_t(index)] = caption;
    // A caption is a catalogue value, not a mnemonic: '&' is shown as it stands.
    QString shown = caption;
    shown.replace(QLatin1Char('&'), QLatin1String("&&"));
    m_gameBoxes[size_t(index)]->setText(shown);
}

void EditorWindow::report(const QString &message)
{
    if (m_reporter) {
        m_reporter(message);
        return;
    }
    QMessageBox::warning(this, windowTitle(), message);
}
