#pragma once

#include <QString>
#include <QStringView>

#include <functional>

namespace catalogue {
class AppFolder;
}

// Reads a catalogue file record by record with the same field syntax as the catalogue readers,
// but hands each record's fields over as views into the file's text instead of copying them into
// strings. The game details read every category and roster file on every showing; looking at the
// fields in place and copying only the matches is what keeps that quick.
class RecordScan
{
public:
    enum class End
    {
        Complete, // every record was read
        Missing,  // there is no such file
        Damaged, // a record was cut short (or the file could not be read); the records before it were visited
    };

    // The fields of one record; valid only during the call that receives them.
    using Visit = std::function<void(const QStringView *fields)>;

    static End scan(const catalogue::AppFolder &app, QStringView path, int fieldCount, const Visit &visit);
    // The same over text already decoded.
    static End scanText(QStringView text, int fieldCount, const Visit &visit);
};
