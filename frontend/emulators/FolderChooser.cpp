/*
 * Ties a drive combo box to a folder tree through a file-system model that lists only folders. The
 * constructor fills the drive list from the mounted volumes plus the start folder's own volume,
 * then shows the start folder. Choosing a drive calls showVolume, which reroots the model on that
 * volume and restores the folder remembered for it in m_lastFolder. Each pick in the tree updates
 * that memory for the volume shown. The tree's root is the volume's parent, so hideOtherVolumes
 * must run again whenever the model adds rows there.
 */
#include "FolderChooser.h"

#include "EntryPicks.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QTreeView>

#include <algorithm>

FolderChooser::FolderChooser(QComboBox *drives, QTreeView *folders, const QString &startFolder,
                             QObject *parent)
    : QObject(parent), m_drives(drives), m_folders(folders), m_model(new QFileSystemModel(this))
{
    // Drives makes drive roots appear as rows on systems with drive letters; NoDotAndDotDot keeps
    // "." and ".." out of every folder.
    m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_model->setReadOnly(true);
    m_folders->setModel(m_model);
    // Only the name column stays; the size, type and date columns are hidden.
    for (int column = 1; column < m_model->columnCount(); ++column)
        m_folders->hideColumn(column);
    // Deep folders stay readable: the names keep their width and the list scrolls sideways.
    m_folders->header()->hide();
    m_folders->header()->setStretchLastSection(false);
    m_folders->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_folders->setIndentation(12);

    // A volume that is invalid or not ready is left out of the list.
    QStringList roots;
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady())
            roots.append(volume.rootPath());
    }
    const QString startVolume = volumeOf(startFolder);
    // The start folder's volume is added even when it was not listed, so its drive can always be
    // chosen.
    roots.append(startVolume);
    // std::unique only drops adjacent duplicates, so the sort must come first; a volume listed
    // twice then appears once.
    std::sort(roots.begin(), roots.end());
    roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
    {
        const QSignalBlocker blocker(m_drives);
        for (const QString &root : roots)
            m_drives->addItem(QDir::toNativeSeparators(root), root);
    }
    // Remembered before it is shown, so coming back to this volume later returns to the start
    // folder.
    m_lastFolder.insert(startVolume, QDir::cleanPath(startFolder));
    showFolder(startFolder);

    connect(m_drives, &QComboBox::activated, this, &FolderChooser::chooseDrive);
    // The model loads rows lazily, so neighbours of the volume can arrive after showVolume has
    // hidden the rest.
    connect(m_model, &QFileSystemModel::rowsInserted, this, [this](const QModelIndex &parent) {
        if (parent == m_folders->rootIndex())
            hideOtherVolumes();
    });
    EntryPicks::onPicked(m_folders, this, [this](const QModelIndex &folder) { remember(folder); });
}

QString FolderChooser::selectedFolder() const
{
    const QModelIndex current = m_folders->currentIndex();
    // With no current row, the folder remembered for the shown volume is used, else the volume's
    // root.
    const QString path =
        current.isValid() ? m_model->filePath(current) : m_lastFolder.value(m_volume, m_volume);
    return QDir::toNativeSeparators(path);
}

void FolderChooser::showFolder(const QString &folder)
{
    // A relative path is resolved against the working folder; cleanPath gives '/' separators and
    // no trailing one, matching the model's paths and the keys of m_lastFolder.
    const QString clean = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QString root = volumeOf(clean);
    const int index = m_drives->findData(root);
    // A volume missing from the drive list leaves the selection as it is, but the volume is still
    // shown.
    if (index >= 0) {
        const QSignalBlocker blocker(m_drives);
        m_drives->setCurrentIndex(index);
    }
    showVolume(root, clean);
}

void FolderChooser::chooseDrive(int index)
{
    const QString root = m_drives->itemData(index).toString();
    // The drive list goes back to the volume still shown, and no signal fires while it does.
    if (!QFileInfo(root).isDir()) {
        // A drive that cannot be read (an empty card reader) changes nothing.
        const QSignalBlocker blocker(m_drives);
        m_drives->setCurrentIndex(m_drives->findData(m_volume));
        return;
    }
    // Opens the folder last chosen on that volume, or the volume's root the first time.
    showVolume(root, m_lastFolder.value(root, root));
}

void FolderChooser::showVolume(const QString &root, const QString &folder)
{
    m_volume = root;
    m_model->setRootPath(root);
    // The tree starts at the volume itself, so the volume's own root can be chosen too; its
    // neighbours (other drives, or the folders around a mount point) are hidden.
    const QModelIndex volumeIndex = m_model->index(root);
    // Rooting at the parent makes the volume itself a visible row that can be chosen.
    m_folders->setRootIndex(volumeIndex.parent());
    hideOtherVolumes();
    m_folders->expand(volumeIndex);
    const QModelIndex target = m_model->index(folder);
    // A folder the model cannot find, such as one deleted since, falls back to the volume's root.
    const QModelIndex shown = target.isValid() ? target : volumeIndex;
    m_folders->setCurrentIndex(shown);
    m_folders->expand(shown);
    m_folders->scrollTo(shown);
}

void FolderChooser::hideOtherVolumes()
{
    const QModelIndex parent = m_folders->rootIndex();
    const QModelIndex volumeIndex = m_model->index(m_volume);
    // Every row under the root except the volume shown is hidden.
    for (int row = 0; row < m_model->rowCount(parent); ++row)
        m_folders->setRowHidden(row, parent, m_model->index(row, 0, parent) != volumeIndex);
}

void FolderChooser::remember(const QModelIndex &current)
{
    if (current.isValid())
        m_lastFolder.insert(m_volume, m_model->filePath(current));
}

QString FolderChooser::volumeOf(const QString &folder)
{
    const QStorageInfo volume(folder);
    // When no volume can be found for the path, the system root is used.
    return volume.isValid() ? volume.rootPath() : QDir::rootPath();
}
