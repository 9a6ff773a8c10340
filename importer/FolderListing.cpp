#include "FolderListing.h"

#include <QDir>

namespace importer {

FolderListing::FolderListing(const catalogue::AppFolder &app, const QString &folder)
{
    m_folder = app.target(folder);
    m_folder.replace(u'\\', u'/');
    if (!m_folder.endsWith(u'/'))
        m_folder += u'/';
    const QStringList names = QDir(m_folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    m_names.reserve(names.size());
    // Sorted, so that of two names differing only in case the first is kept, as the look-up does.
    for (const QString &name : names) {
        if (!m_names.contains(name.toCaseFolded()))
            m_names.insert(name.toCaseFolded(), name);
    }
}

QString FolderListing::target(const QString &name) const
{
    return m_folder + m_names.value(name.toCaseFolded(), name);
}

} // namespace importer
