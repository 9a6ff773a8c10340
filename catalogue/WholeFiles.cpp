#include "WholeFiles.h"

#include "Catalogue.h"

#include <QHash>
#include <QMutex>

#include <optional>

namespace catalogue::wholeFiles {
namespace {

struct Verdict
{
    FileStamp stamp;
    bool whole = false;
};

// Every window of the process reads the same few catalogues; the files a session meets are few.
QHash<QString, Verdict> &verdicts()
{
    static QHash<QString, Verdict> kept;
    return kept;
}

// The catalogue layer is used from workers as well as from the window.
QMutex &verdictsLock()
{
    static QMutex lock;
    return lock;
}

QString keyOf(const AppFolder &app, const QString &path)
{
    return app.root() + QChar(u'\n') + path;
}

} // namespace

bool readsWhole(const AppFolder &app, const QString &path, int fieldCount)
{
    std::optional<Verdict> kept;
    {
        const QMutexLocker locker(&verdictsLock());
        if (const auto found = verdicts().constFind(keyOf(app, path)); found != verdicts().cend())
            kept = *found;
    }
    if (kept && fileStampAgain(app, path, kept->stamp) == kept->stamp)
        return kept->whole;
    const FileStamp stamp = fileStamp(app, path);
    const bool whole = scanRecords(app, path, fieldCount, [](const QStringView *) {}).ok();
    note(app, path, stamp, whole);
    return whole;
}

void note(const AppFolder &app, const QString &path, const FileStamp &stamp, bool whole)
{
    const QMutexLocker locker(&verdictsLock());
    verdicts().insert(keyOf(app, path), Verdict{stamp, whole});
}

} // namespace catalogue::wholeFiles
