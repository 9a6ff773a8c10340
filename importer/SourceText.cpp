#include "SourceText.h"

#include "TextCodec.h"

#include <QDir>
#include <QFile>

namespace importer {

bool readSourceText(const QString &path, QString &text, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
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

bool LineCursor::next(QStringView &line)
{
    if (m_start > m_text.size())
        return false;
    qsizetype end = m_start;
    while (end < m_text.size() && m_text.at(end) != u'\n' && m_text.at(end) != u'\r')
        ++end;
    line = m_text.sliced(m_start, end - m_start);
    ++m_number;
    const bool crLf = end + 1 < m_text.size() && m_text.at(end) == u'\r' && m_text.at(end + 1) == u'\n';
    m_start = end + (crLf ? 2 : 1);
    return true;
}

QStringList infoRoms(QStringView line)
{
    QStringList roms;
    for (const QStringView rom : line.sliced(6).tokenize(u',', Qt::SkipEmptyParts)) {
        if (!rom.trimmed().isEmpty())
            roms.append(rom.trimmed().toString());
    }
    return roms;
}

} // namespace importer
