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
    if (real.isEmpty())
        return stamp;
#ifdef Q_OS_UNIX
    struct stat info;
    if (::stat(QFile::encodeName(real).constData(), &info) != 0)
        return stamp;
    stamp.size = qint64(info.st_size);
    stamp.modified = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    stamp.changed = qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
    stamp.node = qint64(info.st_ino);
#else
    const QFileInfo info(real);
    if (!info.exists())
        return stamp;
    stamp.size = info.size();
    stamp.modified = info.lastModified().toMSecsSinceEpoch();
    stamp.changed = info.metadataChangeTime().toMSecsSinceEpoch();
#endif
    stamp.real = real;
    return stamp;
}

} // namespace catalogue
