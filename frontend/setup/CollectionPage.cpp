/*
 * A wizard page that takes one folder, scans it on a worker through StepProgress, and lists what
 * importer::scanCollection recognised. Each entry gets a tick and, for media packs, a box to
 * confirm their kind. The plan's collectionFolder, found and ticked are refilled each time the
 * folder text changes, with found and ticked kept parallel index by index to the tree's rows.
 * Ticks and kinds the person changes live only in the tree until takeChoices copies them into the
 * plan, both on Next and on Back.
 */
#include "CollectionPage.h"

#include "SetupBrowse.h"
#include "SetupPlan.h"
#include "StepProgress.h"

#include "MediaImport.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>

namespace {

// The description and its tick sit in WhatColumn; the kind text or combo box sits in KindColumn.
constexpr int WhatColumn = 0;
constexpr int KindColumn = 1;

} // namespace

CollectionPage::CollectionPage(SetupPlan &plan, QWidget *parent) : QWizardPage(parent), m_plan(plan)
{
    createLayout();
    connectLayout();
}

void CollectionPage::createLayout()
{
    setObjectName(QStringLiteral("SetupCollectionPage"));
    setTitle(QStringLiteral("Your collector's files"));
    setSubTitle(QStringLiteral("Optional: a folder of command lists, histories, genre files and picture or "
                               "video packs. tovra recognises them by what they hold."));
    m_folder = new QLineEdit(this);
    m_folder->setObjectName(QStringLiteral("SetupCollectionFolder"));
    m_browse = new QPushButton(QStringLiteral("Browse\u2026"), this);
    m_browse->setObjectName(QStringLiteral("SetupCollectionBrowse"));
    m_step = new StepProgress(this);
    m_found = new QTreeWidget(this);
    m_found->setObjectName(QStringLiteral("SetupFound"));
    m_found->setColumnCount(2);
    m_found->setHeaderLabels({QStringLiteral("Found"), QStringLiteral("Holds")});
    m_found->setRootIsDecorated(false);
    // The description takes the spare width and the kind column only what its text or box needs.
    // The last section's stretch is turned off so it does not override that sizing.
    m_found->header()->setSectionResizeMode(WhatColumn, QHeaderView::Stretch);
    m_found->header()->setSectionResizeMode(KindColumn, QHeaderView::ResizeToContents);
    m_found->header()->setStretchLastSection(false);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Folder:"), setupBrowse::fieldRow(this, m_folder, m_browse));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_step);
    layout->addWidget(m_found, 1);
}

void CollectionPage::connectLayout()
{
    setupBrowse::attach(m_browse, m_folder, setupBrowse::Pick::Folder,
                        QStringLiteral("A folder of your collector's files"));
    // Each change of the folder's text starts a fresh scan, so typing a path runs one per
    // keystroke.
    connect(m_folder, &QLineEdit::textChanged, this, &CollectionPage::scan);
    // Next is held back while a scan runs: isComplete is asked again whenever the step starts or
    // stops.
    connect(m_step, &StepProgress::runningChanged, this, &QWizardPage::completeChanged);
}

// Called when the person goes Back. Any scan is cancelled, and the current ticks and kinds are
// kept in the plan.
void CollectionPage::cleanupPage()
{
    m_step->cancel();
    takeChoices();
}

