// libFuzzer target for the RTF reader: any input must read without a crash, a hang or unbounded
// growth, and whatever the reader makes of it must survive our own writer and reader unchanged.
#include "RtfReader.h"
#include "RtfWriter.h"

#include <QGuiApplication>
#include <QTextBlock>
#include <QTextDocument>

#include <cstdint>
#include <cstdlib>

namespace {

QString documentText(const QTextDocument &doc)
{
    QString text;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        text += block.text() + QLatin1Char('\n');
    return text;
}

void check(const QByteArray &data)
{
    QTextDocument doc;
    if (!rtf::read(data, &doc))
        return;
    // Every character of the document costs at least one byte of input.
    if (doc.characterCount() > data.size() + 1)
        abort();
    QTextDocument again;
    if (!rtf::read(rtf::write(&doc), &again) || documentText(again) != documentText(doc))
        abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    check(bytes);
    // Most random inputs are not RTF at all; the same bytes as a document body reach the parser.
    check("{\\rtf1 " + bytes);
    return 0;
}
