#include "AvailabilitySearch.h"

#include "AppFolder.h"
#include "Catalogue.h"

#include <QDirIterator>
#include <QList>

#include <functional>
#include <vector>

namespace catalogue {

namespace {

// The hash of a name with its case folded the way QStringView::compare(Qt::CaseInsensitive) folds
// it, code point by code point, so names that compare equal hash equal.
quint64 foldedHash(QStringView name)
{
    quint64 hash = 1469598103934665603ull;
    const qsizetype size = name.size();
    for (qsizetype i = 0; i < size; ++i) {
        char32_t c = name[i].unicode();
        if (c < 0x80) {
            if (c >= u'A' && c <= u'Z')
                c += u'a' - u'A';
        } else {
            if (QChar::isHighSurrogate(c) && i + 1 < size && name[i + 1].isLowSurrogate())
                c = QChar::surrogateToUcs4(char16_t(c), name[++i].unicode());
            c = QChar::toCaseFolded(c);
        }
        hash = (hash ^ c) * 1099511628211ull;
    }
    return hash;
}

// The names looked for, numbered in the order they were added, found again from a view of a listed
// file name without copying it. Open addressing over a table of twice the names keeps a lookup to
// one or two probes; the stored hash is compared before the names are.
class WantedNames
{
public:
    explicit WantedNames(qsizetype expected)
    {
        qsizetype capacity = 16;
        while (capacity < expected * 2)
            capacity *= 2;
        m_slots.assign(size_t(capacity), -1);
    }

    int size() const { return int(m_names.size()); }

    // The number of `name`, added when it is new.
    int insert(const QString &name)
    {
        const quint64 hash = foldedHash(name);
        size_t slot = find(name, hash);
        if (m_slots[slot] >= 0)
            return m_slots[slot];
        const int id = size();
        m_names.push_back(name);
        m_hashes.push_back(hash);
        m_slots[slot] = id;
        if (m_names.size() * 2 > m_slots.size())
            grow();
        return id;
    }

    // The number of `name`, or -1.
    int indexOf(QStringView name) const { return m_slots[find(name, foldedHash(name))]; }

private:
    size_t find(QStringView name, quint64 hash) const
    {
        const size_t mask = m_slots.size() - 1;
        for (size_t slot = size_t(hash) & mask;; slot = (slot + 1) & mask) {
            const int id = m_slots[slot];
            if (id < 0 || (m_hashes[size_t(id)] == hash &&
                           QStringView(m_names[size_t(id)]).compare(name, Qt::CaseInsensitive) == 0)) {
                return slot;
            }
        }
    }

    void grow()
    {
        m_slots.assign(m_slots.size() * 2, -1);
        const size_t mask = m_slots.size() - 1;
        for (size_t id = 0; id < m_names.size(); ++id) {
            size_t slot = size_t(m_hashes[id]) & mask;
            while (m_slots[slot] >= 0)
                slot = (slot + 1) & mask;
            m_slots[slot] = int(id);
        }
    }

