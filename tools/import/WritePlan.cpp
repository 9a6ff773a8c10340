/*
 * Collects writes and placements of catalogue files and carries them out as one step. write queues
 * bytes for a catalogue path and place queues a file to link or copy to a target; nothing touches
 * the disk until commit. commit applies entries, those without the list flag first, and on a
 * failure or cancel calls undo on each applied entry, newest first: a written file gets its
 * previous bytes back or is removed, and a placed file is removed and its set-aside original
 * renamed back. The ".import-old" copies are deleted only once every entry has succeeded.
 */
#include "WritePlan.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace importer {

namespace {

// QSaveFile replaces the target only on commit, so a failed or short write leaves the old file as
// it was.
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

// A non-empty source is what marks an entry as a placement in describe, apply and undo.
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
            // Backslashes are shown as slashes.
            out.append(QStringLiteral("write %1 (%2 bytes)")
                           .arg(QString(entry.path).replace(u'\\', u'/'))
                           .arg(entry.bytes.size()));
        } else {
            out.append(QStringLiteral("place %1 from %2").arg(entry.target, entry.source));
        }
    }
    return out;
}

// Only Unix makes hard links here; elsewhere the false result sends apply to a copy.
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

// Example: "data/moves/ryu.txt" splits into the folder "data\moves\" and the name "ryu.txt". Each
// folder's listing is read once per plan, keyed case-folded; adding the name lets a later entry in
// the same folder see the file.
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

catalogue::Result WritePlan::apply(Entry &entry)
{
    // Used only by placements, whose target is already set; write entries compute their own folder
    // below.
    const QString folder = QFileInfo(entry.target.isEmpty() ? m_app.root() : entry.target).absolutePath();
    if (entry.source.isEmpty()) {
        entry.target = targetOf(entry.path);
        // A path ending in a backslash names a folder, not a file.
        if (entry.target.isEmpty() || entry.path.endsWith(u'\\'))
            return catalogue::Result::failure(QStringLiteral("%1: no file name").arg(entry.path));
        const QString parent = QFileInfo(entry.target).absolutePath();
        // Each folder is created at most once per plan.
        if (!m_madeFolders.contains(parent)) {
            if (!QDir().mkpath(parent))
                return catalogue::Result::failure(
                    QStringLiteral("%1: cannot create its folder").arg(entry.target));
            m_madeFolders.insert(parent);
        }
        // The old bytes are kept for undo; with no old file `previous` stays empty and undo
        // removes the new one.
        if (QFile old(entry.target); old.exists()) {
            if (!old.open(QIODevice::ReadOnly))
                return catalogue::Result::failure(
                    QStringLiteral("%1: %2").arg(entry.target, old.errorString()));
            entry.previous = old.readAll();
        }
        return saveFile(entry.target, entry.bytes);
    }
    if (!m_madeFolders.contains(folder)) {
        if (!QDir().mkpath(folder))
            return catalogue::Result::failure(
                QStringLiteral("%1: cannot create its folder").arg(entry.target));
        m_madeFolders.insert(folder);
    }
    if (QFileInfo::exists(entry.target)) {
        // The existing target is renamed aside so undo can rename it back; a leftover set-aside
        // file is removed first so the rename can succeed.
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
        // Removes any partial copy and renames the set-aside original back before the failure is
        // reported.
        undo(entry);
        return catalogue::Result::failure(QStringLiteral("%1: %2").arg(entry.target, reason));
    }
    ++m_copied;
    return {};
}

void WritePlan::undo(Entry &entry)
{
    // A written file gets its old bytes back when it had any, else it is removed.
    if (entry.source.isEmpty()) {
        if (entry.previous) {
            // Nothing else can be done for a file that cannot be put back; the user must hear of it.
            if (const catalogue::Result restored = saveFile(entry.target, *entry.previous); !restored)
                qWarning().noquote() << QStringLiteral("Could not put back %1: %2")
                                            .arg(QDir::toNativeSeparators(entry.target), restored.message());
        } else
            QFile::remove(entry.target);
        return;
    }
    // A placed file is removed and the original, if one was set aside, takes its place again.
    QFile::remove(entry.target);
    if (!entry.setAside.isEmpty())
        QFile::rename(entry.setAside, entry.target);
}

catalogue::Result WritePlan::commit(const ProgressFunction &progress)
{
    // Counters and the cancel flag belong to one commit, so they are reset each time.
    m_cancelled = false;
    m_linked = m_copied = 0;
    QList<Entry *> order;
    order.reserve(m_entries.size());
    // Two passes keep each group in its queued order while every list-flagged entry comes after
    // all the others.
    for (Entry &entry : m_entries) {
        if (!entry.list)
            order.append(&entry);
    }
    for (Entry &entry : m_entries) {
        if (entry.list)
            order.append(&entry);
    }
    catalogue::Result failed;
    qsizetype done = 0;
    for (; done < order.size(); ++done) {
        // Progress is asked before each entry with the count done so far; false cancels and counts
        // as a failure.
        if (progress && !progress(done, order.size())) {
            m_cancelled = true;
            failed = catalogue::Result::failure(QStringLiteral("cancelled"));
            break;
        }
        if (failed = apply(*order.at(done)); !failed)
            break;
    }
    // Undo starts just before `done`, so the entry that failed, or was never started after a
    // cancel, is left to what apply did with it.
    if (!failed) {
        // Put back everything written before the failure, newest first.
        for (qsizetype i = done - 1; i >= 0; --i)
            undo(*order.at(i));
        return failed;
    }
    // Set-aside originals are deleted only after every entry succeeded; until then undo may need
    // them.
    for (Entry *entry : order) {
        if (!entry->setAside.isEmpty())
            QFile::remove(entry->setAside);
    }
    // A final call reports all entries done.
    if (progress)
        progress(order.size(), order.size());
    return {};
}

} // namespace importer
