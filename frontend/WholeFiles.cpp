/*
 * Caches, across the whole process, whether each catalogue file reads whole. Entries are keyed by
 * the app folder's root and the file path, and each keeps the file's stamp. A cached verdict is
 * used only while the file's stamp is unchanged.
 */
#include "WholeFiles.h"

#include "Catalogue.h"

#include <QHash>

namespace wholeFiles {
namespace {

struct Verdict
{
    catalogue::FileStamp stamp;
    bool whole = false;
};

// Every window of the process reads the same few catalogues; the files a session meets are few.
QHash<QString, Verdict> &verdicts()
{
    static QHash<QString, Verdict> kept;
    return kept;
}

QString keyOf(const catalogue::AppFolder &app, const QString &path)
{
    // A newline separates the root from the path inside the key.
    return app.root() + QChar(u'\n') + path;
}

} // namespace

bool readsWhole(const catalogue::AppFolder &app, const QString &path, int fieldCount)
{
    const QString key = keyOf(app, path);
    if (const auto found = verdicts().constFind(key); found != verdicts().cend()) {
        // When the file's stamp still equals the one kept, the cached verdict is returned without
        // reading the file.
        if (catalogue::fileStampAgain(app, path, found->stamp) == found->stamp)
            return found->whole;
    }
    // The stamp is taken before the scan, so a change made during the scan shows up as a new stamp
    // on the next call.
    const catalogue::FileStamp stamp = catalogue::fileStamp(app, path);
    // The visitor ignores each record: only whether the scan ends ok matters.
    const bool whole = catalogue::scanRecords(app, path, fieldCount, [](const QStringView *) {}).ok();
    note(app, path, stamp, whole);
    return whole;
}

void note(const catalogue::AppFolder &app, const QString &path, const catalogue::FileStamp &stamp, bool whole)
{
    // A new verdict replaces any earlier one kept for the same file.
    verdicts().insert(keyOf(app, path), Verdict{stamp, whole});
}

} // namespace wholeFiles
