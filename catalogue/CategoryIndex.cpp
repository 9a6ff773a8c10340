#include "CategoryIndex.h"

#include "Catalogue.h"
#include "Fighters.h"
#include "FolderWatch.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QVarLengthArray>

#include <algorithm>

namespace catalogue {

CategoryIndex::Stamp CategoryIndex::stampOf(const AppFolder &app, const QString &path,
                                            const Stamp &seen) const
{
    Stamp stamp;
    if (path.isEmpty())
        return stamp;
    // A name found as spelled is what the look-up gives first, for as long as that file is there:
    // then one stat tells all. A name found by ignoring case is looked up again, since a file
    // spelled exactly may have appeared beside it.
    QString direct = m_root + u'/' + path;
    direct.replace(u'\\', u'/');
    // Nothing in the file's folder has changed since it was looked at: the stamp taken then stands,
    // and so does a file missing then. What the folder holds decides alone while the folder is
    // spelled as given; a file found in another spelling of it is looked up again.
    const QString folder = direct.left(direct.lastIndexOf(u'/'));
    if (seen.moment != FolderWatch::NoMoment &&
        (seen.real.isEmpty() || QStringView(seen.real).left(seen.real.lastIndexOf(u'/')) == folder) &&
        folderChange(folder) <= seen.moment)
        return seen;
    // Taken before the look: a change made while the file is looked at or read comes later.
    stamp.moment = FolderWatch::shared().now(folder);
    if (!seen.real.isEmpty() && seen.real == direct) {
        if (readFileStamp(stamp, direct)) {
            stamp.real = std::move(direct);
            return stamp;
        }
    }
    stamp.real = app.find(path);
    if (!stamp.real.isEmpty() && !readFileStamp(stamp, stamp.real))
        stamp.real.clear(); // gone since the look-up
    return stamp;
}

quint64 CategoryIndex::folderChange(const QString &folder) const
{
    const auto known = m_folderChanges.constFind(folder);
    if (known != m_folderChanges.cend())
        return *known;
    const quint64 change = FolderWatch::shared().lastChange(folder);
    m_folderChanges.insert(folder, change);
    return change;
}

const QStringList &CategoryIndex::categories(const AppFolder &app)
{
    // Every look-up starts here: what the folders hold is asked afresh once in each.
    m_folderChanges.clear();
    if (m_root != app.root()) {
        // Another application folder shares nothing with the one indexed.
        m_root = app.root();
        m_haveList = false;
        m_games.clear();
        m_rosters.clear();
        m_warmPosition = 0;
    }
    Stamp now = stampOf(app, CategoryListPath.toString(), m_listStamp);
    if (m_haveList && now == m_listStamp) {
        m_listStamp.moment = now.moment;
        return m_categories;
    }
    m_categories = readCategoryList(app).records;
    m_listStamp = std::move(now);
    m_haveList = true;
    // Files of categories no longer listed are dropped: they would only be read again if listed.
    const QSet<QString> listed(m_categories.cbegin(), m_categories.cend());
    m_games.removeIf([&](const auto &entry) { return !listed.contains(entry.key()); });
    m_rosters.removeIf([&](const auto &entry) { return !listed.contains(entry.key()); });
    return m_categories;
}

// True when the file changed since it was read and exists: its entries are dropped and its stamp
// taken anew. A file gone since leaves no entries.
template<typename Entries>
bool CategoryIndex::mustRead(const AppFolder &app, const QString &path, Stamp &stamp, Entries &entries) const
{
    Stamp now = stampOf(app, path, stamp);
    if (now == stamp && !stamp.real.isEmpty()) {
        stamp.moment = now.moment; // unchanged as of this look
        return false;
    }
    entries.clear();
    stamp = std::move(now);
    return !stamp.real.isEmpty();
}

const CategoryIndex::GameFile &CategoryIndex::games(const AppFolder &app, const QString &category)
{
    const QString path = categoryPath(category);
    GameFile &file = m_games[category];
    if (!mustRead(app, path, file.stamp, file.byTitle))
        return file;
    // The same reader as a full scan: a record cut short ends the file with what came before it.
    scanRecords(app, path, GameRecord::FieldCount, [&](const QStringView *fields) {
        file.byTitle.append(fields, GameRecord::FieldCount, 0, 1);
    });
    file.byTitle.finish();
    return file;
}

const CategoryIndex::RosterFile &CategoryIndex::roster(const AppFolder &app, const QString &category)
{
    const QString path = rosterPath(category);
    RosterFile &file = m_rosters[category];
    if (!mustRead(app, path, file.stamp, file.bySlot))
        return file;
    // Filed by the games each record names, so that a look-up gives what fightersOf() would.
    scanRecords(app, path, RosterRecord::FieldCount, [&](const QStringView *fields) {
        QVarLengthArray<QStringView, 1 + RosterRecord::SlotCount> kept{fields[0]};
        const auto named = gamesNamed(fields);
        kept.append(named.constData(), named.size());
        if (kept.size() > 1) // a fighter of no game is never looked for
            file.bySlot.append(kept.constData(), kept.size(), 1, kept.size());
    });
    file.bySlot.finish();
    return file;
}

QList<CategoryIndex::GameMatch> CategoryIndex::gamesTitled(const AppFolder &app, const QString &title)
{
    QList<GameMatch> matches;
    // A copy: reading a category file never changes the list, but the list may be re-read by a
    // later call while a caller still holds the matches.
    const QStringList list = categories(app);
    for (const QString &category : list) {
        const PackedRecords &records = games(app, category).byTitle;
        for (const quint32 record : records.recordsKeyed(title))
            matches.append({category, GameRecord::fromFields(records.fields(record))});
    }
    return matches;
}

QStringList CategoryIndex::fightersOf(const AppFolder &app, const QString &parentRom)
{
    QStringList names;
    if (parentRom.isEmpty())
        return names;
    const QStringList list = categories(app);
    for (const QString &category : list) {
        const PackedRecords &records = roster(app, category).bySlot;
        // The games a record names are told apart, so it is found once.
        for (const quint32 record : records.recordsKeyed(parentRom))
            names.append(records.field(record, 0));
    }
    return names;
}

QList<bool> CategoryIndex::listsTitles(const AppFolder &app, const QStringList &titles)
{
    const QStringList list = categories(app);
    QList<const PackedRecords *> files;
    files.reserve(list.size());
    for (const QString &category : list)
        files.append(&games(app, category).byTitle);
    QList<bool> listed;
    listed.reserve(titles.size());
    for (const QString &title : titles) {
        listed.append(std::any_of(files.cbegin(), files.cend(),
                                  [&](const PackedRecords *records) { return records->hasKey(title); }));
    }
    return listed;
}

bool CategoryIndex::warmNext(const AppFolder &app)
{
    // A copy, as in the look-ups. A list changed meanwhile only moves which files are read ahead.
    const QStringList list = categories(app);
    const qsizetype file = m_warmPosition;
    if (file >= 2 * list.size())
        return false;
    ++m_warmPosition;
    const QString &category = list.at(file / 2);
    if (file % 2 == 0)
        games(app, category);
    else
        roster(app, category);
    return m_warmPosition < 2 * list.size();
}

} // namespace catalogue
