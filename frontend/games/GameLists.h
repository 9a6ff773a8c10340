#pragma once

#include "FileStamp.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

class FrontendHub;
class GameListing;
class GamesPage;
class QModelIndex;

// The game list of the Games tab and the two choices that fill it: one category (or all of them,
// the games the ROM search found, the favourites or the games played last), or one system (or
// every game with a home version). Only one choice is active at a time; each puts the other back
// to its prompt. Each list is a view of the game model, each game in it once.
class GameLists
{
public:
    GameLists(FrontendHub &hub, GamesPage &page, GameListing &listing);

    // A category picked in Combo1: lists its games and hands the category to the other tabs.
    void chooseCategory(const QString &category);
    // A system picked in Combo10: lists the games of that emulator type, or of any home system.
    void chooseSystem(const QString &system);
    // Lists "Available" again when it is the list shown and data\Available.txt has changed since it
    // was listed, keeping the title selected selected while it is still listed. Nothing is picked
    // and nothing handed over: the list only catches up with the file.
    void refreshAvailable();

    // An entry of the user's own lists whose title no category lists any more: shown greyed, it
    // cannot be launched and shows no game, but stays in the user's file.
    static bool isGone(const QModelIndex &entry);

private:
    // A list read from the catalogue's files, kept while none of them changes: choosing it again
    // (or "All" after a pick elsewhere) costs a look at each file instead of reading them all.
    struct Kept
    {
        QStringList paths;
        QList<catalogue::FileStamp> stamps;
        std::vector<int> rows;
        bool ok = false;
    };
    const Kept *kept(const QString &key) const;
    Kept &keep(const QString &key, const QStringList &paths);
    QStringList categoryPaths() const;

    bool listCategory(const QString &category, std::vector<int> &rows);
    // "Favourites" (alphabetical) or "Recently Played" (the last launched first).
    void listCollection(bool favourites);
    void show(std::vector<int> rows);

    FrontendHub &m_hub;
    GamesPage &m_page;
    GameListing &m_listing;
    QHash<QString, Kept> m_kept;
    // Whether the list shows "Available", and the file as it was when listed.
    bool m_listsAvailable = false;
    catalogue::FileStamp m_availableStamp;
};
