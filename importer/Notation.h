#pragma once

#include "AppFolder.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

namespace importer {

// How the codes of a command list become the commands tovra shows. Read from data\notation.txt,
// which the author may edit: records of two fields, a code (`_2`, `_+`, `^E`) and its text; a
// record "join" gives what stands between two codes that follow each other ("D, DF"), and a record
// "skip" names a page that holds no character (case is ignored). A code whose text begins and ends
// with a blank (" + ") joins by itself. Without the file the defaults hold, which the importer
// writes there for the author to edit.
class Notation
{
public:
    static Notation defaults();
    static QByteArray defaultFile();
    // The file's table, or the defaults when there is no file; problems as "file:line: message".
    static Notation read(const catalogue::AppFolder &app, QStringList &problems);

    // The command with every known code replaced; an unknown code stays as it is written and is
    // added to `unknown`.
    QString convert(QStringView command, QStringList *unknown) const;
    bool skipsPage(const QString &name) const { return m_skip.contains(name.simplified().toCaseFolded()); }

private:
    void add(const QString &code, const QString &text) { m_codes.insert(code, text); }

    QHash<QString, QString> m_codes;
    QSet<QString> m_skip;
    QString m_join = QStringLiteral(", ");
};

} // namespace importer
