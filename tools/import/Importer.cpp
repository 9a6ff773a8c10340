/*
 * Adds a category to a catalogue from a game listing. The listing is read, and each chosen game
 * becomes a record of four fields followed by HomeVersionCount empty ones, while notes collect
 * what the person should know. The roster, the emulator type and emulator entries, the category
 * file and the category list are all queued in a WritePlan and committed at the end. Every earlier
 * error or cancellation returns before anything is queued for writing. The result's flags tell
 * which optional files were touched.
 */
#include "Importer.h"

#include "ListingReader.h"
#include "WritePlan.h"

#include "AppFolder.h"
#include "Catalogue.h"
#include "ReservedNames.h"

#include <QFile>

// Debug messages, such as the count of listed games, stay off unless this category is enabled.
Q_LOGGING_CATEGORY(lcImport, "tovra.import", QtWarningMsg)

namespace importer {

namespace {

constexpr int HomeVersionCount = 15;

// A description as one field: no line ends, and no double quote, which no field can hold.
QString titleOf(const ListedGame &game, QStringList &notes)
{
    // simplified() also turns line ends into single spaces, which keeps the title on one line.
    QString title = game.description.simplified();
    if (title.contains(u'"')) {
        title.replace(u'"', u'\'');
        notes.append(QStringLiteral("%1: a field cannot hold a double quote, so the title is written as %2")
                         .arg(game.name, title));
    }
    // A description that is empty or all blanks falls back to the rom name.
    return title.isEmpty() ? game.name : title;
}

// A list with one more record, as bytes: a last line without its line end would glue the new
// record to it.
QByteArray appended(const catalogue::AppFolder &app, QStringView path, const QStringList &fields)
{
    QByteArray bytes;
    // A missing or unreadable file starts from no bytes, giving a list that holds just the new
    // record.
    if (const QString real = app.find(path); !real.isEmpty()) {
        QFile file(real);
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
    }
    // Example: a file ending in "arcade" becomes "arcade\r\n" before the new record is added.
    if (!bytes.isEmpty() && !bytes.endsWith('\n') && !bytes.endsWith('\r'))
        bytes += "\r\n";
    return bytes + catalogue::formatRecord(fields);
}

} // namespace

ImportResult importCategory(const ImportRequest &request)
{
    ImportResult result;
    const QString &category = request.category;
    // Checked before anything is read, because the name becomes a file name.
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
    // An existing category file stops the import unless force is set.
    if (const QString existing = app.find(categoryPath); !existing.isEmpty() && !request.force) {
        result.error = QStringLiteral("%1 exists; nothing was written (--force replaces it)").arg(existing);
        return result;
    }

    QFile listing(request.listing);
    if (!listing.open(QIODevice::ReadOnly)) {
        result.error = QStringLiteral("%1: %2").arg(request.listing, listing.errorString());
        return result;
    }
    QList<QStringList> records;
    QSet<QString> found;
    QHash<QString, QString> parentOf; // of the clones written
    ListingReader reader;
    reader.setProgress(request.progress);
    const bool read = reader.read(listing, [&](const ListedGame &game) {
        // Games that are not chosen are passed over; each chosen one yields exactly one record.
        if (!request.chosen.contains(game.name))
            return;
        QStringList fields;
        fields.reserve(4 + HomeVersionCount);
        // A game that is no clone is its own parent, and only clones enter parentOf.
        const QString parent = game.cloneOf.isEmpty() ? game.name : game.cloneOf;
        fields << titleOf(game, result.notes) << game.name << parent << request.emuType;
        for (int i = 0; i < HomeVersionCount; ++i)
            fields << QString();
        records.append(fields);
        found.insert(game.name);
        if (parent != game.name)
            parentOf.insert(game.name, parent);
    });
    // A false read means either a cancellation through the progress function or a reader error;
    // both return before any write.
    if (!read) {
        result.cancelled = reader.cancelled();
        result.error = result.cancelled ? QStringLiteral("cancelled; nothing was written")
                                        : QStringLiteral("%1: %2").arg(request.listing, reader.error());
        return result;
    }
    qCDebug(lcImport) << reader.count() << "games listed," << records.size() << "chosen";
    if (records.isEmpty()) {
        result.error = QStringLiteral("none of the %1 chosen games is in the listing; nothing was written")
                           .arg(request.chosen.size());
        return result;
    }
    // Each written clone whose parent is not among the chosen games that were found gets a note.
    for (auto it = parentOf.cbegin(); it != parentOf.cend(); ++it) {
        if (!found.contains(it.value())) {
            result.notes.append(QStringLiteral("%1: its parent %2 is not chosen; the parent rom names it all "
                                               "the same, so pictures and plot are shared with it")
                                    .arg(it.key(), it.value()));
        }
    }
    QStringList missing;
    for (const QString &name : request.chosen) {
        if (!found.contains(name))
            missing.append(name);
    }
    if (!missing.isEmpty()) {
        missing.sort();
        // At most 20 names are listed: with 25 missing, the first 20 in sorted order are followed
        // by ", ...".
        result.notes.append(
            QStringLiteral("%1 chosen games are not in the listing: %2")
                .arg(missing.size())
                .arg(missing.mid(0, 20).join(u", ") + QLatin1String(missing.size() > 20 ? ", ..." : "")));
    }
    // Sorted so the notes come out in the same order whatever the hash order of parentOf.
    result.notes.sort();

    // From here on, writes are only queued; nothing reaches the disk before commit().
    WritePlan plan(app);
    if (!app.exists(rosterPath)) {
        plan.write(rosterPath, {});
        result.createdRoster = true;
    }
    const catalogue::Records<QString> types = catalogue::readEmulatorTypes(app);
    // An unknown emulator type is appended to the type list, and an emulator entry is added only
    // when no entry has that type yet.
    if (!types.records.contains(request.emuType)) {
        plan.write(catalogue::EmulatorTypesPath.toString(),
                   appended(app, catalogue::EmulatorTypesPath, {request.emuType}));
        bool hasEntry = false;
        for (const catalogue::EmulatorEntry &entry : catalogue::readEmulators(app).records)
            hasEntry |= entry.type == request.emuType;
        if (!hasEntry) {
            plan.write(catalogue::EmulatorsPath.toString(),
                       appended(app, catalogue::EmulatorsPath,
                                {request.emuType, QStringLiteral("Emulator"),
                                 QStringLiteral("%1 games; set its program up here").arg(request.emuType)}));
        }
        result.addedEmuType = true;
    }
    // The category file is built from all records, in listing order.
    QByteArray bytes;
    for (const QStringList &record : records)
        bytes += catalogue::formatRecord(record);
    plan.write(categoryPath, bytes, true);
    const catalogue::Records<QString> categories = catalogue::readCategoryList(app);
    if (!categories.records.contains(category)) {
        plan.write(catalogue::CategoryListPath.toString(),
                   appended(app, catalogue::CategoryListPath, {category}), true);
        result.addedToList = true;
    }
    // A failed or cancelled commit clears the flags, since none of those files was written.
    if (const catalogue::Result written = plan.commit(request.progress); !written) {
        result.cancelled = plan.wasCancelled();
        result.error = result.cancelled ? QStringLiteral("cancelled; nothing was written")
                                        : written.message() + QStringLiteral("; nothing was written");
        result.createdRoster = result.addedToList = result.addedEmuType = false;
        return result;
    }
    result.games = int(records.size());
    result.ok = true;
    return result;
}

} // namespace importer
