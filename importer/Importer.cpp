#include "Importer.h"

#include "ListingReader.h"
#include "WritePlan.h"

#include "AppFolder.h"
#include "Catalogue.h"
#include "ReservedNames.h"

#include <QFile>

Q_LOGGING_CATEGORY(lcImport, "tovra.import", QtWarningMsg)

namespace importer {

namespace {

// A description as one field: no line ends, and no double quote, which no field can hold.
QString titleOf(const ListedGame &game, QStringList &notes)
{
    QString title = game.description.simplified();
    if (title.contains(u'"')) {
        title.replace(u'"', u'\'');
        notes.append(QStringLiteral("%1: a field cannot hold a double quote, so the title is written as %2")
                         .arg(game.name, title));
    }
    return title.isEmpty() ? game.name : title;
}

// A list with one more record, as bytes: a last line without its line end would glue the new
// record to it.
QByteArray appended(const catalogue::AppFolder &app, QStringView path, const QStringList &fields)
{
    QByteArray bytes;
    if (const QString real = app.find(path); !real.isEmpty()) {
        QFile file(real);
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
    }
    if (!bytes.isEmpty() && !bytes.endsWith('\n') && !bytes.endsWith('\r'))
        bytes += "\r\n";
    return bytes + catalogue::formatRecord(fields);
}

// Notes on the choice: clones whose parent was not chosen, and chosen games the listing lacks.
void noteOnChoice(const QList<catalogue::GameRecord> &records, const QSet<QString> &chosen,
                  QStringList &notes)
{
    QSet<QString> found;
    QHash<QString, QString> parentOf; // of the clones written
    for (const catalogue::GameRecord &record : records) {
        found.insert(record.romName);
        if (record.parentRom != record.romName)
            parentOf.insert(record.romName, record.parentRom);
    }
    for (auto it = parentOf.cbegin(); it != parentOf.cend(); ++it) {
        if (!found.contains(it.value())) {
            notes.append(QStringLiteral("%1: its parent %2 is not chosen; the parent rom names it all "
                                        "the same, so pictures and plot are shared with it")
                             .arg(it.key(), it.value()));
        }
    }
    QStringList missing;
    for (const QString &name : chosen) {
        if (!found.contains(name))
            missing.append(name);
    }
    if (!missing.isEmpty()) {
        missing.sort();
        notes.append(QStringLiteral("%1 chosen games are not in the listing: %2")
                         .arg(missing.size())
                         .arg(firstNames(missing, 20)));
    }
    notes.sort();
}

// A new emulator type goes to data\emutype.txt, with an entry in data\emus.txt unless one is there,
// so that Emu Setup can set it up at once; false when the type is known already.
bool planEmulatorType(WritePlan &plan, const catalogue::AppFolder &app, const QString &emuType)
{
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

ImportResult importCategory(const ImportRequest &request)
{
    ImportResult result;
    const QString &category = request.category;
    if (category.isEmpty() || !catalogue::isSafeValue(category)) {
        result.error = QStringLiteral("the category name %1 cannot name a file").arg(category);
        return result;
    }
    if (catalogue::isReservedCategoryName(category)) {
        result.error = QStringLiteral("%1 is a choice tovra adds itself; choose another name").arg(category);
        return result;
    }
    const catalogue::AppFolder app(request.appFolder);
    const QString categoryPath = catalogue::categoryPath(category);
    const QString rosterPath = catalogue::rosterPath(category);
    if (const QString existing = app.find(categoryPath); !existing.isEmpty() && !request.force) {
        result.error = QStringLiteral("%1 exists").arg(existing);
        result.exists = true;
        return result;
    }

    QFile listing(request.listing);
    if (!listing.open(QIODevice::ReadOnly)) {
        result.error = QStringLiteral("%1: %2").arg(request.listing, listing.errorString());
        return result;
    }
    QList<catalogue::GameRecord> records;
    ListingReader reader;
    reader.setProgress(request.progress);
    const bool read = reader.read(listing, [&](const ListedGame &game) {
        if (!request.chosen.contains(game.name))
            return;
        catalogue::GameRecord record;
        record.title = titleOf(game, result.notes);
        record.romName = game.name;
        record.parentRom = game.cloneOf.isEmpty() ? game.name : game.cloneOf;
        record.emuType = request.emuType;
        records.append(std::move(record));
    });
    for (const QString &problem : reader.problems())
        result.notes.append(QStringLiteral("%1:%2").arg(request.listing, problem));
    if (!read) {
        result.cancelled = reader.cancelled();
        result.error = result.cancelled ? nothingWritten(true)
                                        : QStringLiteral("%1: %2").arg(request.listing, reader.error());
        return result;
    }
    qCDebug(lcImport) << reader.count() << "games listed," << records.size() << "chosen";
    if (records.isEmpty()) {
        result.error =
            QStringLiteral("none of the %1 chosen games is in the listing").arg(request.chosen.size());
        return result;
    }
    noteOnChoice(records, request.chosen, result.notes);

    WritePlan plan(app);
    if (!app.exists(rosterPath)) {
        plan.write(rosterPath, {});
        result.createdRoster = true;
    }
    result.addedEmuType = planEmulatorType(plan, app, request.emuType);
    QByteArray bytes;
    for (const catalogue::GameRecord &record : records)
        bytes += catalogue::formatRecord(record.fields());
    plan.write(categoryPath, bytes, true);
    const catalogue::Records<QString> categories = catalogue::readCategoryList(app);
    if (!categories.records.contains(category)) {
        plan.write(catalogue::CategoryListPath.toString(),
                   appended(app, catalogue::CategoryListPath, {category}), true);
        result.addedToList = true;
    }
    if (const catalogue::Result written = plan.commit(request.progress); !written) {
        result.cancelled = plan.wasCancelled();
        result.error = nothingWritten(result.cancelled, written.message());
        result.createdRoster = result.addedToList = result.addedEmuType = false;
        return result;
    }
    result.games = int(records.size());
    result.ok = true;
    return result;
}

} // namespace importer
