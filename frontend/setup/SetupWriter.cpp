/*
 * Turns the set-up assistant's plan into stored state, and describes that plan beforehand.
 * writeSetup runs its steps in a fixed order: the games import from the listing, the emulator
 * settings, the ROM folders, one import for each ticked found entry, then the availability search
 * when ROM folders were given. Each step's lines join one ImportReport. The first step that fails
 * fills in the error and returns at once, so the later steps never run and report.ok stays unset.
 * describeSetup reads the same plan fields to list that work without writing anything.
 */
#include "SetupWriter.h"

#include "SetupPlan.h"

#include "AppFolder.h"
#include "Catalogue.h"
#include "EmulatorSettings.h"
#include "ReservedNames.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

// The lines of one import's report, under a heading that names the import.
void addReport(importer::ImportReport &into, const QString &heading, const importer::ImportReport &report)
{
    // The heading goes only into the summary. Problems are copied unindented, and each summary
    // line is indented by two spaces, so "Games:" with "12 added" gives "Games:" then "  12
    // added".
    into.summary.append(heading);
    for (const QString &problem : report.problems)
        into.problems.append(problem);
    for (const QString &line : report.summary)
        into.summary.append(QStringLiteral("  ") + line);
}

// Makes the settings folder only when it cannot be found, then stores the program's folder and
// file name as the type's default settings. The listing option is written as a one-record file
// only when the plan asked the emulator for its listing.
catalogue::Result writeSettings(const catalogue::AppFolder &app, const SetupPlan &plan)
{
    if (app.find(catalogue::SettingsFolder).isEmpty() &&
        !QDir().mkpath(app.target(catalogue::SettingsFolder)))
        return catalogue::Result::failure(QStringLiteral("the folder cfg cannot be made"));
    const QFileInfo program(plan.program);
    const catalogue::EmulatorSettings settings{QDir::toNativeSeparators(program.absolutePath() + u'/'),
                                               program.fileName(), QStringLiteral(" ")};
    if (const catalogue::Result written =
            catalogue::writeEmulatorSettings(app, catalogue::typeDefaultSettingsPath(plan.emuType), settings);
        !written)
        return written;
    if (plan.askProgram)
        return catalogue::writeRecords(app, catalogue::ListingOptionPath, {{plan.listingOption}});
    return {};
}

// The listed records are read once. A folder whose record is already listed is skipped, and the
// first append that fails ends the loop with its Result.
catalogue::Result addRomFolders(const catalogue::AppFolder &app, const QStringList &folders)
{
    const QList<QString> listed = catalogue::readRomDirs(app).records;
    for (const QString &folder : folders) {
        const QString record = catalogue::romDirRecord(QDir::fromNativeSeparators(folder));
        if (listed.contains(record))
            continue;
        if (const catalogue::Result added = catalogue::appendRomDir(app, record); !added)
            return added;
    }
    return {};
}

} // namespace

