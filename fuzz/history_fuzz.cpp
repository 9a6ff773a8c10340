// libFuzzer target for the history readers, text ($info, $bio, $end) and XML (<entry>), which
// readHistory tells apart by the first character: any bytes must read to an end, no entry may hold
// a text longer than a plot is let be (entities expanded without end included), and each entry's
// plot must turn into RTF.

#include "FuzzCheck.h"

#include "HistoryImport.h"
#include "SourceText.h"

#include "TextCodec.h"

using namespace fuzzcheck;
using namespace importer;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = catalogue::decodeText(bytesOf(data, size));
    const qsizetype lines = xmlLineCount(text);
    QStringList problems;
    const QList<HistoryEntry> entries = readHistory(text, problems);
    checkProblems(problems, lines);
    for (const HistoryEntry &entry : entries) {
        check(!entry.roms.isEmpty());
        for (const QString &rom : entry.roms)
            check(!rom.isEmpty() && rom.size() <= LongestName);
        check(entry.line >= 1 && entry.line <= lines);
        check(entry.text.size() <= LongestPlot);
        const QByteArray rtf = historyToRtf(entry.text);
        check(rtf.startsWith("{\\rtf"));
    }
    return 0;
}