    std::vector<QString> m_names;
    std::vector<quint64> m_hashes;
    std::vector<int> m_slots;
};

// Between the files of a folder listing: how often progress is told and a cancel looked for. A
// few thousand files take a millisecond or two, so a cancel is seen at once and the calls cost
// nothing beside the listing.
constexpr qint64 FilesBetweenChecks = 2048;

// Which of the wanted names have a .zip or .img file in `folder`: both extensions count the same.
// `files` counts the names listed; `between` is asked every few thousand of them and stops the
// listing (false returned) when it gives false.
bool romFilesIn(const AppFolder &app, const QString &folder, const WantedNames &wanted, qint64 &files,
                const std::function<bool(qint64)> &between, std::vector<bool> &present)
{
    // Counted and marked in locals, which the loop keeps in registers, and handed out at the end.
    std::vector<bool> found(size_t(wanted.size()));
    qint64 listed = files;
    const QString real = app.find(folder);
    if (real.isEmpty()) {
        present = std::move(found);
        return true;
    }
    QDirIterator it(real, QDir::Files | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        it.next();
        if (++listed % FilesBetweenChecks == 0 && !between(listed))
            return false;
        const QString name = it.fileName();
        if (name.size() < 4)
            continue;
        const QStringView view(name);
        const QStringView extension = view.last(4);
        if (extension.compare(u".zip", Qt::CaseInsensitive) != 0 &&
            extension.compare(u".img", Qt::CaseInsensitive) != 0) {
            continue;
        }
        const int id = wanted.indexOf(view.first(name.size() - 4));
        if (id >= 0)
            found[size_t(id)] = true;
    }
    files = listed;
    present = std::move(found);
    return true;
}

QList<GameRecord> allGames(const AppFolder &app)
{
    // A category whose file is missing or damaged adds what could be read of it and the search goes on.
    QList<GameRecord> games;
    for (const QString &category : readCategoryList(app).records)
        games += readGames(app, category).records;
    return games;
}

// The number in `wanted` of the name each game is looked for under; -1 for a game whose name would
// leave its folder and so names no file.
std::vector<int> lookedForNames(const QList<GameRecord> &games, RomLayout layout, WantedNames &wanted)
{
    std::vector<int> wantedOf(size_t(games.size()), -1);
    for (qsizetype i = 0; i < games.size(); ++i) {
        const GameRecord &game = games.at(i);
        const QString &name = layout == RomLayout::Merged || AvailabilitySearch::standsForParent(game.romName)
                                  ? game.parentRom
                                  : game.romName;
        if (isSafeValue(name))
            wantedOf[size_t(i)] = wanted.insert(name);
    }
    return wantedOf;
}

QStringList availableRecord(const GameRecord &game)
{
    QStringList fields = game.fields();
    // A game that stands for its parent is listed under the parent's rom name.
    if (AvailabilitySearch::standsForParent(game.romName))
        fields[1] = game.parentRom;
    return fields;
}

} // namespace

AvailabilitySearch::AvailabilitySearch(const AppFolder &app) : m_app(app) {}

bool AvailabilitySearch::standsForParent(const QString &romName)
{
    if (romName.isEmpty() || romName.size() > 2 || romName.front() == u'0')
        return false;
    for (const QChar c : romName) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return romName.toInt() <= 33;
}

AvailabilitySearch::Summary AvailabilitySearch::run(RomLayout layout, const Progress &progress) const
{
    Summary summary;
    const QList<GameRecord> games = allGames(m_app);
    summary.games = int(games.size());

    // Nothing can change the folder list while the search runs, so it is read once.
    const QStringList folders = m_folders ? *m_folders : readRomDirs(m_app).records;
    const bool searching = layout != RomLayout::None && !folders.isEmpty();

    // The number of the name each game is looked for under; none at all when nothing is searched.
    WantedNames wanted(games.size());
    const std::vector<int> wantedOf =
        searching ? lookedForNames(games, layout, wanted) : std::vector<int>(size_t(games.size()), -1);

    // Each folder is listed once; the games are then found in memory.
    std::vector<std::vector<bool>> present;
    qint64 files = 0;
    for (const QString &folder : searching ? folders : QStringList()) {
        const int number = int(present.size()) + 1;
        const auto between = [&](qint64 listed) {
            if (m_folderProgress)
                m_folderProgress(number, int(folders.size()), listed);
            return !isCancelled();
        };
        if (!between(files) || !romFilesIn(m_app, folder, wanted, files, between, present.emplace_back())) {
            summary.cancelled = true;
            return summary;
        }
    }

    QList<QStringList> available;
    for (qsizetype i = 0; i < games.size(); ++i) {
        const GameRecord &game = games.at(i);
        if (progress)
            progress(game.romName, int(i), summary.games);
        const int id = wantedOf[size_t(i)];
        if (id < 0)
            continue;
        QStringList record;
        for (const std::vector<bool> &folderFiles : present) {
            if (!folderFiles[size_t(id)])
                continue;
            if (record.isEmpty()) {
                record = availableRecord(game);
                ++summary.gamesFound;
            }
            available.append(record);
        }
    }
    // The last moment a cancel keeps the previous file.
    if (isCancelled()) {
        summary.cancelled = true;
        return summary;
    }
    summary.found = int(available.size());
    summary.written = writeRecords(m_app, AvailableGamesPath, available);
    return summary;
}

QString romDirRecord(const QString &path)
{
#ifdef Q_OS_WIN
    for (const QStringView root : {u"a:\\", u"c:\\", u"d:\\", u"e:\\"}) {
        if (path == root)
            return path;
    }
    return path + u'\\';
#else
    return path.endsWith(u'/') ? path : path + u'/';
#endif
}

} // namespace catalogue
