/*
 * Tests PackedRecords, which stores records of text fields in packed form and finds records by
 * key. Records go in through append, with a half-open range of field indices that become keys, and
 * the tests call finish before any read or key look-up, and again after later appends. The
 * round-trip cases cover empty fields, non-ASCII text, surrogate pairs, an unpaired surrogate and
 * long fields. The key cases cover exact matching, several keys per record, the order of results
 * and clear.
 */
#include "PackedRecords.h"

#include <QtTest>

using catalogue::PackedRecords;

namespace {

void append(PackedRecords &records, const QStringList &fields, qsizetype keysFrom, qsizetype keysTo)
{
    // The views are laid out contiguously so append gets a pointer and a count; they point into
    // the strings of fields, which outlive the call.
    QList<QStringView> views(fields.cbegin(), fields.cend());
    records.append(views.constData(), views.size(), keysFrom, keysTo);
}

} // namespace

// Records packed as text give back exactly the fields they were given, and find a record by a key
// only when the key's text is equal.
class TestPackedRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void givesBackEveryField_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("plain") << QStringList{QStringLiteral("Blade Orbit"), QStringLiteral("bladeorb")};
        QTest::newRow("empty fields") << QStringList{QString(), QStringLiteral("x"), QString()};
        QTest::newRow("accents and quotes")
            << QStringList{QStringLiteral("Élan “Vortex”"), QStringLiteral("ñ€Ÿ")};
        QTest::newRow("outside the basic plane")
            << QStringList{QStringLiteral("Star \U0001F31F Duel"), QStringLiteral("\U00020000")};
        // A length past 127 bytes takes a second byte, past 16,383 a third.
        QTest::newRow("long fields") << QStringList{QString(200, u'a'), QString(9000, QChar(0x4E2D)),
                                                    QStringLiteral("after")};
    }
    void givesBackEveryField()
    {
        QFETCH(QStringList, fields);
        PackedRecords records;
        // A record before and a record after the one under test show that the boundaries between
        // packed records are kept.
        append(records, {QStringLiteral("before")}, 0, 1);
        append(records, fields, 0, 1);
        append(records, {QStringLiteral("after"), QStringLiteral("end")}, 0, 1);
        records.finish();
        QCOMPARE(records.size(), 3);
        QCOMPARE(records.fields(1), fields);
        for (int i = 0; i < fields.size(); ++i) {
            QCOMPARE(records.field(1, i), fields.at(i));
            QVERIFY(records.fieldEquals(1, i, fields.at(i)));
        }
        QCOMPARE(records.fields(0), QStringList{QStringLiteral("before")});
        QCOMPARE(records.fields(2), (QStringList{QStringLiteral("after"), QStringLiteral("end")}));
        // Only record 1's first field equals this key, since the other records' keys are "before"
        // and "after".
        QCOMPARE(records.recordsKeyed(fields.at(0)), std::vector<quint32>{1});
    }

    void aLoneSurrogateSpoilsNoOtherField()
    {
        PackedRecords records;
        // The unpaired 0xD800 is not valid text; the test only asks that the field keep its length
        // and its leading text, and that the next field and the next record read back intact.
        const QString broken = QStringLiteral("Duel ") + QChar(0xD800) + QStringLiteral(" X");
        append(records, {broken, QStringLiteral("after")}, 0, 1);
        append(records, {QStringLiteral("next")}, 0, 1);
        records.finish();
        QCOMPARE(records.field(0, 0).size(), broken.size());
        QVERIFY(records.field(0, 0).startsWith(QStringLiteral("Duel ")));
        QCOMPARE(records.field(0, 1), QStringLiteral("after"));
        QCOMPARE(records.fields(1), QStringList{QStringLiteral("next")});
        QCOMPARE(records.recordsKeyed(u"next"), std::vector<quint32>{1});
    }

    void findsOnlyEqualKeys()
    {
        PackedRecords records;
        append(records, {QStringLiteral("Blade Orbit"), QStringLiteral("1")}, 0, 1);
        append(records, {QStringLiteral("Blade"), QStringLiteral("2")}, 0, 1);
        append(records, {QStringLiteral("Blade Orbit"), QStringLiteral("3")}, 0, 1);
        append(records, {QStringLiteral("Élan"), QStringLiteral("4")}, 0, 1);
        records.finish();

        // Every record of an equal title, in the order added.
        QCOMPARE(records.recordsKeyed(u"Blade Orbit"), (std::vector<quint32>{0, 2}));
        // "Blade" is a prefix of record 0's key, but only the record whose key equals it is found.
        QCOMPARE(records.recordsKeyed(u"Blade"), std::vector<quint32>{1});
        QCOMPARE(records.recordsKeyed(u"Élan"), std::vector<quint32>{3});
        // Each absent key differs from a stored one in case, length, a trailing space or an
        // accent; one is empty, and one is the text of a field that is not a key.
        const QStringList absent{QStringLiteral("blade orbit"),
                                 QStringLiteral("Blade Orbi"),
                                 QStringLiteral("Blade Orbit "),
                                 QStringLiteral("Elan"),
                                 QString(),
                                 QStringLiteral("1")};
        for (const QString &key : absent) {
            QVERIFY2(records.recordsKeyed(key).empty(), qPrintable(key));
            QVERIFY2(!records.hasKey(key), qPrintable(key));
        }
        QVERIFY(records.hasKey(u"Blade"));
        // Same length, other text; and the same text in a field that is no key.
        QVERIFY(!records.fieldEquals(0, 0, u"Blade Orbix"));
        // fieldEquals also works on field 1, which is not a key.
        QVERIFY(records.fieldEquals(0, 1, u"1"));
    }

    void findsARecordByAnyOfItsKeys()
    {
        // A fighter's name, then the games it appears in.
        PackedRecords records;
        // With keysFrom 1 and keysTo 3, fields 1 and 2 are keys and the name in field 0 is not.
        append(records, {QStringLiteral("Kora"), QStringLiteral("bladeorb"), QStringLiteral("stormfx")}, 1,
               3);
        append(records, {QStringLiteral("Vell"), QStringLiteral("stormfx")}, 1, 2);
        // Here "bladeorb" is field 0, outside the keys, so the look-up for bladeorb below finds
        // only record 0.
        append(records, {QStringLiteral("bladeorb"), QStringLiteral("other")}, 1, 2);
        records.finish();
        QCOMPARE(records.recordsKeyed(u"stormfx"), (std::vector<quint32>{0, 1}));
        QCOMPARE(records.recordsKeyed(u"bladeorb"), std::vector<quint32>{0});
        QVERIFY(!records.hasKey(u"Kora"));

        // Records added later are found once they are finished too.
        append(records, {QStringLiteral("Moss"), QStringLiteral("bladeorb")}, 1, 2);
        records.finish();
        // After the second finish, the new record 3 follows the earlier results, and those are
        // still found.
        QCOMPARE(records.recordsKeyed(u"bladeorb"), (std::vector<quint32>{0, 3}));
        QCOMPARE(records.field(3, 0), QStringLiteral("Moss"));

        // clear empties both the records and their keys.
        records.clear();
        QCOMPARE(records.size(), 0);
        QVERIFY(!records.hasKey(u"bladeorb"));
    }
};

QTEST_GUILESS_MAIN(TestPackedRecords)
#include "tst_packedrecords.moc"
