#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QComboBox;
class QFileSystemModel;
class QModelIndex;
class QTreeView;

// The drive list and the folder list of the ROM folders: a choice of drive (or, on a system without
// drive letters, of mounted volume) and below it the folder tree of that volume. Each volume keeps the
// folder last chosen on it, the way each drive keeps its own current folder, so going back to a drive
// shows where one was.
class FolderChooser : public QObject
{
    Q_OBJECT
public:
    // Fills `drives`, shows `startFolder` in `folders` and takes over both controls' signals.
    FolderChooser(QComboBox *drives, QTreeView *folders, const QString &startFolder,
                  QObject *parent = nullptr);

    // The folder chosen in the folder list, in native form without a trailing separator (except a root).
    QString selectedFolder() const;
    // Shows `folder`, choosing its volume in the drive list.
    void showFolder(const QString &folder);

private:
    void chooseDrive(int index);
    void showVolume(const QString &root, const QString &folder);
    void hideOtherVolumes();
    void remember(const QModelIndex &current);
    static QString volumeOf(const QString &folder);

    QComboBox *m_drives;
    QTreeView *m_folders;
    QFileSystemModel *m_model;
    QString m_volume;                     // root of the volume shown, '/'-separated
    QHash<QString, QString> m_lastFolder; // volume root -> folder last chosen on it
};
