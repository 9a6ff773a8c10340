#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace catalogue {

// Records kept in little room, for look-ups that keep a whole catalogue at hand: every field of
// every record in one UTF-8 buffer, and a sorted table that finds records by the text of some of
// their fields. A field is made a QString again only when it is asked for, so the thousands of
// records held cost a few bytes each beyond their text, not a string and a list node per field.
// Fields come back exactly as given when they are whole characters, as decoded text always is; a
// lone half of a surrogate pair would come back as a replacement character.
class PackedRecords
{
public:
    void clear();
    // Adds a record of `count` fields, found by the text of each of its fields from `keysFrom` up to
    // before `keysTo`; returns its number, counted from 0 in the order added.
    quint32 append(const QStringView *fields, qsizetype count, qsizetype keysFrom = 0, qsizetype keysTo = 0);
    // Sorts the keys added since the last call, and hands back the room kept for growing; look-ups
    // before it see only the keys sorted then.
    void finish();

    qsizetype size() const { return qsizetype(m_starts.size()); }
    // The fields of `record`, as many as it was added with.
    QStringList fields(quint32 record) const;
    QString field(quint32 record, int field) const;
    // Whether field `field` of `record` is `text`, compared exactly, without making a string of it.
    bool fieldEquals(quint32 record, int field, QStringView text) const;

    // The records that have a key equal to `key` (compared exactly), in the order they were added;
    // a record once for each of its keys that is equal.
    std::vector<quint32> recordsKeyed(QStringView key) const;
    bool hasKey(QStringView key) const;

    // The hash the keys are found by; a table kept beside the records may use it too.
    static quint32 hashOf(QStringView text);

private:
    struct Key
    {
        quint32 hash;
        quint32 record;
        quint32 field;
    };

    void appendField(QStringView text);
    // The length in front of a field's text at `at`, which it moves on to the text.
    qsizetype takeLength(qsizetype &at) const;
    qsizetype endOf(quint32 record) const;
    // Where field `field` of `record` starts (its text, after its length), and its length.
    std::pair<qsizetype, qsizetype> locate(quint32 record, int field) const;
    template<typename Visit>
    void visitKeyed(QStringView key, Visit visit) const;

    // Each field as its length in bytes (seven bits a byte, the last byte below 0x80), then its text.
    QByteArray m_text;
    // Where each record starts in m_text; it ends where the next one starts.
    std::vector<quint32> m_starts;
    // By hash, then in the order added.
    std::vector<Key> m_keys;
    qsizetype m_sortedKeys = 0;
};

} // namespace catalogue
