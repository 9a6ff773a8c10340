/*
 * Reads an import source whole, decoded the way catalogue files are, and gives the form of a path
 * used in problem messages.
 */
#include "SourceText.h"

#include "TextCodec.h"

#include <QDir>
#include <QFile>

namespace importer {

bool readSourceText(const QString &path, QString &text, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // The message names the file as problems do and gives Qt's reason.
        error = QStringLiteral("%1: %2").arg(shownPath(path), file.errorString());
        return false;
    }
    text = catalogue::decodeText(file.readAll());
    return true;
}

QString shownPath(const QString &path)
{
    return QDir::fromNativeSeparators(path);
}

} // namespace importer
