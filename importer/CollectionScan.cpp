/*
 * Tells what each file and folder of a collection is by its contents, and turns what it finds into
 * import requests. scanCollection lists the chosen folder and those below it to a limited depth.
 * It sorts each folder's files into pictures, videos and others by their first bytes, and calls a
 * folder a media pack when media are at least as many as the others. Every other file goes to
 * recogniseFile, which counts marker lines to choose among command list, history and genre file.
 * describeFound and requestFor then turn a FoundSource into a line for a person or an import
 * request.
 */
#include "CollectionScan.h"

#include "MediaImport.h"
#include "Selection.h"
#include "SourceText.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace importer {

namespace {

// The deepest folder below the chosen one that is looked through: packs sit in a folder or two of
// their own, and a whole disk chosen by mistake is not walked to its end.
constexpr int MostLevels = 3;
// A text source larger than this is not read whole to judge it; its start decides.
constexpr qint64 JudgedBytes = 64 * 1024 * 1024;

// How mediaOfFile classes a file: scanCollection counts Picture and Video files toward a media
// pack and hands every None file to recogniseFile.
enum class Media
{
    None,
    Picture,
    Video
};

// By the first bytes of the file, as the viewers themselves tell formats apart.
Media mediaOf(const QByteArray &head)
{
    if (head.startsWith("\x89PNG\r\n\x1a\n") || head.startsWith("\xff\xd8\xff") ||
        head.startsWith("GIF87a") || head.startsWith("GIF89a") || head.startsWith("BM"))
        return Media::Picture;
    // The ftyp test needs at least 12 bytes since it looks at bytes 4 to 7; the AVI test compares
    // bytes 8 to 11 after a RIFF start.
    if ((head.size() >= 12 && head.mid(4, 4) == "ftyp") || head.startsWith("\x1a\x45\xdf\xa3") ||
        head.startsWith("FLV") || (head.startsWith("RIFF") && head.mid(8, 4) == "AVI "))
        return Media::Video;
    return Media::None;
}

Media mediaOfFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened counts as None, so it goes on to recogniseFile, which cannot
    // open it either and lists it as passed over.
    if (!file.open(QIODevice::ReadOnly))
        return Media::None;
    return mediaOf(file.read(16));
}

// Marker lines seen by countMarkers: recogniseFile needs $info with $cmd for a command list, or
// $info with $bio for a history.
struct Counts
{
    int info = 0;
    int cmd = 0;
    int bio = 0;
};

Counts countMarkers(QStringView text)
{
    Counts counts;
    LineCursor lines(text);
    QStringView line;
    while (lines.next(line)) {
        const QStringView trimmed = line.trimmed();
        // $info= only has to start the trimmed line, while $cmd and $bio must be the whole of it,
        // ignoring case; other $ lines count for nothing.
        if (!trimmed.startsWith(u'$'))
            continue;
        if (trimmed.startsWith(u"$info=", Qt::CaseInsensitive))
            ++counts.info;
        else if (trimmed.compare(u"$cmd", Qt::CaseInsensitive) == 0)
            ++counts.cmd;
        else if (trimmed.compare(u"$bio", Qt::CaseInsensitive) == 0)
            ++counts.bio;
    }
    return counts;
}

int genreGames(const QString &text)
{
    // listGenres reads a device, so the decoded text is encoded back to UTF-8 and read through a
    // buffer; the second members of all its pairs are summed.
    QByteArray bytes = text.toUtf8();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    int games = 0;
    for (const auto &genre : listGenres(buffer))
        games += genre.second;
    return games;
}

// describeFound calls this only for a media pack whose folder name gave no kind, so in use it
// yields "media pack".
QString kindWord(FoundKind kind)
{
    switch (kind) {
    case FoundKind::CommandList:
        return QStringLiteral("command list");
    case FoundKind::History:
        return QStringLiteral("history");
    case FoundKind::GenreFile:
        return QStringLiteral("genre file");
    case FoundKind::MediaPack:
        break;
    }
    return QStringLiteral("media pack");
}

} // namespace

