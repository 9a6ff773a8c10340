// libFuzzer target for the command-list reader: any bytes must read to an end, every page handed on
// must hold only names and commands a catalogue can take, and a visitor that stops must stop it.

#include "FuzzCheck.h"

#include "CommandList.h"
#include "SourceText.h"

#include "TextCodec.h"

using namespace fuzzcheck;
using namespace importer;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = catalogue::decodeText(bytesOf(data, size));
    const qsizetype lines = lineCount(text);

    CommandListReader reader;
    QStringList problems;
    int visited = 0;
    reader.read(
        text,
        [&](const CommandPage &page) {
            check(page.line >= 1 && page.line <= lines);
            check(page.name.size() <= LongestName);
            for (const QString &rom : page.roms)
                check(!rom.isEmpty() && rom.size() <= LongestName && rom == rom.trimmed());
            for (const CommandPage::Move &move : page.moves) {
                check(!move.name.isEmpty() && move.name.size() <= LongestName);
                check(!move.command.isEmpty() && move.command.size() <= LongestName);
                check(move.line > page.line && move.line <= lines);
            }
            ++visited;
            return true;
        },
        problems);
    check(visited <= reader.pages());
    checkProblems(problems, lines);

    // A visitor that says stop after the first page is asked no more.
    CommandListReader stopping;
    QStringList ignored;
    int asked = 0;
    stopping.read(
        text,
        [&](const CommandPage &) {
            ++asked;
            return false;
        },
        ignored);
    check(asked == (visited > 0 ? 1 : 0));
    return 0;
}
