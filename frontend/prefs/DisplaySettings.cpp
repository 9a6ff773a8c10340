/*
 * Reads and writes the display preferences as name/value records; a read either takes every
 * record's value or falls back to the defaults for the whole file.
 */
#include "DisplaySettings.h"

#include "Catalogue.h"
#include "LogCategories.h"

#include <algorithm>
#include <iterator>

namespace {

const QString Zoom = QStringLiteral("zoom");
const QString FullScreen = QStringLiteral("fullscreen");
const QString Restore = QStringLiteral("restore");
const QString Video = QStringLiteral("video");

// The values of "video", in the order of VideoSnaps.
const QString VideoValues[] = {QStringLiteral("off"), QStringLiteral("muted"), QStringLiteral("sound")};

// Only the exact strings 1 and 0 count; anything else, such as true or an empty value, is
// rejected.
std::optional<bool> readSwitch(const QString &value)
{
    if (value == QLatin1String("1"))
        return true;
    if (value == QLatin1String("0"))
        return false;
    return std::nullopt;
}

} // namespace

const QList<int> &DisplaySettings::zoomSteps()
{
    static const QList<int> steps{100, 125, 150, 200, 250, 300};
    return steps;
}

DisplaySettings DisplaySettings::read(const catalogue::AppFolder &app)
{
    const auto file = catalogue::readRecords(app, Path, 2);
    DisplaySettings settings;
    // A file cut short or holding a value this program never writes was not written by it whole:
    // none of it is trusted.
    if (file.problem)
        qCInfo(lcPrefs).noquote() << QStringLiteral("The display settings of \"%1\" are ignored").arg(Path);
    // Any read that did not succeed gives the defaults.
    if (!file.ok())
        return {};
    // Logs the rejected record and yields the defaults, so one bad value also discards the records
    // read before it.
    const auto ignored = [](const QString &name, const QString &value) {
        qCInfo(lcPrefs).noquote() << QStringLiteral("The display settings of \"%1\" are ignored: \"%2\" "
                                                    "cannot be \"%3\"")
                                         .arg(Path, name, value);
        return DisplaySettings();
    };
    // Names not listed are passed over, and a name given twice keeps its last value.
    for (const QStringList &record : file.records) {
        const QString &name = record.at(0);
        const QString &value = record.at(1);
        if (name == Zoom) {
            bool ok = false;
            const int percent = value.toInt(&ok);
            // Example: "175" reads as a number but is not one of the steps, so the whole file is
            // ignored.
            if (!ok || !zoomSteps().contains(percent))
                return ignored(name, value);
            settings.zoomPercent = percent;
        } else if (name == FullScreen || name == Restore) {
            const auto on = readSwitch(value);
            if (!on)
                return ignored(name, value);
            (name == FullScreen ? settings.fullScreen : settings.restoreSession) = *on;
        } else if (name == Video) {
            const auto *found = std::find(std::begin(VideoValues), std::end(VideoValues), value);
            if (found == std::end(VideoValues))
                return ignored(name, value);
            // The index found in VideoValues becomes the enum value: "sound" at index 2 gives
            // WithSound.
            settings.videoSnaps = VideoSnaps(found - std::begin(VideoValues));
        }
    }
    return settings;
}

catalogue::Result DisplaySettings::write(const catalogue::AppFolder &app) const
{
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    // Every field is written each time, in a fixed order, so a file written here holds all four
    // records.
    return catalogue::writeRecords(app, Path,
                                   {{Zoom, QString::number(zoomPercent)},
                                    {FullScreen, flag(fullScreen)},
                                    {Restore, flag(restoreSession)},
                                    {Video, VideoValues[int(videoSnaps)]}});
}
