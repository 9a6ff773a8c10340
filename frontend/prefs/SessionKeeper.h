#pragma once

#include "FrontendHub.h"

#include <optional>

class GamesPage;

namespace catalogue {
class AppFolder;
}

// Keeps the place the user left (the page, and the list and game on the Games page) from one run
// to the next, in the session file.
class SessionKeeper
{
public:
    SessionKeeper(const catalogue::AppFolder &app, GamesPage &gamesPage);

    // Chooses the last session's list and game on the Games page and gives the page to open; none
    // when there is no session or its list or game is gone, and the start is the usual one.
    std::optional<FrontendHub::Tab> restore();
    // `current` is the page shown; a page the navigation bar cannot open is kept as the home page.
    void save(FrontendHub::Tab current);

private:
    const catalogue::AppFolder &m_app;
    GamesPage &m_gamesPage;
};
