/*
 * Picks the roms an import takes, from a genre file in either INI layout or from a plain list of
 * rom names, and lists a genre file's genres for choosing. chooseGames() dispatches on
 * GameChoice::By: Everything needs no file, Names uses the names given unless a list file is set,
 * and otherwise the file is opened and read by readRomList() or readGenres(). Every reader pulls
 * the device one line at a time through nextLine() instead of reading it whole. Problems come back
 * as "line: message" and chooseGames() prefixes them with the shown path.
 */
#include "Selection.h"

#include "SourceText.h"

#include <QFile>
#include <QHash>
#include <QIODevice>
#include <QStringList>

namespace importer {

namespace {

// Example: "Fighter / Versus" becomes "fighter" and "versus", trimmed and case-folded, so genres
// compare without regard to case or the blanks around "/".
QStringList genreParts(QStringView genre)
{
    QStringList parts;
    for (const QStringView part : genre.tokenize(u'/'))
        parts.append(part.trimmed().toString().toCaseFolded());
    return parts;
}

// The bytes of one line without its line end, as text: these files are ASCII in practice, and
// UTF-8 where not.
QString nextLine(QIODevice &device)
{
    // readLine() keeps the line end; the loop also drops a "\r\n" pair or a lone "\r".
    QByteArray line = device.readLine();
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return QString::fromUtf8(line);
}

} // namespace

// Whether a genre of the file is the one asked for or lies below it.
static bool genreMatches(const QStringList &parts, const QStringList &wanted)
{
    // A genre with fewer parts than the one asked for cannot lie below it.
    if (parts.size() < wanted.size())
        return false;
    for (qsizetype i = 0; i < wanted.size(); ++i) {
        // The last part asked for may be followed by a marker such as "*Mature*".
        const QString &part = parts.at(i);
        // Example: asked for "fighter / 2d", the part "2d *mature*" matches because it starts with
        // "2d " and the rest, trimmed, starts with '*'; "2d extra" does not. Only the last part
        // asked for may carry a marker, and every earlier part must be equal.
        const bool matches =
            part == wanted.at(i) || (i == wanted.size() - 1 && part.startsWith(wanted.at(i) + u' ') &&
                                     part.sliced(wanted.at(i).size()).trimmed().startsWith(u'*'));
        if (!matches)
            return false;
    }
    return true;
}

GenreSelection readGenres(QIODevice &device, const QString &genre)
{
    GenreSelection selection;
    const QStringList wanted = genreParts(genre);
    // Both flags are set at each section header and hold until the next, so lines before any
    // section are passed over.
    bool inCategory = false;
    bool sectionMatches = false;
    int lineNumber = 0;
    while (!device.atEnd()) {
        const QString line = nextLine(device).trimmed();
        ++lineNumber;
        // Lines starting with ';' are INI comments; the line number still counts them, so problems
        // name the line an editor shows.
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            const QString section = line.sliced(1, line.size() - 2).trimmed();
            // Every section is recorded, matching or not, for noGenreMessage().
            selection.sections.append(section);
            // A section named Category, in any case, is the rom=Genre layout; any other section
            // name is itself a genre and is matched against the one asked for.
            inCategory = section.compare(u"Category", Qt::CaseInsensitive) == 0;
            sectionMatches = !inCategory && !wanted.isEmpty() && genreMatches(genreParts(section), wanted);
            continue;
        }
        // equals > 0 needs a rom name before '=', so "=Fighter" gives nothing; in a genre section,
        // lines holding '=' are passed over.
        const qsizetype equals = line.indexOf(u'=');
        QString rom;
        if (inCategory && equals > 0 && !wanted.isEmpty() &&
            genreMatches(genreParts(QStringView(line).sliced(equals + 1)), wanted)) {
            // Example: "sf2 = Fighter / Versus" gives the rom "sf2".
            rom = line.left(equals).trimmed();
        } else if (sectionMatches && equals < 0) {
            // The layout of one section per genre: its lines are the rom names.
            rom = line;
        }
        // The length is checked before adding, so a rom name over LongestName is reported and left
        // out.
        if (rom.size() > LongestName)
            selection.problems.append(tooLongProblem(lineNumber, u"rom name", rom.size()));
        else if (!rom.isEmpty())
            selection.roms.insert(rom);
    }
    return selection;
}

QSet<QString> readGenreSelection(QIODevice &device, const QString &genre)
{
    // Keeps only the roms, dropping sections and problems.
    return readGenres(device, genre).roms;
}

