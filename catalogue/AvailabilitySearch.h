#pragma once

#include "Result.h"

#include <QString>

#include <functional>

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

    struct Summary
    {
        int games = 0;  // game records searched
        int found = 0;  // records written
        Result written; // how the write of data\Available.txt ended, with the reason it failed
    };

    explicit AvailabilitySearch(const AppFolder &app);

    Summary run(RomLayout layout, const Progress &progress = {}) const;

    // The rom names "1" to "33" (decimal, no leading zero or blank) stand for their parent's ROM set.
    static bool standsForParent(const QString &romName);

private:
    const AppFolder &m_app;
};

// The record "Add Dir" writes for the folder `path` shown by the folder list: the path with a folder
// separator added so that a file name can follow it directly. On Windows the roots "a:\", "c:\",
// "d:\" and "e:\" (exactly so written) are kept as they are, and any other root gets a second
// backslash, which Windows reads as one; elsewhere a path that already ends in "/" (the root) is
// kept as it is.
QString romDirRecord(const QString &path);

} // namespace catalogue
