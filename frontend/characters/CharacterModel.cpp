/*
 * Holds the characters behind the Characters tab's list. setCharacters orders them by name through
 * sortedOrderIgnoringCase and swaps them in inside a model reset, data answers each role from the
 * stored struct, and find scans the rows for a display name.
 */
#include "CharacterModel.h"

#include "ListFill.h"

#include <QStringList>

int CharacterModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: only the invisible root has rows.
    return parent.isValid() ? 0 : int(m_characters.size());
}

QVariant CharacterModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_characters.size()))
        return {};
    const Character &character = m_characters[size_t(index.row())];
    switch (role) {
    // The plain display and NameRole both give the character's name.
    case Qt::DisplayRole:
    case NameRole:
        return character.name;
    case FileStemRole:
        return character.fileStem;
    case NpcRole:
        return character.npc;
    case CategoryRole:
        return character.category;
    default:
        return {};
    }
}

void CharacterModel::setCharacters(std::vector<Character> characters)
{
    QStringList names;
    names.reserve(qsizetype(characters.size()));
    for (const Character &character : characters)
        names.append(character.name);
    std::vector<Character> sorted;
    sorted.reserve(characters.size());
    // The order holds indices into names, which line up with characters because names was filled
    // from them in the same order.
    for (const qsizetype i : sortedOrderIgnoringCase(names))
        sorted.push_back(std::move(characters[size_t(i)]));
    // The reset brackets the swap so attached views drop every old row before the new ones appear.
    beginResetModel();
    m_characters = std::move(sorted);
    endResetModel();
}

QModelIndex CharacterModel::find(const QString &name) const
{
    for (size_t row = 0; row < m_characters.size(); ++row) {
        if (m_characters[row].name == name)
            return index(int(row));
    }
    return {};
}
