#pragma once

#include "AppFolder.h"

#include <QString>
#include <QStringView>

namespace catalogue {

// A catalogue file as seen at one moment: what tells, with one look at the disk, that it was
// written, replaced or removed since. A missing file has an empty `real` path.
struct FileStamp
{
    QString real;
    qint64 size = -1;
    qint64 modified = 0; // nanoseconds since the epoch where the system gives them, else milliseconds
    qint64 changed = 0;  // the same for the last change of the file's entry (a replacing write moves it)
    qint64 node = 0;     // the file's number in its file system; 0 where unknown
    // When the stamp was taken, by FolderWatch's clock; FolderWatch::NoMoment when its folder was
    // not watched. Not part of what the file is: two stamps taken at different moments are equal.
    quint64 moment = 0;

    bool operator==(const FileStamp &other) const
    {
        return real == other.real && size == other.size && modified == other.modified &&
               changed == other.changed && node == other.node;
    }
};

// The stamp of the catalogue file at `path`, looked up as every catalogue path is.
FileStamp fileStamp(const AppFolder &app, QStringView path);
// The stamp now of the file whose stamp was `seen`: a file found as spelled is looked at once (a
// stat); one found by ignoring case, or gone, is looked up again as fileStamp() does.
FileStamp fileStampAgain(const AppFolder &app, QStringView path, const FileStamp &seen);
// Fills in what one look at the disk tells of the real file `real`, leaving `stamp.real` as it is;
// false when there is no such file.
bool readFileStamp(FileStamp &stamp, const QString &real);

} // namespace catalogue
