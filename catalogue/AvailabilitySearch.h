#pragma once

#include "Result.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <optional>

namespace catalogue {

class AppFolder;

// How the user's ROM files are organised: one file a game ("Split") or one file a parent set that
// holds its clones too ("Merged"). None finds nothing.
enum class RomLayout
{
    None,
    Merged,
    Split
};

// The availability search: every game of every category whose ROM file lies in one of the folders of
// cfg\romdirs.txt is copied to data\Available.txt, once for every folder it lies in, in the order of
// categories, games and folders.
//
// Each ROM folder is listed once per search, and the names are then looked up without regard to case
// (as the file test does), instead of asking the disk for two names per game and folder. The
// availability file is written whole at the end, atomically: a search cut short leaves the previous
// file as it was.
class AvailabilitySearch
{
public:
    // Called for every game before it is looked for: its rom name as the category file gives it, how
    // many games came before it, and how many there are in all.
    using Progress = std::function<void(const QString &romName, int done, int total)>;
    // Called while the folders are listed, at each folder's start and every few thousand files: the
    // folder's number from 1, how many there are, and the files listed so far in all of them.
    using FolderProgress = std::function<void(int folder, int folders, qint64 files)>;

    struct Summary
    {
        int games = 0;          // game records searched
        int found = 0;          // records written
        int gamesFound = 0;     // game records with a ROM file in at least one folder
        bool cancelled = false; // nothing was written
        Result written;         // how the write of data\Available.txt ended, with the reason it failed
    };

    explicit AvailabilitySearch(const AppFolder &app);

    // The folders to look in instead of those of cfg\romdirs.txt.
    void setFolders(const QStringList &folders) { m_folders = folders; }
    void setFolderProgress(FolderProgress progress) { m_folderProgress = std::move(progress); }
    // Read now and then from the thread the search runs on: once set, the search stops and writes
    // nothing, leaving the previous file as it was.
    void setCancelFlag(const std::atomic<bool> *cancelled) { m_cancelled = cancelled; }

    Summary run(RomLayout layout, const Progress &progress = {}) const;

    // The rom names "1" to "33" (decimal, no leading zero or blank) stand for their parent's ROM set.
    static bool standsForParent(const QString &romName);

private:
    bool isCancelled() const { return m_cancelled && m_cancelled->load(std::memory_order_relaxed); }

    const AppFolder &m_app;
    std::optional<QStringList> m_folders;
    FolderProgress m_folderProgress;
    const std::atomic<bool> *m_cancelled = nullptr;
};

// The record "Add Dir" writes for the folder `path` shown by the folder list: the path with a folder
// separator added so that a file name can follow it directly. On Windows the roots "a:\", "c:\",
// "d:\" and "e:\" (exactly so written) are kept as they are, and any other root gets a second
// backslash, which Windows reads as one; elsewhere a path that already ends in "/" (the root) is
// kept as it is.
QString romDirRecord(const QString &path);

} // namespace catalogue
