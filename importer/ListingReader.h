#pragma once

#include "ImportReport.h"

#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;

namespace importer {

// One machine of an emulator's XML listing, or one game of a ROM manager's DAT.
struct ListedGame
{
    QString name;
    QString cloneOf; // empty for a parent
    QString description;
};

// Streams an arcade emulator's XML listing (<machine name cloneof><description>) or a
// Logiqx-format DAT (<game name cloneof><description>). A full listing is hundreds of megabytes:
// each game is handed on as soon as it is read and nothing else is kept, so memory stays flat. A game
// whose name, parent or description is longer than a catalogue field takes is passed over, with a
// problem.
class ListingReader
{
public:
    using Visitor = std::function<void(const ListedGame &)>;

    // False, with error() set, when the XML is not well-formed or holds no machine or game at all.
    bool read(QIODevice &device, const Visitor &visit);
    const QString &error() const { return m_error; }
    // What was passed over, as "line: message".
    const QStringList &problems() const { return m_problems; }
    // Asked now and then with the bytes read; false stops the reading, which then fails.
    void setProgress(ProgressFunction progress) { m_progress = std::move(progress); }
    bool cancelled() const { return m_cancelled; }
    qint64 count() const { return m_count; }

private:
    QString m_error;
    QStringList m_problems;
    qint64 m_count = 0;
    ProgressFunction m_progress;
    bool m_cancelled = false;
};

} // namespace importer
