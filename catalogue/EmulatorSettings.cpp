/*
 * Builds the cfg-folder paths of emulator settings files and reads or writes their single record.
 * Each path builder hands its parts to settingsPath, which joins them under SettingsFolder with
 * the .txt extension and turns any result naming one of the folder's own user files into an empty
 * path. The reader and the writer both take an empty path to mean no file.
 */
#include "EmulatorSettings.h"

#include "Catalogue.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace catalogue {

namespace {

constexpr QStringView SettingsExtension = u".txt";

// The other files of the cfg folder. A game whose rom name is "skin" would otherwise have its
// settings saved over the skin choice, "romdirs" over the ROM folder list, and "launchrules" over
// the launch rules.
bool isUserFile(const QString &path)
{
    // The path begins with SettingsFolder, so slicing off its length leaves the bare file name; a
    // rom named "Skin" gives Skin.txt, which still matches case-insensitively.
    const QStringView name = QStringView(path).sliced(SettingsFolder.size());
    for (const QStringView reserved :
         {u"romdirs.txt", u"picdir.txt", u"skin.txt", u"launchrules.txt", u"listing.txt"}) {
        if (name.compare(reserved, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString settingsPath(std::initializer_list<QStringView> parts)
{
    const QString path = joinName(SettingsFolder, parts, SettingsExtension);
    // A reserved name and an empty join both give an empty path, so callers get the same no-file
    // answer either way.
    return path.isEmpty() || isUserFile(path) ? QString() : path;
}

} // namespace

QString perEmulatorSettingsPath(const QString &type, const QString &emulator)
{
    return settingsPath({type, emulator});
}

QString typeDefaultSettingsPath(const QString &type)
{
    return settingsPath({type, u"Default"});
}

QString perGameSettingsPath(const QString &romName)
{
    return settingsPath({romName});
}

QString homeSystemSettingsPath(const QString &system)
{
    return settingsPath({u"Home Systems", system});
}

std::optional<EmulatorSettings> readEmulatorSettings(const AppFolder &app, QStringView path)
{
    if (path.isEmpty())
        return std::nullopt;
    const Records<QStringList> read = readRecords(app, path, EmulatorSettings::FieldCount);
    if (read.records.isEmpty())
        return std::nullopt;
    // Only the first whole record counts; any later records in the file are ignored.
    const QStringList &fields = read.records.constFirst();
    return EmulatorSettings{fields.at(0), fields.at(1), fields.at(2)};
}

Result writeEmulatorSettings(const AppFolder &app, QStringView path, const EmulatorSettings &settings)
{
    if (path.isEmpty())
        return Result::failure(QStringLiteral("the name cannot be used for a file"));
    const QString target = app.target(path);
    // The folder is checked, never created, so a missing cfg folder fails here before anything is
    // written.
    if (target.isEmpty() || !QFileInfo(target).absoluteDir().exists())
        return Result::failure(QStringLiteral("its folder does not exist"));
    const QByteArray bytes = formatRecord(settings.fields());
    QSaveFile file(target);
    // QSaveFile writes aside and replaces the target only on commit, so a failed open, a short
    // write or a failed commit leaves the old file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return Result::failure(file.errorString());
    return {};
}

} // namespace catalogue
