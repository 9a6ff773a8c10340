/*
 * Shows a chosen subset of the game model's rows as its own flat list, holding only the model row
 * numbers in list order. Data is fetched from the model through that mapping, and model changes
 * are translated into this list's rows.
 */
#include "GameListing.h"

#include "GameModel.h"

#include <algorithm>

GameListing::GameListing(GameModel &games, QObject *parent) : QAbstractListModel(parent), m_games(games)
{
    connect(&games, &QAbstractItemModel::dataChanged, this, &GameListing::gamesChanged);
}

int GameListing::rowCount(const QModelIndex &parent) const
{
    // A flat list: only the invisible root has rows.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant GameListing::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_rows.size()))
        return {};
    // m_rows maps list rows to model rows: with m_rows {7, 2}, list row 1 shows model row 2.
    return m_games.data(m_games.index(m_rows[size_t(index.row())]), role);
}

void GameListing::setRows(std::vector<int> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

QModelIndex GameListing::find(const QString &title) const
{
    // A negative row means the model has no game with this title.
    const int game = m_games.rowOf(title);
    if (game < 0)
        return {};
    const auto found = std::find(m_rows.cbegin(), m_rows.cend(), game);
    return found == m_rows.cend() ? QModelIndex() : index(int(found - m_rows.cbegin()));
}

// A mark or a count changes one game at a time; the list looks for it among its own rows.
void GameListing::gamesChanged(const QModelIndex &first, const QModelIndex &last, const QList<int> &roles)
{
    for (int game = first.row(); game <= last.row(); ++game) {
        // The inner loop does not stop at a match, so every list row holding the game gets its own
        // signal.
        for (size_t row = 0; row < m_rows.size(); ++row) {
            if (m_rows[row] == game) {
                const QModelIndex changed = index(int(row));
                Q_EMIT dataChanged(changed, changed, roles);
            }
        }
    }
}
