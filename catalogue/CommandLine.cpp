#include "CommandLine.h"

namespace catalogue {

QStringList splitCommandLine(QStringView text)
{
    QStringList arguments;
    QString current;
    bool inWord = false; // a word has begun, even if it is still empty ("")
    QChar quote;         // the quote that opened the group the text is in; null outside quotes
    for (const QChar c : text) {
        if (quote.isNull() && (c == u'"' || c == u'\'')) {
            quote = c;
            inWord = true;
        } else if (c == quote) {
            quote = QChar();
        } else if (quote.isNull() && (c == u' ' || c == u'\t')) {
            if (inWord) {
                arguments.append(current);
                current.clear();
                inWord = false;
            }
        } else {
            current += c;
            inWord = true;
        }
    }
    if (inWord)
        arguments.append(current);
    return arguments;
}

} // namespace catalogue
