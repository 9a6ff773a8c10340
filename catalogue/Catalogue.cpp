#include "Catalogue.h"

#include "CatalogueLog.h"
#include "StoredNames.h"
#include "TextCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QVarLengthArray>

#include <utility>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace catalogue {

namespace {

// Every problem is logged where it is met, so a damaged file shows in the log even when the caller
// goes on quietly with the records before the damage.
void logProblem(const std::optional<ReadProblem> &problem)
{
    if (problem)
        qCWarning(lcCatalogue).noquote() << problem->message();
}

// Reads a whole file, refusing anything but a regular file: a folder, device or pipe in its place
// could block or be read for ever. Whole-catalogue scans open hundreds of files per action, so on
// Unix this costs one open, one fstat and the reads, and nothing more.
bool readRegularFile(const QString &path, QByteArray &bytes, QString &error, bool *missing = nullptr)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (missing)
            *missing = errno == ENOENT || errno == ENOTDIR;
        error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        error = QStringLiteral("not a regular file");
        return false;
    }
    bytes.resize(qsizetype(info.st_size));
    qsizetype filled = 0;
    for (;;) {
        if (filled == bytes.size())
            bytes.resize(std::max<qsizetype>(4096, bytes.size() * 2)); // the file grew meanwhile
        const ssize_t got = ::read(fd, bytes.data() + filled, size_t(bytes.size() - filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            const bool failed = got < 0;
            if (failed)
                error = QString::fromLocal8Bit(std::strerror(errno));
            ::close(fd);
            bytes.truncate(filled);
            return !failed;
        }
        filled += got;
    }
#else
    if (!QFileInfo(path).isFile()) {
        if (missing)
            *missing = !QFileInfo::exists(path);
        error = QStringLiteral("not a regular file");
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    bytes = file.readAll();
    return true;
#endif
}

// The whole text of an existing catalogue file, or nothing (with `found` or `problem` set).
template<typename Result>
std::optional<FieldReader> openReader(const AppFolder &app, QStringView path, Result &out)
{
    if (path.isEmpty()) {
        out.found = false;
        return std::nullopt;
    }
    // Nearly every file is spelled as the catalogue names it: opening it is the test that it exists,
    // and only a miss pays for the look-up without regard to case.
    QString real = app.spelledAsGiven(path);
    QByteArray bytes;
    QString error;
    bool missing = false;
    if (!real.isEmpty() && readRegularFile(real, bytes, error, &missing))
        return FieldReader(decodeText(bytes), QDir::toNativeSeparators(real));
    if (real.isEmpty() || missing) {
        real = app.find(path);
        if (real.isEmpty()) {
            out.found = false;
            return std::nullopt;
        }
        if (readRegularFile(real, bytes, error))
            return FieldReader(decodeText(bytes), QDir::toNativeSeparators(real));
    }
    out.problem = ReadProblem{QDir::toNativeSeparators(real), 0, error};
    logProblem(out.problem);
    return std::nullopt;
}

// Every complete record of the file. `bind` gives the addresses of a record's `fieldCount` strings,
// which the reader fills in place; the record before is handed to it for repeated values.
template<typename T, typename Bind>
Records<T> readTyped(const AppFolder &app, QStringView path, int fieldCount, Bind bind)
{
    Records<T> out;
    std::optional<FieldReader> reader = openReader(app, path, out);
    if (!reader)
        return out;
    // A record a line, nearly always: room for every line spares the list its copies as it grows,
    // and each record is read where it stays.
    out.records.reserve(reader->lineCount());
    QVarLengthArray<QString *, 32> targets(fieldCount);
    QVarLengthArray<QString *, 32> previous(fieldCount);
    while (!reader->atEnd()) {
        T &record = out.records.emplaceBack();
        const qsizetype count = out.records.size();
        // Bound afresh each time: a list that grows past its room moves its records.
        if (count > 1)
            bind(out.records[count - 2], previous.data());
        bind(record, targets.data());
        if (!reader->readRecord(fieldCount, targets.data(), count > 1 ? previous.data() : nullptr)) {
            out.records.removeLast();
            break;
        }
    }
    out.problem = reader->problem();
    logProblem(out.problem);
    return out;
}

void bindGame(GameRecord &game, QString **fields)
{
    fields[0] = &game.title;
    fields[1] = &game.romName;
    fields[2] = &game.parentRom;
    fields[3] = &game.emuType;
    for (int i = 0; i < GameRecord::HomeVersionCount; ++i)
        fields[4 + i] = &game.homeVersions[i];
}

void bindCharacter(RosterRecord &character, QString **fields)
{
    fields[0] = &character.displayName;
    fields[1] = &character.fileStem;
    for (int i = 0; i < RosterRecord::SlotCount; ++i)
        fields[2 + i] = &character.slots[i];
}

void bindEmulator(EmulatorEntry &emulator, QString **fields)
{
    fields[0] = &emulator.type;
    fields[1] = &emulator.name;
    fields[2] = &emulator.launchNote;
}

void bindName(QString &name, QString **fields)
{
    fields[0] = &name;
}

Result ensureParent(const QString &target)
{
    const QFileInfo info(target);
    if (QDir().mkpath(info.absolutePath()))
        return {};
    return Result::failure(
        QStringLiteral("cannot create the folder %1").arg(QDir::toNativeSeparators(info.absolutePath())));
}

Result writeTarget(const AppFolder &app, QStringView path, QString *target)
{
    *target = app.target(path);
    if (target->isEmpty())
        return Result::failure(QStringLiteral("no file name"));
    return ensureParent(*target);
}

} // namespace

