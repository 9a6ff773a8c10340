#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

class QXmlStreamReader;

namespace importer {

// The longest name (of a game, a character, a move, a rom) or command an import gives a catalogue
// field. Real ones are a few dozen characters; anything longer comes from a broken or hostile file,
// and every later start would read it, so it is passed over with a problem.
inline constexpr qsizetype LongestName = 200;
// The longest plot text taken from a history: real entries are a few thousand characters. Anything
// near this is a runaway entry (a missing $end, entities expanded without end).
inline constexpr qsizetype LongestPlot = 256 * 1024;

// "line: a <what> of N characters (over 200) is passed over", as the readers report it.
QString tooLongProblem(int line, QStringView what, qsizetype length);

// A source file's whole text, decoded as catalogue files are (UTF-8, else Windows-1252); false with
// `error` set when it cannot be read.
bool readSourceText(const QString &path, QString &text, QString &error);

// Why a source text cannot be any text format at all: empty, or holding binary data (a picture or
// an archive under another name); empty when it may be text.
QString notTextReason(QStringView text);

// The text of the element the reader is on, with that of its child elements; false when it is
// longer than `most` characters (read past, not kept: the reader is at the element's end) or when
// the markup cannot be read (the reader's error is set).
bool readElementText(QXmlStreamReader &xml, qsizetype most, QString &text);

// Called on a DTD token: true, with the reader's error raised, when the document declares entities
// of its own. None of the formats read uses them, and expanding them lets a small file swell into
// gigabytes of text, so they are refused rather than expanded.
bool refuseDeclaredEntities(QXmlStreamReader &xml);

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
// command lists and histories start their entries with; names over the limit are passed over, with
// a problem naming `lineNumber`.
QStringList infoRoms(QStringView line, int lineNumber, QStringList &problems);

} // namespace importer
