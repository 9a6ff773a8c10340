#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QStringList>

class GameCollection;

// A list of game titles as the tabs beside the Games tab show them: sorted as every list is, each
// favourite with its star, which follows the collection as games are marked and unmarked.
class GameTitleModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit GameTitleModel(const GameCollection &collection, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // Lists these titles instead, in alphabetical order without regard to case.
    void setTitles(QStringList titles);
    // The first entry of that title; invalid when the list does not hold it.
    QModelIndex find(const QString &title) const;

private:
    void favouriteChanged(const QString &title);

    const GameCollection &m_collection;
    QStringList m_titles;
};
