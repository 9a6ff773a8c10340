#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace importer {

// One `$cmd` ... `$end` page of a command list: the games of the `$info` line before it, the page's
// name (its first line, without the brackets) and its move lines, each with the line it was on.
struct CommandPage
{
    struct Move
    {
        QString name;
        QString command; // still in codes
        int line = 0;
    };
    QStringList roms;
    QString name;
    int line = 0;
    QList<Move> moves;
};

// Reads the text of a command list (the whole file, decoded) page by page. Lines starting with '#'
// are comments; lines of only '-', '=' or '*' are headers; a move line is a name, a tab or two or
// more blanks, then its command. Other lines of a page (notes, section titles) carry no move. A page
// name, move name or command over the longest a catalogue takes is passed over with a problem.
class CommandListReader
{
public:
    using Visitor = std::function<bool(const CommandPage &)>; // false stops the reading

    // Problems of the format, as "line: message" for the caller to prefix with the file.
    void read(QStringView text, const Visitor &visit, QStringList &problems);
    // The `$cmd` pages met by the last read: none means the text is no command list.
    int pages() const { return m_pages; }

private:
    int m_pages = 0;
};

} // namespace importer
