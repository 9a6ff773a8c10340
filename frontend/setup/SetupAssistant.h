#pragma once

#include "SetupPlan.h"

#include <QWizard>

class CollectionPage;
class EmulatorPage;
class FinishPage;
class GamesChoicePage;
class RomFoldersPage;
namespace catalogue {
class AppFolder;
}

// From an empty catalogue to your own games in one sitting: your emulator, which games, your ROM
// folders and your collector's files, one page each, every page able to go back. Nothing is written
// before Finish; Cancel at any time leaves the catalogue as it was (a write under way is stopped and
// put back). A window of its own, so that it answers whatever opened it.
class SetupAssistant : public QWizard
{
    Q_OBJECT
public:
    enum PageId
    {
        EmulatorPageId,
        GamesPageId,
        RomFoldersPageId,
        CollectionPageId,
        FinishPageId
    };

    SetupAssistant(const catalogue::AppFolder &app, QWidget *parent);
    ~SetupAssistant() override;

    void reject() override;

Q_SIGNALS:
    // Everything was written: the main window shows `landing` on the Games tab, its first game up.
    void setupDone(const QString &landing);
    // The catalogue changed, though not all of it was written: its lists are to be read again.
    void catalogueChanged();
    // The person chose the Import dialog instead.
    void importDialogAsked();

private:
    SetupPlan m_plan;
    EmulatorPage *m_emulatorPage = nullptr;
    GamesChoicePage *m_gamesPage = nullptr;
    RomFoldersPage *m_romFoldersPage = nullptr;
    CollectionPage *m_collectionPage = nullptr;
    FinishPage *m_finishPage = nullptr;
};
