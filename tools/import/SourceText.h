#pragma once

#include <QString>

namespace importer {

// A source file's whole text, decoded as catalogue files are (UTF-8, else Windows-1252); false with
// `error` set when it cannot be read.
bool readSourceText(const QString &path, QString &text, QString &error);

// A path as problems name it: the file's name as given on the command line or picked.
QString shownPath(const QString &path);

} // namespace importer
