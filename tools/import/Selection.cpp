/*
 * Builds sets of rom names from two kinds of selection file, read line by line from any QIODevice.
 * nextLine strips the line end and decodes UTF-8; genreParts splits a genre at '/' into trimmed,
 * case-folded parts, so the asked genre and each line's genre compare part by part.
 * readGenreSelection keeps [Category] keys whose genre begins with the asked parts, and
 * readRomList keeps every line that is not blank or a comment.
 */
#include "Selection.h"

#include <QIODevice>
#include <QStringList>

namespace importer {

namespace {

// Example: " Fighter / 2D *Mature* " gives "fighter" and "2d *mature*".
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
    QByteArray line = device.readLine();
    // Both characters are chopped, so CRLF, LF and lone CR endings all give the bare line.
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return QString::fromUtf8(line);
}

} // namespace

QSet<QString> readGenreSelection(QIODevice &device, const QString &genre)
{
    QSet<QString> chosen;
    const QStringList wanted = genreParts(genre);
    // With no parts asked for, nothing is chosen.
    if (wanted.isEmpty())
        return chosen;
    bool inCategory = false;
    while (!device.atEnd()) {
        const QString line = nextLine(device).trimmed();
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[')) {
            // Every section header resets the flag, so only lines between [Category] and the next
            // header count; the header compares without regard to case.
            inCategory = line.compare(u"[Category]", Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // A line with no '=' or with an empty key before it is passed over.
        if (!inCategory || equals <= 0)
            continue;
        const QStringList parts = genreParts(QStringView(line).sliced(equals + 1));
        // A genre with fewer parts than asked cannot lie below the asked one.
        if (parts.size() < wanted.size())
            continue;
        bool matches = true;
        for (qsizetype i = 0; i < wanted.size() && matches; ++i) {
            // The last part asked for may be followed by a marker such as "*Mature*".
            const QString &part = parts.at(i);
            // Example: asked "Fighter / 2D", line "abc=Fighter / 2D *Mature*"; the second part "2d
            // *mature*" starts with "2d " and the rest begins with '*', so "abc" is chosen. "2DX"
            // would not match.
            matches =
                part == wanted.at(i) || (i == wanted.size() - 1 && part.startsWith(wanted.at(i) + u' ') &&
                                         part.sliced(wanted.at(i).size()).trimmed().startsWith(u'*'));
        }
        if (matches)
            chosen.insert(line.left(equals).trimmed());
    }
    return chosen;
}

QSet<QString> readRomList(QIODevice &device)
{
    QSet<QString> chosen;
    while (!device.atEnd()) {
        const QString line = nextLine(device).trimmed();
        // Lines are trimmed first, so indented comments are passed over too; a repeated name is
        // kept once.
        if (!line.isEmpty() && !line.startsWith(u'#') && !line.startsWith(u';'))
            chosen.insert(line);
    }
    return chosen;
}

} // namespace importer