void CollectionPage::scan()
{
    // Old results are dropped before anything else, so a cleared or failing folder leaves the plan
    // with nothing found.
    m_found->clear();
    m_plan.found.clear();
    m_plan.ticked.clear();
    m_plan.collectionFolder = m_folder->text().trimmed();
    // An empty folder is accepted because the page is optional; the status is cleared and no scan
    // runs.
    if (m_plan.collectionFolder.isEmpty()) {
        m_step->showStatus(QString());
        return;
    }
    const QString folder = m_plan.collectionFolder;
    // The worker fills this result and the finishing callback reads it; shared ownership keeps it
    // alive for both, whichever ends last.
    auto contents = std::make_shared<importer::CollectionContents>();
    m_step->run(
        QStringLiteral("Looking through %1\u2026").arg(folder),
        [folder, contents](const importer::ProgressFunction &progress) {
            *contents = importer::scanCollection(folder, progress);
            importer::ImportReport report;
            report.cancelled = contents->cancelled;
            report.error = contents->error;
            report.ok = !report.cancelled && report.error.isEmpty();
            return report;
        },
        [this, contents](const importer::ImportReport &report) {
            // A cancelled scan leaves the status unchanged; other failures show the error. In both
            // cases the plan stays empty.
            if (!report.ok) {
                if (!report.cancelled)
                    m_step->showStatus(report.error);
                return;
            }
            m_plan.found = contents->found;
            m_plan.ticked.clear();
            // Everything starts ticked except genre files, whose rows have no tick. For example, a
            // command list, a genre file and a media pack give ticked = true, false, true.
            for (const importer::FoundSource &source : std::as_const(m_plan.found))
                m_plan.ticked.append(source.kind != importer::FoundKind::GenreFile);
            // With 3 found and 2 passed over, this reads "Found 3; tick what to import. 2 other
            // files are passed over."
            m_step->showStatus(
                contents->found.isEmpty()
                    ? QStringLiteral("Nothing tovra imports is in this folder.")
                    : QStringLiteral("Found %1; tick what to import.").arg(contents->found.size()) +
                          (contents->passedOver.isEmpty() ? QString()
                                                          : QStringLiteral(" %1 other files are passed over.")
                                                                .arg(contents->passedOver.size())));
            showFound();
        });
}

void CollectionPage::showFound()
{
    m_found->clear();
    for (qsizetype i = 0; i < m_plan.found.size(); ++i) {
        const importer::FoundSource &source = m_plan.found.at(i);
        auto *item = new QTreeWidgetItem(m_found);
        item->setText(WhatColumn, importer::describeFound(source, m_plan.collectionFolder));
        if (source.kind == importer::FoundKind::GenreFile) {
            // A genre file chooses games; it has nothing of its own to bring.
            item->setText(KindColumn, QStringLiteral("chooses games (see \"Which games\")"));
            // Clearing the checkable flag hides the tick; takeChoices reads a row without it as
            // unticked.
            item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
            continue;
        }
        // ticked is indexed by the same i as found, and scan fills the two to the same length.
        item->setCheckState(WhatColumn, m_plan.ticked.at(i) ? Qt::Checked : Qt::Unchecked);
        if (source.kind != importer::FoundKind::MediaPack) {
            item->setText(KindColumn, source.kind == importer::FoundKind::CommandList
                                          ? QStringLiteral("moves")
                                          : QStringLiteral("plots"));
            continue;
        }
        auto *kind = new QComboBox(m_found);
        kind->setObjectName(QStringLiteral("SetupKind%1").arg(i));
        // With no guessed kind, the placeholder leads the box and stays current, so no real kind
        // appears chosen; with a guess, setCurrentText selects it among mediaKinds().
        if (source.mediaKind.isEmpty())
            kind->addItem(QStringLiteral("(what are they?)"));
        kind->addItems(importer::mediaKinds());
        kind->setCurrentText(source.mediaKind);
        m_found->setItemWidget(item, KindColumn, kind);
    }
}

void CollectionPage::takeChoices()
{
    // Stops at the shorter of the tree and the plan, so neither is read past its end.
    for (int i = 0; i < m_found->topLevelItemCount() && i < m_plan.found.size(); ++i) {
        QTreeWidgetItem *item = m_found->topLevelItem(i);
        importer::FoundSource &source = m_plan.found[i];
        // A genre file's row, lacking the checkable flag, is always taken as unticked.
        m_plan.ticked[i] =
            (item->flags() & Qt::ItemIsUserCheckable) && item->checkState(WhatColumn) == Qt::Checked;
        // Only media pack rows carry a combo box. Any text outside mediaKinds(), such as the
        // placeholder, is stored as an empty kind.
        if (auto *kind = qobject_cast<QComboBox *>(m_found->itemWidget(item, KindColumn)))
            source.mediaKind =
                importer::mediaKinds().contains(kind->currentText()) ? kind->currentText() : QString();
    }
}

bool CollectionPage::isComplete() const
{
    return !m_step->isRunning();
}

bool CollectionPage::validatePage()
{
    // Choices are taken before the check, so they reach the plan even if Next is refused.
    takeChoices();
    return isComplete();
}
