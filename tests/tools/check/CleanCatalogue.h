#pragma once

#include "../../catalogue/Fixture.h"

#include <QStringList>

// One record as the programs write it, padded with empty fields to `count`.
inline QByteArray record(QStringList fields, int count)
{
    while (fields.size() < count)
        fields.append(QString());
    return ('"' + fields.join(QStringLiteral("\",\"")) + QStringLiteral("\"\r\n")).toUtf8();
}

inline const QByteArray &smallRtf()
{
    static const QByteArray rtf(
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Sans;}}\\f0 A line with \\{ braces \\}.\\par}\r\n");
    return rtf;
}

// A small catalogue with nothing wrong: one category, a parent and its clone, one character with a
// move file, every picture, text and sound the checker looks for.
inline void writeCleanCatalogue(const QString &root)
{
    writeFixture(root, QStringLiteral("data/cats.txt"), record({"Alpha"}, 1));
    writeFixture(root, QStringLiteral("data/emutype.txt"), record({"Board"}, 1));
    writeFixture(root, QStringLiteral("data/hsemus.txt"), record({"Console"}, 1));
    writeFixture(root, QStringLiteral("data/emus.txt"), record({"Board", "Emu", "Runs boards"}, 3));
    writeFixture(root, QStringLiteral("skins/skinlist.txt"), record({"(Default)"}, 1));
    writeFixture(root, QStringLiteral("data/Alpha.txt"),
                 record({"Game One", "one", "one", "Board", "Console"}, 19) +
                     record({"Game One Turbo", "onet", "one", "Board"}, 19));
    writeFixture(root, QStringLiteral("data/characters/Alpha.txt"), record({"Kai", "kai", "one"}, 22));
    writeFixture(root, QStringLiteral("data/moves/kai.txt"),
                 record({"Palm", "QCF+P", "one"}, 22) + record({"Sweep", "D+K", "all"}, 22));
    writeFixture(root, QStringLiteral("data/biogs/kai.txt"), smallRtf());
    writeFixture(root, QStringLiteral("data/plot/one.txt"), smallRtf());
    writeFixture(root, QStringLiteral("data/tips/one.txt"), smallRtf());
    for (const char *media : {"screens/na.jpg", "screens/title/one.jpg", "screens/ingame/one.gif",
                              "soundfx/one.mp3", "pics/kai.jpg"}) {
        writeFixture(root, QString::fromLatin1(media), "x");
    }
}
