/*
 * Builds a benchmark's application folder from a built one. It copies the folder, has a catalogue
 * generated in scratch space and merges that catalogue's data files into the copy. It then gives
 * media to a spread of the generated games and returns their titles. The helpers run in the order
 * layOut calls them: spreadGames reads the merged generated data, and giveMedia writes into the
 * copied folder, so it needs the demo's sound and videos to be present already. Each failure is
 * reported on the standard error and ends layOut with an empty list.
 */
#include "SessionFolder.h"

#include "BenchCatalogue.h"
#include "BenchMedia.h"

#include <QCollator>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <cstdio>

namespace sessionFolder {
namespace {

bool copyFolder(const QString &from, const QString &to)
{
    // Hidden and system files are walked too, in every subfolder, so the copy keeps the whole
    // tree.
    QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    const QDir source(from);
    while (it.hasNext()) {
        const QString file = it.next();
        // The file's path relative to `from`, placed under `to`, keeps its subfolder.
        const QString target = QDir(to).filePath(source.relativeFilePath(file));
        // QFile::copy does not overwrite an existing file, so any earlier file at the target is
        // removed first.
        QFile::remove(target);
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(file, target))
            return false;
    }
    return true;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // An unopenable file reads as empty, the same as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Adds the records of `added` after those of `path`, on a line of their own.
bool appendList(const QString &path, const QString &added)
{
    // A missing list reads as empty, so the result is only the added records.
    QByteArray text = readAll(path);
    if (!text.isEmpty() && !text.endsWith('\n'))
        text += "\r\n";
    return bench::writeFile(path, text + readAll(added));
}

// A record's quoted fields; the generator writes no quotes inside them.
QStringList fields(const QString &line)
{
    QStringList out;
    // Trimming drops the record's trailing "\r"; splitting on the quote-comma-quote between fields
    // leaves one stray quote at each end. For example, "a","b" becomes a and b.
    for (const QString &part : line.trimmed().split(QStringLiteral("\",\"")))
        out << QString(part).remove(QLatin1Char('"'));
    return out;
}

// One generated game: its title, its rom name (which names its screens and video) and its parent
// (which names its sound).
struct Game
{
    QString title;
    QString rom;
    QString parent;
};

// Every `step`-th game of the generated categories whose title is plain ASCII.
QList<Game> spreadGames(const QString &generated, int step)
{
    QList<Game> games;
    // Counts every non-empty line of every category. A non-ASCII line that falls on a multiple of
    // `step` is skipped, not replaced by the next line, so fewer games can come out than the count
    // divided by `step`.
    int seen = 0;
    const QString data = QDir(generated).filePath(QStringLiteral("data"));
    const QStringList categories = QString::fromUtf8(readAll(QDir(data).filePath(QStringLiteral("cats.txt"))))
                                       .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    const QStringList files = QDir(data).entryList({QStringLiteral("*.txt")}, QDir::Files);
    for (const QString &category : categories) {
        const QString name = fields(category).value(0);
        // Some category files are spelled in another case than the list.
        const auto file = std::find_if(files.cbegin(), files.cend(), [&name](const QString &f) {
            return f.compare(name + QStringLiteral(".txt"), Qt::CaseInsensitive) == 0;
        });
        if (file == files.cend())
            continue;
        const QByteArray text = readAll(QDir(data).filePath(*file));
        for (const QByteArray &line : text.split('\n')) {
            if (line.trimmed().isEmpty())
                continue;
            // A byte with its high bit set is negative as a signed char, so any non-ASCII byte
            // fails this test.
            const bool ascii = std::all_of(line.cbegin(), line.cend(), [](char c) { return c > 0; });
            if (++seen % step != 0 || !ascii)
                continue;
            const QStringList record = fields(QString::fromLatin1(line));
            games.append({record.value(0), record.value(1), record.value(2)});
        }
    }
    return games;
}

bool giveMedia(const QString &folder, const QList<Game> &games)
{
    const QString sound = QDir(folder).filePath(QStringLiteral("soundfx/sfury2.mp3"));
    const QStringList videos = QDir(QDir(folder).filePath(QStringLiteral("videos")))
                                   .entryList({QStringLiteral("*.mp4")}, QDir::Files, QDir::Name);
    if (!QFileInfo::exists(sound) || videos.isEmpty()) {
        std::fprintf(stderr, "the demo's sound or videos are missing in %s\n", qPrintable(folder));
        return false;
    }
    const QDir app(folder);
    for (int i = 0; i < games.size(); ++i) {
        const Game &game = games.at(i);
        // The demo's videos are handed out in turn: with three videos, game 4 gets the second
        // again.
        const QString video = app.filePath(QStringLiteral("videos/") + videos.at(i % videos.size()));
        if (!bench::writeFile(app.filePath(QStringLiteral("screens/title/%1.jpg").arg(game.rom)),
                              bench::screenPicture(i)) ||
            !bench::writeFile(app.filePath(QStringLiteral("screens/ingame/%1.jpg").arg(game.rom)),
                              bench::screenPicture(i + 1)) ||
            !QFile::copy(sound, app.filePath(QStringLiteral("soundfx/%1.mp3").arg(game.parent))) ||
            !QFile::copy(video, app.filePath(QStringLiteral("videos/%1.mp4").arg(game.rom)))) {
            // A parent shared by two games chosen has its sound already.
            if (!QFileInfo::exists(app.filePath(QStringLiteral("soundfx/%1.mp3").arg(game.parent)))) {
                std::fprintf(stderr, "could not give %s its media\n", qPrintable(game.rom));
                return false;
            }
        }
    }
    return true;
}

} // namespace

QStringList layOut(const QString &builtApp, const QString &folder, const QString &scratch, int mediaGames)
{
    if (!copyFolder(builtApp, folder)) {
        std::fprintf(stderr, "could not copy %s\n", qPrintable(builtApp));
        return {};
    }
    // The catalogue is generated outside `folder` and only merged into it.
    const QString generated = QDir(scratch).filePath(QStringLiteral("generated"));
    std::printf("generating a catalogue in %s ...\n", qPrintable(generated));
    std::fflush(stdout);
    if (!bench::generateCatalogue(generated))
        return {};
    // The generated lists follow the demo's; the category and roster files join the demo's.
    const QDir data(QDir(folder).filePath(QStringLiteral("data")));
    const QDir added(QDir(generated).filePath(QStringLiteral("data")));
    const QStringList lists{QStringLiteral("cats.txt"), QStringLiteral("emutype.txt"),
                            QStringLiteral("emus.txt"), QStringLiteral("hsemus.txt")};
    for (const QString &list : lists) {
        if (!appendList(data.filePath(list), added.filePath(list))) {
            std::fprintf(stderr, "could not add to %s\n", qPrintable(data.filePath(list)));
            return {};
        }
    }
    // The other generated files are copied as they are; QFile::copy fails on a name the demo
    // already has, which ends the layout.
    for (const QString &file : added.entryList({QStringLiteral("*.txt")}, QDir::Files)) {
        if (!lists.contains(file) && !QFile::copy(added.filePath(file), data.filePath(file)))
            return {};
    }
    if (!copyFolder(added.filePath(QStringLiteral("characters")),
                    data.filePath(QStringLiteral("characters"))))
        return {};

    // The 40,000 generated games divided by the games wanted give the step. For example, 100 games
    // gives every 400th line.
    QList<Game> games = spreadGames(generated, 40000 / mediaGames);
    if (games.isEmpty() || !giveMedia(folder, games))
        return {};
    // Clicked in the order the list shows them, as a person goes down a list.
    QCollator collator;
    // The games are sorted case-insensitively with the locale's collation, so that `titles`
    // follows the list's order.
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(games.begin(), games.end(),
              [&collator](const Game &a, const Game &b) { return collator.compare(a.title, b.title) < 0; });
    QStringList titles;
    for (const Game &game : games)
        titles << game.title;
    return titles;
}

} // namespace sessionFolder
