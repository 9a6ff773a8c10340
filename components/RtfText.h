#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

// The part of our RTF writer that needs no document: escaping text and writing plain paragraphs.
// Qt Core only, so that the command-line importer writes plots the way tovra and karnoz write
// rich text.
namespace rtf {

// Appends text escaped for RTF: everything that is not printable ASCII as a control word, a
// Windows-1252 byte or a Unicode escape, so the file is 7-bit whatever the reader's code page.
void appendText(QByteArray &out, QStringView text);

struct Paragraph
{
    QString text;
    bool bold = false;
};

// A whole document of paragraphs in one font; an empty paragraph is an empty line.
QByteArray writeParagraphs(const QList<Paragraph> &paragraphs);

} // namespace rtf
