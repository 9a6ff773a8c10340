/*
 * Builds a category file from the chosen games of an emulator listing or DAT, and plans the files
 * that go with it. importGames checks the category name and the emulator type, and refuses an
 * existing category file unless replacement is asked for. It then resolves the game choice and
 * streams the listing through ListingReader, turning each chosen game into a record. Only after
 * the whole listing has been read does it fill a WritePlan: an empty roster if none exists, the
 * emulator type files, the category file and the category list entry. commitPlan then writes the
 * plan or, on a dry run, only describes it.
 */
#include "Importer.h"

#include "ListingReader.h"
#include "Selection.h"
#include "WritePlan.h"

#include "AppFolder.h"
#include "Catalogue.h"
#include "StoredNames.h"

#include <QFile>

// With QtWarningMsg as the default, the qCDebug counts below show only when a logging rule enables
// debug output for tovra.import.
Q_LOGGING_CATEGORY(lcImport, "tovra.import", QtWarningMsg)

namespace importer {

namespace {

// A description as one field: no line ends, and no double quote, which no field can hold.
QString titleOf(const ListedGame &game, QStringList &notes)
{
    QString title = game.description.simplified();
    // simplified() has already turned line ends and runs of whitespace into single spaces. A
    // double quote is swapped for an apostrophe and noted, e.g. Say "Hi" becomes Say 'Hi'.
    if (title.contains(u'"')) {
        title.replace(u'"', u'\'');
        notes.append(QStringLiteral("%1: a field cannot hold a double quote, so the title is written as %2")
                         .arg(game.name, title));
    }
    // An empty or all-whitespace description falls back to the rom name.
    return title.isEmpty() ? game.name : title;
}

// A list with one more record, as bytes: a last line without its line end would glue the new
// record to it.
QByteArray appended(const catalogue::AppFolder &app, QStringView path, const QStringList &fields)
{
    QByteArray bytes;
    // A list that is missing or cannot be opened counts as empty, so the result is just the new
    // record.
    if (const QString real = app.find(path); !real.isEmpty()) {
        QFile file(real);
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
    }
    // Only a non-empty file whose last byte is neither LF nor CR gets CRLF added first, e.g.
    // "a\r\nb" becomes "a\r\nb\r\n" followed by the record.
    if (!bytes.isEmpty() && !bytes.endsWith('\n') && !bytes.endsWith('\r'))
        bytes += "\r\n";
    return bytes + catalogue::formatRecord(fields);
}

// Notes on the choice: clones whose parent was not chosen, and chosen games the listing lacks.
void noteOnChoice(const QList<catalogue::GameRecord> &records, const ChosenGames &chosen, QStringList &notes)
{
    QSet<QString> found;
    // Only records whose parent differs from their own rom are entered, and those are the clones.
    QHash<QString, QString> parentOf; // of the clones written
    for (const catalogue::GameRecord &record : records) {
        found.insert(record.romName);
        if (record.parentRom != record.romName)
            parentOf.insert(record.romName, record.parentRom);
    }
    for (auto it = parentOf.cbegin(); it != parentOf.cend(); ++it) {
        // A clone whose parent rom was not written still names that parent, e.g. clone x2 of x,
        // with x not chosen, gives one note.
        if (!found.contains(it.value())) {
            notes.append(QStringLiteral("%1: its parent %2 is not chosen; the parent rom names it all "
                                        "the same, so pictures and plot are shared with it")
                             .arg(it.key(), it.value()));
        }
    }
    QStringList missing;
    for (const QString &name : chosen.roms) {
        if (!found.contains(name))
            missing.append(name);
    }
    // Missing roms are sorted, and the note names at most 20, e.g. 25 missing gives "25 chosen
    // games are not in the listing: …" with 20 names and ", ...".
    if (!missing.isEmpty()) {
        missing.sort();
        notes.append(QStringLiteral("%1 chosen games are not in the listing: %2")
                         .arg(missing.size())
                         .arg(firstNames(missing, 20)));
    }
    // The whole problem list is sorted, including entries added before this call, so the hash
    // order of parentOf never shows.
    notes.sort();
}

// A new emulator type goes to data\emutype.txt, with an entry in data\emus.txt unless one is there,
// so that Emu Setup can set it up at once; false when the type is known already.
bool planEmulatorType(WritePlan &plan, const catalogue::AppFolder &app, const QString &emuType)
{
    // A type that is already known plans nothing, even when data\emus.txt has no entry for it.
    if (catalogue::readEmulatorTypes(app).records.contains(emuType))
        return false;
    plan.write(catalogue::EmulatorTypesPath.toString(),
               appended(app, catalogue::EmulatorTypesPath, {emuType}));
    bool hasEntry = false;
    for (const catalogue::EmulatorEntry &entry : catalogue::readEmulators(app).records)
        hasEntry |= entry.type == emuType;
    if (!hasEntry) {
        plan.write(catalogue::EmulatorsPath.toString(),
                   appended(app, catalogue::EmulatorsPath,
                            {emuType, QStringLiteral("Emulator"),
                             QStringLiteral("%1 games; set its program up here").arg(emuType)}));
    }
    return true;
}

} // namespace

ImportReport importGames(const GamesRequest &request)
{
    ImportReport report;
    // The name as every file will hold it, before anything is read or written.
    const catalogue::StoredName stored = catalogue::storedCategoryName(request.category);
    // A category name that cannot be stored stops the import before the listing is opened.
    if (!stored.checked) {
        report.error = stored.checked.message();
        return report;
    }
    const QString &category = stored.name;
    report.category = category;
    if (stored.changed)
        report.problems.append(stored.note(QStringLiteral("the category %1").arg(request.category)));
    // The type names settings files and is looked for in data\emutype.txt: stored as the records hold it.
    const QString emuType = catalogue::storedFieldText(request.emuType);
    // The check runs on the converted text that every record will carry, so an empty or rejected
    // result is refused rather than written into each game.
    if (emuType.isEmpty() || !catalogue::isSafeValue(emuType)) {
        report.error = QStringLiteral("the emulator type %1 cannot be written").arg(request.emuType);
        return report;
    }
    const catalogue::AppFolder app(request.appFolder);
    const QString categoryPath = catalogue::categoryPath(category);
    const QString rosterPath = catalogue::rosterPath(category);
    // Only an existing category file blocks the import. With replaceExisting the plan overwrites
    // it and exists stays false.
    if (const QString existing = app.find(categoryPath); !existing.isEmpty() && !request.replaceExisting) {
        report.error = QStringLiteral("%1 exists").arg(existing);
        report.exists = true;
        return report;
    }
    const ChosenGames chosen = chooseGames(request.choice);
    // Problems from the choice are kept even when the choice fails, so the report shows why.
    report.problems += chosen.problems;
    if (!chosen.ok()) {
        report.error = chosen.error;
        return report;
    }

    QFile listing(request.listing);
    if (!listing.open(QIODevice::ReadOnly)) {
        report.error = QStringLiteral("%1: %2").arg(request.listing, listing.errorString());
        return report;
    }
    QList<catalogue::GameRecord> records;
    ListingReader reader;
    reader.setProgress(request.progress);
    // Unchosen games are skipped inside the callback, so records keep the listing's order and hold
    // only chosen games.
    const bool read = reader.read(listing, [&](const ListedGame &game) {
        if (!chosen.contains(game.name))
            return;
        catalogue::GameRecord record;
        record.title = titleOf(game, report.problems);
        record.romName = game.name;
        // A game that is not a clone is its own parent, which noteOnChoice relies on to tell
        // clones apart.
        record.parentRom = game.cloneOf.isEmpty() ? game.name : game.cloneOf;
        record.emuType = emuType;
        records.append(std::move(record));
    });
    // Each reader problem is prefixed with the listing path and a colon.
    for (const QString &problem : reader.problems())
        report.problems.append(QStringLiteral("%1:%2").arg(request.listing, problem));
    if (!read) {
        report.cancelled = reader.cancelled();
        // A cancelled read reports only the cancel text. Any other failure names the listing and
        // the reader's error.
        report.error = report.cancelled ? nothingWritten(true)
                                        : QStringLiteral("%1: %2").arg(request.listing, reader.error());
        return report;
    }
    qCDebug(lcImport) << reader.count() << "games listed," << records.size() << "chosen";
    // Returning here means an empty category file is never planned.
    if (records.isEmpty()) {
        report.error =
            QStringLiteral("none of the %1 chosen games is in the listing").arg(chosen.roms.size());
        return report;
    }
    noteOnChoice(records, chosen, report.problems);

    WritePlan plan(app);
    // An existing roster, even an empty one, is left alone. Only a missing roster gets an empty
    // file.
    if (!app.exists(rosterPath)) {
        plan.write(rosterPath, {});
        report.createdRoster = true;
    }
    report.addedEmuType = planEmulatorType(plan, app, emuType);
    QByteArray bytes;
    for (const catalogue::GameRecord &record : records)
        bytes += catalogue::formatRecord(record.fields());
    plan.write(categoryPath, bytes, true);
    const catalogue::Records<QString> categories = catalogue::readCategoryList(app);
    // A category already in data\cats.txt is not appended again, so re-importing with
    // replaceExisting leaves the list as it was.
    if (!categories.records.contains(category)) {
        plan.write(catalogue::CategoryListPath.toString(),
                   appended(app, catalogue::CategoryListPath, {category}), true);
        report.addedToList = true;
    }
    commitPlan(plan, request.dryRun, request.progress, report);
    if (!report.ok) {
        // These flags were set while planning. A failed or cancelled commit wrote nothing, so they
        // are cleared.
        report.createdRoster = report.addedToList = report.addedEmuType = false;
        return report;
    }
    // ok is also set on a dry run, so the count and the summary then describe what would have been
    // written.
    report.games = int(records.size());
    report.summary.append(
        QStringLiteral("games written to the category %1: %2").arg(category).arg(report.games));
    if (report.addedEmuType) {
        report.summary.append(
            QStringLiteral("the emulator type %1 is new: it has an emulator to set up in Emu Setup")
                .arg(emuType));
    }
    return report;
}

} // namespace importer
