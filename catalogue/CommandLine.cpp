#include "CommandLine.h"

namespace catalogue {

QStringList splitCommandLine(QStringView text)
{
    QStringList arguments;
    QString current;
    bool inWord = false; // a word has begun, even if it is still empty ("")
    bool inQuotes = false;
    for (const QChar c : text) {
        if (c == u'"') {
            inQuotes = !inQuotes;
            inWord = true;
        } else if (!inQuotes && (c == u' ' || c == u'\t')) {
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
