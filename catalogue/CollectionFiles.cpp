/*
 * Loads the favourites and played-games lists into typed entries and writes them back. Each reader
 * starts from readLineRecords, keeps its damage reports, then checks each record's meaning; a
 * record that fails is logged with its line, added to the same problems list and skipped, while
 * the others are kept in file order. Writers turn every entry back into text fields and replace
 * the whole file through writeRecords. Played times are stored as UTC ISO text with milliseconds.
 */
#include "CollectionFiles.h"

#include "Catalogue.h"
#include "CatalogueLog.h"

#include <QDir>

namespace catalogue {

namespace {

// A line whose fields read well but mean nothing usable is damage of the same kind as a broken
// quote: logged where it stands and passed over.
void reject(QList<ReadProblem> &problems, const AppFolder &app, QStringView path, int line,
            const QString &why)
{
    // The message names the file the look-up actually finds, in native separators, falling back to
    // the catalogue path when nothing is found.
    const QString real = app.find(path);
    problems.append(
        ReadProblem{QDir::toNativeSeparators(real.isEmpty() ? path.toString() : real), line, why});
    // constLast is the problem appended just above, so the log line and the stored problem read
    // alike.
    qCWarning(lcCatalogue).noquote() << problems.constLast().message();
}

} // namespace

CollectionRead<FavouriteGame> readFavourites(const AppFolder &app)
{
    const LineRecords file = readLineRecords(app, FavouritesPath, FavouriteGame::FieldCount);
    // The reader's own problems come first, so the caller sees read damage and rejected records in
    // one list.
    CollectionRead<FavouriteGame> out{{}, file.problems, file.found};
    for (qsizetype i = 0; i < file.records.size(); ++i) {
        const QStringList &fields = file.records.at(i);
        if (fields.at(0).isEmpty()) {
            reject(out.problems, app, FavouritesPath, file.lines.at(i),
                   QStringLiteral("a favourite without a title"));
            continue;
        }
        out.games.append({fields.at(0), fields.at(1)});
    }
    return out;
}

CollectionRead<PlayedGame> readPlayedGames(const AppFolder &app)
{
    const LineRecords file = readLineRecords(app, PlayedGamesPath, PlayedGame::FieldCount);
    CollectionRead<PlayedGame> out{{}, file.problems, file.found};
    for (qsizetype i = 0; i < file.records.size(); ++i) {
        const QStringList &fields = file.records.at(i);
        const int line = file.lines.at(i);
        bool isNumber = false;
        // The count and time are parsed before the checks; the checks run title, then count, then
        // time, so only the first failure is reported: a count of "0" is rejected whatever the
        // time field holds.
        const int count = fields.at(2).toInt(&isNumber);
        const std::optional<QDateTime> last = parsePlayedTime(fields.at(3));
        if (fields.at(0).isEmpty()) {
            reject(out.problems, app, PlayedGamesPath, line, QStringLiteral("a played game without a title"));
        } else if (!isNumber || count < 1) {
            reject(out.problems, app, PlayedGamesPath, line,
                   QStringLiteral("the play count \"%1\" is no whole number above 0").arg(fields.at(2)));
        } else if (!last) {
            reject(
                out.problems, app, PlayedGamesPath, line,
                QStringLiteral("\"%1\" is no time of the form 2026-12-12T20:15:00.000Z").arg(fields.at(3)));
        } else {
            out.games.append({fields.at(0), fields.at(1), count, *last});
        }
    }
    return out;
}

Result writeFavourites(const AppFolder &app, const QList<FavouriteGame> &games)
{
    QList<QStringList> records;
    records.reserve(games.size());
    for (const FavouriteGame &game : games)
        records.append({game.title, game.romName});
    // The file is rewritten whole in the list's order; a failure leaves the old file and returns
    // the reason.
    return writeRecords(app, FavouritesPath, records);
}

Result writePlayedGames(const AppFolder &app, const QList<PlayedGame> &games)
{
    QList<QStringList> records;
    records.reserve(games.size());
    for (const PlayedGame &game : games)
        records.append(
            {game.title, game.romName, QString::number(game.count), formatPlayedTime(game.lastPlayed)});
    return writeRecords(app, PlayedGamesPath, records);
}

QString formatPlayedTime(const QDateTime &time)
{
    // Converted to UTC first, so every stored time has the same zone and reads back to the same
    // moment.
    return time.toUTC().toString(Qt::ISODateWithMs);
}

std::optional<QDateTime> parsePlayedTime(const QString &text)
{
    // Surrounding spaces are trimmed before parsing; a parsed time is turned into UTC, so a time
    // written with an offset comes back as the same moment.
    const QDateTime time = QDateTime::fromString(text.trimmed(), Qt::ISODate);
    if (!time.isValid())
        return std::nullopt;
    return time.toUTC();
}

} // namespace catalogue
