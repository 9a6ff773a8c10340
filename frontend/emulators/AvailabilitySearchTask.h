#pragma once

#include "AvailabilitySearch.h"
#include "Result.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class WorkerThread;

// The availability search on a worker thread (see WorkerThread): the window keeps answering while
// the ROM folders are listed, progress comes back as a line of text and a percentage, and Cancel
// leaves data\Available.txt as it was. Emu Setup and the set-up assistant both start it; whoever
// starts it tells the rest of the window (the hub) that the file was written.
class AvailabilitySearchTask : public QObject
{
    Q_OBJECT
public:
    struct Outcome
    {
        bool cancelled = false;
        int games = 0;      // game records of the catalogue
        int gamesFound = 0; // of them, those with a ROM file in a folder
        catalogue::Result written;

        // "1,234 of 40,010 games found", or why nothing was written.
        QString message() const;
    };

    AvailabilitySearchTask(const QString &appFolder, QObject *parent = nullptr);

    bool isRunning() const;
    // Starts a search of `folders`, or of the folders of cfg\romdirs.txt when none are given.
    // False, and nothing started, while a search runs or when `layout` is neither Merged nor Split:
    // with no layout there is nothing to look for, and an empty result would pass for one.
    bool start(catalogue::RomLayout layout, const QStringList &folders = {});
    void cancel();
    // Waits for the running search to end; finished() then follows from the event loop.
    void wait();

    // "folder 2 of 3, 18,000 files"
    static QString folderText(int folder, int folders, qint64 files);

    // For tests only: called on the worker thread as each folder's listing starts (its number from
    // 1), so that a test can hold a search halfway and act on the window meanwhile. Taken by the
    // next start.
    void setFolderHook(std::function<void(int folder)> hook) { m_folderHook = std::move(hook); }

Q_SIGNALS:
    void progressed(const QString &text, int percent);
    void finished(const AvailabilitySearchTask::Outcome &outcome);

private:
    QString m_appFolder;
    WorkerThread *m_worker = nullptr;
    std::function<void(int)> m_folderHook;
};