ScanResult scanRecords(const AppFolder &app, QStringView path, int fieldCount, const RecordVisitor &visit)
{
    ScanResult out;
    std::optional<FieldReader> reader = openReader(app, path, out);
    if (!reader)
        return out;
    QVarLengthArray<QStringView, 32> fields(fieldCount);
    while (!reader->atEnd()) {
        if (!reader->readRecordViews(fieldCount, fields.data()))
            break;
        visit(fields.data());
    }
    out.problem = reader->problem();
    logProblem(out.problem);
    return out;
}

Records<QStringList> readRecords(const AppFolder &app, QStringView path, int fieldCount)
{
    // A record needs at least one field, or the reader would never move on.
    fieldCount = std::max(fieldCount, 1);
    return readTyped<QStringList>(app, path, fieldCount, [fieldCount](QStringList &record, QString **fields) {
        record.resize(fieldCount);
        for (int i = 0; i < fieldCount; ++i)
            fields[i] = &record[i];
    });
}

Records<QString> readNames(const AppFolder &app, QStringView path)
{
    return readTyped<QString>(app, path, 1, bindName);
}

LineRecords readLineRecords(const AppFolder &app, QStringView path, int fieldCount)
{
    LineRecords out;
    const QString real = path.isEmpty() ? QString() : app.find(path);
    if (real.isEmpty()) {
        out.found = false;
        return out;
    }
    const QString shown = QDir::toNativeSeparators(real);
    QByteArray bytes;
    QString error;
    if (!readRegularFile(real, bytes, error)) {
        out.problems.append(ReadProblem{shown, 0, error});
        logProblem(out.problems.constLast());
        return out;
    }
    const QString text = decodeText(bytes);
    const qsizetype size = text.size();
    qsizetype pos = 0;
    for (int line = 1; pos < size; ++line) {
        qsizetype end = pos;
        while (end < size && text.at(end) != u'\r' && text.at(end) != u'\n')
            ++end;
        const QString lineText = text.mid(pos, end - pos);
        pos = end + ((end + 1 < size && text.at(end) == u'\r' && text.at(end + 1) == u'\n') ? 2 : 1);
        if (lineText.trimmed().isEmpty())
            continue;
        // Each line on its own: a field that runs short or over cannot shift the lines after it.
        FieldReader reader(lineText, shown);
        QStringList fields;
        while (!reader.atEnd()) {
            std::optional<QString> field = reader.readField();
            if (!field)
                break;
            fields.append(std::move(*field));
        }
        std::optional<ReadProblem> problem = reader.problem();
        if (!problem && fields.size() != fieldCount) {
            problem = ReadProblem{shown, line,
                                  QStringLiteral("the line holds %1 fields where a record has %2")
                                      .arg(fields.size())
                                      .arg(fieldCount)};
        }
        if (problem) {
            problem->line = line;
            out.problems.append(*problem);
            logProblem(problem);
            continue;
        }
        out.records.append(std::move(fields));
        out.lines.append(line);
    }
    return out;
}

Records<QString> readCategoryList(const AppFolder &app)
{
    return readNames(app, CategoryListPath);
}

Records<GameRecord> readGames(const AppFolder &app, const QString &category)
{
    const QString path = categoryPath(category);
    return readTyped<GameRecord>(app, path, GameRecord::FieldCount, bindGame);
}

Records<RosterRecord> readRoster(const AppFolder &app, const QString &category)
{
    const QString path = rosterPath(category);
    return readTyped<RosterRecord>(app, path, RosterRecord::FieldCount, bindCharacter);
}

Records<QString> readEmulatorTypes(const AppFolder &app)
{
    return readNames(app, EmulatorTypesPath);
}

Records<EmulatorEntry> readEmulators(const AppFolder &app)
{
    return readTyped<EmulatorEntry>(app, EmulatorsPath, EmulatorEntry::FieldCount, bindEmulator);
}

Records<QString> readHomeSystems(const AppFolder &app)
{
    return readNames(app, HomeSystemsPath);
}

Records<QString> readRomDirs(const AppFolder &app)
{
    return readNames(app, RomDirsPath);
}

Records<QString> readSkinList(const AppFolder &app)
{
    return readNames(app, SkinListPath);
}

std::optional<QString> readPicDir(const AppFolder &app)
{
    Records<QString> unused;
    std::optional<FieldReader> reader = openReader(app, PicDirPath, unused);
    if (!reader || reader->atEnd())
        return std::nullopt;
    std::optional<QString> folder = reader->readField();
    logProblem(reader->problem());
    return folder;
}

