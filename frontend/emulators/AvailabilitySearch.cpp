#include "AvailabilitySearch.h"

#include "AppFolder.h"
#include "Catalogue.h"

#include <QDirIterator>
#include <QList>
#include <QSet>

using namespace catalogue;

namespace {

constexpr QStringView AvailabilityPath = u"data\\Available.txt";

// The base names of the .zip and .img files of one ROM folder, case-folded. Both extensions count
// the same, so one set answers for both.
QSet<QString> romFilesIn(const AppFolder &app, const QString &folder)
{
    QSet<QString> names;
    const QString real = app.find(folder);
    if (real.isEmpty())
        return names;
    QDirIterator it(real, QDir::Files | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        it.next();
        const QString name = it.fileName();
        if (name.size() < 4)
            continue;
        const QStringView extension = QStringView(name).last(4);
        if (extension.compare(u".zip", Qt::CaseInsensitive) == 0 ||
            extension.compare(u".img", Qt::CaseInsensitive) == 0) {
            names.insert(name.first(name.size() - 4).toCaseFolded());
        }
    }
    return names;
}

bool present(const QSet<QString> &files, const QString &name)
{
    // A name that would leave its folder names no file, as for every other catalogue file name.
    return isSafeValue(name) && files.contains(name.toCaseFolded());
}

} // namespace

AvailabilitySearch::AvailabilitySearch(const AppFolder &app) : m_app(app) {}

bool AvailabilitySearch::standsForParent(const QString &romName)
{
    if (romName.isEmpty() || romName.size() > 2 || romName.front() == u'0')
        return false;
    for (const QChar c : romName) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return romName.toInt() <= 33;
}

AvailabilitySearch::Result AvailabilitySearch::run(RomLayout layout, const Progress &progress) const
{
    Result result;

    // Nothing can change the folder list while the search runs, so it is read and listed once.
    QList<QSet<QString>> folders;
    for (const QString &folder : readRomDirs(m_app).records)
        folders.append(romFilesIn(m_app, folder));

    // A category whose file is missing or damaged adds what could be read of it and the search goes on.
    QList<GameRecord> games;
    for (const QString &category : readCategoryList(m_app).records)
        games += readGames(m_app, category).records;
    result.games = int(games.size());

    QList<QStringList> available;
    for (int i = 0; i < games.size(); ++i) {
        GameRecord &game = games[i];
        if (progress)
            progress(game.romName, i, result.games);
        if (folders.isEmpty() || layout == RomLayout::None)
            continue;
        if (standsForParent(game.romName))
            game.romName = game.parentRom;
        const QString &wanted = layout == RomLayout::Split ? game.romName : game.parentRom;
        for (const QSet<QString> &files : folders) {
            if (present(files, wanted))
                available.append(game.fields());
        }
    }
    result.found = int(available.size());
    result.written = writeRecords(m_app, AvailabilityPath, available);
    return result;
}

QString romDirRecord(const QString &path)
{
#ifdef Q_OS_WIN
    for (const QStringView root : {u"a:\\", u"c:\\", u"d:\\", u"e:\\"}) {
        if (path == root)
            return path;
    }
    return path + u'\\';
#else
    return path.endsWith(u'/') ? path : path + u'/';
#endif
}
