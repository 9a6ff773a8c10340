// libFuzzer target for the catalogue field syntax: any bytes must decode, read to an end without
// hanging, give whole records only, and survive a write-and-read-back unchanged.

#include "Catalogue.h"
#include "FieldReader.h"
#include "TextCodec.h"

#include <cstdint>
#include <cstdlib>

using namespace catalogue;

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// What reading a written record must give back: the writer turns a double quote into a single one.
QStringList asWritten(QStringList fields)
{
    for (QString &field : fields)
        field.replace(u'"', u'\'');
    return fields;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the record size, as the different catalogue files do.
    const int fieldCount = data[0] % 24 + 1;
    const QString text =
        decodeText(QByteArray(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1)));

    FieldReader reader(text, QStringLiteral("fuzz.txt"));
    QStringList fields;
    qsizetype records = 0;
    QList<QStringList> listRecords;
    int lastLine = reader.line();
    while (!reader.atEnd()) {
        if (!reader.readRecord(fieldCount, fields)) {
            check(reader.problem().has_value());
            check(reader.problem()->line >= 1 && reader.problem()->line <= reader.line());
            // Logs and callers get the place first, as "file:line: reason".
            check(reader.problem()->message().startsWith(
                QStringLiteral("fuzz.txt:%1: ").arg(reader.problem()->line)));
            check(reader.atEnd());
            break;
        }
        check(fields.size() == fieldCount);
        listRecords.append(fields);
        // Every record takes at least one character, so there are never more records than characters.
        check(++records <= text.size());
        check(reader.line() >= lastLine);
        lastLine = reader.line();

        // A record written out reads back as it was.
        const QByteArray written = formatRecord(fields);
        FieldReader again(decodeText(written));
        QStringList back;
        check(!again.atEnd());
        check(again.readRecord(fieldCount, back));
        check(back == asWritten(fields));
        check(again.atEnd());

        for (const QString &field : fields) {
            const QString name = categoryPath(field);
            check(name.isEmpty() != isSafeValue(field));
        }
    }

    // Read again as the typed readers do, each record filled in place and sharing repeated values
    // with the record before: the same records must come out.
    FieldReader shared(text);
    QList<QStringList> sharedRecords;
    QList<QString *> targets(fieldCount);
    QList<const QString *> previous(fieldCount);
    while (!shared.atEnd()) {
        QStringList record(fieldCount);
        for (int i = 0; i < fieldCount; ++i)
            targets[i] = &record[i];
        if (!shared.readRecord(fieldCount, targets.data(),
                               sharedRecords.isEmpty() ? nullptr : previous.data()))
            break;
        sharedRecords.append(record);
        for (int i = 0; i < fieldCount; ++i)
            previous[i] = &sharedRecords.last()[i];
    }
    check(sharedRecords == listRecords);
    check(shared.problem().has_value() == reader.problem().has_value());

    // Field by field, the reader ends too.
    FieldReader single(text);
    qsizetype count = 0;
    while (single.readField())
        check(++count <= text.size() + 1);
    return 0;
}
