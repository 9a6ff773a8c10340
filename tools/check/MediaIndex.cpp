/*
 * Lists each catalogue media folder once and answers file look-ups from hashes instead of the file
 * system. addFolder() normalises the folder path to a key, reads the folder's sorted file names
 * and builds an exact and a case-folded hash over them. find() consults both hashes and marks the
 * file it returns, and unnamed() later reports the unmarked files of folders flagged for it, so
 * every find() should come before unnamed().
 */
#include "MediaIndex.h"

#include "AppFolder.h"

#include <QDir>

namespace check {

MediaIndex::MediaIndex(const catalogue::AppFolder &app) : m_app(app) {}

// Case-folds, turns backslashes into '/' and drops trailing slashes, so "Screens\Title\" and
// "screens/title" share one handle.
QString MediaIndex::key(QStringView folder)
{
    QString out = folder.toString().toCaseFolded();
    out.replace(u'\\', u'/');
    while (out.endsWith(u'/'))
        out.chop(1);
    return out;
}

// A repeat call returns the first handle and keeps the first call's unnamedMatters.
int MediaIndex::addFolder(QStringView folder, bool unnamedMatters)
{
    const QString k = key(folder);
    if (const auto it = m_ids.constFind(k); it != m_ids.constEnd())
        return *it;
    const int id = int(m_folders.size());
    m_ids.insert(k, id);
    Folder &entry = m_folders.emplace_back();
    entry.unnamedMatters = unnamedMatters;
    const QString real = m_app.find(folder);
    // A folder that is not found stays with no names, so every find() in it is Missing.
    if (real.isEmpty())
        return id;
    entry.onDisk = QDir(m_app.root()).relativeFilePath(real);
    entry.names = QDir(real).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    entry.named.fill(false, entry.names.size());
    entry.exact.reserve(entry.names.size());
    for (int i = 0; i < entry.names.size(); ++i)
        entry.exact.insert(entry.names.at(i), i);
    // insert() replaces: walking backwards leaves the first name in sorted order, as AppFolder picks.
    for (int i = int(entry.names.size()) - 1; i >= 0; --i)
        entry.folded.insert(entry.names.at(i).toCaseFolded(), i);
    return id;
}

MediaIndex::Hit MediaIndex::find(int folder, QStringView name)
{
    Hit hit;
    if (name.isEmpty() || folder < 0 || folder >= m_folders.size())
        return hit;
    Folder &entry = m_folders[folder];
    if (entry.names.isEmpty())
        return hit;
    const QString nameString = name.toString();
    // The exact spelling wins and only then the folded hash is tried: with "Title.png" on disk,
    // "title.PNG" is found as CaseOnly.
    int index = entry.exact.value(nameString, -1);
    hit.match = Match::Exact;
    if (index < 0) {
        index = entry.folded.value(nameString.toCaseFolded(), -1);
        hit.match = Match::CaseOnly;
    }
    if (index < 0)
        return Hit{};
    // Marked whichever way it matched, so unnamed() leaves it out.
    entry.named[index] = true;
    hit.onDisk = entry.onDisk + u'/' + entry.names.at(index);
    return hit;
}

QStringList MediaIndex::files(int folder) const
{
    QStringList out;
    if (folder < 0 || folder >= m_folders.size())
        return out;
    const Folder &entry = m_folders.at(folder);
    for (const QString &name : entry.names)
        out.append(entry.onDisk + u'/' + name);
    return out;
}

QString MediaIndex::realPath(const QString &onDisk) const
{
    return m_app.root() + u'/' + onDisk;
}

QStringList MediaIndex::unnamed() const
{
    QStringList out;
    for (const Folder &entry : m_folders) {
        if (!entry.unnamedMatters)
            continue;
        for (int i = 0; i < entry.names.size(); ++i) {
            if (!entry.named.at(i))
                out.append(entry.onDisk + u'/' + entry.names.at(i));
        }
    }
    out.sort();
    return out;
}

} // namespace check
