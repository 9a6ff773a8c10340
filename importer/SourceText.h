#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace importer {

// A source file's whole text, decoded as catalogue files are (UTF-8, else Windows-1252); false with
// `error` set when it cannot be read.
bool readSourceText(const QString &path, QString &text, QString &error);

// A path as problems name it: the file's name as given on the command line or picked.
QString shownPath(const QString &path);

// The lines of a source text one at a time, without their ends: CR LF, LF and CR each end one line.
// A text ending in a line end has an empty last line, as an editor shows it.
class LineCursor
{
public:
    explicit LineCursor(QStringView text) : m_text(text) {}

    // The next line; false after the last.
    bool next(QStringView &line);
    // The number of the line given last, from 1.
    int number() const { return m_number; }

private:
    QStringView m_text;
    qsizetype m_start = 0;
    int m_number = 0;
};

// The rom names of an `$info=rom,rom,...` line (the line trimmed, its `$info=` included), which both
// command lists and histories start their entries with.
QStringList infoRoms(QStringView line);

} // namespace importer
