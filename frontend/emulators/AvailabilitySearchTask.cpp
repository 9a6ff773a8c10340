#include "AvailabilitySearchTask.h"

#include "AppFolder.h"
#include "Catalogue.h"
#include "WorkerThread.h"

#include <QLocale>

#include <optional>
#include <utility>

using namespace catalogue;

namespace {

// Listing the folders is the search's long part; finding the games in memory is the last tenth.
constexpr qint64 ListingShare = 90;
constexpr int GamesBetweenReports = 256;

// "18,000": the messages are in English, whatever the system's language, and so are their figures.
QString figure(qint64 number)
{
    QLocale english(QLocale::English);
    english.setNumberOptions(QLocale::DefaultNumberOptions);
    return english.toString(number);
}

} // namespace

QString AvailabilitySearchTask::Outcome::message() const
{
    if (cancelled)
        return QStringLiteral("Cancelled: %1 is as it was").arg(AvailableGamesPath);
    if (!written)
        return QStringLiteral("Could not write %1: %2").arg(AvailableGamesPath, written.message());
    return QStringLiteral("%1 of %2 games found").arg(figure(gamesFound), figure(games));
}

AvailabilitySearchTask::AvailabilitySearchTask(const QString &appFolder, QObject *parent)
    : QObject(parent), m_appFolder(appFolder), m_worker(new WorkerThread(this))
{
    connect(m_worker, &WorkerThread::progressed, this,
            [this](qint64 done, qint64 total, const QString &note) {
                Q_EMIT progressed(note, WorkerThread::percent(done, total));
            });
}

bool AvailabilitySearchTask::isRunning() const
{
    return m_worker->isRunning();
}

QString AvailabilitySearchTask::folderText(int folder, int folders, qint64 files)
{
    return QStringLiteral("folder %1 of %2, %3 files").arg(folder).arg(folders).arg(figure(files));
}

bool AvailabilitySearchTask::start(RomLayout layout, const QStringList &folders)
{
    if (layout == RomLayout::None)
        return false;
    std::optional<QStringList> chosen;
    if (!folders.isEmpty())
        chosen = folders;
    // The work reaches the worker only: it outlives the work, which this object may not.
    WorkerThread *worker = m_worker;
    return m_worker->start(
        [this, worker, root = m_appFolder, layout, chosen, hook = m_folderHook]() -> WorkerThread::HandOver {
            // Its own application folder: nothing of the window's is touched from this thread.
            const AppFolder app(root);
            AvailabilitySearch search(app);
            if (chosen)
                search.setFolders(*chosen);
            search.setCancelFlag(worker->cancelFlag());
            int hooked = 0;
            search.setFolderProgress([worker, &hook, &hooked](int folder, int count, qint64 files) {
                worker->report((folder - 1) * ListingShare, count * qint64(100),
                               folderText(folder, count, files));
                if (hook && folder > hooked)
                    hook(hooked = folder);
            });
            const AvailabilitySearch::Summary summary =
                search.run(layout, [worker](const QString &romName, int done, int total) {
                    // The window shows a name now and then; telling it of every one would cost more than
                    // finding them.
                    if (done % GamesBetweenReports == 0)
                        worker->report(ListingShare * total + done * (100 - ListingShare),
                                       total * qint64(100), romName);
                });
            const Outcome outcome{summary.cancelled, summary.games, summary.gamesFound, summary.written};
            return [this, outcome] { Q_EMIT finished(outcome); };
        });
}

void AvailabilitySearchTask::cancel()
{
    m_worker->cancel();
}

void AvailabilitySearchTask::wait()
{
    m_worker->wait();
}
