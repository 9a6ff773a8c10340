#pragma once

#include <QByteArray>
#include <QString>

namespace check {

// What is wrong with a rich-text file, if anything, as far as its structure shows: the rich-text
// reader of the programs needs widgets, so the checker looks only at what every reader needs (the
// "{\rtf" opening, groups that close in order, binary data skipped by its length) without
// interpreting a word. Good enough to catch a cut-short file, a stray brace or plain text.
struct RtfProblem
{
    int line = 0; // 0 when all is well
    QString message;
    bool ok() const { return line == 0; }
};

RtfProblem checkRtf(const QByteArray &bytes);

} // namespace check
