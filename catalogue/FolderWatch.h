#pragma once

#include <QHash>
#include <QMutex>
#include <QString>

#include <limits>

namespace catalogue {

// Tells whether anything in a folder may have changed since a moment, for the price of one read of
// a kernel queue and one look at the folder, however many files it holds. The kernel queues every
// write, rename, removal, new entry and change of times or rights in a watched folder while the
// call that makes it runs, whichever program makes it, so a change made before a question is
// always in its answer. Where the system cannot tell (another system than Linux, a network or
// user-space file system, an overflowed queue, a folder replaced), the answer is "may have changed".
// Subfolders are folders of their own.
class FolderWatch
{
public:
    // No moment: the folder is not watched, a file seen then is to be looked at again.
    static constexpr quint64 NoMoment = 0;
    static constexpr quint64 Unknown = std::numeric_limits<quint64>::max();

    // The process's one watch, shared by every check of catalogue files.
    static FolderWatch &shared();

    FolderWatch();
    ~FolderWatch();
    FolderWatch(const FolderWatch &) = delete;
    FolderWatch &operator=(const FolderWatch &) = delete;

    // Watches `folder` (a real path) from now on and gives the moment now: a change in the folder
    // after this call has a later moment. Taken before the folder's files are looked at. NoMoment
    // when the folder cannot be watched.
    quint64 now(const QString &folder);
    // The moment of the last change in `folder`, not earlier than the start of its watch; Unknown
    // when it is not watched, or its path now leads to another folder. A file looked at in a moment
    // not earlier than this is unchanged since.
    quint64 lastChange(const QString &folder);

private:
    struct Watched
    {
        int descriptor = -1;
        qint64 device = 0;
        qint64 node = 0;
    };

    void readQueue();
    void forget(int descriptor);

    QMutex m_mutex;
    int m_queue = -1;
    quint64 m_moment = 0;
    QHash<QString, Watched> m_folders;
    QHash<int, quint64> m_lastChange;
};

} // namespace catalogue
