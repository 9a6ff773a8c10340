/*
 * Holds each game the lists have met once, and answers the list views' roles from packed texts
 * plus live favourite and play data read from the collection. Rows are only ever appended: add()
 * packs the texts, stores a small Game record and files the row in an open-addressed hash table
 * that find() probes by title. sortUnique() relies on rank(), which sorts all titles once after
 * each burst of additions so later list sorts compare integers only. Signals from the collection
 * re-emit dataChanged for the affected row.
 */
#include "GameModel.h"

#include "FavouriteMarks.h"
#include "GameCollection.h"
#include "HeapTrim.h"
#include "ListFill.h"

#include <QIcon>
#include <QPalette>

#include <algorithm>

GameModel::GameModel(const GameCollection &collection, QObject *parent)
    : QAbstractListModel(parent), m_collection(collection)
{
    // Index 0 is the empty type, so a title added with no emulator type (addTitle) finds it and
    // shares it with the default Game::emuType of 0 instead of adding an entry.
    m_emuTypes.append(QString());
    connect(&collection, &GameCollection::favouriteChanged, this,
            [this](const QString &title) { gameChanged(title); });
    // Both signals refresh only the one row, so the favourite star, FavouriteRole and
    // PlayedCountRole redraw without a reset.
    connect(&collection, &GameCollection::launchRecorded, this, &GameModel::gameChanged);
}

int GameModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_games.size());
}

QVariant GameModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_games.size()))
        return {};
    const auto row = quint32(index.row());
    const Game &game = m_games[row];
    switch (role) {
    case Qt::DisplayRole:
    case TitleRole:
        return title(int(row));
    case RomNameRole:
        return m_texts.field(row, RomNameField);
    case ParentRomRole:
        // When parentIsRom the parent field was stored empty, so the rom name is read in its
        // place.
        return m_texts.field(row, game.parentIsRom ? RomNameField : ParentRomField);
    case EmuTypeRole:
        return m_emuTypes.at(game.emuType);
    case FavouriteRole:
        return m_collection.isFavourite(title(int(row)));
    case PlayedCountRole: {
        const catalogue::PlayedGame *played = m_collection.played(title(int(row)));
        return played ? played->count : 0;
    }
    case GoneRole:
        return game.gone;
    case Qt::DecorationRole:
        return m_collection.isFavourite(title(int(row))) ? favouriteMarks::star() : QVariant();
    case Qt::ForegroundRole:
        if (game.gone)
            return m_goneText;
        return {};
    case Qt::ToolTipRole:
        if (game.gone)
            return QStringLiteral("No category lists this game any more");
        return {};
    default:
        return {};
    }
}

int GameModel::addGame(QStringView title, QStringView romName, QStringView parentRom, QStringView emuType)
{
    const int found = find(title);
    if (found < 0)
        return add(title, romName, parentRom, emuType);
    Game &game = m_games[size_t(found)];
    // A game kept as gone that a category lists again becomes an ordinary game; its first record's
    // values stay.
    if (game.gone) {
        game.gone = false;
        const QModelIndex changed = index(found);
        Q_EMIT dataChanged(changed, changed);
    }
    return found;
}

int GameModel::addTitle(const QString &title)
{
    const int found = find(title);
    return found < 0 ? add(title, {}, {}, {}) : found;
}

int GameModel::add(QStringView title, QStringView romName, QStringView parentRom, QStringView emuType)
{
    Game game;
    game.titleHash = catalogue::PackedRecords::hashOf(title);
    // Also true for a title added without values, since both views are empty.
    game.parentIsRom = parentRom == romName;
    qsizetype type = m_emuTypes.indexOf(emuType);
    if (type < 0) {
        type = m_emuTypes.size();
        m_emuTypes.append(emuType.toString());
    }
    game.emuType = quint16(type);
    const QStringView texts[] = {title, romName, game.parentIsRom ? QStringView() : parentRom};
    const int row = int(m_games.size());
    beginInsertRows(QModelIndex(), row, row);
    m_texts.append(texts, std::size(texts));
    m_games.push_back(game);
    placeInTable(row);
    endInsertRows();
    return row;
}

void GameModel::placeInTable(int row)
{
    const auto place = [this](int game) {
        // The size is always 64 times a power of two, so masking equals taking the hash modulo the
        // size.
        const size_t mask = m_table.size() - 1;
        size_t at = m_games[size_t(game)].titleHash & mask;
        while (m_table[at] >= 0)
            at = (at + 1) & mask;
        m_table[at] = game;
    };
    // The table keeps at least two places per game, so probing always meets a -1. With 64 places,
    // the 32nd game is placed directly; the 33rd gives 66 > 64, so the table becomes 128 places
    // and rows 0 to 32 are placed again. An empty table grows to 64 on the first game.
    if (2 * m_games.size() <= m_table.size()) {
        place(row);
        return;
    }
    m_table.assign(std::max<size_t>(64, 2 * m_table.size()), -1);
    for (int game = 0; game <= row; ++game)
        place(game);
}

int GameModel::find(QStringView title) const
{
    if (m_table.empty())
        return -1;
    const quint32 hash = catalogue::PackedRecords::hashOf(title);
    const size_t mask = m_table.size() - 1;
    // Linear probing ends at the first empty place; the hash is compared before the slower text
    // comparison.
    for (size_t at = hash & mask; m_table[at] >= 0; at = (at + 1) & mask) {
        const int row = m_table[at];
        if (m_games[size_t(row)].titleHash == hash && m_texts.fieldEquals(quint32(row), TitleField, title))
            return row;
    }
    return -1;
}

int GameModel::rowOf(const QString &title) const
{
    return find(title);
}

void GameModel::setGone(int row, bool gone)
{
    Game &game = m_games[size_t(row)];
    if (game.gone == gone)
        return;
    game.gone = gone;
    const QModelIndex changed = index(row);
    Q_EMIT dataChanged(changed, changed);
}

void GameModel::gameChanged(const QString &title)
{
    const int row = rowOf(title);
    if (row < 0)
        return;
    const QModelIndex changed = index(row);
    Q_EMIT dataChanged(changed, changed);
}

void GameModel::rank()
{
    // Games are never removed, so an equal count means no game was added since the last ranking.
    if (m_rank.size() == m_games.size())
        return;
    // Games are added in bursts, a category's file at a time, and kept: the room grown for more is
    // given back once they are placed, and the heap trimmed once the files' texts read for them and
    // the strings sorted here are freed, leaving holes among the games kept.
    m_texts.finish();
    m_games.shrink_to_fit();
    heapTrim::whenQuiet();
    QStringList titles;
    titles.reserve(qsizetype(m_games.size()));
    for (size_t row = 0; row < m_games.size(); ++row)
        titles.append(title(int(row)));
    // The one sort of every title; each list after it sorts its rows by their places alone.
    const std::vector<qsizetype> order = sortedOrderIgnoringCase(titles);
    m_rank.assign(m_games.size(), 0);
    for (size_t place = 0; place < order.size(); ++place)
        m_rank[size_t(order[place])] = int(place);
}

void GameModel::sortUnique(std::vector<int> &rows)
{
    rank();
    std::sort(rows.begin(), rows.end(),
              [this](int a, int b) { return m_rank[size_t(a)] < m_rank[size_t(b)]; });
    // Each row has its own rank, so copies of a row end up next to each other and std::unique
    // removes them.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
}
