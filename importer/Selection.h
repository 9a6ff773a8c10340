#pragma once

#include "ImportRequest.h"

#include <QSet>
#include <QString>
#include <QStringList>

class QIODevice;

namespace importer {

// What a genre file gave for one genre, and the sections it has, for the message when it gave none.
struct GenreSelection
{
    QSet<QString> roms;
    QStringList sections;
    QStringList problems; // what was passed over, as "line: message"
};

// The rom names of a genre file whose genre is `genre` or lies below it: "Fighter" chooses
// "Fighter", "Fighter / Versus" and "Fighter / 2D *Mature*"; "Fighter / Versus" only the last two.
// Genres compare without regard to case or the blanks around "/". Both common INI layouts are read:
// a [Category] section of rom=Genre lines, and one section per genre listing its rom names. Read
// line by line: such files run to tens of thousands of lines. A rom name longer than a catalogue
// field takes is passed over with a problem.
GenreSelection readGenres(QIODevice &device, const QString &genre);
QSet<QString> readGenreSelection(QIODevice &device, const QString &genre);
// Why nothing was chosen, naming both layouts and the sections seen, or that the file has no
// section at all and so is no genre file.
QString noGenreMessage(const GenreSelection &selection, const QString &genre, const QString &file);

// One rom name a line; blank lines and lines starting with '#' or ';' are passed over, and so are
// names over the limit, with a problem ("line: message") when `problems` is given.
QSet<QString> readRomList(QIODevice &device, QStringList *problems = nullptr);

// The games a choice names. `everything` takes every game of the listing; otherwise `roms` holds
// the names, and `error` says why there are none (a file that cannot be read, a genre the file does
// not have, a list without a name). `problems` names what the file's lines passed over, as
// "file:line: message".
struct ChosenGames
{
    bool everything = false;
    QSet<QString> roms;
    QString error;
    QStringList problems;

    bool ok() const { return error.isEmpty(); }
    bool contains(const QString &rom) const { return everything || roms.contains(rom); }
};
ChosenGames chooseGames(const GameChoice &choice);

// The genres of a genre file, either layout, each with the number of games directly in it, in the
// file's order: for a person to choose from.
QList<QPair<QString, int>> listGenres(QIODevice &device);

} // namespace importer
