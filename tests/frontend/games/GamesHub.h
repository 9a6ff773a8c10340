#pragma once

#include "AppFolder.h"
#include "AudioPlayer.h"
#include "FrontendHub.h"
#include "HomePage.h"
#include "WindowState.h"
#include "characters/CharactersPage.h"
#include "emulators/EmuSetupPage.h"
#include "flash/FlashPage.h"
#include "games/GamesPage.h"
#include "stages/PlayGuidesPage.h"
#include "stages/StagesPage.h"
#include "widgets/ChoiceBox.h"

#include <QStringList>

#include <functional>
#include <memory>

// A stand-in for the main window around a real Games page: it records the hand-overs, launches
// and home-version starts the page asks for, so a test sees their order and can make one fail.
class GamesHub : public FrontendHub
{
public:
    explicit GamesHub(const QString &root) : m_app(root)
    {
        m_state.Label17 = m_app.label();
        m_emuSetup = std::make_unique<EmuSetupPage>(*this);
        m_games = std::make_unique<GamesPage>(*this);
    }

    const catalogue::AppFolder &app() const override { return m_app; }
    WindowState &state() override { return m_state; }
    AudioPlayer &audio() override { return m_audio; }
    void selectTab(Tab tab) override { m_tab = tab; }
    Tab currentTab() const override { return m_tab; }
    bool handOverCategory(const QString &category) override
    {
        handOvers.append(category);
        return handOverResult ? handOverResult(category) : true;
    }
    void launchGame(const QString &romName) override { launches.append(romName); }
    void startHomeVersion(const QString &system) override { homeStarts.append(system); }

    HomePage &homePage() override { return lazy(m_home); }
    GamesPage &gamesPage() override { return *m_games; }
    CharactersPage &charactersPage() override { return lazy(m_characters); }
    StagesPage &stagesPage() override { return lazy(m_stages); }
    PlayGuidesPage &playGuidesPage() override { return lazy(m_playGuides); }
    FlashPage &flashPage() override { return lazy(m_flash); }
    EmuSetupPage &emuSetupPage() override { return *m_emuSetup; }

    GamesPage &page() { return *m_games; }

    // Picks an entry from a choice's list the way the user does: the text becomes the entry, then
    // the choice's handler runs.
    static void pick(ChoiceBox *box, const QString &entry)
    {
        int index = box->findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index < 0) {
            box->addEntry(entry);
            index = box->findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive);
        }
        box->setCurrentIndex(index);
        Q_EMIT box->activated(index);
    }

    QStringList handOvers;
    QStringList launches;
    QStringList homeStarts;
    std::function<bool(const QString &)> handOverResult;

private:
    template<typename Page>
    Page &lazy(std::unique_ptr<Page> &page)
    {
        if (!page) {
            if constexpr (std::is_constructible_v<Page, FrontendHub &>)
                page = std::make_unique<Page>(*this);
            else
                page = std::make_unique<Page>();
        }
        return *page;
    }

    catalogue::AppFolder m_app;
    WindowState m_state;
    AudioPlayer m_audio;
    Tab m_tab = HomeTab;
    std::unique_ptr<EmuSetupPage> m_emuSetup;
    std::unique_ptr<GamesPage> m_games;
    std::unique_ptr<HomePage> m_home;
    std::unique_ptr<CharactersPage> m_characters;
    std::unique_ptr<StagesPage> m_stages;
    std::unique_ptr<PlayGuidesPage> m_playGuides;
    std::unique_ptr<FlashPage> m_flash;
};
