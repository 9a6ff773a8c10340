#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <initializer_list>

namespace catalogue {

// The application folder, and the one place where catalogue paths become real files.
// Catalogue paths use '\' or '/' and ignore case: each component matches exactly first, else
// without regard to case (the first such name in sorted order, so the choice is deterministic).
// Relative paths are taken from the application folder, never from the process's working folder.
class AppFolder
{
public:
    explicit AppFolder(const QString &root);

    // Absolute, '/'-separated, without a trailing separator.
    const QString &root() const { return m_root; }
    // The folder in native form with a trailing separator, as the window state keeps it.
    QString label() const;

    // The real path of an existing file or folder, or an empty string when there is none.
    QString find(QStringView path) const;
    bool exists(QStringView path) const { return !find(path).isEmpty(); }
    // The real path of the first of `names` that is a regular file in `folder` (a catalogue path),
    // each name matched as find() does; empty when there is none. The folder is read at most once,
    // however many names miss, so trying several spellings costs little in a large folder.
    QString findFirstFile(QStringView folder, const QStringList &names) const;

    // The real path find() gives when the path exists spelled exactly as given, without asking the
    // file system: a reader that opens it straight away learns from the open whether it is there,
    // and calls find() only when it is not.
    QString spelledAsGiven(QStringView path) const;
    // Where a file of this name is to be written: the existing part resolved as find() does, the
    // rest spelled as given. Parent folders are not created.
    QString target(QStringView path) const;

private:
    QString m_root;
};

// False for a field value that could reach outside the folder it is joined to: one holding a
// folder separator, or "." or "..".
bool isSafeValue(QStringView value);

// folder + values + extension joined with no separator, as catalogue file names are built; an
// empty string when a value is unsafe, so such a value names no file.
QString joinName(QStringView folder, std::initializer_list<QStringView> values, QStringView extension);

} // namespace catalogue
