// libFuzzer target for the listing reader, which takes both an emulator's XML listing (<machine>)
// and a ROM manager's DAT (<game>): any bytes must read to an end, and every game handed on must have
// a name and only texts a catalogue can take.

#include "FuzzCheck.h"

#include "ListingReader.h"
#include "SourceText.h"

#include <QBuffer>

using namespace fuzzcheck;
using namespace importer;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes = bytesOf(data, size);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    ListingReader reader;
    qint64 asked = 0;
    reader.setProgress([&](qint64 done, qint64 total) {
        check(done >= 0 && done <= total);
        ++asked;
        return true;
    });
    qint64 visited = 0;
    const bool read = reader.read(buffer, [&](const ListedGame &game) {
        check(!game.name.isEmpty() && game.name.size() <= LongestName);
        check(game.cloneOf.size() <= LongestName);
        check(game.description.size() <= LongestName);
        ++visited;
    });
    check(visited == reader.count());
    check(read == reader.error().isEmpty());
    check(!reader.cancelled());
    checkProblems(reader.problems(), xmlLineCount(QString::fromLatin1(bytes)));
    return 0;
}
