/*
 * Tests the fighter look-ups against a small catalogue written into a temporary folder: a category
 * list plus one roster file per listed category, where each roster line holds a quoted name, its
 * lowercase form and RosterRecord::SlotCount quoted slots. fightersOf is checked for which names
 * each game value brings back and in what order. fighterCategory is checked for which roster a
 * fighter's double-click opens under a list of preferred categories, and gamesNamed for the
 * distinct slot values of one record. Each data row writes the whole catalogue again into a fresh
 * folder, so no row depends on another.
 */
#include "Catalogue.h"
#include "Fighters.h"
#include "Fixture.h"

#include <QTemporaryDir>

#include <QtTest>

using namespace catalogue;

namespace {

// Builds one roster line with exactly SlotCount slots; slots past the end of the list come out as
// empty quotes, because QStringList::value gives an empty string out of range. For example
// fighter("Kessa", {"vanta"}) gives "Kessa","kessa","vanta" followed by empty quoted slots and a
// CRLF.
QByteArray fighter(const QString &name, const QStringList &slots)
{
    QByteArray line = '"' + name.toUtf8() + "\",\"" + name.toLower().toUtf8() + '"';
    for (int i = 0; i < RosterRecord::SlotCount; ++i)
        line += ",\"" + slots.value(i).toUtf8() + '"';
    return line + "\r\n";
}

// Fills every slot but the last with an empty string, so the record names a game only in its final
// slot; this shows the last slot is read as well.
QStringList lastSlotOnly(const QString &value)
{
    QStringList slots;
    for (int i = 0; i < RosterRecord::SlotCount - 1; ++i)
        slots.append(QString());
    slots.append(value);
    return slots;
}

// Four categories: Gamma is listed without a roster, Beta's roster is cut short.
void writeCatalogue(const QString &root)
{
    // Gamma has no roster file and Delta is listed after Beta's damaged file, so the cases that
    // find Zeph show reading carries on past both.
    writeFixture(root, "data/cats.txt", "\"Alpha\"\r\n\"Gamma\"\r\n\"Beta\"\r\n\"Delta\"\r\n");
    // Blank has every slot empty and Quill names "Vanta" in capitals; they back the empty-name and
    // exact-comparison rows.
    writeFixture(root, "data/characters/Alpha.txt",
                 fighter("Kessa", {"vanta", "vanta"}) + fighter("Doran", {"ruinp", "-vantb"}) +
                     fighter("Mirel", {"npc", "ruinp"}) + fighter("Oska", lastSlotOnly("vanta")) +
                     fighter("Blank", {}) + fighter("Quill", {"Vanta"}));
    writeFixture(root, "data/characters/Beta.txt",
                 fighter("Ilven", {"vanta"}) + fighter("Kessa", {"ruinp", "vanta"}) +
                     // The file ends inside Tarn's record, which is never read.
                     fighter("Sorrel", {"vanta"}) + "\"Tarn\",\"tarn\",\"vanta\"");
    writeFixture(root, "data/characters/Delta.txt", fighter("Zeph", {"vanta"}));
}

} // namespace