std::optional<FoundSource> recogniseFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray head = file.peek(4096);
    // A picture, an archive or any other binary file holds NUL bytes early; text sources never do.
    if (head.isEmpty() || head.contains('\0'))
        return std::nullopt;
    QString text;
    QString error;
    // A file over JudgedBytes is judged by its first 64 MiB taken as UTF-8; a smaller one is
    // closed and decoded whole by readSourceText, and one that fails there is nothing.
    if (file.size() > JudgedBytes) {
        text = QString::fromUtf8(file.read(JudgedBytes));
    } else {
        file.close();
        if (!readSourceText(path, text, error))
            return std::nullopt;
    }
    FoundSource found;
    found.path = path;
    const QStringView start = QStringView(text).trimmed();
    // A file whose first non-blank character is '<' is a history or nothing, and is never tried as
    // marker text or a genre file.
    if (start.startsWith(u'<')) {
        static const QRegularExpression historyRoot(QStringLiteral("<history[\\s>]"));
        if (!text.contains(historyRoot))
            return std::nullopt;
        found.kind = FoundKind::History;
        found.count = int(text.count(QLatin1String("<entry")));
        return found.count > 0 ? std::optional(found) : std::nullopt;
    }
    const Counts counts = countMarkers(text);
    // $cmd is checked before $bio, so a file with $info, $cmd and $bio lines is a command list;
    // one with $info but neither marker is nothing.
    if (counts.info > 0 && counts.cmd > 0) {
        found.kind = FoundKind::CommandList;
        found.count = counts.cmd;
        return found;
    }
    if (counts.info > 0 && counts.bio > 0) {
        found.kind = FoundKind::History;
        found.count = counts.bio;
        return found;
    }
    // A genre file is tried only when no $info line was seen, and it must count at least one game.
    if (counts.info == 0) {
        if (const int games = genreGames(text); games > 0) {
            found.kind = FoundKind::GenreFile;
            found.count = games;
            return found;
        }
    }
    return std::nullopt;
}

QString guessMediaKind(const QString &folderName)
{
    // Only letters are kept, case-folded: "Titles 2" becomes "titles" and "Video Snaps" becomes
    // "videosnaps". The whole word must equal a listed name, and the kind it maps to is returned,
    // so "Snap" gives "snaps".
    QString word;
    for (const QChar c : folderName.toCaseFolded()) {
        if (c.isLetter())
            word += c;
    }
    struct Guess
    {
        const char *kind;
        std::initializer_list<const char *> names;
    };
    static const Guess guesses[] = {
        {"titles", {"title", "titles", "titlescreens"}},
        {"snaps", {"snap", "snaps", "ingame", "screenshots"}},
        {"videos", {"video", "videos", "videosnap", "videosnaps"}},
        {"marquees", {"marquee", "marquees"}},
        {"flyers", {"flyer", "flyers"}},
        {"cabinets", {"cabinet", "cabinets", "cabs"}},
        {"cpanels", {"cpanel", "cpanels", "controlpanel", "controlpanels", "panels"}},
        {"icons", {"icon", "icons"}},
    };
    for (const Guess &guess : guesses) {
        for (const char *name : guess.names) {
            if (word == QLatin1String(name))
                return QLatin1String(guess.kind);
        }
    }
    return {};
}

