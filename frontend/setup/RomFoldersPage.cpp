/*
 * Keeps the list of ROM folders and the clone layout, copies both into the plan, and counts on a
 * worker how many chosen games those folders hold. Every change (a folder added or removed, the
 * layout switched, the page entered) runs search. search rewrites romFolders and romLayout, resets
 * gamesFound to -1 and starts a new search through StepProgress, whose completion stores the
 * count. Next is held back only while a search runs, so an empty list or a failed search still
 * lets the person go on.
 */
#include "RomFoldersPage.h"

#include "ChosenGamesSearch.h"
#include "SetupBrowse.h"
#include "SetupPlan.h"
#include "StepProgress.h"

#include "AppFolder.h"
#include "Catalogue.h"

#include <QButtonGroup>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>

RomFoldersPage::RomFoldersPage(const catalogue::AppFolder &app, SetupPlan &plan, QWidget *parent)
    : QWizardPage(parent), m_app(app), m_plan(plan)
{
    createLayout();
    connectLayout();
}

void RomFoldersPage::createLayout()
{
    setObjectName(QStringLiteral("SetupRomPage"));
    setTitle(QStringLiteral("Your ROM folders"));
    setSubTitle(QStringLiteral("The folders your games' files are in. tovra lists the games it finds there "
                               "as \"Available\"."));
    m_folders = new QListWidget(this);
    m_folders->setObjectName(QStringLiteral("SetupRomFolders"));
    m_add = new QPushButton(QStringLiteral("Add Folder\u2026"), this);
    m_add->setObjectName(QStringLiteral("SetupAddRomFolder"));
    // Not auto-default, so these buttons don't become the wizard's default button and take Enter.
    m_add->setAutoDefault(false);
    m_remove = new QPushButton(QStringLiteral("Remove"), this);
    m_remove->setObjectName(QStringLiteral("SetupRemoveRomFolder"));
    m_remove->setAutoDefault(false);
    m_merged = new QRadioButton(QStringLiteral("Merged: a clone's files are in its parent's"), this);
    m_merged->setObjectName(QStringLiteral("SetupMerged"));
    m_merged->setChecked(true);
    m_split = new QRadioButton(QStringLiteral("Split: every game has a file of its own"), this);
    m_split->setObjectName(QStringLiteral("SetupSplit"));
    auto *layoutChoice = new QButtonGroup(this);
    layoutChoice->addButton(m_merged);
    layoutChoice->addButton(m_split);
    m_step = new StepProgress(this);
    m_found = new QLabel(this);
    m_found->setObjectName(QStringLiteral("SetupRomsFound"));
    QFont bold = m_found->font();
    bold.setBold(true);
    m_found->setFont(bold);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_add);
    buttons->addWidget(m_remove);
    buttons->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_folders, 1);
    layout->addLayout(buttons);
    layout->addWidget(m_merged);
    layout->addWidget(m_split);
    layout->addWidget(m_step);
    layout->addWidget(m_found);
}

void RomFoldersPage::connectLayout()
{
    connect(m_add, &QPushButton::clicked, this, &RomFoldersPage::addFolder);
    connect(m_remove, &QPushButton::clicked, this, &RomFoldersPage::removeFolder);
    // toggled fires on either switch of the pair, so each change of layout searches again.
    connect(m_merged, &QRadioButton::toggled, this, &RomFoldersPage::search);
    connect(m_step, &StepProgress::runningChanged, this, &QWizardPage::completeChanged);
}

void RomFoldersPage::initializePage()
{
    // The folders saved before are searched too; this page adds to them.
    if (m_folders->count() == 0) {
        for (const QString &folder : catalogue::readRomDirs(m_app).records)
            m_folders->addItem(QDir::toNativeSeparators(folder));
    }
    search();
}

void RomFoldersPage::cleanupPage()
{
    m_step->cancel();
}

void RomFoldersPage::addFolder()
{
    // The dialog opens at the last folder in the list; a cancelled dialog, or a folder already
    // listed, changes nothing and starts no search.
    const QString folder = setupBrowse::browse(
        window(), setupBrowse::Pick::Folder, QStringLiteral("A folder of your ROM files"),
        m_folders->count() > 0 ? m_folders->item(m_folders->count() - 1)->text() : QString());
    if (folder.isEmpty() || !m_folders->findItems(folder, Qt::MatchExactly).isEmpty())
        return;
    m_folders->addItem(folder);
    search();
}

void RomFoldersPage::removeFolder()
{
    // With no current item nothing is deleted, and search still runs.
    delete m_folders->currentItem();
    search();
}

void RomFoldersPage::search()
{
    m_plan.romFolders.clear();
    for (int row = 0; row < m_folders->count(); ++row)
        m_plan.romFolders.append(m_folders->item(row)->text());
    m_plan.romLayout = m_split->isChecked() ? catalogue::RomLayout::Split : catalogue::RomLayout::Merged;
    // Stays -1 until this search finishes, so no count from earlier folders or another layout is
    // kept.
    m_plan.gamesFound = -1;
    m_found->clear();
    // An empty list is allowed: the page stays complete and Next goes on without a search.
    if (m_plan.romFolders.isEmpty()) {
        m_step->showStatus(QStringLiteral("Add the folders your games are in, or go on without: Emu Setup "
                                          "searches them later."));
        Q_EMIT completeChanged();
        return;
    }
    // The worker gets copies, so it reads none of the plan while the page may change it; found is
    // shared with the completion lambda, which reads the count from it.
    const QStringList games = m_plan.chosenGames;
    const QHash<QString, QString> parentOf = m_plan.parentOf;
    const QStringList folders = m_plan.romFolders;
    const catalogue::RomLayout layout = m_plan.romLayout;
    auto found = std::make_shared<int>(0);
    m_step->run(
        QStringLiteral("Looking for %1 games in %2 folders\u2026").arg(games.size()).arg(folders.size()),
        [=](const importer::ProgressFunction &progress) {
            return searchChosenGames(games, parentOf, folders, layout, progress, *found);
        },
        [this, found, total = games.size()](const importer::ImportReport &report) {
            if (!report.ok) {
                if (!report.cancelled)
                    m_step->showStatus(QStringLiteral("The search failed: %1").arg(report.error));
                return;
            }
            // Only a successful search sets gamesFound; a failed or cancelled one leaves it at -1.
            m_plan.gamesFound = *found;
            m_step->showStatus(QString());
            m_found->setText(QStringLiteral("%1 of %2 games found").arg(*found).arg(total));
        });
    Q_EMIT completeChanged();
}

bool RomFoldersPage::isComplete() const
{
    // Only a running search holds Next back.
    return !m_step->isRunning();
}

bool RomFoldersPage::validatePage()
{
    return isComplete();
}
