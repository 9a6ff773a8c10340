#include "MediaImport.h"

#include "CataloguePaths.h"
#include "KnownGames.h"
#include "MediaKinds.h"
#include "SourceText.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>

#include <algorithm>

namespace importer {

namespace {

// The place of an extension in the kind's look-up order: a lower one is found first.
qsizetype lookUpRank(const catalogue::MediaKindInfo &kind, const QString &extension)
{
    for (qsizetype i = 0; i < qsizetype(kind.extensions.size()); ++i) {
        if (kind.extensions[i] == extension)
            return i;
    }
    return qsizetype(kind.extensions.size());
}

// The files of a folder that tovra shows as the kind, by case-folded base name; of two for one rom,
// the one the look-up finds first. A pack's files count under the extension they are placed with
// (a .jpeg as .jpg); the catalogue's own only under their own. What is not shown goes to
// `refused`, by extension.
QHash<QString, QFileInfo> shownFiles(const QDir &folder, const catalogue::MediaKindInfo &kind, bool inPack,
                                     QMap<QString, int> *refused)
{
    QHash<QString, QFileInfo> files;
    for (const QFileInfo &file : folder.entryInfoList(QDir::Files, QDir::Name)) {
        const QString extension =
            inPack ? catalogue::lookedUpExtension(file.suffix()) : u'.' + file.suffix().toLower();
        if (!catalogue::showsExtension(kind, extension)) {
            if (refused)
                ++(*refused)[file.suffix().isEmpty() ? QStringLiteral("(none)")
                                                     : u'.' + file.suffix().toLower()];
            continue;
        }
        const QString key = file.completeBaseName().toCaseFolded();
        const auto it = files.constFind(key);
        if (it == files.cend() ||
            lookUpRank(kind, extension) < lookUpRank(kind, catalogue::lookedUpExtension(it->suffix())))
            files.insert(key, file);
    }
    return files;
}

QString refusedText(const QMap<QString, int> &refused)
{
    QStringList parts;
    for (auto it = refused.cbegin(); it != refused.cend(); ++it)
        parts.append(QStringLiteral("%1 %2").arg(it.value()).arg(it.key()));
    return parts.join(QStringLiteral(", "));
}

} // namespace

QStringList mediaKinds()
{
    QStringList out;
    for (const catalogue::MediaKindInfo &kind : catalogue::mediaKinds())
        out.append(kind.name.toString());
    return out;
}

QString mediaFolder(const catalogue::AppFolder &app, const QString &name)
{
    const catalogue::MediaKindInfo *kind = catalogue::mediaKindNamed(name);
    if (!kind)
        return {};
    const QString folder = kind->folder.toString();
    if (!kind->underPictureFolder)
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
    const catalogue::MediaKindInfo *kind = catalogue::mediaKindNamed(request.kind);
    const QString folder = mediaFolder(app, request.kind);
    if (!kind || folder.isEmpty()) {
        report.error = QStringLiteral("no kind of media is called \"%1\"; the kinds are %2")
                           .arg(request.kind, mediaKinds().join(u", "));
        return report;
    }
    const QDir pack(request.folder);
    if (request.folder.isEmpty() || !pack.exists()) {
        report.error = QStringLiteral("%1: no such folder").arg(shownPath(request.folder));
        return report;
    }
    // A pack of files the viewer cannot show is refused before anything is read or written: placed,
    // it would be counted and never seen.
    QMap<QString, int> refused; // extension -> files
    const QHash<QString, QFileInfo> offered = shownFiles(pack, *kind, true, &refused);
    const QString shownAs =
        QStringLiteral("tovra shows %1 as %2 files (%3)")
            .arg(kind->name.toString(), catalogue::extensionsText(*kind), kind->shownByText.toString());
    if (offered.isEmpty() && !refused.isEmpty()) {
        report.error = QStringLiteral("%1 holds no file tovra can show: %2 files, but %3")
                           .arg(shownPath(request.folder), refusedText(refused), shownAs);
        return report;
    }
    if (!refused.isEmpty()) {
        report.problems.append(QStringLiteral("%1: not placed, as tovra cannot show them: %2 files; %3")
                                   .arg(shownPath(request.folder), refusedText(refused), shownAs));
    }
    const std::optional<KnownGames> known = KnownGames::read(app, report);
    if (!known)
        return report;
    // A real folder when the override points outside the application folder.
    const QString slashed = QString(folder).replace(u'\\', u'/');
    const bool outside = QDir::isAbsolutePath(slashed) && !folder.startsWith(catalogue::ScreensFolder);
    const QString targetFolder = outside ? slashed : app.target(folder).replace(u'\\', u'/');
    // What is there already and shown: a file of another kind (a note beside a picture) is no picture.
    const QHash<QString, QFileInfo> present = shownFiles(QDir(targetFolder), *kind, false, nullptr);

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
            if (!present.contains(rom.toCaseFolded()))
                without.append(rom);
            continue;
        }
        ++got;
        if (!catalogue::isSafeValue(rom)) {
            report.problems.append(QStringLiteral("%1: the rom name names no file").arg(rom));
            continue;
        }
        const auto there = present.constFind(rom.toCaseFolded());
        if (there != present.cend() && !request.replaceExisting) {
            ++kept;
            continue;
        }
        const QString extension = catalogue::lookedUpExtension(it->suffix());
        QString name = rom + extension;
        if (there != present.cend()) {
            // Replaced, not doubled, when only the spelling differs; a file of another format that the
            // look-up finds first would go on hiding the new one.
            const QString thereExtension = catalogue::lookedUpExtension(there->suffix());
            if (thereExtension == extension)
                name = there->fileName();
            else if (lookUpRank(*kind, thereExtension) < lookUpRank(*kind, extension))
                report.problems.append(
                    QStringLiteral("%1: %2 there is shown before the %3 placed; remove it to "
                                   "show the new one")
                        .arg(rom, there->fileName(), name));
        }
        plan.place(it->absoluteFilePath(), targetFolder + u'/' + name);
    }
    report.summary = {
        QStringLiteral("games with a file: %1 of %2").arg(got).arg(roms.size()),
        QStringLiteral("files placed: %1, ").arg(plan.size()) +
            keptText(kept, request.replaceExisting, report),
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
