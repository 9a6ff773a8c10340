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
// more blanks, then its command. Other lines of a page (notes, section titles) carry no move.
class CommandListReader
{
public:
    using Visitor = std::function<bool(const CommandPage &)>; // false stops the reading

    // Problems of the format, as "line: message" for the caller to prefix with the file.
    void read(QStringView text, const Visitor &visit, QStringList &problems);
};

} // namespace importer
