#include "Importer.h"

#include "ListingReader.h"

#include "AppFolder.h"
#include "Catalogue.h"
#include "ReservedNames.h"

#include <QFile>

Q_LOGGING_CATEGORY(lcImport, "tovra.import", QtWarningMsg)

namespace importer {

namespace {

constexpr int HomeVersionCount = 15;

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

// Appends to a list whose last line may lack its line end, which would glue the new record to it.
catalogue::Result appendName(const catalogue::AppFolder &app, QStringView path, const QString &name)
{
    const QString real = app.find(path);
    if (!real.isEmpty()) {
        QFile file(real);
        if (file.open(QIODevice::ReadWrite) && file.size() > 0 && file.seek(file.size() - 1)) {
            char last = 0;
            if (file.getChar(&last) && last != '\n' && last != '\r' && file.write("\r\n") != 2)
                return catalogue::Result::failure(file.errorString());
        }
    }
    return catalogue::appendRecord(app, path, {name});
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
    const bool read = reader.read(listing, [&](const ListedGame &game) {
        if (!request.chosen.contains(game.name))
            return;
        QStringList fields;
        fields.reserve(4 + HomeVersionCount);
        const QString parent = game.cloneOf.isEmpty() ? game.name : game.cloneOf;
        fields << titleOf(game, result.notes) << game.name << parent << request.emuType;
        for (int i = 0; i < HomeVersionCount; ++i)
            fields << QString();
        records.append(fields);
        found.insert(game.name);
        if (parent != game.name)
            parentOf.insert(game.name, parent);
    });
    if (!read) {
        result.error = QStringLiteral("%1: %2").arg(request.listing, reader.error());
        return result;
    }
    qCDebug(lcImport) << reader.count() << "games listed," << records.size() << "chosen";
    if (records.isEmpty()) {
        result.error = QStringLiteral("none of the %1 chosen games is in the listing; nothing was written")
                           .arg(request.chosen.size());
        return result;
    }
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
        result.notes.append(
            QStringLiteral("%1 chosen games are not in the listing: %2")
                .arg(missing.size())
                .arg(missing.mid(0, 20).join(u", ") + QLatin1String(missing.size() > 20 ? ", ..." : "")));
    }
    result.notes.sort();

    if (const catalogue::Result written = catalogue::writeRecords(app, categoryPath, records); !written) {
        result.error = QStringLiteral("%1: %2").arg(app.target(categoryPath), written.message());
        return result;
    }
    result.games = int(records.size());
    if (!app.exists(rosterPath)) {
        if (const catalogue::Result written = catalogue::writeRecords(app, rosterPath, {}); !written) {
            result.error = QStringLiteral("%1: %2").arg(app.target(rosterPath), written.message());
            return result;
        }
        result.createdRoster = true;
    }
    const catalogue::Records<QString> categories = catalogue::readCategoryList(app);
    if (!categories.records.contains(category)) {
        if (const catalogue::Result added = appendName(app, catalogue::CategoryListPath, category); !added) {
            result.error =
                QStringLiteral("%1: %2").arg(app.target(catalogue::CategoryListPath), added.message());
            return result;
        }
        result.addedToList = true;
    }
    const catalogue::Records<QString> types = catalogue::readEmulatorTypes(app);
    if (!types.records.contains(request.emuType)) {
        result.notes.append(
            QStringLiteral("the emulator type %1 is not in %2: add it there, or "
                           "the games are in no system's list")
                .arg(request.emuType, catalogue::EmulatorTypesPath));
    }
    result.ok = true;
    return result;
}

} // namespace importer
