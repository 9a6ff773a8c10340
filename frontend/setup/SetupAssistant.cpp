/*
 * Builds the five pages over one SetupPlan it owns and passes each page that plan by reference, so
 * every page reads what earlier pages filled. Finish's outcome comes back through FinishPage's
 * signals, which either close the assistant or report a partial write.
 */
#include "SetupAssistant.h"

#include "CollectionPage.h"
#include "EmulatorPage.h"
#include "FinishPage.h"
#include "GamesChoicePage.h"
#include "RomFoldersPage.h"

#include <QAbstractButton>
#include <QTemporaryDir>

SetupAssistant::SetupAssistant(const catalogue::AppFolder &app, QWidget *parent) : QWizard(parent)
{
    setObjectName(QStringLiteral("SetupAssistant"));
    setWindowTitle(QStringLiteral("Set up tovra"));
    setWindowFlag(Qt::Window);
    setOption(QWizard::NoBackButtonOnStartPage);
    setWizardStyle(QWizard::ClassicStyle);
    setMinimumSize(620, 500);

    m_emulatorPage = new EmulatorPage(app, m_plan, this);
    m_gamesPage = new GamesChoicePage(app, m_plan, this);
    m_romFoldersPage = new RomFoldersPage(app, m_plan, this);
    m_collectionPage = new CollectionPage(m_plan, this);
    m_finishPage = new FinishPage(app, m_plan, this);
    setPage(EmulatorPageId, m_emulatorPage);
    setPage(GamesPageId, m_gamesPage);
    setPage(RomFoldersPageId, m_romFoldersPage);
    setPage(CollectionPageId, m_collectionPage);
    setPage(FinishPageId, m_finishPage);
    setStartId(EmulatorPageId);

    connect(m_emulatorPage, &EmulatorPage::importDialogAsked, this, [this] {
        Q_EMIT importDialogAsked();
        // The signal goes out first, then the assistant closes as cancelled.
        reject();
    });
    connect(m_finishPage, &FinishPage::written, this, [this](const QString &landing) {
        // The base accept is called here because FinishPage::validatePage starts the writing and
        // stays on the page; setupDone follows once the window is closed.
        QWizard::accept();
        Q_EMIT setupDone(landing);
    });
    connect(m_finishPage, &FinishPage::partlyWritten, this, &SetupAssistant::catalogueChanged);
}

SetupAssistant::~SetupAssistant() = default;

void SetupAssistant::reject()
{
    // A write under way is stopped, and the import it was in puts back what it had written; the
    // imports before it stay, and the window's lists show them.
    const bool wasWriting = m_finishPage->isWriting();
    m_finishPage->stopWriting();
    QWizard::reject();
    if (wasWriting)
        Q_EMIT catalogueChanged();
}
