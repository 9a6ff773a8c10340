#include "CategoryIndex.h"

#include "Catalogue.h"

#include <QFileInfo>
#include <QSet>
#include <QVarLengthArray>

#include <algorithm>

namespace catalogue {

namespace {

QString gamesPath(const QString &category)
{
    return joinName(u"data\\", {category}, u".txt");
}

QString rosterPath(const QString &category)
{
    return joinName(u"data\\characters\\", {category}, u".txt");
}

} // namespace

CategoryIndex::Stamp CategoryIndex::stampOf(const AppFolder &app, const QString &path)
{
    Stamp stamp;
    // A name spelled in another case may find a different file once one spelled exactly appears;
    // the real path is part of the stamp so that counts as a change too.
    stamp.real = path.isEmpty() ? QString() : app.find(path);
    if (stamp.real.isEmpty())
        return stamp;
    const QFileInfo info(stamp.real);
    stamp.size = info.size();
    stamp.modified = info.lastModified().toMSecsSinceEpoch();
    // A rewrite that keeps the size and puts the old modification time back still moves this one.
    stamp.changed = info.metadataChangeTime().toMSecsSinceEpoch();
    return stamp;
}

const QStringList &CategoryIndex::categories(const AppFolder &app)
{
    if (m_root != app.root()) {
        // Another application folder shares nothing with the one indexed.
        m_root = app.root();
        m_haveList = false;
        m_games.clear();
        m_rosters.clear();
    }
    Stamp now = stampOf(app, QStringLiteral("data\\cats.txt"));
    if (m_haveList && now == m_listStamp)
        return m_categories;
    m_categories = readCategoryList(app).records;
    m_listStamp = std::move(now);
    m_haveList = true;
    // Files of categories no longer listed are dropped: they would only be read again if listed.
    const QSet<QString> listed(m_categories.cbegin(), m_categories.cend());
    m_games.removeIf([&](const auto &entry) { return !listed.contains(entry.key()); });
    m_rosters.removeIf([&](const auto &entry) { return !listed.contains(entry.key()); });
    return m_categories;
}

const CategoryIndex::GameFile &CategoryIndex::games(const AppFolder &app, const QString &category)
{
    const QString path = gamesPath(category);
    Stamp now = stampOf(app, path);
    GameFile &file = m_games[category];
    if (now == file.stamp && !file.stamp.real.isEmpty())
        return file;
    file.byTitle.clear();
    file.stamp = std::move(now);
    if (file.stamp.real.isEmpty())
        return file;
    // The same reader as a full scan: a record cut short ends the file with what came before it.
    scanRecords(app, path, GameRecord::FieldCount, [&](const QStringView *fields) {
        GameRecord game;
        game.title = fields[0].toString();
        game.romName = fields[1].toString();
        game.parentRom = fields[2].toString();
        game.emuType = fields[3].toString();
        for (int i = 0; i < GameRecord::HomeVersionCount; ++i)
            game.homeVersions[i] = fields[4 + i].toString();
        file.byTitle[game.title].append(std::move(game));
    });
    return file;
}

const CategoryIndex::RosterFile &CategoryIndex::roster(const AppFolder &app, const QString &category)
{
    const QString path = rosterPath(category);
    Stamp now = stampOf(app, path);
    RosterFile &file = m_rosters[category];
    if (now == file.stamp && !file.stamp.real.isEmpty())
        return file;
    file.bySlot.clear();
    file.stamp = std::move(now);
    if (file.stamp.real.isEmpty())
        return file;
    scanRecords(app, path, RosterRecord::FieldCount, [&](const QStringView *fields) {
        const QString name = fields[0].toString();
        // A record names each game once however many of its slots hold it.
        QVarLengthArray<QStringView, RosterRecord::SlotCount> seen;
        for (int i = 2; i < RosterRecord::FieldCount; ++i) {
            const QStringView slot = fields[i];
            if (slot.isEmpty() || std::find(seen.cbegin(), seen.cend(), slot) != seen.cend())
                continue;
            seen.append(slot);
            file.bySlot[slot.toString()].append(name);
        }
    });
    return file;
}

QList<CategoryIndex::GameMatch> CategoryIndex::gamesTitled(const AppFolder &app, const QString &title)
{
    QList<GameMatch> matches;
    // A copy: reading a category file never changes the list, but the list may be re-read by a
    // later call while a caller still holds the matches.
    const QStringList list = categories(app);
    for (const QString &category : list) {
        const GameFile &file = games(app, category);
        const auto found = file.byTitle.constFind(title);
        if (found == file.byTitle.cend())
            continue;
        for (const GameRecord &game : *found)
            matches.append({category, game});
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
        const RosterFile &file = roster(app, category);
        const auto found = file.bySlot.constFind(parentRom);
        if (found != file.bySlot.cend())
            names.append(*found);
    }
    return names;
}

} // namespace catalogue