CollectionContents scanCollection(const QString &folder, const ProgressFunction &progress)
{
    CollectionContents contents;
    const QDir root(folder);
    if (folder.isEmpty() || !root.exists()) {
        contents.error = QStringLiteral("%1: no such folder").arg(shownPath(folder));
        return contents;
    }
    // The chosen folder comes first; a folder below is kept when its relative path has fewer than
    // MostLevels slashes, so "a/b/c" (two) is kept and "a/b/c/d" (three) is not.
    QStringList folders{root.absolutePath()};
    QDirIterator below(root.absolutePath(), QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (below.hasNext()) {
        const QString path = below.next();
        if (root.relativeFilePath(path).count(u'/') < MostLevels)
            folders.append(path);
    }
    folders.sort();
    qint64 looked = 0;
    for (const QString &path : std::as_const(folders)) {
        const QFileInfoList files = QDir(path).entryInfoList(QDir::Files, QDir::Name);
        int pictures = 0;
        int videos = 0;
        QList<QFileInfo> others;
        for (const QFileInfo &file : files) {
            // progress gets a running count of files and a total of 0; false stops at once,
            // returning what was found so far with cancelled set.
            if (progress && !progress(++looked, 0)) {
                contents.cancelled = true;
                return contents;
            }
            switch (mediaOfFile(file.absoluteFilePath())) {
            case Media::Picture:
                ++pictures;
                break;
            case Media::Video:
                ++videos;
                break;
            case Media::None:
                others.append(file);
                break;
            }
        }
        // A folder is a pack when it holds any media and they are at least as many as the other
        // files. For example, 10 pictures, 2 videos and 3 others make a pack of 10 pictures, since
        // videos must outnumber pictures.
        if (pictures + videos > 0 && pictures + videos >= others.size()) {
            FoundSource pack;
            pack.kind = FoundKind::MediaPack;
            pack.path = path;
            pack.videos = videos > pictures;
            pack.count = pack.videos ? videos : pictures;
            pack.mediaKind = guessMediaKind(QFileInfo(path).fileName());
            // The contents win over the name: pictures in a folder called "videos" are not videos.
            if (pack.videos)
                pack.mediaKind = QStringLiteral("videos");
            else if (pack.mediaKind == u"videos")
                pack.mediaKind.clear();
            contents.found.append(pack);
        }
        // The other files are judged one by one even in a pack folder; those no kind fits are
        // listed relative to the chosen folder.
        for (const QFileInfo &file : std::as_const(others)) {
            if (std::optional<FoundSource> found = recogniseFile(file.absoluteFilePath()))
                contents.found.append(*found);
            else
                contents.passedOver.append(root.relativeFilePath(file.absoluteFilePath()));
        }
    }
    return contents;
}

QString describeFound(const FoundSource &source, const QString &below)
{
    const QString shown =
        below.isEmpty() ? shownPath(source.path) : QDir(below).relativeFilePath(source.path);
    switch (source.kind) {
    case FoundKind::CommandList:
        return QStringLiteral("command list %1: %2 move pages").arg(shown).arg(source.count);
    case FoundKind::History:
        return QStringLiteral("history %1: %2 entries").arg(shown).arg(source.count);
    case FoundKind::GenreFile:
        return QStringLiteral("genre file %1: %2 games").arg(shown).arg(source.count);
    case FoundKind::MediaPack:
        break;
    }
    // A media pack reads as kind, path, count and what it holds, e.g. "snaps Snap: 120 pictures".
    return QStringLiteral("%1 %2: %3 %4")
        .arg(source.mediaKind.isEmpty() ? kindWord(source.kind) : source.mediaKind, shown)
        .arg(source.count)
        .arg(source.videos ? QStringLiteral("videos") : QStringLiteral("pictures"));
}

std::optional<ImportRequest> requestFor(const FoundSource &source, const ImportOptions &options)
{
    switch (source.kind) {
    case FoundKind::CommandList: {
        auto moves = withOptions<MovesRequest>(options);
        moves.commandList = source.path;
        return moves;
    }
    case FoundKind::History: {
        auto history = withOptions<HistoryRequest>(options);
        history.history = source.path;
        return history;
    }
    // A genre file gives no request. A media pack gives one only when its mediaKind is among
    // mediaKinds(). Each request starts from withOptions(options) and then gets the source's path.
    case FoundKind::GenreFile:
        return std::nullopt;
    case FoundKind::MediaPack:
        break;
    }
    if (!mediaKinds().contains(source.mediaKind))
        return std::nullopt;
    auto media = withOptions<MediaRequest>(options);
    media.folder = source.path;
    media.kind = source.mediaKind;
    return media;
}

} // namespace importer
