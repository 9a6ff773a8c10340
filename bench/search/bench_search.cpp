// Times the availability search over a large catalogue against listing its ROM folders once, in the
// same run, and prints both and their ratio. The search should stay within 1.5x of the listing: it
// lists each folder once and does the rest in memory.
//
// Usage: bench_search [--games N] [--files N] [--repeat N] [--folder DIR]
//   10,000 games in 20 categories and 3 ROM folders of 40,000 files each unless told otherwise, in a
//   temporary folder, or in DIR (which is kept, and reused when it already holds a catalogue).

#include "AppFolder.h"
#include "AvailabilitySearch.h"
#include "Catalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace catalogue;

namespace {

constexpr int FolderCount = 3;
constexpr int CategoryCount = 20;

int option(const QStringList &arguments, const QString &name, int fallback)
{
    const qsizetype at = arguments.indexOf(name);
    return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1).toInt() : fallback;
}

bool writeText(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A catalogue of `games` games, every fourth a clone of the game before it, and three ROM folders of
// `files` files each. Each folder holds the ROM files of about a third of the games (in split form,
// some in capitals or as .img) and filler files of other names and extensions.
bool generate(const QString &root, int games, int files, QStringList *folders)
{
    QList<QStringList> categories;
    QList<QList<QStringList>> records(CategoryCount);
    for (int c = 0; c < CategoryCount; ++c)
        categories << QStringList{QStringLiteral("Category %1").arg(c)};
    QString parent;
    for (int g = 0; g < games; ++g) {
        const QString rom = QStringLiteral("game%1").arg(g, 5, 10, QLatin1Char('0'));
        if (g % 4 == 0)
            parent = rom;
        QStringList fields{QStringLiteral("Title %1, the fight").arg(g), rom, parent,
                           QStringLiteral("Arcade")};
        for (int h = 0; h < GameRecord::HomeVersionCount; ++h)
            fields << (h == 0 && g % 3 == 0 ? QStringLiteral("Orbit 16") : QString());
        records[g % CategoryCount] << fields;
    }
    if (!writeRecords(AppFolder(root), u"data\\cats.txt", categories))
        return false;
    for (int c = 0; c < CategoryCount; ++c) {
        if (!writeRecords(AppFolder(root), QStringLiteral("data\\Category %1.txt").arg(c), records.at(c)))
            return false;
    }

    QList<QStringList> romDirs;
    for (int f = 0; f < FolderCount; ++f) {
        const QString folder = QStringLiteral("%1/roms%2/").arg(root).arg(f);
        QDir().mkpath(folder);
        int written = 0;
        for (int g = f; g < games && written < files; g += FolderCount, ++written) {
            QString name = QStringLiteral("game%1").arg(g, 5, 10, QLatin1Char('0'));
            name += g % 7 == 0 ? QStringLiteral(".img") : QStringLiteral(".zip");
            if (g % 5 == 0)
                name = name.toUpper();
            if (!writeText(folder + name, {}))
                return false;
        }
        for (int n = 0; written < files; ++n, ++written) {
            const QString name = QStringLiteral("other%1_%2.%3").arg(f).arg(n).arg(n % 2 ? u"zip" : u"7z");
            if (!writeText(folder + name, {}))
                return false;
        }
        folders->append(folder);
        romDirs << QStringList{QDir::toNativeSeparators(folder)};
    }
    return bool(writeRecords(AppFolder(root), u"cfg\\romdirs.txt", romDirs));
}

// The floor: every name of every ROM folder read once, and nothing else.
qint64 listFolders(const QStringList &folders, qsizetype *names)
{
    QElapsedTimer timer;
    timer.start();
    QStringList all;
    for (const QString &folder : folders) {
        QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System);
        while (it.hasNext()) {
            it.next();
            all << it.fileName();
        }
    }
    *names = all.size();
    return timer.nsecsElapsed();
}

qint64 search(const AppFolder &app, AvailabilitySearch::Summary *result)
{
    QElapsedTimer timer;
    timer.start();
    int shown = 0;
    *result = AvailabilitySearch(app).run(RomLayout::Split, [&](const QString &, int, int) { ++shown; });
    return timer.nsecsElapsed();
}

double ms(qint64 nanoseconds)
{
    return double(nanoseconds) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const int games = option(arguments, QStringLiteral("--games"), 10000);
    const int files = option(arguments, QStringLiteral("--files"), 40000);
    const int repeat = std::max(1, option(arguments, QStringLiteral("--repeat"), 5));

    QTemporaryDir temporary;
    const qsizetype folderAt = arguments.indexOf(QStringLiteral("--folder"));
    const QString root = folderAt >= 0 && folderAt + 1 < arguments.size()
                             ? QFileInfo(arguments.at(folderAt + 1)).absoluteFilePath()
                             : temporary.path();
    if (root.isEmpty())
        return 1;
    const AppFolder app(root);
    QStringList folders;
    if (readRomDirs(app).found) {
        std::printf("using the catalogue in %s\n", qPrintable(root));
        for (const QString &folder : readRomDirs(app).records)
            folders << app.find(folder);
    } else {
        std::printf("generating %d games and %d ROM folders of %d files in %s ...\n", games, FolderCount,
                    files, qPrintable(root));
        std::fflush(stdout);
        if (!generate(root, games, files, &folders)) {
            std::fprintf(stderr, "could not write the test folders\n");
            return 1;
        }
    }

    // Alternate the two and keep the best of each, so that a busy machine or a cold cache does not
    // favour one side.
    qint64 bestList = std::numeric_limits<qint64>::max();
    qint64 bestSearch = std::numeric_limits<qint64>::max();
    qsizetype names = 0;
    AvailabilitySearch::Summary result;
    for (int i = 0; i < repeat; ++i) {
        bestList = std::min(bestList, listFolders(folders, &names));
        bestSearch = std::min(bestSearch, search(app, &result));
    }

    const double ratio = double(bestSearch) / double(bestList);
    std::printf("listing the ROM folders once: %9.1f ms (%lld names)\n", ms(bestList), qlonglong(names));
    std::printf("availability search:          %9.1f ms (%d games, %d found, file %s)\n", ms(bestSearch),
                result.games, result.found, result.written ? "written" : "NOT written");
    std::printf("ratio: %.2f (target 1.5 or less) %s\n", ratio, ratio <= 1.5 ? "ok" : "OVER");
    return result.written ? 0 : 1;
}
