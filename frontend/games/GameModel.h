#pragma once

#include "PackedRecords.h"

#include <QAbstractListModel>
#include <QBrush>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

class GameCollection;

// Every game the game lists have met, each once, known by its title as the catalogue knows a game:
// a title that several categories list is one game. The lists of the Games tab are views of it
// (GameListing), which hold rows of this model, never copies of the titles. The rom name, parent
// rom and emulator type are those of the first record met; a game no category lists any more (a
// favourite, say) is kept as gone. Whether a game is a favourite and how often it was played are
// read from the collection, so the lists follow its changes.
class GameModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role
    {
        TitleRole = Qt::UserRole + 1,
        RomNameRole,
        ParentRomRole,
        EmuTypeRole,
        FavouriteRole,
        PlayedCountRole,
        GoneRole
    };

    explicit GameModel(const GameCollection &collection, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // The row of the game titled `title`, added with the record's values when there is none yet.
    // A game met in a category is no longer gone.
    int addGame(QStringView title, QStringView romName, QStringView parentRom, QStringView emuType);
    // The row of a title of the user's own lists, added without values when there is none yet.
    int addTitle(const QString &title);
    // -1 when the model holds no game of that title.
    int rowOf(const QString &title) const;
    QString title(int row) const { return m_texts.field(quint32(row), TitleField); }
    bool isGone(int row) const { return m_games[size_t(row)].gone; }
    void setGone(int row, bool gone);
    // What the text of a gone game is drawn with: the list's disabled text.
    void setGoneText(const QBrush &brush) { m_goneText = brush; }

    // Sorts rows as the lists are sorted: alphabetically without regard to case, then by their
    // case, the order lessIgnoringCase() gives; a row given twice is kept once.
    void sortUnique(std::vector<int> &rows);

private:
    // The texts of a game, its title, rom name and parent rom, are kept packed in m_texts under the
    // game's row; the parent rom is left empty there when it is the rom name.
    enum TextField
    {
        TitleField,
        RomNameField,
        ParentRomField
    };
    struct Game
    {
        quint32 titleHash = 0;
        quint16 emuType = 0; // index into m_emuTypes
        bool parentIsRom = false;
        bool gone = false;
    };
    int find(QStringView title) const;
    int add(QStringView title, QStringView romName, QStringView parentRom, QStringView emuType);
    void gameChanged(const QString &title);
    // Puts every game in its place in the alphabetical order, after games were added.
    void rank();
    void placeInTable(int row);

    const GameCollection &m_collection;
    QBrush m_goneText;
    std::vector<Game> m_games;
    catalogue::PackedRecords m_texts;
    // The rows by the hash of their titles, open addressed: -1 where none is, twice as many places
    // as games at least.
    std::vector<int> m_table;
    QStringList m_emuTypes;
    // The place of each game in the order of all titles, made again after games were added.
    std::vector<int> m_rank;
};