QString noGenreMessage(const GenreSelection &selection, const QString &genre, const QString &file)
{
    if (selection.sections.isEmpty())
        return QStringLiteral("%1: not a genre file: no [section] found").arg(file);
    // At most twelve sections are named, with "..." after them when there are more, so a large
    // file's message stays short.
    QStringList seen = selection.sections.mid(0, 12);
    if (selection.sections.size() > 12)
        seen.append(QStringLiteral("..."));
    return QStringLiteral("no game of the genre \"%1\" in %2. Two layouts are read: a [Category] section of "
                          "rom=Genre / Sub lines, and one [Genre / Sub] section per genre listing rom names; "
                          "the sections seen: %3")
        .arg(genre, file, seen.join(u", "));
}

QSet<QString> readRomList(QIODevice &device, QStringList *problems)
{
    QSet<QString> chosen;
    int lineNumber = 0;
    while (!device.atEnd()) {
        const QString line = nextLine(device).trimmed();
        ++lineNumber;
        if (line.isEmpty() || line.startsWith(u'#') || line.startsWith(u';'))
            continue;
        if (line.size() <= LongestName)
            chosen.insert(line);
        else if (problems)
            problems->append(tooLongProblem(lineNumber, u"rom name", line.size()));
    }
    return chosen;
}

ChosenGames chooseGames(const GameChoice &choice)
{
    ChosenGames chosen;
    // roms stays empty; contains() answers true for any rom through `everything`.
    if (choice.by == GameChoice::By::Everything) {
        chosen.everything = true;
        return chosen;
    }
    // Without a list file the names given are taken as they are; an empty set is the error.
    if (choice.by == GameChoice::By::Names && choice.romListFile.isEmpty()) {
        chosen.roms = choice.names;
        if (chosen.roms.isEmpty())
            chosen.error = QStringLiteral("no rom name was given");
        return chosen;
    }
    // From here the path is the genre file for Genre and the list file otherwise.
    const QString &path = choice.by == GameChoice::By::Genre ? choice.genreFile : choice.romListFile;
    if (path.isEmpty()) {
        chosen.error = choice.by == GameChoice::By::Genre ? QStringLiteral("no genre file was given")
                                                          : QStringLiteral("no list of rom names was given");
        return chosen;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        chosen.error = QStringLiteral("%1: %2").arg(shownPath(path), file.errorString());
        return chosen;
    }
    // Turns each "line: message" into "file:line: message".
    const auto addProblems = [&](const QStringList &problems) {
        for (const QString &problem : problems)
            chosen.problems.append(shownPath(path) + u':' + problem);
    };
    if (choice.by == GameChoice::By::Names) {
        QStringList problems;
        chosen.roms = readRomList(file, &problems);
        addProblems(problems);
        if (chosen.roms.isEmpty())
            chosen.error = QStringLiteral("no rom name in %1").arg(shownPath(path));
        return chosen;
    }
    // Checked after the file opens, so an unreadable file is reported before a missing genre.
    if (choice.genre.trimmed().isEmpty()) {
        chosen.error = QStringLiteral("no genre was given");
        return chosen;
    }
    const GenreSelection selection = readGenres(file, choice.genre);
    addProblems(selection.problems);
    chosen.roms = selection.roms;
    // Problems about long names are kept beside the error, since they may explain why nothing was
    // chosen.
    if (chosen.roms.isEmpty())
        chosen.error = noGenreMessage(selection, choice.genre, shownPath(path));
    return chosen;
}

QList<QPair<QString, int>> listGenres(QIODevice &device)
{
    QList<QPair<QString, int>> genres;
    // The index keeps the genres in first-seen order while finding a seen genre stays quick.
    QHash<QString, qsizetype> at; // genre -> index in `genres`
    const auto count = [&](const QString &genre) {
        const auto it = at.constFind(genre);
        if (it != at.cend()) {
            ++genres[*it].second;
            return;
        }
        at.insert(genre, genres.size());
        genres.append({genre, 1});
    };
    bool inCategory = false;
    // The section name carries over to the lines below it; before any section it is empty and
    // nothing is counted.
    QString section;
    while (!device.atEnd()) {
        const QString line = nextLine(device).trimmed();
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            section = line.sliced(1, line.size() - 2).trimmed();
            inCategory = section.compare(u"Category", Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // A Category line counts its genre as written, trimmed but with case kept, so "Fighter"
        // and "fighter" count apart; in any other section each line without '=' counts one game of
        // that section, and a section named twice adds to one count.
        if (inCategory && equals > 0)
            count(line.sliced(equals + 1).trimmed());
        else if (!inCategory && !section.isEmpty() && equals < 0)
            count(section);
    }
    return genres;
}

} // namespace importer
