#pragma once

#include "../check/CleanCatalogue.h"

#include "Checker.h"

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

// The checker's errors for the folder: none once an import has written it.
inline QStringList checkerErrors(const QString &root)
{
    check::Checker checker(root);
    if (!checker.run())
        return {checker.failure()};
    QStringList errors;
    for (const check::Finding &finding : checker.findings()) {
        if (finding.severity == check::Severity::Error)
            errors.append(finding.toText());
    }
    return errors;
}

// Every file below the folder with its bytes, to show that nothing changed.
inline QMap<QString, QByteArray> snapshot(const QString &root)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(root).relativeFilePath(path), readFixture(path));
    }
    return files;
}
