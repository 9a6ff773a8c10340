#pragma once

#include "AppFolder.h"
#include "FileStamp.h"

#include <QString>

// Whether catalogue files read whole, remembered with each file's stamp. A page may have to say at
// once whether a category would list, without listing it yet; the file was usually just read by
// another page, so asking again about an unchanged file costs one look at the disk, not a reading.
namespace catalogue::wholeFiles {

// Whether the catalogue file at `path` is there and reads to its end as records of `fieldCount`
// fields; read now only when it changed since it was last read or noted.
bool readsWhole(const AppFolder &app, const QString &path, int fieldCount);
// Notes what a reading of the file at `path` found, the file having had the stamp `stamp` before
// that reading.
void note(const AppFolder &app, const QString &path, const FileStamp &stamp, bool whole);

} // namespace catalogue::wholeFiles
