/*
 * Counts how many chosen games the availability search finds in the given folders. It writes a
 * throwaway catalogue into a temporary folder: a one-entry category list, that category with one
 * record per game, and the ROM folders. The catalogue's AvailabilitySearch then runs on it, and
 * the distinct titles in its Available list are counted into `found`.
 */
#include "ChosenGamesSearch.h"

#include "AppFolder.h"
#include "Catalogue.h"

#include <QDir>
#include <QSet>
#include <QTemporaryDir>

importer::ImportReport searchChosenGames(const QStringList &games, const QHash<QString, QString> &parentOf,
                                         const QStringList &folders, catalogue::RomLayout layout,
                                         const importer::ProgressFunction &progress, int &found)
{
    importer::ImportReport report;
    // Reset first, so every early return leaves a count of zero.
    found = 0;
    // The temporary folder and everything written into it are removed when `scratch` goes out of
    // scope at return.
    QTemporaryDir scratch;
    // If the folder or either subfolder cannot be made, the report carries the error and no search
    // runs.
    if (!scratch.isValid() || !QDir(scratch.path()).mkpath(QStringLiteral("data")) ||
        !QDir(scratch.path()).mkpath(QStringLiteral("cfg"))) {
        report.error = QStringLiteral("no scratch folder for the search: %1").arg(scratch.errorString());
        return report;
    }
    const catalogue::AppFolder app(scratch.path());
    const QString category = QStringLiteral("Chosen");
    QList<QStringList> records;
    for (const QString &game : games) {
        catalogue::GameRecord record;
        record.title = game;
        record.romName = game;
        // A game with no entry in parentOf is its own parent; for example, "x" gets parentRom "x".
        record.parentRom = parentOf.value(game, game);
        records.append(record.fields());
    }
    QList<QStringList> romDirs;
    for (const QString &folder : folders)
        romDirs.append({catalogue::romDirRecord(QDir::fromNativeSeparators(folder))});
    // The three files are written in order, and the first failure ends the search with its
    // message.
    for (const catalogue::Result &written :
         {catalogue::writeRecords(app, catalogue::CategoryListPath, {{category}}),
          catalogue::writeRecords(app, catalogue::categoryPath(category), records),
          catalogue::writeRecords(app, catalogue::RomDirsPath, romDirs)}) {
        if (!written) {
            report.error = written.message();
            return report;
        }
    }
    bool stopped = false;
    const catalogue::AvailabilitySearch::Summary summary =
        catalogue::AvailabilitySearch(app).run(layout, [&](const QString &, int done, int total) {
            // Once progress returns false, stopped stays true. The callback cannot halt the
            // search, so the cancel is only acted on after run() returns. With no progress
            // function, the search is never stopped.
            stopped = stopped || (progress && !progress(done, total));
        });
    // A cancel is checked before a write failure, so a cancelled run never shows an error.
    if (stopped) {
        report.cancelled = true;
        return report;
    }
    if (!summary.written) {
        report.error = summary.written.message();
        return report;
    }
    // A game in two folders is listed twice; it is one game found.
    QSet<QString> roms;
    // Here titles equal ROM names, so counting distinct titles counts distinct games.
    for (const catalogue::GameRecord &game : catalogue::readGames(app, QStringLiteral("Available")).records)
        roms.insert(game.title);
    found = int(roms.size());
    report.ok = true;
    return report;
}