class TestFighters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fightersOfAGame_data()
    {
        QTest::addColumn<QString>("parentRom");
        QTest::addColumn<QStringList>("fighters");

        // Kessa is filed in two rosters; her two slots naming the game list her once per roster.
        // Oska names it in the last slot; Sorrel comes before the damage in Beta, and Delta is
        // read after it.
        QTest::newRow("every roster, in list order")
            << "vanta" << QStringList{"Kessa", "Oska", "Ilven", "Kessa", "Sorrel", "Zeph"};
        // Doran and Mirel come from Alpha, then Kessa's second record from Beta, so results follow
        // category order and then line order within a roster.
        QTest::newRow("a non-player character by its other slots")
            << "ruinp" << QStringList{"Doran", "Mirel", "Kessa"};
        QTest::newRow("the npc mark is only a value") << "npc" << QStringList{"Mirel"};
        // The leading minus stays part of the value: "-vantb" finds Doran, and the next row shows
        // "vantb" finds nobody.
        QTest::newRow("a left-out clone is only a value") << "-vantb" << QStringList{"Doran"};
        QTest::newRow("the clone itself names nobody") << "vantb" << QStringList{};
        QTest::newRow("names are compared exactly") << "Vanta" << QStringList{"Quill"};
        // Blank's slots are all empty, yet it is not returned for an empty game name.
        QTest::newRow("an empty name names nobody, empty slots notwithstanding") << "" << QStringList{};
    }

    // The whole ordered list is compared, so an extra name, a missing name or a change of order
    // all fail.
    void fightersOfAGame()
    {
        QFETCH(QString, parentRom);
        QFETCH(QStringList, fighters);
        QTemporaryDir dir;
        writeCatalogue(dir.path());
        QCOMPARE(fightersOf(AppFolder(dir.path()), parentRom), fighters);
    }

    // The category a double-click on a fighter opens: the roster that lists the fighter for the game,
    // the preferred one of several.
    void categoryOfAFighter_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parentRom");
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("category");

        // With no preference, the first category in cats.txt whose roster has a matching record
        // wins, and Alpha comes before Beta.
        QTest::newRow("in two rosters: the first in list order") << "Kessa"
                                                                 << "vanta" << QStringList{} << "Alpha";
        QTest::newRow("in two rosters: the preferred one") << "Kessa"
                                                           << "vanta" << QStringList{"Beta"} << "Beta";
        // Neither "All" nor Delta lists Kessa for vanta, so Beta, the first preference that does,
        // wins over Alpha even though Alpha is preferred too.
        QTest::newRow("in two rosters: the first preference that lists her")
            << "Kessa"
            << "vanta" << QStringList{"All", "Delta", "Beta", "Alpha"} << "Beta";
        QTest::newRow("in one roster: a preference that does not list him is passed over")
            << "Ilven"
            << "vanta" << QStringList{"Alpha"} << "Beta";
        // Kessa's Alpha record names only vanta, so for ruinp only her Beta record qualifies, and
        // the Alpha preference is passed over.
        QTest::newRow("only the record naming the game counts") << "Kessa"
                                                                << "ruinp" << QStringList{"Alpha"} << "Beta";
        QTest::newRow("after a damaged roster") << "Zeph"
                                                << "vanta" << QStringList{"Alpha"} << "Delta";
        // None of Doran's slots names vanta, so the look-up falls back to the roster that holds
        // the name; Beta holds no Doran, so Alpha is the answer.
        QTest::newRow("no record names the game: any roster with the name")
            << "Doran"
            << "vanta" << QStringList{"Beta"} << "Alpha";
        // An empty category means no roster was found.
        QTest::newRow("a stage name is in no roster") << "Harbour"
                                                      << "vanta" << QStringList{"Alpha"} << "";
        QTest::newRow("a record after the damage is not read") << "Tarn"
                                                               << "vanta" << QStringList{} << "";
        // Kessa's second field is "kessa", yet the answer is empty: the name is matched against
        // the first field only, and exactly.
        QTest::newRow("names are compared exactly") << "kessa"
                                                    << "vanta" << QStringList{} << "";
    }

    void categoryOfAFighter()
    {
        QFETCH(QString, name);
        QFETCH(QString, parentRom);
        QFETCH(QStringList, preferred);
        QFETCH(QString, category);
        QTemporaryDir dir;
        writeCatalogue(dir.path());
        QCOMPARE(fighterCategory(AppFolder(dir.path()), name, parentRom, preferred), category);
    }

    // Without cats.txt, Alpha's roster is not read even though the file exists, because rosters
    // are reached only through the category list.
    void withoutACategoryListThereAreNoFighters()
    {
        QTemporaryDir dir;
        writeFixture(dir.path(), "data/characters/Alpha.txt", fighter("Kessa", {"vanta"}));
        QVERIFY(fightersOf(AppFolder(dir.path()), QStringLiteral("vanta")).isEmpty());
    }

    void gamesNamedByARecord_data()
    {
        QTest::addColumn<QStringList>("slots");
        QTest::addColumn<QStringList>("games");

        QTest::newRow("none") << QStringList{} << QStringList{};
        // Empty slots are skipped and a repeat keeps its first position, so b, "", a, b, -c, a
        // gives b, a, -c.
        QTest::newRow("each once, in slot order")
            << QStringList{"b", "", "a", "b", "-c", "a"} << QStringList{"b", "a", "-c"};
        QTest::newRow("the npc mark too") << QStringList{"npc", "a"} << QStringList{"npc", "a"};
        QTest::newRow("the last slot") << lastSlotOnly("z") << QStringList{"z"};
    }

    void gamesNamedByARecord()
    {
        QFETCH(QStringList, slots);
        QFETCH(QStringList, games);
        // gamesNamed gets the whole record, name and lowercase name first, so the slots start at
        // the third field.
        QStringList fields{QStringLiteral("Kessa"), QStringLiteral("kessa")};
        for (int i = 0; i < RosterRecord::SlotCount; ++i)
            fields.append(slots.value(i));
        // gamesNamed takes a plain pointer to the record's fields, so the views are laid out
        // contiguously; they point into the strings of fields, which outlive the loop below.
        QList<QStringView> views(fields.cbegin(), fields.cend());

        QStringList named;
        for (const QStringView game : gamesNamed(views.constData()))
            named.append(game.toString());
        QCOMPARE(named, games);
    }
};

QTEST_GUILESS_MAIN(TestFighters)
#include "tst_fighters.moc"
