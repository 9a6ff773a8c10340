#pragma once

#include "AppFolder.h"
#include "FileStamp.h"

#include <QString>

// Whether catalogue files read whole, remembered with each file's stamp. A category handed from
// the Games tab to a hidden tab is listed there only when that tab is shown, yet whether it can be
// listed decides at once whether the next tab takes it; the Games tab has just read the file, so
// asking again about an unchanged file costs one look at the disk.
namespace wholeFiles {

// Whether the catalogue file at `path` is there and reads to its end as records of `fieldCount`
// fields; read now only when it changed since it was last read or noted.
bool readsWhole(const catalogue::AppFolder &app, const QString &path, int fieldCount);
// Notes what a reading of the file at `path` found, the file having had the stamp `stamp` before
// that reading.
void note(const catalogue::AppFolder &app, const QString &path, const catalogue::FileStamp &stamp,
          bool whole);

} // namespace wholeFiles
