#pragma once

#include <QAbstractListModel>
#include <QString>

#include <vector>

// The characters the Characters tab lists: each roster record listed held once, with what the tab
// reads of it, in the list's alphabetical order. A character filed in two rosters is two entries,
// as the list shows them.
class CharacterModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role
    {
        NameRole = Qt::UserRole + 1,
        FileStemRole,
        NpcRole,
        CategoryRole
    };

    struct Character
    {
        QString name;
        QString fileStem;
        QString category; // whose roster lists the character
        bool npc = false;
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // Lists these characters instead, sorted by name as every list is: without regard to case,
    // then by case, entries of the same name in the order given.
    void setCharacters(std::vector<Character> characters);
    void clear() { setCharacters({}); }
    // The first entry of that display name; invalid when none has it.
    QModelIndex find(const QString &name) const;

private:
    std::vector<Character> m_characters;
};
