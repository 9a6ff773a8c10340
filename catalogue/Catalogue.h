#pragma once

#include "AppFolder.h"
#include "CataloguePaths.h"
#include "FieldReader.h"
#include "Records.h"
#include "Result.h"

#include <QList>

#include <functional>
#include <optional>

namespace catalogue {

// The records of one file in file order. `found` is false when the file does not exist (then
// `records` is empty); `problem` tells about damage (a record cut short, a quote never closed),
// where reading stopped: the record it hit is dropped and every record before it is kept. The
// problem has already gone to the log; problem->message() words it for a person.
template<typename T>
struct Records
{
    QList<T> records;
    std::optional<ReadProblem> problem;
    bool found = true;

    bool ok() const { return found && !problem; }
};

// How a scan ended: `found` is false for a missing file; `problem` tells about damage where the
// scan stopped (every record before it was visited), logged as for Records.
struct ScanResult
{
    bool found = true;
    std::optional<ReadProblem> problem;

    bool ok() const { return found && !problem; }
};
// Receives one record's fields as views into the file's text, valid only during the call.
using RecordVisitor = std::function<void(const QStringView *fields)>;

// Visits every complete record of a file without copying its fields: for scans over the whole
// catalogue that keep only a few matches.
ScanResult scanRecords(const AppFolder &app, QStringView path, int fieldCount, const RecordVisitor &visit);

// Any catalogue file as records of `fieldCount` fields.
Records<QStringList> readRecords(const AppFolder &app, QStringView path, int fieldCount);
// The first field of every record of a one-field file.
Records<QString> readNames(const AppFolder &app, QStringView path);

Records<QString> readCategoryList(const AppFolder &app);                      // data\cats.txt
Records<GameRecord> readGames(const AppFolder &app, const QString &category); // data\<category>.txt
Records<RosterRecord> readRoster(const AppFolder &app,
                                 const QString &category);  // data\characters\<category>.txt
Records<QString> readEmulatorTypes(const AppFolder &app);   // data\emutype.txt
Records<EmulatorEntry> readEmulators(const AppFolder &app); // data\emus.txt
Records<QString> readHomeSystems(const AppFolder &app);     // data\hsemus.txt
Records<QString> readRomDirs(const AppFolder &app);         // cfg\romdirs.txt
Records<QString> readSkinList(const AppFolder &app);        // skins\skinlist.txt

// The first field of cfg\picdir.txt, or nothing when the file is missing or empty.
std::optional<QString> readPicDir(const AppFolder &app);
// cfg\skin.txt; nothing when missing. A one-field file gives an empty colour.
std::optional<SkinChoice> readSkinChoice(const AppFolder &app);

// One record as written to disk: every field quoted, commas between, CR LF after.
QByteArray formatRecord(const QStringList &fields);

// The writers below fail with the reason in the result's message. They log nothing: the caller
// knows what the write was for and tells it.
// Replaces the file at a catalogue path atomically; on failure the old file is left as it was.
Result writeRecords(const AppFolder &app, QStringView path, const QList<QStringList> &records);
// Appends one record, flushed at once; creates the file if needed.
Result appendRecord(const AppFolder &app, QStringView path, const QStringList &fields);
// Removes the file at a catalogue path; done when it is gone afterwards, also when it never was.
Result removeFile(const AppFolder &app, QStringView path);

Result writeSkinChoice(const AppFolder &app, const SkinChoice &choice);
Result appendRomDir(const AppFolder &app, const QString &folder);
Result clearRomDirs(const AppFolder &app);

// The picture of a game in screens\title\ or screens\ingame\ (`folder`, with its trailing '\'):
// R.jpg, R.gif, P.gif, P.jpg, R.png, P.png, else the placeholder screens\na.jpg. Returns a catalogue
// path.
QString screenPicture(const AppFolder &app, QStringView folder, const QString &romName,
                      const QString &parentRom);
inline constexpr char16_t PlaceholderPicture[] = u"screens\\na.jpg";

// The folder below which extra pictures and icons are found: the override when it is set (not
// "None"), else the application folder's screens\ folder. Returned with a trailing separator.
QString pictureFolder(const AppFolder &app, const QString &picDirOverride);

} // namespace catalogue
