/*
 * Packs records into one UTF-8 byte buffer, each field preceded by its length at seven bits a
 * byte. m_starts gives each record's offset, and m_keys indexes chosen fields by hash. append
 * writes fields and queues their keys, and finish sorts the keys and gives back spare room. Reads
 * decode the lengths as they go, and look-ups binary-search the hash, then confirm a match by
 * comparing the field's text.
 */
#include "PackedRecords.h"

#include <QHashFunctions>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QVarLengthArray>

#include <algorithm>

namespace catalogue {

void PackedRecords::clear()
{
    m_text = QByteArray();
    m_starts = {};
    m_keys = {};
    m_sortedKeys = 0;
}

quint32 PackedRecords::append(const QStringView *fields, qsizetype count, qsizetype keysFrom,
                              qsizetype keysTo)
{
    const auto record = quint32(m_starts.size());
    m_starts.push_back(quint32(m_text.size()));
    for (qsizetype i = 0; i < count; ++i) {
        appendField(fields[i]);
        if (i >= keysFrom && i < keysTo)
            m_keys.push_back({hashOf(fields[i]), record, quint32(i)});
    }
    return record;
}

void PackedRecords::appendField(QStringView text)
{
    // Three bytes per UTF-16 unit is the most UTF-8 needs, so the buffer is large enough; a
    // surrogate pair takes four bytes from two units.
    QVarLengthArray<char, 256> bytes(3 * text.size());
    QStringEncoder utf8(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    const char *end = utf8.appendToBuffer(bytes.data(), text);
    auto length = quint64(end - bytes.constData());
    // Low seven bits first, with the high bit set while more bytes follow: length 300 is written
    // as 0xAC, then 0x02.
    do {
        const auto low = char(length & 0x7f);
        length >>= 7;
        m_text.append(length ? char(low | 0x80) : low);
    } while (length);
    m_text.append(bytes.constData(), end - bytes.constData());
}

void PackedRecords::finish()
{
    // stable_sort keeps equal hashes in the order added, so recordsKeyed gives records in add
    // order; keys appended after this are not searched until the next finish().
    std::stable_sort(m_keys.begin(), m_keys.end(),
                     [](const Key &a, const Key &b) { return a.hash < b.hash; });
    m_sortedKeys = qsizetype(m_keys.size());
    // Read once and kept: the room grown for while reading is handed back.
    m_text.squeeze();
    m_starts.shrink_to_fit();
    m_keys.shrink_to_fit();
}

qsizetype PackedRecords::takeLength(qsizetype &at) const
{
    quint64 length = 0;
    int shift = 0;
    quint8 byte = 0;
    do {
        byte = quint8(m_text.at(at++));
        length |= quint64(byte & 0x7f) << shift;
        shift += 7;
    } while (byte & 0x80);
    return qsizetype(length);
}

qsizetype PackedRecords::endOf(quint32 record) const
{
    // The last record runs to the end of the buffer.
    return record + 1 < m_starts.size() ? qsizetype(m_starts[record + 1]) : m_text.size();
}

QStringList PackedRecords::fields(quint32 record) const
{
    QStringList fields;
    const qsizetype end = endOf(record);
    // A record added with no fields has equal start and end and gives an empty list.
    for (qsizetype at = m_starts[record]; at < end;) {
        const qsizetype length = takeLength(at);
        fields.append(QString::fromUtf8(m_text.constData() + at, length));
        at += length;
    }
    return fields;
}

std::pair<qsizetype, qsizetype> PackedRecords::locate(quint32 record, int field) const
{
    // Each earlier field is skipped by reading its length, so the cost grows with the field's
    // index.
    qsizetype at = m_starts[record];
    for (int i = 0; i < field; ++i) {
        const qsizetype skipped = takeLength(at);
        at += skipped;
    }
    const qsizetype length = takeLength(at);
    return {at, length};
}

QString PackedRecords::field(quint32 record, int field) const
{
    const auto [at, length] = locate(record, field);
    return QString::fromUtf8(m_text.constData() + at, length);
}

bool PackedRecords::fieldEquals(quint32 record, int field, QStringView text) const
{
    const auto [at, length] = locate(record, field);
    // A character takes one to three bytes in UTF-8 for each of its UTF-16 units.
    if (length < text.size() || length > 3 * text.size())
        return false;
    // length units are enough, since each UTF-8 byte decodes to at most one UTF-16 unit.
    QVarLengthArray<QChar, 256> decoded(length);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QChar *end = utf8.appendToBuffer(decoded.data(), QByteArrayView(m_text.constData() + at, length));
    return QStringView(decoded.data(), end) == text;
}

quint32 PackedRecords::hashOf(QStringView text)
{
    const size_t hash = qHash(text, 0);
    // Folds a 64-bit hash into 32 bits by xor of its halves, keeping each Key at 12 bytes; with a
    // 32-bit size_t the shift gives zero and the hash stands as is.
    return quint32(hash ^ (quint64(hash) >> 32));
}

template<typename Visit>
void PackedRecords::visitKeyed(QStringView key, Visit visit) const
{
    const quint32 hash = hashOf(key);
    const auto end = m_keys.cbegin() + m_sortedKeys;
    auto it = std::lower_bound(m_keys.cbegin(), end, hash,
                               [](const Key &entry, quint32 value) { return entry.hash < value; });
    // After lower_bound, the keys of equal hash lie together; fieldEquals drops collisions, and a
    // visitor returning false ends the walk.
    for (; it != end && it->hash == hash; ++it) {
        if (fieldEquals(it->record, int(it->field), key) && !visit(it->record))
            return;
    }
}

std::vector<quint32> PackedRecords::recordsKeyed(QStringView key) const
{
    std::vector<quint32> records;
    visitKeyed(key, [&](quint32 record) {
        records.push_back(record);
        return true;
    });
    return records;
}

bool PackedRecords::hasKey(QStringView key) const
{
    bool found = false;
    visitKeyed(key, [&](quint32) {
        found = true;
        // Returning false stops at the first match.
        return false;
    });
    return found;
}

} // namespace catalogue
