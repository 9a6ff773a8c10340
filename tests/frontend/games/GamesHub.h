#pragma once

#include "CatalogueFixture.h"
#include "ChoiceBox.h"
#include "MainWindow.h"
#include "UserInput.h"
#include "games/GamesPage.h"

#include <QListWidget>
#include <QPushButton>
#include <QStringList>

#include <functional>

// The main window with its hand-overs, launches and home-version starts recorded instead of run,
// so a test of the Games tab sees their order, can make a hand-over fail, and does not depend on
// what the other tabs do with a category. The tests act on it only through user input.
class GamesHub : public MainWindow
{
public:
    explicit GamesHub(const CatalogueFixture &app) : MainWindow(withRequiredFiles(app)) {}

    bool handOverCategory(const QString &category) override
    {
        handOvers.append(category);
        return handOverResult ? handOverResult(category) : true;
    }
    void launchGame(const QString &romName) override { launches.append(romName); }
    void startHomeVersion(const QString &system) override { homeStarts.append(system); }

    GamesPage &page() { return gamesPage(); }

    QPushButton *navigation(const char *name) { return findChild<QPushButton *>(QString::fromLatin1(name)); }

    // Starts the window and goes to the Games tab with its "Games" button.
    [[nodiscard]] user::Outcome openGamesTab()
    {
        if (user::Outcome ok = user::showWindow(this); !ok)
            return ok;
        return user::click(navigation("Command14"));
    }

    // Picks a category from "By Category", then clicks the game in the list.
    [[nodiscard]] user::Outcome showGame(const QString &category, const QString &title)
    {
        if (user::Outcome ok = user::pick(page().categoryChoice(), category); !ok)
            return ok;
        return user::clickEntry(page().gameList(), title);
    }

    QStringList handOvers;
    QStringList launches;
    QStringList homeStarts;
    std::function<bool(const QString &)> handOverResult;

private:
    // Start-up stops without the files it cannot do without; a test that needs none of them gets
    // them empty.
    static QString withRequiredFiles(const CatalogueFixture &app)
    {
        for (const char *file : {"skins/skinlist.txt", "data/cats.txt", "data/emutype.txt"}) {
            if (!app.exists(QLatin1String(file)))
                app.touch(QLatin1String(file));
        }
        return app.root();
    }
};
