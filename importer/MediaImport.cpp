#include "MediaImport.h"

#include "CataloguePaths.h"
#include "KnownGames.h"
#include "SourceText.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace importer {

namespace {

struct Kind
{
    const char *name;
    QStringView folder; // below the application folder or the picture folder
    bool extraPicture;  // found under the picture folder override, when there is one
};

// Where tovra looks for each kind: a video pack goes where the video snaps are looked up.
const Kind Kinds[] = {
    {"titles", catalogue::TitleScreensFolder, false},     {"snaps", catalogue::InGameScreensFolder, false},
    {"videos", catalogue::VideosFolder, false},           {"marquees", catalogue::MarqueesSubfolder, true},
    {"flyers", catalogue::FlyersSubfolder, true},         {"cabinets", catalogue::CabinetsSubfolder, true},
    {"cpanels", catalogue::ControlPanelsSubfolder, true}, {"icons", catalogue::IconsSubfolder, true},
};

const Kind *kindNamed(const QString &name)
{
    for (const Kind &kind : Kinds) {
        if (name == QLatin1String(kind.name))
            return &kind;
    }
    return nullptr;
}

// An existing file of this base name in the folder, any extension and any case.
bool hasFileOf(const QHash<QString, QString> &present, const QString &rom)
{
    return present.contains(rom.toCaseFolded());
}

} // namespace

QStringList mediaKinds()
{
    QStringList out;
    for (const Kind &kind : Kinds)
        out.append(QLatin1String(kind.name));
    return out;
}

QString mediaFolder(const catalogue::AppFolder &app, const QString &name)
{
    const Kind *kind = kindNamed(name);
    if (!kind)
        return {};
    const QString folder = kind->folder.toString();
    if (!kind->extraPicture)
        return folder;
    const std::optional<QString> picDir = catalogue::readPicDir(app);
    if (picDir && !picDir->isEmpty() && *picDir != u"None")
        return catalogue::pictureFolder(app, *picDir) + folder;
    return catalogue::ScreensFolder.toString() + folder;
}

ImportReport importMedia(const MediaRequest &request)
{
    ImportReport report;
    const catalogue::AppFolder app(request.appFolder);
    const QString folder = mediaFolder(app, request.kind);
    if (folder.isEmpty()) {
        report.error = QStringLiteral("no kind of media is called \"%1\"; the kinds are %2")
                           .arg(request.kind, mediaKinds().join(u", "));
        return report;
    }
    const QDir pack(request.folder);
    if (request.folder.isEmpty() || !pack.exists()) {
        report.error = QStringLiteral("%1: no such folder").arg(shownPath(request.folder));
        return report;
    }
    const std::optional<KnownGames> known = KnownGames::read(app, report);
    if (!known)
        return report;
    // A real folder when the override points outside the application folder.
    const QString slashed = QString(folder).replace(u'\\', u'/');
    const bool outside = QDir::isAbsolutePath(slashed) && !folder.startsWith(catalogue::ScreensFolder);
    const QString targetFolder = outside ? slashed : app.target(folder).replace(u'\\', u'/');
    QHash<QString, QString> present; // case-folded base name -> file name
    for (const QFileInfo &file : QDir(targetFolder).entryInfoList(QDir::Files))
        present.insert(file.completeBaseName().toCaseFolded(), file.fileName());
    QHash<QString, QFileInfo> offered; // case-folded base name -> the pack's file
    for (const QFileInfo &file : pack.entryInfoList(QDir::Files, QDir::Name))
        offered.insert(file.completeBaseName().toCaseFolded(), file);

    WritePlan plan(app);
    if (request.link)
        plan.setLinkFunction(request.link);
    QStringList roms = known->games().keys();
    std::sort(roms.begin(), roms.end());
    QStringList without;
    int got = 0;
    int kept = 0;
    for (qsizetype i = 0; i < roms.size(); ++i) {
        if (request.progress && i % 512 == 0 && !request.progress(i, roms.size())) {
            markCancelled(report);
            return report;
        }
        const QString &rom = roms.at(i);
        const auto it = offered.constFind(rom.toCaseFolded());
        if (it == offered.cend()) {
            if (!hasFileOf(present, rom))
                without.append(rom);
            continue;
        }
        ++got;
        if (!catalogue::isSafeValue(rom)) {
            report.problems.append(QStringLiteral("%1: the rom name names no file").arg(rom));
            continue;
        }
        if (hasFileOf(present, rom) && !request.force) {
            ++kept;
            continue;
        }
        QString name = rom + u'.' + it->suffix().toLower();
        // With --force a file of the same name in another spelling is replaced, not doubled.
        if (const QString there = present.value(rom.toCaseFolded());
            there.compare(name, Qt::CaseInsensitive) == 0)
            name = there;
        plan.place(it->absoluteFilePath(), targetFolder + u'/' + name);
    }
    report.summary = {
        QStringLiteral("games with a file: %1 of %2").arg(got).arg(roms.size()),
        QStringLiteral("files placed: %1, ").arg(plan.size()) + keptText(kept, request.force, report),
    };
    if (!without.isEmpty()) {
        report.summary.append(
            QStringLiteral("games without a file: %1: %2").arg(without.size()).arg(firstNames(without, 30)));
    }
    commitPlan(plan, request.dryRun, request.progress, report);
    if (report.ok && plan.copiedCount() > 0)
        report.summary.append(
            QStringLiteral("copied where no hard link could be made: %1").arg(plan.copiedCount()));
    return report;
}

} // namespace importer
