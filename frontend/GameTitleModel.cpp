/*
 * Holds a list of game titles sorted without regard to case and gives each row its title as
 * display text, with a star as its decoration when the collection marks that title a favourite.
 * The model reads favourites from the collection on every call to data(), so a change of mark only
 * needs to repaint the affected rows.
 */
#include "GameTitleModel.h"

#include "FavouriteMarks.h"
#include "GameCollection.h"
#include "ListFill.h"

#include <QIcon>

GameTitleModel::GameTitleModel(const GameCollection &collection, QObject *parent)
    : QAbstractListModel(parent), m_collection(collection)
{
    // The new state the signal carries is dropped: data() asks the collection again, so the title
    // alone is enough.
    connect(&collection, &GameCollection::favouriteChanged, this,
            [this](const QString &title) { favouriteChanged(title); });
}

int GameTitleModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_titles.size());
}

QVariant GameTitleModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_titles.size())
        return {};
    const QString &title = m_titles.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return title;
    case Qt::DecorationRole:
        return m_collection.isFavourite(title) ? favouriteMarks::star() : QVariant();
    default:
        return {};
    }
}

void GameTitleModel::setTitles(QStringList titles)
{
    sortIgnoringCase(titles);
    beginResetModel();
    m_titles = std::move(titles);
    endResetModel();
}

QModelIndex GameTitleModel::find(const QString &title) const
{
    const qsizetype row = m_titles.indexOf(title);
    return row < 0 ? QModelIndex() : index(int(row));
}

void GameTitleModel::favouriteChanged(const QString &title)
{
    // Every row with that title is signalled, not only the first one that find() returns, because
    // the list may hold the same title more than once.
    for (qsizetype row = 0; row < m_titles.size(); ++row) {
        if (m_titles.at(row) == title) {
            const QModelIndex changed = index(int(row));
            Q_EMIT dataChanged(changed, changed, {Qt::DecorationRole});
        }
    }
}
