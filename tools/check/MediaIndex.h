#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <initializer_list>

namespace catalogue {
class AppFolder;
}

namespace check {

// Parts of a file name joined with nothing between them, as catalogue names are built.
inline QString joined(std::initializer_list<QStringView> parts)
{
    qsizetype size = 0;
    for (const QStringView part : parts)
        size += part.size();
    QString out;
    out.reserve(size);
    for (const QStringView part : parts)
        out += part;
    return out;
}

// The file name of a catalogue path ("data\\cats.txt"), to look it up in the index's folder.
inline QStringView fileName(QStringView path)
{
    return path.mid(path.lastIndexOf(u'\\') + 1);
}

// The files of the catalogue's folders, each folder listed once. Checking 40,000 games asks
// hundreds of thousands of times whether a file exists; a hash per folder answers that without a
// file-system call, tells a name that matches only without regard to case, and remembers which
// files some record named, so that the rest can be reported.
class MediaIndex
{
public:
    enum class Match
    {
        Missing,
        Exact,
        CaseOnly // found only because the look-up ignores case
    };
    struct Hit
    {
        Match match = Match::Missing;
        QString onDisk; // the file's path as spelled on disk, relative and '/'-separated
        bool found() const { return match != Match::Missing; }
    };

    explicit MediaIndex(const catalogue::AppFolder &app);

    // Lists a folder given as a catalogue path ("screens\title") and returns its handle for find();
    // `unnamedMatters` when its files that no record names are worth reporting. A missing folder
    // holds no files. Adding a folder again returns the first handle.
    int addFolder(QStringView folder, bool unnamedMatters);
    // Looks a file up in a folder added before, and marks it as named by a record.
    Hit find(int folder, QStringView name);
    // Every file of the folder, relative and '/'-separated.
    QStringList files(int folder) const;
    // The real path of a file given as onDisk (relative) names it.
    QString realPath(const QString &onDisk) const;
    // The files of the folders where that matters that no find() has named, in sorted order.
    QStringList unnamed() const;

private:
    struct Folder
    {
        QString onDisk; // relative, '/'-separated, as spelled on disk
        bool unnamedMatters = false;
        QStringList names; // sorted
        QList<bool> named;
        QHash<QString, int> exact;
        QHash<QString, int> folded; // the first name in sorted order of each folded spelling
    };
    static QString key(QStringView folder);

    const catalogue::AppFolder &m_app;
    QList<Folder> m_folders;
    QHash<QString, int> m_ids;
};

} // namespace check
