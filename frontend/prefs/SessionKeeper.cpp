/*
 * Reads the session file at start and writes it at close. restore() reads a SessionFile, asks the
 * Games page to choose its list and game, and returns the page to open. save() builds a
 * SessionFile from the Games page's current choices. On restore, any problem falls back to the
 * usual start by returning no page.
 */
#include "prefs/SessionKeeper.h"

#include "LogCategories.h"
#include "games/GamesPage.h"
#include "prefs/SessionFile.h"

SessionKeeper::SessionKeeper(const catalogue::AppFolder &app, GamesPage &gamesPage)
    : m_app(app), m_gamesPage(gamesPage)
{
}

std::optional<FrontendHub::Tab> SessionKeeper::restore()
{
    const auto session = SessionFile::read(m_app);
    if (!session) {
        qCDebug(lcPrefs) << "No session to restore: starting on the home page";
        return std::nullopt;
    }
    // Pages past EmuSetupTab are not on the navigation bar. SessionFile::read already refused
    // negative numbers, so this only bounds the page from above.
    if (session->page > FrontendHub::EmuSetupTab) {
        qCInfo(lcPrefs) << "The session names no page of the navigation bar:" << session->page;
        return std::nullopt;
    }
    // The list and game are chosen before the page is returned, so the Games page is ready when it
    // opens. The log names the game, or, when there is none, the category or system; read()
    // ensures at most one of those two is non-empty.
    if (!m_gamesPage.restoreGame(session->category, session->system, session->game)) {
        qCInfo(lcPrefs).noquote() << QStringLiteral("The list or game \"%1\" of the last session is gone: "
                                                    "starting on the home page")
                                         .arg(session->game.isEmpty() ? session->category + session->system
                                                                      : session->game);
        return std::nullopt;
    }
    return FrontendHub::Tab(session->page);
}

void SessionKeeper::save(FrontendHub::Tab current)
{
    SessionFile session;
    // A tab past EmuSetupTab is stored as HomeTab, so restore() never meets a page it would
    // reject.
    session.page = current <= FrontendHub::EmuSetupTab ? current : FrontendHub::HomeTab;
    session.category = m_gamesPage.chosenCategory();
    // Only one of category and system is written, with category taking precedence, because read()
    // refuses a record that holds both.
    session.system = session.category.isEmpty() ? m_gamesPage.chosenSystem() : QString();
    session.game = m_gamesPage.selectedTitle().value_or(QString());
    // A place that cannot be kept only means the next start is the usual one.
    if (const catalogue::Result written = session.write(m_app); !written) {
        qCWarning(lcPrefs).noquote() << QStringLiteral("The session could not be saved to \"%1\": %2")
                                            .arg(SessionFile::Path, written.message());
    }
}
