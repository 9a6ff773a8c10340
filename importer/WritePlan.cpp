#include "WritePlan.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace importer {

namespace {

// Tens of thousands of new files each synced to disk by QSaveFile take minutes; where one sync of
// the file system can stand for all of them, new files are written beside their places and
// renamed in after that sync.
#ifdef Q_OS_LINUX
constexpr bool BatchesNewFiles = true;
#else
constexpr bool BatchesNewFiles = false;
#endif

// The suffix of a new file's bytes while they wait beside its place.
const QLatin1String PendingSuffix(".import-new");

QString systemError(const QString &path, const char *what)
{
    return QStringLiteral("%1: %2: %3")
        .arg(QDir::toNativeSeparators(path), QLatin1String(what), qt_error_string(errno));
}

#ifdef Q_OS_LINUX
// Opens the folder and syncs through it: `sync` is ::syncfs for its whole file system, ::fsync for
// its own entries.
catalogue::Result syncThrough(const QString &folder, int (*sync)(int))
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool ok = fd >= 0 && sync(fd) == 0;
    const int error = errno;
    if (fd >= 0)
        ::close(fd);
    if (!ok) {
        errno = error;
        return catalogue::Result::failure(systemError(folder, "cannot be synced to disk"));
    }
    return {};
}
#endif

// Everything written to the file systems holding these folders reaches the disk: one sync of each
// file system, however many folders it holds.
catalogue::Result syncFileSystems(const QSet<QString> &folders)
{
#ifdef Q_OS_LINUX
    QSet<dev_t> synced;
    for (const QString &folder : folders) {
        struct stat info
        {
        };
        if (::stat(QFile::encodeName(folder).constData(), &info) != 0)
            return catalogue::Result::failure(systemError(folder, "cannot be synced to disk"));
        if (synced.contains(info.st_dev))
            continue;
        if (catalogue::Result done = syncThrough(folder, ::syncfs); !done)
            return done;
        synced.insert(info.st_dev);
    }
#else
    Q_UNUSED(folders);
#endif
    return {};
}

// The names renamed into a folder reach the disk.
catalogue::Result syncFolder(const QString &folder)
{
#ifdef Q_OS_LINUX
    if (catalogue::Result done = syncThrough(folder, ::fsync); !done)
        return done;
#else
    Q_UNUSED(folder);
#endif
    return {};
}

// Never over a file that has turned up since the plan looked. QFile::rename() looks first and
// refuses, but when the rename itself then fails (as it does for a file made in between) it copies
// over whatever is there; renameat2() refuses in the same step as it renames.
bool renameNoReplace(const QString &from, const QString &to, QString &reason)
{
#ifdef Q_OS_LINUX
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // A file system that cannot refuse in the same step: QFile::rename() at least looks first.
    if (const int error = errno; error != EINVAL && error != ENOSYS) {
        reason = qt_error_string(error);
        return false;
    }
#endif
    QFile file(from);
    if (file.rename(to))
        return true;
    reason = file.errorString();
    return false;
}

catalogue::Result saveFile(const QString &target, const QByteArray &bytes)
{
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return catalogue::Result::failure(QStringLiteral("%1: %2").arg(target, file.errorString()));
    return {};
}

} // namespace

WritePlan::WritePlan(const catalogue::AppFolder &app) : m_app(app) {}

void WritePlan::write(const QString &cataloguePath, QByteArray bytes, bool list)
{
    Entry entry;
    entry.path = cataloguePath;
    entry.bytes = std::move(bytes);
    entry.list = list;
    m_entries.append(std::move(entry));
}

void WritePlan::place(const QString &source, const QString &target)
{
    Entry entry;
    entry.path = target;
    entry.target = target;
    entry.source = source;
    m_entries.append(std::move(entry));
}

QStringList WritePlan::describe() const
{
    QStringList out;
    out.reserve(m_entries.size());
    for (const Entry &entry : m_entries) {
        if (entry.source.isEmpty()) {
            out.append(QStringLiteral("write %1 (%2 bytes)")
                           .arg(QString(entry.path).replace(u'\\', u'/'))
                           .arg(entry.bytes.size()));
        } else {
            out.append(QStringLiteral("place %1 from %2").arg(entry.target, entry.source));
        }
    }
    return out;
}

