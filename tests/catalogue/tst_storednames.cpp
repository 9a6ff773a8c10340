/*
 * Tests the rule that turns a requested name into a StoredName: the name to store, a checked
 * result that is true when accepted and carries a message otherwise, and a changed flag with a
 * note. Double quotes become single quotes. Refusals leave the stored name empty and explain why
 * in the message. Category names are also refused when they could not name a file or match a
 * reserved choice in any case, while character names keep slashes. Each accepted category name is
 * written with formatRecord and read back with FieldReader, so the list shows what the file will
 * hold.
 */
#include "Catalogue.h"
#include "FieldReader.h"
#include "StoredNames.h"

#include <QtTest>

using namespace catalogue;

// The one rule by which names are stored: the same replacement of double quotes as every record
// written, or a refusal that says why.
class TestStoredNames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void categoryNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stored"); // empty: refused
        // The reason is matched as a substring of the message. An empty reason matches any
        // message, so accepted rows never check their message text.
        QTest::addColumn<QString>("reason");

        QTest::newRow("plain") << "Versus"
                               << "Versus"
                               << "";
        QTest::newRow("quoted word, comma, umlaut") << "K\u00e4mpfer, \"Odd\""
                                                    << "K\u00e4mpfer, 'Odd'"
                                                    << "";
        QTest::newRow("a lone quote") << "12\" Fists"
                                      << "12' Fists"
                                      << "";
        QTest::newRow("single quotes stay") << "Jo's Picks"
                                            << "Jo's Picks"
                                            << "";
        QTest::newRow("empty") << ""
                               << ""
                               << "a category needs a name";
        QTest::newRow("a tab") << "Two\tParts"
                               << ""
                               << "control character";
        QTest::newRow("a line end") << "Two\r\nLines"
                                    << ""
                                    << "line end";
        QTest::newRow("a slash") << "A/B"
                                 << ""
                                 << "cannot name a file";
        // "." is refused for the same reason as a slash: a category name must be usable as a file
        // name.
        QTest::newRow("dot") << "."
                             << ""
                             << "cannot name a file";
        QTest::newRow("a choice of tovra") << "Favourites"
                                           << ""
                                           << "choose another name";
        // Reserved names are refused whatever their case, so "AVAILABLE" is refused.
        QTest::newRow("a choice of tovra in another case") << "AVAILABLE"
                                                           << ""
                                                           << "choose another name";
    }

    void categoryNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, stored);
        QFETCH(QString, reason);
        const StoredName result = storedCategoryName(name);
        QCOMPARE(result.name, stored);
        // In these rows an empty stored name means refused, so checked is true exactly when a name
        // comes back.
        QCOMPARE(bool(result.checked), !stored.isEmpty());
        QVERIFY2(result.checked.message().contains(reason), qPrintable(result.checked.message()));
        // changed holds only for accepted names whose stored form differs. For example, "12\"
        // Fists" is stored as "12' Fists" and counts as changed, while "Jo's Picks" does not.
        QCOMPARE(result.changed, !stored.isEmpty() && stored != name);
        // The note for "it" is empty exactly when nothing was changed, so an untouched name
        // produces no notice.
        QCOMPARE(result.note(u"it").isEmpty(), !result.changed);
        if (stored.isEmpty())
            return;
        // A record holding the name reads back as the stored name: the file and the list agree.
        FieldReader reader(QString::fromUtf8(formatRecord({name})), QStringLiteral("list"));
        // formatRecord returns bytes, decoded here as UTF-8. If readField yields nothing, value_or
        // gives an empty string, which can never equal an accepted stored name, so the check
        // fails.
        QCOMPARE(reader.readField().value_or(QString()), stored);
    }

    void characterNames()
    {
        // Character names follow the same quote replacement. Empty names and names with a line end
        // are refused, but a slash is kept.
        QCOMPARE(storedCharacterName(QStringLiteral("Zorn \"Iron\" Vale")).name,
                 QStringLiteral("Zorn 'Iron' Vale"));
        // A character's name names no file: a slash is kept.
        QCOMPARE(storedCharacterName(QStringLiteral("K/a.i")).name, QStringLiteral("K/a.i"));
        QVERIFY(!storedCharacterName(QString()).checked);
        QVERIFY(!storedCharacterName(QStringLiteral("A\nB")).checked);
    }
};

QTEST_GUILESS_MAIN(TestStoredNames)
#include "tst_storednames.moc"
