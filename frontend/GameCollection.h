#pragma once

#include "CollectionFiles.h"
#include "Result.h"

#include <QHash>
#include <QObject>
#include <QSet>

namespace catalogue {
class AppFolder;
}

// The user's favourites and the games they launched, held for the whole program and kept in
// cfg\favourites.txt and cfg\played.txt. Every change is made here first and then written whole;
// a write that fails leaves the change in place (the next write that works keeps it) and is
// reported through writeFailed(), so nothing the user did is lost.
class GameCollection : public QObject
{
    Q_OBJECT
public:
    explicit GameCollection(const catalogue::AppFolder &app, QObject *parent = nullptr);

    // Reads both files anew. Damaged lines are logged and passed over; the good ones are kept.
    void load();

    bool isFavourite(const QString &title) const { return m_favouriteTitles.contains(title); }
    // In the order they were marked.
    const QList<catalogue::FavouriteGame> &favourites() const { return m_favourites; }
    // Marks or unmarks the game with this title; `romName` is kept with a new mark. A failed write
    // is told through writeFailed().
    void setFavourite(const QString &title, const QString &romName, bool favourite);

    // The record of a game launched; null for one never launched.
    const catalogue::PlayedGame *played(const QString &title) const;
    // Every game launched, the last one launched first.
    QList<catalogue::PlayedGame> recentlyPlayed() const;
    // Counts a launch of the game at `when`; a failed write is told through writeFailed().
    void recordLaunch(const QString &title, const QString &romName, const QDateTime &when);

    // "Played 3 times, last on 12 Dec 2026" ("Played once, ..." for one launch), the date in the
    // local time zone, always in English whatever the system's language.
    static QString playedText(const catalogue::PlayedGame &game);

Q_SIGNALS:
    void favouriteChanged(const QString &title, bool favourite);
    void launchRecorded(const QString &title);
    // A write that failed: the catalogue path of the file and the reason.
    void writeFailed(const QString &path, const QString &reason);

private:
    void reportWrite(QStringView path, const catalogue::Result &written);

    const catalogue::AppFolder &m_app;
    QList<catalogue::FavouriteGame> m_favourites;
    QSet<QString> m_favouriteTitles;
    QList<catalogue::PlayedGame> m_played;
    QHash<QString, qsizetype> m_playedAt; // title -> index in m_played
};