bool WritePlan::hardLink(const QString &from, const QString &to)
{
#ifdef Q_OS_UNIX
    return ::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
#else
    Q_UNUSED(from);
    Q_UNUSED(to);
    return false;
#endif
}

QString WritePlan::targetOf(const QString &cataloguePath)
{
    QString path = cataloguePath;
    path.replace(u'/', u'\\');
    const qsizetype cut = path.lastIndexOf(u'\\') + 1;
    const QString folder = path.first(cut);
    auto it = m_folders.find(folder.toCaseFolded());
    if (it == m_folders.end())
        it = m_folders.insert(folder.toCaseFolded(), FolderListing(m_app, folder));
    const QString name = path.sliced(cut);
    const QString target = it->target(name);
    it->add(name);
    return target;
}

catalogue::Result WritePlan::makeFolder(const QString &folder, const QString &forTarget)
{
    if (m_madeFolders.contains(folder))
        return {};
    // The folders that are not there yet, so that a failed import takes them away again.
    QStringList missing;
    for (QString at = folder; !QFileInfo::exists(at); at = QFileInfo(at).absolutePath()) {
        missing.prepend(at);
        if (QFileInfo(at).isRoot())
            break;
    }
    if (!QDir().mkpath(folder))
        return catalogue::Result::failure(QStringLiteral("%1: cannot create its folder").arg(forTarget));
    m_createdFolders.append(missing);
    m_madeFolders.insert(folder);
    return {};
}

catalogue::Result WritePlan::apply(Entry &entry)
{
    if (entry.source.isEmpty()) {
        entry.target = targetOf(entry.path);
        if (entry.target.isEmpty() || entry.path.endsWith(u'\\'))
            return catalogue::Result::failure(QStringLiteral("%1: no file name").arg(entry.path));
        if (catalogue::Result made = makeFolder(QFileInfo(entry.target).absolutePath(), entry.target); !made)
            return made;
        QFile old(entry.target);
        // A list is written after the new files are in place, so it is saved as it always was.
        if (!old.exists())
            return BatchesNewFiles && !entry.list ? writeNewFile(entry) : saveFile(entry.target, entry.bytes);
        if (!old.open(QIODevice::ReadOnly))
            return catalogue::Result::failure(QStringLiteral("%1: %2").arg(entry.target, old.errorString()));
        entry.previous = old.readAll();
        return saveFile(entry.target, entry.bytes);
    }
    if (catalogue::Result made = makeFolder(QFileInfo(entry.target).absolutePath(), entry.target); !made)
        return made;
    if (QFileInfo::exists(entry.target)) {
        entry.setAside = entry.target + QStringLiteral(".import-old");
        QFile::remove(entry.setAside);
        if (!QFile::rename(entry.target, entry.setAside)) {
            entry.setAside.clear();
            return catalogue::Result::failure(QStringLiteral("%1: cannot be replaced").arg(entry.target));
        }
    }
    if (m_link(entry.source, entry.target)) {
        ++m_linked;
        return {};
    }
    // No hard link across file systems (or on this one): a copy takes the same place.
    QFile source(entry.source);
    if (!source.copy(entry.target)) {
        const QString reason = source.errorString();
        undo(entry);
        return catalogue::Result::failure(QStringLiteral("%1: %2").arg(entry.target, reason));
    }
    ++m_copied;
    return {};
}

catalogue::Result WritePlan::writeNewFile(Entry &entry)
{
    // Two names differing only in case are one new file: the second write replaces the bytes
    // waiting there, and the first entry alone renames them in and takes them away on an undo.
    const bool first = !m_pendingTargets.contains(entry.target);
    const QString pending = entry.target + PendingSuffix;
    QFile file(pending);
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                         file.write(entry.bytes) == entry.bytes.size() && file.flush();
    const QString reason = file.errorString();
    file.close();
    if (!first) {
        entry.sharesPending = true;
    } else if (written) {
        entry.pending = pending;
        m_pendingTargets.insert(entry.target);
    } else {
        QFile::remove(pending);
    }
    if (!written)
        return catalogue::Result::failure(QStringLiteral("%1: %2").arg(entry.target, reason));
    return {};
}

