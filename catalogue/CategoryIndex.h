#pragma once

#include "AppFolder.h"
#include "FileStamp.h"
#include "PackedRecords.h"
#include "Records.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace catalogue {

// What a look-up through every category gives, kept between look-ups: the games of each category
// file by title and the fighters of each roster file by the games they appear in. Every look-up
// first asks whether anything changed in the files' folders (FolderWatch), then, in a folder that
// did or cannot be watched, compares each file's size and times with those seen when it was read
// (one stat per file), and reads again whatever changed, appeared or went, data\cats.txt
// included; so an answer is always the one a full read of the files as they are now would give.
class CategoryIndex
{
public:
    struct GameMatch
    {
        QString category;
        GameRecord game;
    };

    // Every record titled `title` (compared exactly), category by category in the list's order and
    // in file order within a file: the order a full scan meets them, so the last one is the last.
    QList<GameMatch> gamesTitled(const AppFolder &app, const QString &title);
    // What catalogue::fightersOf() gives, without reading the rosters that did not change.
    QStringList fightersOf(const AppFolder &app, const QString &parentRom);
    // For each of `titles`, whether some category lists a game of that title (compared exactly).
    QList<bool> listsTitles(const AppFolder &app, const QStringList &titles);

    // Reads ahead, one file a call, what the look-ups read on first use: the category list, then
    // each category's games and roster. False once every file listed has been read. The look-ups
    // still check every file's stamp, so their answers are the same with or without this.
    bool warmNext(const AppFolder &app);

    // A file as last seen: `real` empty when there was none.
    using Stamp = FileStamp;

private:
    // Whole records found by their titles.
    struct GameFile
    {
        Stamp stamp;
        PackedRecords byTitle;
    };
    // Each fighter's name, then the games it names, found by those games.
    struct RosterFile
    {
        Stamp stamp;
        PackedRecords bySlot;
    };

    // `seen` is the file's stamp from before: none is needed while its folder is watched and has
    // not changed since, one stat when its name was found as spelled.
    Stamp stampOf(const AppFolder &app, const QString &path, const Stamp &seen) const;
    // The folder's last change by FolderWatch's clock, asked once in a look-up.
    quint64 folderChange(const QString &folder) const;
    template<typename Entries>
    bool mustRead(const AppFolder &app, const QString &path, Stamp &stamp, Entries &entries) const;
    const QStringList &categories(const AppFolder &app);
    const GameFile &games(const AppFolder &app, const QString &category);
    const RosterFile &roster(const AppFolder &app, const QString &category);

    QString m_root;
    bool m_haveList = false;
    Stamp m_listStamp;
    QStringList m_categories;
    QHash<QString, GameFile> m_games;
    QHash<QString, RosterFile> m_rosters;
    // The folders' last changes as this look-up found them.
    mutable QHash<QString, quint64> m_folderChanges;
    // The next file warmNext() reads: the games of category n at 2n, its roster at 2n + 1.
    qsizetype m_warmPosition = 0;
};

} // namespace catalogue