SetupOutcome writeSetup(const SetupPlan &plan, const QString &appFolder,
                        const importer::ProgressFunction &progress)
{
    SetupOutcome outcome;
    importer::ImportReport &report = outcome.report;
    const catalogue::AppFolder app(appFolder);
    importer::ImportOptions options;
    options.appFolder = appFolder;
    options.progress = progress;

    auto games = importer::withOptions<importer::GamesRequest>(options);
    games.listing = plan.listingPath;
    games.category = plan.category;
    games.emuType = plan.emuType;
    // The chosen games become a set of names, so a name repeated in chosenGames counts once.
    games.choice =
        importer::GameChoice::byNames(QSet<QString>(plan.chosenGames.cbegin(), plan.chosenGames.cend()));
    const importer::ImportReport gamesReport = importer::runImport(games);
    // A failed games import copies only cancelled, error and problems, not its summary. It returns
    // before the settings, ROM folders or other sources are touched.
    if (!gamesReport.ok) {
        report.cancelled = gamesReport.cancelled;
        report.error = gamesReport.error;
        report.problems = gamesReport.problems;
        return outcome;
    }
    addReport(report, QStringLiteral("Games:"), gamesReport);
    // The landing list starts as the imported category; a search that finds games replaces it
    // further down.
    outcome.landing = gamesReport.category;

    if (const catalogue::Result saved = writeSettings(app, plan); !saved) {
        report.error = QStringLiteral("the emulator's settings could not be saved: %1").arg(saved.message());
        return outcome;
    }
    report.summary.append(QStringLiteral("Emulator: %1 starts the games of the type %2")
                              .arg(QFileInfo(plan.program).fileName(), plan.emuType));
    if (const catalogue::Result added = addRomFolders(app, plan.romFolders); !added) {
        report.error = QStringLiteral("the ROM folders could not be saved: %1").arg(added.message());
        return outcome;
    }

    // value(i) reads an index past the end of ticked as not ticked, so such found entries are
    // passed over like unticked ones.
    for (qsizetype i = 0; i < plan.found.size(); ++i) {
        if (!plan.ticked.value(i))
            continue;
        // No request means nothing in this entry was chosen. The entry is noted in the summary and
        // the loop goes on to the next.
        const std::optional<importer::ImportRequest> request =
            importer::requestFor(plan.found.at(i), options);
        if (!request) {
            report.summary.append(QStringLiteral("%1: passed over, as what it holds was not chosen")
                                      .arg(importer::describeFound(plan.found.at(i), plan.collectionFolder)));
            continue;
        }
        const importer::ImportReport imported = importer::runImport(*request);
        const QString heading = importer::sourceText(*request) + u':';
        if (!imported.ok) {
            report.cancelled = imported.cancelled;
            report.error = QStringLiteral("%1 %2").arg(heading, imported.error);
            // These problems are added to those of earlier steps. The heading already ends in a
            // colon, so the error reads "Source: message".
            report.problems += imported.problems;
            return outcome;
        }
        addReport(report, heading, imported);
    }

    if (!plan.romFolders.isEmpty()) {
        // Only done and total reach the caller's progress, which may be empty. The per-game text
        // of the search is dropped.
        const catalogue::AvailabilitySearch::Summary searched =
            catalogue::AvailabilitySearch(app).run(plan.romLayout, [&](const QString &, int done, int total) {
                if (progress)
                    progress(done, total);
            });
        if (!searched.written) {
            report.error = QStringLiteral("the list of available games could not be written: %1")
                               .arg(searched.written.message());
            return outcome;
        }
        report.summary.append(
            QStringLiteral("Available: %1 of %2 games found").arg(searched.found).arg(searched.games));
        if (searched.found > 0)
            outcome.landing = catalogue::AvailableGamesEntry.toString();
    }
    // Only a run that gets past every step sets ok.
    report.ok = true;
    return outcome;
}

// Genre files are imported by writeSetup but left out of these lines. A negative gamesFound leaves
// the count off the ROM folders line.
QStringList describeSetup(const SetupPlan &plan)
{
    QStringList lines;
    lines.append(QStringLiteral("The category %1 with %2 games, of the emulator type %3")
                     .arg(plan.category)
                     .arg(plan.chosenGames.size())
                     .arg(plan.emuType));
    lines.append(QStringLiteral("%1 as the emulator of every %2 game")
                     .arg(QDir::toNativeSeparators(plan.program), plan.emuType));
    if (!plan.romFolders.isEmpty()) {
        lines.append(QStringLiteral("ROM folders: %1").arg(plan.romFolders.join(QStringLiteral(", "))) +
                     (plan.gamesFound >= 0 ? QStringLiteral(" (%1 of the games found)").arg(plan.gamesFound)
                                           : QString()));
    }
    for (qsizetype i = 0; i < plan.found.size(); ++i) {
        if (plan.ticked.value(i) && plan.found.at(i).kind != importer::FoundKind::GenreFile)
            lines.append(importer::describeFound(plan.found.at(i), plan.collectionFolder));
    }
    return lines;
}
