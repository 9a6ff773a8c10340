#pragma once

#include "FolderListing.h"
#include "ImportReport.h"

#include "AppFolder.h"
#include "Result.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace importer {

// Everything an import will write, gathered while the sources are read and written only when all of
// them have been read. A file that is there already is replaced through QSaveFile. A new one is
// written beside its place and renamed into it only after one sync of its file system has put the
// bytes of every new file on disk, so no reader ever finds part of a file; where there is no such
// sync, it goes through QSaveFile too. The lists that make new records visible (rosters, category
// files, the category list) are written after everything they point to is in place. When a write
// fails, or the import is cancelled while writing, what was already written is taken away or put
// back as it was, so the catalogue is left as before.
class WritePlan
{
public:
    // Makes a hard link `to` -> `from`; false when the file system cannot (then the file is copied).
    using LinkFunction = std::function<bool(const QString &from, const QString &to)>;

    explicit WritePlan(const catalogue::AppFolder &app);

    // A whole file at a catalogue path. `list`: written in the last round.
    void write(const QString &cataloguePath, QByteArray bytes, bool list = false);
    // A listing of a catalogue folder the import has made already, taken for the writes there so
    // that the folder is not read again.
    void useListing(const QString &catalogueFolder, const FolderListing &listing)
    {
        m_folders.insert(catalogueFolder.toCaseFolded(), listing);
    }
    // A media file placed at a real path: hard-linked, or copied where no link can be made.
    void place(const QString &source, const QString &target);

    qsizetype size() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    // One line per file, for a dry run and for the summary.
    QStringList describe() const;

    // Writes everything; false, with the catalogue as it was, on a failure or when `progress`
    // cancels.
    catalogue::Result commit(const ProgressFunction &progress = {});
    bool wasCancelled() const { return m_cancelled; }
    int linkedCount() const { return m_linked; }
    int copiedCount() const { return m_copied; }

    // The link maker used by place(); tests put one in that fails, as across file systems.
    void setLinkFunction(LinkFunction link) { m_link = std::move(link); }
    static bool hardLink(const QString &from, const QString &to);

private:
    struct Entry
    {
        QString path;   // catalogue path (write) or real path (place)
        QString target; // real path, resolved at commit
        QByteArray bytes;
        QString source; // for place()
        bool list = false;
        std::optional<QByteArray> previous; // what was there before, to put back
        QString setAside;                   // a replaced media file, kept until the end
        QString pending;                    // a new file's bytes beside its place, not yet renamed
        bool sharesPending = false;         // wrote over the pending bytes of an earlier entry
    };

    catalogue::Result makeFolder(const QString &folder, const QString &forTarget);
    catalogue::Result apply(Entry &entry);
    catalogue::Result writeNewFile(Entry &entry);
    // Syncs the new files `written` left beside their places, renames them in and syncs their
    // folders; `progress` may cancel between renames.
    catalogue::Result settleNewFiles(const QList<Entry *> &written, const ProgressFunction &progress,
                                     qsizetype done, qsizetype total);
    void undo(Entry &entry);

    // The real path a catalogue path is written to.
    QString targetOf(const QString &cataloguePath);

    catalogue::AppFolder m_app;
    QList<Entry> m_entries;
    QHash<QString, FolderListing> m_folders; // by case-folded catalogue folder
    QSet<QString> m_madeFolders;
    QStringList m_createdFolders;   // folders this commit made, outermost first
    QSet<QString> m_pendingTargets; // real paths of new files waiting beside them to be renamed in
    LinkFunction m_link = &WritePlan::hardLink;
    bool m_cancelled = false;
    int m_linked = 0;
    int m_copied = 0;
};

} // namespace importer
