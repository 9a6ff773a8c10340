#pragma once

#include <QAbstractListModel>

#include <vector>

class GameModel;

// One list of games as a view shows it: rows of the game model in the list's order. Choosing
// another list replaces the rows in one go; the games themselves stay in the model.
class GameListing : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit GameListing(GameModel &games, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    GameModel &games() const { return m_games; }
    // Shows these rows of the game model, in this order.
    void setRows(std::vector<int> rows);
    // The game model's row at `row` of this list.
    int gameAt(int row) const { return m_rows[size_t(row)]; }
    // The entry of the game titled `title`; invalid when the list does not hold it.
    QModelIndex find(const QString &title) const;

private:
    void gamesChanged(const QModelIndex &first, const QModelIndex &last, const QList<int> &roles);

    GameModel &m_games;
    std::vector<int> m_rows;
};
