#include "FolderListing.h"

#include "FolderWatch.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMutexLocker>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <dirent.h>
#endif

namespace catalogue {

namespace {

// Calls `consider` with the name of every entry of `folder`, or, given lengths, of those that may
// have one of them. Folders of thousands of pictures are read here, so on Unix the names come
// straight from readdir, without the file information QDirIterator builds for every entry.
template<typename Consider>
void forEachEntry(const QString &folder, Consider consider, const QList<qsizetype> &onlyLengths = {})
{
#ifdef Q_OS_UNIX
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return;
    while (const dirent *entry = ::readdir(dir)) {
        const char *entryName = entry->d_name;
        if (entryName[0] == '.' && (entryName[1] == 0 || (entryName[1] == '.' && entryName[2] == 0)))
            continue;
        if (!onlyLengths.isEmpty()) {
            // A name of plain ASCII has as many characters as bytes, so most names of a large
            // folder are passed over by their length without being decoded.
            qsizetype length = 0;
            bool ascii = true;
            for (const char *c = entryName; *c; ++c, ++length)
                ascii = ascii && static_cast<unsigned char>(*c) < 0x80;
            if (ascii && !onlyLengths.contains(length))
                continue;
        }
        consider(QFile::decodeName(entryName));
    }
    ::closedir(dir);
#else
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        consider(it.fileName());
    }
#endif
}

bool sameIgnoringCase(QStringView spelling, QStringView name)
{
    return spelling.size() == name.size() && spelling.compare(name, Qt::CaseInsensitive) == 0;
}

size_t foldedHash(QStringView name)
{
    return qHash(name.toString().toCaseFolded());
}

} // namespace

FolderListing &FolderListing::shared()
{
    static FolderListing listing;
    return listing;
}

QStringList FolderListing::spellings(const QString &folder, QStringView name)
{
    return spellings(folder, QStringList{name.toString()}).constFirst();
}

QList<QStringList> FolderListing::spellings(const QString &folder, const QStringList &names)
{
    FolderWatch &watch = FolderWatch::shared();
    {
        const QMutexLocker locker(&m_mutex);
        const auto kept = m_folders.find(folder);
        if (kept != m_folders.end()) {
            const quint64 change = watch.lastChange(folder);
            if (change != FolderWatch::Unknown && change <= kept->moment) {
                kept->lastAsked = ++m_asked;
                return lookUp(kept->names, names);
            }
            m_folders.erase(kept);
        }
    }
    // Taken before the read: a change made while the folder is read comes later, and so is seen
    // by the next call. The read itself runs unlocked, so a large folder holds up no other caller.
    const quint64 moment = watch.now(folder);
    if (moment == FolderWatch::NoMoment)
        return scan(folder, names); // nothing would tell when to read it again
    m_reads.fetchAndAddRelaxed(1);
    Names listed = read(folder);
    QList<QStringList> out = lookUp(listed, names);

    const QMutexLocker locker(&m_mutex);
    auto kept = m_folders.find(folder);
    if (kept != m_folders.end() && kept->moment >= moment)
        return out; // another caller read it as late or later
    if (kept == m_folders.end() && m_folders.size() >= KeptFolders) {
        const auto oldest =
            std::min_element(m_folders.begin(), m_folders.end(),
                             [](const Kept &a, const Kept &b) { return a.lastAsked < b.lastAsked; });
        m_folders.erase(oldest);
    }
    Kept &fresh = m_folders[folder];
    fresh.moment = moment;
    fresh.lastAsked = ++m_asked;
    fresh.names = std::move(listed);
    return out;
}

FolderListing::Names FolderListing::read(const QString &folder)
{
    Names names;
    forEachEntry(folder, [&](const QString &entry) {
        names.entries.append({foldedHash(entry), quint32(names.text.size()), quint32(entry.size())});
        names.text += entry;
    });
    names.text.squeeze();
    names.entries.squeeze();
    std::sort(names.entries.begin(), names.entries.end(),
              [](const Entry &a, const Entry &b) { return a.hash < b.hash; });
    return names;
}

QStringList FolderListing::lookUp(const Names &names, QStringView name)
{
    const size_t hash = foldedHash(name);
    const auto first =
        std::lower_bound(names.entries.cbegin(), names.entries.cend(), hash,
                         [](const Entry &entry, size_t wanted) { return entry.hash < wanted; });
    QStringList found;
    for (auto entry = first; entry != names.entries.cend() && entry->hash == hash; ++entry) {
        // Names whose folded hashes merely collide are told apart here; and where folding whole
        // names and comparing them letter by letter could disagree on a rare letter, the
        // comparison the rest of the catalogue makes has the last word.
        const QStringView spelling = QStringView(names.text).sliced(entry->start, entry->length);
        if (sameIgnoringCase(spelling, name))
            found.append(spelling.toString());
    }
    found.sort();
    return found;
}

QList<QStringList> FolderListing::lookUp(const Names &names, const QStringList &wanted)
{
    QList<QStringList> out;
    out.reserve(wanted.size());
    for (const QString &name : wanted)
        out.append(lookUp(names, name));
    return out;
}

QList<QStringList> FolderListing::scan(const QString &folder, const QStringList &wanted)
{
    QList<QStringList> out(wanted.size());
    QList<qsizetype> lengths;
    for (const QString &name : wanted)
        lengths.append(name.size());
    forEachEntry(
        folder,
        [&](const QString &entry) {
            for (qsizetype i = 0; i < wanted.size(); ++i) {
                if (sameIgnoringCase(entry, wanted.at(i)))
                    out[i].append(entry);
            }
        },
        lengths);
    for (QStringList &spellings : out)
        spellings.sort();
    return out;
}

} // namespace catalogue
