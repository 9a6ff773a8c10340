#pragma once

#include "AppFolder.h"
#include "Result.h"

#include <QDateTime>
#include <QList>
#include <QString>

// The user's own collection, kept in two files of cfg that tovra writes itself:
//   cfg\favourites.txt  "title","rom name"                        one record a favourite, in the
//                                                                 order they were marked
//   cfg\played.txt      "title","rom name","count","last played"  one record a game launched, in the
//                                                                 order of their last launches; the
//                                                                 time in UTC as 2026-12-12T20:15:00.000Z
// A game is known by its title, as every list finds games by their text; the rom name is what the
// title stood for when it was recorded.
namespace catalogue {

struct FavouriteGame
{
    static constexpr int FieldCount = 2;

    QString title;
    QString romName;

    bool operator==(const FavouriteGame &) const = default;
};

struct PlayedGame
{
    static constexpr int FieldCount = 4;

    QString title;
    QString romName;
    int count = 0;
    QDateTime lastPlayed; // UTC

    bool operator==(const PlayedGame &) const = default;
};

// A collection file as read: its good records in file order, and a problem for every line that
// could not be used, each logged with its file and line. `found` is false for a missing file.
template<typename T>
struct CollectionRead
{
    QList<T> games;
    QList<ReadProblem> problems;
    bool found = true;
};

CollectionRead<FavouriteGame> readFavourites(const AppFolder &app);
CollectionRead<PlayedGame> readPlayedGames(const AppFolder &app);

// Replace the whole file atomically; on failure the file is left as it was.
Result writeFavourites(const AppFolder &app, const QList<FavouriteGame> &games);
Result writePlayedGames(const AppFolder &app, const QList<PlayedGame> &games);

// The time as the played file keeps it, and back; nothing for a text that is no such time.
QString formatPlayedTime(const QDateTime &time);
std::optional<QDateTime> parsePlayedTime(const QString &text);

} // namespace catalogue
