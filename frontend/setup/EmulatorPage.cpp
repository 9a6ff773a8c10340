/*
 * A wizard page that collects the emulator program, the type its games get, and the source of its
 * game list: either the program's listing option or a listing file. initializePage refills the
 * option, and the program if its field is empty, from what an earlier run saved. Every field edit
 * re-asks isComplete, which gates Next. validatePage copies the trimmed values into the plan.
 */
#include "EmulatorPage.h"

#include "SetupBrowse.h"
#include "SetupPlan.h"

#include "AppFolder.h"
#include "Catalogue.h"
#include "EmulatorSettings.h"
#include "ListingQuery.h"
#include "StoredNames.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

EmulatorPage::EmulatorPage(const catalogue::AppFolder &app, SetupPlan &plan, QWidget *parent)
    : QWizardPage(parent), m_app(app), m_plan(plan)
{
    createLayout();
    connectLayout();
}

void EmulatorPage::createLayout()
{
    setObjectName(QStringLiteral("SetupEmulatorPage"));
    setTitle(QStringLiteral("Your emulator"));
    setSubTitle(QStringLiteral("The program that runs your games, and the list of the games it knows."));

    m_program = new QLineEdit(this);
    m_program->setObjectName(QStringLiteral("SetupProgram"));
    m_programBrowse = new QPushButton(QStringLiteral("Browse\u2026"), this);
    m_programBrowse->setObjectName(QStringLiteral("SetupProgramBrowse"));
    // The type starts as "Arcade", and initializePage looks up the saved program for whatever type
    // the field holds at that moment.
    m_emuType = new QLineEdit(QStringLiteral("Arcade"), this);
    m_emuType->setObjectName(QStringLiteral("SetupEmuType"));

    m_askProgram =
        new QRadioButton(QStringLiteral("Ask the program for its list of games, with the option"), this);
    m_askProgram->setObjectName(QStringLiteral("SetupAskProgram"));
    m_askProgram->setChecked(true);
    m_listingOption = new QLineEdit(this);
    m_listingOption->setObjectName(QStringLiteral("SetupListingOption"));
    m_listingOption->setMaximumWidth(160);
    m_fromFile =
        new QRadioButton(QStringLiteral("Read the list of games from a file (XML listing or DAT)"), this);
    m_fromFile->setObjectName(QStringLiteral("SetupListingFromFile"));
    // The group makes the two sources exclusive. It is parented to the page, so it is deleted with
    // it.
    auto *source = new QButtonGroup(this);
    source->addButton(m_askProgram);
    source->addButton(m_fromFile);
    m_listingFile = new QLineEdit(this);
    m_listingFile->setObjectName(QStringLiteral("SetupListingFile"));
    m_listingBrowse = new QPushButton(QStringLiteral("Browse\u2026"), this);
    m_listingBrowse->setObjectName(QStringLiteral("SetupListingFileBrowse"));

    m_importDialog = new QPushButton(QStringLiteral("Import files one by one instead\u2026"), this);
    m_importDialog->setObjectName(QStringLiteral("SetupUseImportDialog"));
    // Not auto-default, so pressing Enter in a field does not open the Import dialog.
    m_importDialog->setAutoDefault(false);
    m_importDialog->setFlat(true);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Emulator program:"),
                 setupBrowse::fieldRow(this, m_program, m_programBrowse));
    form->addRow(QStringLiteral("Emulator type:"), m_emuType);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addSpacing(8);
    layout->addWidget(m_askProgram);
    layout->addWidget(m_listingOption);
    layout->addWidget(m_fromFile);
    layout->addWidget(setupBrowse::fieldRow(this, m_listingFile, m_listingBrowse));
    layout->addStretch(1);
    layout->addWidget(m_importDialog, 0, Qt::AlignLeft);
}

void EmulatorPage::connectLayout()
{
    setupBrowse::attach(m_programBrowse, m_program, setupBrowse::Pick::File, QStringLiteral("Your emulator"));
    setupBrowse::attach(m_listingBrowse, m_listingFile, setupBrowse::Pick::File,
                        QStringLiteral("A listing of the emulator's games"));
    // Each of these four fields can change isComplete's answer, so each edit re-asks it.
    for (QLineEdit *field : {m_program, m_emuType, m_listingOption, m_listingFile})
        connect(field, &QLineEdit::textChanged, this, &QWizardPage::completeChanged);
    // In the exclusive group, checking one button unchecks the other and both emit toggled, so
    // following one button covers both.
    connect(m_askProgram, &QRadioButton::toggled, this, &EmulatorPage::showListingSource);
    // Typing a listing file path selects the file source. textEdited fires only for the person's
    // edits, so text set in code does not switch it.
    connect(m_listingFile, &QLineEdit::textEdited, this, [this] { m_fromFile->setChecked(true); });
    connect(m_importDialog, &QPushButton::clicked, this, &EmulatorPage::importDialogAsked);
}

void EmulatorPage::initializePage()
{
    // What an earlier run saved comes back, so the assistant can be run again to add more games.
    const catalogue::Records<QString> option = catalogue::readNames(m_app, catalogue::ListingOptionPath);
    // The first record of the saved option file wins; with none, the default option is used.
    m_listingOption->setText(option.records.isEmpty() ? importer::DefaultListingOption.toString()
                                                      : option.records.constFirst());
    // A program already in the field, typed earlier or restored on an earlier visit, is not
    // overwritten.
    if (m_program->text().isEmpty()) {
        const std::optional<catalogue::EmulatorSettings> saved = catalogue::readEmulatorSettings(
            m_app, catalogue::typeDefaultSettingsPath(m_emuType->text().trimmed()));
        if (saved) {
            const QString program = m_app.find(saved->programPath());
            // An empty result from find leaves the field empty, so isComplete keeps Next disabled
            // until a program is given.
            if (!program.isEmpty())
                m_program->setText(QDir::toNativeSeparators(program));
        }
    }
    // Called on every entry so the option field's enabled state matches the radio buttons, even
    // when nothing toggled.
    showListingSource();
}

void EmulatorPage::showListingSource()
{
    // The option is editable only while asking the program. The file field stays enabled, because
    // typing there switches the source.
    m_listingOption->setEnabled(m_askProgram->isChecked());
    Q_EMIT completeChanged();
}

bool EmulatorPage::isComplete() const
{
    const QFileInfo program(m_program->text().trimmed());
    const QString type = m_emuType->text().trimmed();
    // The program must exist as a file now. A path to a folder or to a missing file keeps Next
    // disabled, and so does an empty type or one that catalogue::isSafeValue refuses.
    if (!program.isFile() || type.isEmpty() || !catalogue::isSafeValue(type))
        return false;
    if (m_askProgram->isChecked())
        return !m_listingOption->text().trimmed().isEmpty();
    return QFileInfo(m_listingFile->text().trimmed()).isFile();
}

bool EmulatorPage::validatePage()
{
    // Stored as an absolute path, so a relative path typed here is resolved against the current
    // working directory at this moment.
    m_plan.program = QFileInfo(m_program->text().trimmed()).absoluteFilePath();
    // Settings files are named by the type as the game records hold it.
    m_plan.emuType = catalogue::storedFieldText(m_emuType->text().trimmed());
    m_plan.askProgram = m_askProgram->isChecked();
    m_plan.listingOption = m_listingOption->text().trimmed();
    // Both source fields are kept whichever is chosen; askProgram records which one was chosen.
    m_plan.listingFile = m_listingFile->text().trimmed();
    return true;
}
