#pragma once

#include "../check/CheckerErrors.h"
#include "../check/CleanCatalogue.h"

#include "ImportReport.h"

#include <QDirIterator>
#include <QMap>

// A small catalogue as a collector has it before importing: two categories, a parent and its
// clone, one character with one move.
inline void writeCollectorCatalogue(const QString &root)
{
    writeFixture(root, QStringLiteral("data/cats.txt"), record({"Brawl"}, 1) + record({"Smash"}, 1));
    writeFixture(root, QStringLiteral("data/emutype.txt"), record({"Board"}, 1));
    writeFixture(root, QStringLiteral("data/emus.txt"), record({"Board", "Emu", "Runs boards"}, 3));
    writeFixture(root, QStringLiteral("data/hsemus.txt"), record({"Console"}, 1));
    writeFixture(root, QStringLiteral("skins/skinlist.txt"), record({"(Default)"}, 1));
    writeFixture(root, QStringLiteral("screens/na.jpg"), "x");
    writeFixture(root, QStringLiteral("data/Brawl.txt"),
                 record({"Brawl Kings", "brawlk", "brawlk", "Board"}, 19) +
                     record({"Brawl Kings (Japan)", "brawlkj", "brawlk", "Board"}, 19));
    writeFixture(root, QStringLiteral("data/Smash.txt"),
                 record({"Smash Comrades", "smash", "smash", "Board"}, 19));
    writeFixture(root, QStringLiteral("data/characters/Brawl.txt"), record({"Kai", "kai", "brawlk"}, 22));
    writeFixture(root, QStringLiteral("data/characters/Smash.txt"), QByteArray());
    writeFixture(root, QStringLiteral("data/moves/kai.txt"), record({"Palm", "D, DF, F + A", "brawlk"}, 22));
}

// The collector's catalogue with a file to import from, `source` at the top of the folder.
inline void writeCollectorCatalogue(const QString &root, const QString &source, const QByteArray &bytes)
{
    writeCollectorCatalogue(root);
    writeFixture(root, source, bytes);
}

// What is wrong with an import that should have gone through with `summary` in its summary and
// `problem` among its problems (no problem at all when empty); empty when nothing is.
inline QString importFault(const importer::ImportReport &report, const QString &summary,
                           const QString &problem = {})
{
    if (!report.ok)
        return report.error;
    const QString problems = report.problems.join(u'\n');
    if (problem.isEmpty() ? !problems.isEmpty() : !problems.contains(problem))
        return problems;
    const QString lines = report.summary.join(u'\n');
    return lines.contains(summary) ? QString() : lines;
}

// Every file below the folder with its bytes, and every folder (its name ending in '/'), to show
// that nothing changed.
inline QMap<QString, QByteArray> snapshot(const QString &root)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileInfo().isDir())
            files.insert(QDir(root).relativeFilePath(path) + u'/', QByteArray());
        else
            files.insert(QDir(root).relativeFilePath(path), readFixture(path));
    }
    return files;
}