catalogue::Result WritePlan::settleNewFiles(const QList<Entry *> &written, const ProgressFunction &progress,
                                            qsizetype done, qsizetype total)
{
    if (m_pendingTargets.isEmpty())
        return {};
    QSet<QString> folders;
    for (const QString &target : std::as_const(m_pendingTargets))
        folders.insert(QFileInfo(target).absolutePath());
    if (catalogue::Result synced = syncFileSystems(folders); !synced)
        return synced;
    for (Entry *entry : written) {
        if (entry->pending.isEmpty())
            continue;
        // Renaming is quick, but tens of thousands of renames are not; Cancel still holds here.
        if (progress && !progress(done, total)) {
            m_cancelled = true;
            return catalogue::Result::failure(QStringLiteral("cancelled"));
        }
        if (QString reason; !renameNoReplace(entry->pending, entry->target, reason))
            return catalogue::Result::failure(
                QStringLiteral("%1: cannot be put in place: %2").arg(entry->target, reason));
        entry->pending.clear();
    }
    // The new names are on disk before any list that points at them is written.
    for (const QString &folder : std::as_const(folders)) {
        if (catalogue::Result synced = syncFolder(folder); !synced)
            return synced;
    }
    m_pendingTargets.clear();
    return {};
}

void WritePlan::undo(Entry &entry)
{
    if (entry.source.isEmpty()) {
        if (entry.sharesPending) {
            // The entry that wrote the file first takes it away.
        } else if (!entry.pending.isEmpty()) {
            QFile::remove(entry.pending);
            entry.pending.clear();
        } else if (entry.previous) {
            // Nothing else can be done for a file that cannot be put back; the user must hear of it.
            if (const catalogue::Result restored = saveFile(entry.target, *entry.previous); !restored)
                qWarning().noquote() << QStringLiteral("Could not put back %1: %2")
                                            .arg(QDir::toNativeSeparators(entry.target), restored.message());
        } else
            QFile::remove(entry.target);
        return;
    }
    QFile::remove(entry.target);
    if (!entry.setAside.isEmpty())
        QFile::rename(entry.setAside, entry.target);
}

catalogue::Result WritePlan::commit(const ProgressFunction &progress)
{
    m_cancelled = false;
    m_linked = m_copied = 0;
    m_pendingTargets.clear();
    m_createdFolders.clear();
    QList<Entry *> order;
    order.reserve(m_entries.size());
    for (Entry &entry : m_entries) {
        if (!entry.list)
            order.append(&entry);
    }
    for (Entry &entry : m_entries) {
        if (entry.list)
            order.append(&entry);
    }
    catalogue::Result outcome;
    bool settled = false;
    qsizetype done = 0;
    for (; done < order.size(); ++done) {
        if (progress && !progress(done, order.size())) {
            m_cancelled = true;
            outcome = catalogue::Result::failure(QStringLiteral("cancelled"));
            break;
        }
        if (order.at(done)->list && !settled) {
            settled = true;
            if (outcome = settleNewFiles(order.first(done), progress, done, order.size()); !outcome)
                break;
        }
        if (outcome = apply(*order.at(done)); !outcome)
            break;
    }
    if (outcome && !settled)
        outcome = settleNewFiles(order, progress, done, order.size());
    if (!outcome) {
        // Put back everything written before the failure, newest first.
        for (qsizetype i = done - 1; i >= 0; --i)
            undo(*order.at(i));
        // Only folders left empty go: rmdir() keeps one that holds anything.
        for (auto it = m_createdFolders.crbegin(); it != m_createdFolders.crend(); ++it)
            QDir().rmdir(*it);
        m_madeFolders.clear();
        return outcome;
    }
    for (Entry *entry : order) {
        if (!entry->setAside.isEmpty())
            QFile::remove(entry->setAside);
    }
    if (progress)
        progress(order.size(), order.size());
    return {};
}

} // namespace importer
