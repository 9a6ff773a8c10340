// libFuzzer target for the genre file (INI) reader in both layouts, and the list of rom names: the
// first line of the input is the genre asked for, the rest the file. Any bytes must read to an end
// and choose only rom names a catalogue can take.

#include "FuzzCheck.h"

#include "Selection.h"
#include "SourceText.h"

#include <QBuffer>

using namespace fuzzcheck;
using namespace importer;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes = bytesOf(data, size);
    const qsizetype end = bytes.indexOf('\n');
    const QString genre = QString::fromUtf8(end < 0 ? bytes : bytes.first(end)).trimmed();
    QByteArray file = end < 0 ? QByteArray() : bytes.sliced(end + 1);
    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);

    const GenreSelection selection = readGenres(buffer, genre);
    // Lines as the reader reads them: each ends at LF, a CR before it dropped.
    const qsizetype lines = file.count('\n') + 1;
    checkProblems(selection.problems, lines);
    for (const QString &rom : selection.roms)
        check(!rom.isEmpty() && rom.size() <= LongestName && rom == rom.trimmed());
    check(selection.sections.size() <= lines);
    if (selection.roms.isEmpty())
        check(!noGenreMessage(selection, genre, QStringLiteral("genre.ini")).isEmpty());

    buffer.seek(0);
    QStringList problems;
    const QSet<QString> chosen = readRomList(buffer, &problems);
    checkProblems(problems, lines);
    for (const QString &rom : chosen)
        check(!rom.isEmpty() && rom.size() <= LongestName);
    return 0;
}
