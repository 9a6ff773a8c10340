#pragma once

#include <QSet>
#include <QString>

class QIODevice;

namespace importer {

// The rom names of a genre file in the common INI form whose genre is `genre` or lies below it:
// "Fighter" chooses "Fighter", "Fighter / Versus" and "Fighter / 2D *Mature*"; "Fighter / Versus"
// only the last two. Genres compare without regard to case or the blanks around "/". Only the
// [Category] section counts. Read line by line: such files run to tens of thousands of lines.
QSet<QString> readGenreSelection(QIODevice &device, const QString &genre);

// One rom name a line; blank lines and lines starting with '#' or ';' are passed over.
QSet<QString> readRomList(QIODevice &device);

} // namespace importer
