#include "GameModel.h"

#include "FavouriteMarks.h"
#include "GameCollection.h"
#include "ListFill.h"

#include <QIcon>
#include <QPalette>

#include <algorithm>

GameModel::GameModel(const GameCollection &collection, QObject *parent)
    : QAbstractListModel(parent), m_collection(collection)
{
    m_emuTypes.append(QString());
    connect(&collection, &GameCollection::favouriteChanged, this,
            [this](const QString &title) { gameChanged(title); });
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
    const Game &game = m_games[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case TitleRole:
        return game.title;
    case RomNameRole:
        return game.romName;
    case ParentRomRole:
        return game.parentRom;
    case EmuTypeRole:
        return m_emuTypes.at(game.emuType);
    case FavouriteRole:
        return m_collection.isFavourite(game.title);
    case PlayedCountRole: {
        const catalogue::PlayedGame *played = m_collection.played(game.title);
        return played ? played->count : 0;
    }
    case GoneRole:
        return game.gone;
    case Qt::DecorationRole:
        return m_collection.isFavourite(game.title) ? favouriteMarks::star() : QVariant();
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
    const QString key = title.toString();
    if (const auto found = m_rows.constFind(key); found != m_rows.cend()) {
        Game &game = m_games[size_t(*found)];
        if (game.gone) {
            game.gone = false;
            const QModelIndex changed = index(*found);
            Q_EMIT dataChanged(changed, changed);
        }
        return *found;
    }
    Game game;
    game.title = key;
    game.romName = romName.toString();
    game.parentRom = parentRom == romName ? game.romName : parentRom.toString();
    qsizetype type = m_emuTypes.indexOf(emuType);
    if (type < 0) {
        type = m_emuTypes.size();
        m_emuTypes.append(emuType.toString());
    }
    game.emuType = quint16(type);
    const int row = int(m_games.size());
    beginInsertRows(QModelIndex(), row, row);
    m_games.push_back(std::move(game));
    m_rows.insert(key, row);
    endInsertRows();
    return row;
}

int GameModel::addTitle(const QString &title)
{
    if (const auto found = m_rows.constFind(title); found != m_rows.cend())
        return *found;
    const int row = int(m_games.size());
    beginInsertRows(QModelIndex(), row, row);
    m_games.push_back({title, QString(), QString(), 0, false});
    m_rows.insert(title, row);
    endInsertRows();
    return row;
}

int GameModel::rowOf(const QString &title) const
{
    return m_rows.value(title, -1);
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
    if (m_rank.size() == m_games.size())
        return;
    QStringList titles;
    titles.reserve(qsizetype(m_games.size()));
    for (const Game &game : m_games)
        titles.append(game.title);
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
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
}
