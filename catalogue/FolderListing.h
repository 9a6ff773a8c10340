#pragma once

#include <QAtomicInteger>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace catalogue {

// The names a folder holds, looked up without regard to case. A folder's names are read once and
// kept for as long as FolderWatch tells that nothing in it changed since the read, so a picture
// missing from a folder of thousands costs a look-up in memory, not a read of the folder, on every
// game shown. Where the watch cannot tell, the folder is read on every call, as without this.
// Safe to use from several threads at once.
class FolderListing
{
public:
    // The process's one listing, shared by every catalogue look-up.
    static FolderListing &shared();

    FolderListing() = default;
    FolderListing(const FolderListing &) = delete;
    FolderListing &operator=(const FolderListing &) = delete;

    // The entries of `folder` (a real path) whose names equal `name` without regard to case, in
    // sorted order; empty when there is none or the folder cannot be read.
    QStringList spellings(const QString &folder, QStringView name);
    // The same for each of `names`, from one read of the folder at most.
    QList<QStringList> spellings(const QString &folder, const QStringList &names);

    // How many times this listing read a folder whole: what keeping the names saves.
    quint64 reads() const { return m_reads.loadRelaxed(); }

    // Folders kept at most; the least recently asked of them gives way first.
    static constexpr int KeptFolders = 16;

private:
    // Every name of a folder, one after another in one string, found through a table sorted by the
    // hash of the folded name: 40,000 names of a dozen letters cost under 2 MB, not the several a
    // string and a hash node for each would.
    struct Entry
    {
        size_t hash = 0;
        quint32 start = 0;
        quint32 length = 0;
    };
    struct Names
    {
        QString text;
        QList<Entry> entries;
    };
    struct Kept
    {
        quint64 moment = 0;
        quint64 lastAsked = 0;
        Names names;
    };

    static Names read(const QString &folder);
    static QStringList lookUp(const Names &names, QStringView name);
    static QList<QStringList> lookUp(const Names &names, const QStringList &wanted);
    static QList<QStringList> scan(const QString &folder, const QStringList &wanted);

    QMutex m_mutex;
    QHash<QString, Kept> m_folders;
    quint64 m_asked = 0;
    QAtomicInteger<quint64> m_reads = 0;
};

} // namespace catalogue
