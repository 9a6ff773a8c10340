#include "FolderWatch.h"

#include <QFile>
#include <QMutexLocker>

#ifdef Q_OS_LINUX
#include <linux/magic.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace catalogue {

namespace {

#ifdef Q_OS_LINUX
// A program on another machine changes a network share without this kernel knowing, and a file
// system in user space may change under it too: only local disks and memory are watched.
bool isLocal(const QByteArray &folder)
{
    struct statfs info;
    if (::statfs(folder.constData(), &info) != 0)
        return false;
    switch (static_cast<unsigned long>(info.f_type)) {
    case EXT4_SUPER_MAGIC: // also ext2 and ext3
    case XFS_SUPER_MAGIC:
    case BTRFS_SUPER_MAGIC:
    case TMPFS_MAGIC:
    case RAMFS_MAGIC:
    case MSDOS_SUPER_MAGIC:
#ifdef F2FS_SUPER_MAGIC
    case F2FS_SUPER_MAGIC:
#endif
#ifdef EXFAT_SUPER_MAGIC
    case EXFAT_SUPER_MAGIC:
#endif
#ifdef OVERLAYFS_SUPER_MAGIC
    case OVERLAYFS_SUPER_MAGIC:
#endif
        return true;
    default:
        return false;
    }
}

bool identify(const QByteArray &folder, qint64 &device, qint64 &node)
{
    struct stat info;
    if (::stat(folder.constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return false;
    device = qint64(info.st_dev);
    node = qint64(info.st_ino);
    return true;
}

// What changes a file's contents, times or rights, or the folder's list of names.
constexpr uint32_t Changes = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_MOVED_FROM | IN_MOVED_TO |
                             IN_CREATE | IN_DELETE | IN_DELETE_SELF | IN_MOVE_SELF;
// After these the watch no longer stands for the folder at its path.
constexpr uint32_t Ended = IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT | IN_IGNORED;
#endif

} // namespace

FolderWatch &FolderWatch::shared()
{
    static FolderWatch watch;
    return watch;
}

FolderWatch::FolderWatch()
{
#ifdef Q_OS_LINUX
    // Out of watches (a per-user limit) the checks look at every file, as without a watch.
    m_queue = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
#endif
}

FolderWatch::~FolderWatch()
{
#ifdef Q_OS_LINUX
    if (m_queue >= 0)
        ::close(m_queue);
#endif
}

quint64 FolderWatch::now(const QString &folder)
{
#ifdef Q_OS_LINUX
    const QMutexLocker locker(&m_mutex);
    if (m_queue < 0)
        return NoMoment;
    readQueue();
    if (m_folders.contains(folder))
        return m_moment;
    const QByteArray encoded = QFile::encodeName(folder);
    Watched watched;
    if (!identify(encoded, watched.device, watched.node) || !isLocal(encoded))
        return NoMoment;
    watched.descriptor = ::inotify_add_watch(m_queue, encoded.constData(), Changes | IN_ONLYDIR);
    if (watched.descriptor < 0)
        return NoMoment;
    // The folder may have been replaced between the look and the watch: then the watch may stand
    // for the one before.
    qint64 device = 0;
    qint64 node = 0;
    if (!identify(encoded, device, node) || device != watched.device || node != watched.node) {
        if (!m_lastChange.contains(watched.descriptor))
            ::inotify_rm_watch(m_queue, watched.descriptor);
        return NoMoment;
    }
    // A second path to a folder already watched shares its watch and its changes.
    if (!m_lastChange.contains(watched.descriptor))
        m_lastChange.insert(watched.descriptor, ++m_moment);
    m_folders.insert(folder, watched);
    return m_moment;
#else
    Q_UNUSED(folder);
    return NoMoment;
#endif
}

quint64 FolderWatch::lastChange(const QString &folder)
{
#ifdef Q_OS_LINUX
    const QMutexLocker locker(&m_mutex);
    if (m_queue < 0)
        return Unknown;
    readQueue();
    const auto found = m_folders.constFind(folder);
    if (found == m_folders.cend())
        return Unknown;
    // A folder renamed or replaced above the watched one leaves the watch on a folder that this
    // path no longer leads to.
    qint64 device = 0;
    qint64 node = 0;
    if (!identify(QFile::encodeName(folder), device, node) || device != found->device ||
        node != found->node) {
        const int descriptor = found->descriptor;
        m_folders.erase(found);
        bool shared = false;
        for (const Watched &other : std::as_const(m_folders))
            shared = shared || other.descriptor == descriptor;
        if (!shared)
            forget(descriptor);
        return Unknown;
    }
    return m_lastChange.value(found->descriptor, Unknown);
#else
    Q_UNUSED(folder);
    return Unknown;
#endif
}

void FolderWatch::readQueue()
{
#ifdef Q_OS_LINUX
    alignas(inotify_event) char buffer[8192];
    for (;;) {
        const ssize_t length = ::read(m_queue, buffer, sizeof buffer);
        if (length < 0 && errno == EINTR)
            continue;
        if (length <= 0)
            return;
        for (ssize_t at = 0; at < length;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            at += ssize_t(sizeof(inotify_event) + event->len);
            if (event->mask & IN_Q_OVERFLOW) {
                // Changes were lost: any folder may have changed.
                const quint64 moment = ++m_moment;
                for (quint64 &change : m_lastChange)
                    change = moment;
                continue;
            }
            const auto watched = m_lastChange.find(event->wd);
            if (watched == m_lastChange.end())
                continue;
            *watched = ++m_moment;
            if (event->mask & Ended)
                forget(event->wd);
        }
    }
#endif
}

void FolderWatch::forget(int descriptor)
{
#ifdef Q_OS_LINUX
    m_lastChange.remove(descriptor);
    m_folders.removeIf([descriptor](const auto &entry) { return entry.value().descriptor == descriptor; });
    // Already gone after IN_IGNORED; then this fails and does no harm.
    ::inotify_rm_watch(m_queue, descriptor);
#else
    Q_UNUSED(descriptor);
#endif
}

} // namespace catalogue
