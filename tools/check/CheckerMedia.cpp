/*
 * Checks the media files that records imply. indexFolders registers each media folder with the
 * index and keeps its handle; the game, character and stage-list checks then look names up through
 * look(), which reports a case-only match once per file. checkGameMedia also records which stage
 * lists exist and which parents read them, and checkStageLists reads those lists afterwards. A
 * missing file is a finding only for the kinds the checks name explicitly; the other look-ups
 * report only spelling by case. checkRichText and reportUnnamed go over every file in the index
 * rather than over the records.
 */
#include "Checker.h"

#include "Catalogue.h"
#include "CataloguePaths.h"
#include "MediaKinds.h"
#include "RtfCheck.h"

#include <QFile>

namespace check {

namespace {

QString quoted(QStringView value)
{
    return u'"' + value.toString() + u'"';
}

} // namespace

void Checker::indexFolders()
{
    // chopped(1) drops the last character of these folder constants, which elsewhere stand
    // directly before a file name in messages.
    m_data = m_media.addFolder(catalogue::DataFolder.chopped(1), false);
    m_rosters = m_media.addFolder(catalogue::RostersFolder.chopped(1), true);
    m_moves = m_media.addFolder(catalogue::MovesFolder.chopped(1), true);
    m_biogs = m_media.addFolder(catalogue::BiographiesFolder.chopped(1), true);
    m_plots = m_media.addFolder(catalogue::PlotsFolder.chopped(1), true);
    m_tips = m_media.addFolder(catalogue::PlayGuidesFolder.chopped(1), true);
    m_screens = m_media.addFolder(catalogue::ScreensFolder, true);
    m_titles = m_media.addFolder(catalogue::TitleScreensFolder, true);
    m_ingame = m_media.addFolder(catalogue::InGameScreensFolder, true);
    // tovra finds these below the picture folder, which is this one unless cfg\picdir.txt moves it.
    const auto screensSubfolder = [this](QStringView subfolder) {
        return m_media.addFolder(catalogue::ScreensFolder.toString().append(subfolder), true);
    };
    // Only the media kinds marked as under the picture folder get a handle here, each paired with
    // its kind so its extensions can be tried later.
    for (const catalogue::MediaKindInfo &kind : catalogue::mediaKinds()) {
        if (kind.underPictureFolder)
            m_pictureFolderKinds.append({screensSubfolder(kind.folder), &kind});
    }
    m_stages = m_media.addFolder(catalogue::StagesFolder, true);
    m_pics = m_media.addFolder(catalogue::PicturesFolder, true);
    m_anims = m_media.addFolder(catalogue::AnimationsFolder, true);
    m_sounds = m_media.addFolder(catalogue::SoundsFolder, true);
    m_skins = m_media.addFolder(catalogue::SkinsFolder, false);
    m_videos = m_media.addFolder(catalogue::VideosFolder.chopped(1), true);

    // Named by the programs themselves, not by a record.
    const QStringView placeholder(catalogue::PlaceholderPicture);
    // Looked up directly rather than through look(), so a case mismatch in the placeholder's name
    // is not reported.
    if (!m_media.find(m_screens, fileName(placeholder)).found()) {
        add(Severity::Warning, "missing-placeholder", catalogue::shownPath(placeholder), 0,
            QStringLiteral("missing: games and stages without a picture of their own show nothing"));
    }
    // The result is ignored: a missing intro sound gives no finding.
    m_media.find(m_sounds, fileName(catalogue::IntroSoundPath));
}

MediaIndex::Hit Checker::look(int folder, const QString &name, const QString &file, int line)
{
    MediaIndex::Hit hit = m_media.find(folder, name);
    // m_caseReported holds on-disk names, so a file named in the wrong case by many records is
    // reported once, against the first record.
    if (hit.match == MediaIndex::Match::CaseOnly && !m_caseReported.contains(hit.onDisk)) {
        m_caseReported.insert(hit.onDisk);
        // Keeps the folder as spelled on disk and appends the name as the record wrote it. For
        // example, on disk "a/Foo.png" looked up as "foo.png" gives "a/foo.png".
        const QString asNamed = hit.onDisk.left(hit.onDisk.lastIndexOf(u'/') + 1) + name;
        add(Severity::Warning, "case", file, line,
            QStringLiteral("names %1, but the file is spelled %2: tovra finds it because its look-up ignores "
                           "case, but other programs on a case-sensitive system will not")
                .arg(quoted(asNamed), quoted(hit.onDisk)));
    }
    return hit;
}

void Checker::checkGameMedia(const Game &game, QSet<QStringView> &parentsDone)
{
    const QString &file = pathOf(game.file);
    // These are the candidate names for the title and in-game pictures; finding any one of them is
    // enough.
    const QStringList screens = catalogue::screenPictureNames(game.rom, game.parent);
    const struct
    {
        int folder;
        const char *role;
        const char *kind;
        QStringView path;
    } screenFolders[] = {{m_titles, "title", "missing-title-picture", catalogue::TitleScreensFolder},
                         {m_ingame, "in-game", "missing-ingame-picture", catalogue::InGameScreensFolder}};
    for (const auto &screen : screenFolders) {
        bool found = false;
        for (const QString &name : screens)
            found |= look(screen.folder, name, file, game.line).found();
        // An empty candidate list gives no finding.
        if (!found && !screens.isEmpty()) {
            add(Severity::Warning, screen.kind, file, game.line,
                QStringLiteral("%1 has no %2 picture (%3 in %4)")
                    .arg(quoted(game.title), QLatin1String(screen.role), screens.join(u", "),
                         catalogue::shownPath(screen.path)));
        }
    }

    const bool romSafe = catalogue::isSafeValue(game.rom) && !game.rom.isEmpty();
    const bool parentSafe = catalogue::isSafeValue(game.parent) && !game.parent.isEmpty();
    // Videos are optional: only one that no game names is worth a word.
    for (const QStringView base : {game.rom, game.parent}) {
        if (base.isEmpty() || !catalogue::isSafeValue(base))
            continue;
        // Every video extension is looked up for both the rom and the parent; a missing video is
        // not reported.
        for (const QStringView extension : catalogue::mediaKind(catalogue::MediaKind::Videos).extensions)
            look(m_videos, joined({base, extension}), file, game.line);
    }
    if (romSafe) {
        // As tovra looks them up: the first format found is the one shown; one after it is not.
        for (const auto &[folder, kind] : std::as_const(m_pictureFolderKinds)) {
            for (const QStringView extension : kind->extensions) {
                if (look(folder, joined({game.rom, extension}), file, game.line).found())
                    break;
            }
        }
    }
    // A game's own stage list wins over its parent's; the entries of either are named after the parent.
    for (const QStringView base : {game.rom, game.parent}) {
        // Needs a parent that passes isSafeValue even for the game's own list, since the list's
        // entries are joined with the parent's name.
        if (!catalogue::isSafeValue(base) || base.isEmpty() || !parentSafe)
            continue;
        const MediaIndex::Hit list = look(m_stages, joined({base, u".txt"}), file, game.line);
        if (list.found())
            m_stageLists[list.onDisk].insert(game.parent.toString());
    }

    // The plot, play guide and sound are checked once per parent, against the first game that has
    // it.
    if (!parentSafe || parentsDone.contains(game.parent))
        return;
    parentsDone.insert(game.parent);
    const QString parent = game.parent.toString();
    const struct
    {
        int folder;
        QString name;
        const char *kind;
        const char *what;
        QStringView path;
    } shared[] = {
        {m_plots, joined({parent, u".txt"}), "missing-plot", "plot", catalogue::PlotsFolder},
        {m_tips, joined({parent, u".txt"}), "missing-play-guide", "play guide", catalogue::PlayGuidesFolder},
        {m_sounds, joined({parent, u".mp3"}), "missing-sound", "sound", catalogue::SoundsFolder},
    };
    for (const auto &item : shared) {
        if (!look(item.folder, item.name, file, game.line).found()) {
            add(Severity::Warning, item.kind, file, game.line,
                QStringLiteral("%1 has no %2 %3%4 (shared by every game whose parent rom is %5)")
                    .arg(quoted(game.title), QLatin1String(item.what), catalogue::shownPath(item.path),
                         item.name, quoted(parent)));
        }
    }
}

void Checker::checkCharacterMedia(const Character &character, const QSet<QStringView> &parents)
{
    const QString &file = pathOf(character.file);
    const int line = character.line;
    const QString stem = character.stem.toString();

    // Either still format is enough, but both are looked up so each gets its case check.
    bool still = look(m_pics, joined({stem, u".jpg"}), file, line).found();
    still |= look(m_pics, joined({stem, u".gif"}), file, line).found();
    if (!still) {
        add(Severity::Warning, "missing-picture", file, line,
            QStringLiteral("%1 has no picture %2%3.jpg or %2%3.gif")
                .arg(quoted(character.name), catalogue::shownPath(catalogue::PicturesFolder), stem));
    }
    // The roles are "comic", "head" and outfits 1 to 8, each in two formats; a missing one is not
    // reported.
    QStringList roles{QStringLiteral("comic"), QStringLiteral("head")};
    for (int outfit = 1; outfit <= 8; ++outfit)
        roles.append(QString::number(outfit));
    for (const QString &role : std::as_const(roles)) {
        look(m_pics, joined({stem, role, u".jpg"}), file, line);
        look(m_pics, joined({stem, role, u".gif"}), file, line);
    }
    look(m_pics, joined({stem, u"name.gif"}), file, line);
    look(m_anims, joined({stem, u".gif"}), file, line);
    // The numbered animations 1 to 20 are looked up the same way, without a finding when missing.
    for (int number = 1; number <= 20; ++number)
        look(m_anims, joined({stem, QString::number(number), u".gif"}), file, line);
    look(m_sounds, joined({stem, u".mp3"}), file, line);

    if (!look(m_biogs, joined({stem, u".txt"}), file, line).found()) {
        add(Severity::Warning, "missing-biography", file, line,
            QStringLiteral("%1 has no biography %2%3.txt")
                .arg(quoted(character.name), catalogue::shownPath(catalogue::BiographiesFolder), stem));
    }
    // parents comes from checkCharacters: it holds the parent roms among the slots of every roster
    // record that shares the stem.
    for (const QStringView parent : parents) {
        look(m_biogs, joined({stem, parent, u".txt"}), file, line);
        // The character's home stage, shown for a game without a stage list.
        look(m_stages, joined({parent, stem, u".gif"}), file, line);
        look(m_stages, joined({parent, stem, u".jpg"}), file, line);
        look(m_sounds, joined({parent, stem, u".mp3"}), file, line);
    }
}

void Checker::checkStageLists()
{
    QStringList lists = m_stageLists.keys();
    // Sorted so the lists are read, and appended to m_files, in a fixed order.
    lists.sort();
    for (const QString &onDisk : std::as_const(lists)) {
        // The name is already the on-disk spelling, so the hit is built by hand as an exact match.
        MediaIndex::Hit hit;
        hit.match = MediaIndex::Match::Exact;
        hit.onDisk = onDisk;
        // Each stage record has two fields; field 1 is the picture name.
        const int index = readFile(hit, 2, u"a stage");
        if (index < 0)
            continue;
        const RecordFile &file = m_files.at(index);
        for (qsizetype s = 0; s < file.size(); ++s) {
            const QStringView picture = file.field(s, 1);
            if (!catalogue::isSafeValue(picture)) {
                add(Severity::Warning, "separator", file.path, file.lines.at(s),
                    QStringLiteral("the picture name %1 holds a folder separator: the stage has no picture "
                                   "and no music")
                        .arg(quoted(picture)));
                continue;
            }
            // Each stage picture is looked up once for every parent that reads this list.
            for (const QString &parent : m_stageLists.value(onDisk)) {
                look(m_stages, joined({parent, picture, u".gif"}), file.path, file.lines.at(s));
                look(m_stages, joined({parent, picture, u".jpg"}), file.path, file.lines.at(s));
                look(m_sounds, joined({parent, picture, u".mp3"}), file.path, file.lines.at(s));
            }
        }
    }
}

void Checker::checkRichText()
{
    // Reads every file in the biography, plot and play-guide folders, whether or not a record
    // names it.
    for (const int folder : {m_biogs, m_plots, m_tips}) {
        for (const QString &onDisk : m_media.files(folder)) {
            // Counted here, which is why run() adds to m_counts.files instead of assigning it.
            ++m_counts.files;
            QFile file(m_media.realPath(onDisk));
            if (!file.open(QIODevice::ReadOnly)) {
                add(Severity::Error, "rtf", onDisk, 0,
                    QStringLiteral("cannot be read: %1").arg(file.errorString()));
                continue;
            }
            // ok() means checkRtf found no problem; otherwise its line and message become the
            // finding.
            const RtfProblem problem = checkRtf(file.readAll());
            if (!problem.ok())
                add(Severity::Error, "rtf", onDisk, problem.line, problem.message);
        }
    }
}

void Checker::reportUnnamed()
{
    // The video folder with a trailing "/", compared ignoring case, so the videos get the naming
    // rule instead of the generic question.
    const QString videos = catalogue::VideosFolder.chopped(1).toString() + u'/';
    for (const QString &onDisk : m_media.unnamed()) {
        add(Severity::Warning, "unnamed", onDisk, 0,
            onDisk.startsWith(videos, Qt::CaseInsensitive)
                ? QStringLiteral("no game has this video: it is played for the game whose rom name or parent "
                                 "rom name is its name, ending in %1")
                      .arg(catalogue::extensionsText(catalogue::mediaKind(catalogue::MediaKind::Videos)))
                : QStringLiteral("no record names this file: is its name misspelt, or is it left over?"));
    }
}

} // namespace check
