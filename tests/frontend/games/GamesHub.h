#pragma once

#include "CatalogueFixture.h"
#include "ChoiceBox.h"
#include "MainWindow.h"
#include "games/GamesPage.h"

#include <QStringList>

#include <functional>

// The main window with its hand-overs, launches and home-version starts recorded instead of run,
// so a test of the Games tab sees their order, can make a hand-over fail, and does not depend on
// what the other tabs do with a category.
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
