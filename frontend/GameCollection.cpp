/*
 * Keeps the user's favourites and launch counts in memory, read from and written back to the
 * catalogue's files. Call load first. After that, each change rewrites its whole file and emits a
 * signal, and a failed write is logged and sent through writeFailed without being undone.
 * Favourites are a list in insertion order plus a set of titles for lookups. Played games are a
 * list plus a hash from title to index in that list, and every change has to keep the two in step.
 */
#include "GameCollection.h"

#include "CataloguePaths.h"
#include "LogCategories.h"

#include <QLocale>

#include <algorithm>

using namespace catalogue;

GameCollection::GameCollection(const AppFolder &app, QObject *parent) : QObject(parent), m_app(app) {}

void GameCollection::load()
{
    // Both containers are emptied first, so a second load replaces the data rather than adding to
    // it.
    m_favourites.clear();
    m_favouriteTitles.clear();
    const CollectionRead<FavouriteGame> favourites = readFavourites(m_app);
    for (const FavouriteGame &game : favourites.games) {
        // A title marked twice by a hand edit is one favourite.
        if (!m_favouriteTitles.contains(game.title)) {
            m_favouriteTitles.insert(game.title);
            m_favourites.append(game);
        }
    }
    if (!favourites.problems.isEmpty()) {
        qCWarning(lcGames).noquote() << QStringLiteral(
                                            "%1 damaged lines of \"%2\" are passed over; its %3 good "
                                            "favourites are kept")
                                            .arg(favourites.problems.size())
                                            .arg(FavouritesPath)
                                            .arg(m_favourites.size());
    }

    m_played.clear();
    m_playedAt.clear();
    const CollectionRead<PlayedGame> played = readPlayedGames(m_app);
    for (const PlayedGame &game : played.games) {
        // A title recorded twice by a hand edit keeps every launch of both records.
        if (const auto it = m_playedAt.constFind(game.title); it != m_playedAt.cend()) {
            // Records of "X" with count 3 on Monday and count 2 on Tuesday become one record with
            // count 5, Tuesday's time and Tuesday's rom name.
            PlayedGame &kept = m_played[*it];
            kept.count += game.count;
            if (game.lastPlayed > kept.lastPlayed) {
                kept.lastPlayed = game.lastPlayed;
                kept.romName = game.romName;
            }
            continue;
        }
        // The size taken before the append is the new entry's index.
        m_playedAt.insert(game.title, m_played.size());
        m_played.append(game);
    }
    if (!played.problems.isEmpty()) {
        qCWarning(lcGames).noquote() << QStringLiteral(
                                            "%1 damaged lines of \"%2\" are passed over; the counts of "
                                            "%3 games are kept")
                                            .arg(played.problems.size())
                                            .arg(PlayedGamesPath)
                                            .arg(m_played.size());
    }
}

void GameCollection::setFavourite(const QString &title, const QString &romName, bool favourite)
{
    // Empty titles and calls that change nothing return before any signal or write.
    if (title.isEmpty() || favourite == isFavourite(title))
        return;
    if (favourite) {
        m_favourites.append({title, romName});
        m_favouriteTitles.insert(title);
    } else {
        // Removes every entry with that title, not just the first.
        m_favourites.removeIf([&title](const FavouriteGame &game) { return game.title == title; });
        m_favouriteTitles.remove(title);
    }
    Q_EMIT favouriteChanged(title, favourite);
    reportWrite(FavouritesPath, writeFavourites(m_app, m_favourites));
}

const PlayedGame *GameCollection::played(const QString &title) const
{
    const auto it = m_playedAt.constFind(title);
    // The pointer points into m_played. It is only good until the next recordLaunch or load, which
    // reorder or rebuild that list.
    return it == m_playedAt.cend() ? nullptr : &m_played.at(*it);
}

QList<PlayedGame> GameCollection::recentlyPlayed() const
{
    // From the end of the file, so that of two launches at the same time the later one comes first.
    QList<PlayedGame> games(m_played.crbegin(), m_played.crend());
    // Sorts newest first. A stable sort keeps equal times in the reversed file order.
    std::stable_sort(games.begin(), games.end(),
                     [](const PlayedGame &a, const PlayedGame &b) { return a.lastPlayed > b.lastPlayed; });
    return games;
}

void GameCollection::recordLaunch(const QString &title, const QString &romName, const QDateTime &when)
{
    if (title.isEmpty())
        return;
    PlayedGame game{title, romName, 1, when.toUTC()};
    if (const auto it = m_playedAt.constFind(title); it != m_playedAt.cend()) {
        game.count = m_played.at(*it).count + 1;
        // The file keeps the games in the order of their last launches, which decides between two
        // launches that its times cannot tell apart.
        m_played.removeAt(*it);
        // Removing an entry shifts every later index down by one, so the whole hash is rebuilt.
        // For example, with A, B, C at 0, 1, 2, launching A leaves B and C at 0 and 1, and A is
        // appended at 2.
        m_playedAt.clear();
        for (qsizetype i = 0; i < m_played.size(); ++i)
            m_playedAt.insert(m_played.at(i).title, i);
    }
    m_playedAt.insert(title, m_played.size());
    m_played.append(game);
    Q_EMIT launchRecorded(title);
    reportWrite(PlayedGamesPath, writePlayedGames(m_app, m_played));
}

QString GameCollection::playedText(const PlayedGame &game)
{
    // A fixed English form, as every caption of the window is English.
    const QString date = QLocale::c().toString(game.lastPlayed.toLocalTime().date(), u"d MMM yyyy");
    // A count of 1 reads "once" rather than "1 times".
    if (game.count == 1)
        return QStringLiteral("Played once, last on %1").arg(date);
    return QStringLiteral("Played %1 times, last on %2").arg(game.count).arg(date);
}

void GameCollection::reportWrite(QStringView path, const Result &written)
{
    if (written)
        return;
    qCWarning(lcGames).noquote()
        << QStringLiteral("\"%1\" could not be saved: %2").arg(path, written.message());
    // The path is converted because the signal carries a QString.
    Q_EMIT writeFailed(path.toString(), written.message());
}