std::optional<SkinChoice> readSkinChoice(const AppFolder &app)
{
    Records<QString> unused;
    std::optional<FieldReader> reader = openReader(app, SkinChoicePath, unused);
    // An empty file chooses nothing, the same as a missing one: the built-in look.
    if (!reader || reader->atEnd())
        return std::nullopt;
    SkinChoice choice;
    choice.skin = reader->readField().value_or(QString());
    if (!reader->atEnd())
        choice.colour = reader->readField().value_or(QString());
    logProblem(reader->problem());
    return choice;
}

QByteArray formatRecord(const QStringList &fields)
{
    QString line;
    qsizetype length = 2;
    for (const QString &field : fields)
        length += field.size() + 3;
    line.reserve(length);
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += u',';
        line += u'"';
        // A double quote cannot stand inside a field: it would end it early and shift the rest of
        // the file. A single quote keeps the text readable and the file sound; names take the same
        // form before they name a file (StoredNames.h).
        const qsizetype start = line.size();
        line += fields.at(i);
        for (qsizetype j = start; j < line.size(); ++j) {
            if (line.at(j) == u'"')
                line[j] = QChar(StoredQuote);
        }
        line += u'"';
    }
    line += u"\r\n";
    return encodeText(line);
}

Result writeRecords(const AppFolder &app, QStringView path, const QList<QStringList> &records)
{
    QString target;
    if (Result ready = writeTarget(app, path, &target); !ready)
        return ready;
    QByteArray bytes;
    for (const QStringList &record : records)
        bytes += formatRecord(record);
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return Result::failure(file.errorString());
    return {};
}

Result appendRecord(const AppFolder &app, QStringView path, const QStringList &fields)
{
    QString target;
    if (Result ready = writeTarget(app, path, &target); !ready)
        return ready;
    QFile file(target);
    const QByteArray bytes = formatRecord(fields);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(bytes) != bytes.size() ||
        !file.flush()) {
        return Result::failure(file.errorString());
    }
    return {};
}

Result removeFile(const AppFolder &app, QStringView path)
{
    // Every spelling of the name goes, or the next read would find one that differs only by case.
    for (int attempt = 0; attempt < 64; ++attempt) {
        const QString real = app.find(path);
        if (real.isEmpty())
            return {};
        QFile file(real);
        if (!file.remove())
            return Result::failure(QStringLiteral("cannot remove %1: %2")
                                       .arg(QDir::toNativeSeparators(real), file.errorString()));
    }
    if (app.find(path).isEmpty())
        return {};
    return Result::failure(QStringLiteral("cannot remove every spelling of %1").arg(path));
}

Result writeSkinChoice(const AppFolder &app, const SkinChoice &choice)
{
    return writeRecords(app, SkinChoicePath, {QStringList{choice.skin, choice.colour}});
}

Result appendRomDir(const AppFolder &app, const QString &folder)
{
    return appendRecord(app, RomDirsPath, {folder});
}

Result clearRomDirs(const AppFolder &app)
{
    return removeFile(app, RomDirsPath);
}

QStringList screenPictureNames(QStringView romName, QStringView parentRom)
{
    const std::pair<QStringView, QStringView> order[] = {
        {romName, u".jpg"}, {romName, u".gif"}, {parentRom, u".gif"}, {parentRom, u".jpg"},
        // Media packs come as PNG: tried only after every .jpg and .gif, so a catalogue that has those
        // shows what it always showed.
        {romName, u".png"}, {parentRom, u".png"}};
    QStringList names;
    for (const auto &[base, extension] : order) {
        if (base.isEmpty() || !isSafeValue(base))
            continue;
        QString name = base.toString().append(extension);
        if (!names.contains(name))
            names.append(std::move(name));
    }
    return names;
}

QString screenPicture(const AppFolder &app, QStringView folder, const QString &romName,
                      const QString &parentRom)
{
    for (const QString &name : screenPictureNames(romName, parentRom)) {
        QString path = joinName(folder, {name}, u"");
        if (app.exists(path))
            return path;
    }
    return QString::fromUtf16(PlaceholderPicture);
}

QString gameVideo(const AppFolder &app, const QString &romName, const QString &parentRom)
{
    QStringList names;
    for (const QString &base : {romName, parentRom}) {
        // An empty name would find a file named only ".mp4".
        if (base.isEmpty() || !isSafeValue(base))
            continue;
        for (const QStringView extension : VideoExtensions)
            names.append(base + extension.toString());
    }
    const QString file = app.findFirstFile(VideosFolder, names);
    const QStringView found = QStringView(file).sliced(file.lastIndexOf(u'/') + 1);
    for (const QString &name : std::as_const(names)) {
        if (!file.isEmpty() && found.compare(name, Qt::CaseInsensitive) == 0)
            return VideosFolder.toString() + name;
    }
    return {};
}

QString pictureFolder(const AppFolder &app, const QString &picDirOverride)
{
    // The override is used as written: one that lacks its final separator names files that do not
    // exist, and the extra pictures are then simply not offered.
    if (picDirOverride != u"None")
        return picDirOverride;
    const QString &root = app.root();
    const QString screens = shownPath(ScreensFolder);
    return root.endsWith(u'/') ? root + screens : root + u'/' + screens;
}

} // namespace catalogue
