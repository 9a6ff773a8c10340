#include "FileStamp.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace catalogue {

FileStamp fileStamp(const AppFolder &app, QStringView path)
{
    FileStamp stamp;
    const QString real = app.find(path);
    if (!real.isEmpty() && readFileStamp(stamp, real))
        stamp.real = real;
    return stamp;
}

FileStamp fileStampAgain(const AppFolder &app, QStringView path, const FileStamp &seen)
{
    if (!seen.real.isEmpty() && seen.real == app.spelledAsGiven(path)) {
        FileStamp stamp;
        if (readFileStamp(stamp, seen.real)) {
            stamp.real = seen.real;
            return stamp;
        }
    }
    return fileStamp(app, path);
}

// QFileInfo's times go through local-time conversions that cost more than the stat itself when
// hundreds of files are checked per game shown.
bool readFileStamp(FileStamp &stamp, const QString &real)
{
#ifdef Q_OS_UNIX
    struct stat info;
    if (::stat(QFile::encodeName(real).constData(), &info) != 0)
        return false;
    stamp.size = qint64(info.st_size);
    stamp.modified = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    // A rewrite that keeps the size and puts the old modification time back still moves this one.
    stamp.changed = qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
    stamp.node = qint64(info.st_ino);
#else
    const QFileInfo info(real);
    if (!info.exists())
        return false;
    stamp.size = info.size();
    stamp.modified = info.lastModified().toMSecsSinceEpoch();
    stamp.changed = info.metadataChangeTime().toMSecsSinceEpoch();
#endif
    return true;
}

} // namespace catalogue
