/*
 * Checks category and character names before they are written and gives them their stored form,
 * each double quote becoming a single quote. A failed check returns a failed result with a reason
 * and an empty name. A name that passes goes through stored(), which records whether any quote was
 * replaced. A category name must also name a file and, in its stored form, must not match a
 * reserved entry in any case.
 */
#include "StoredNames.h"

#include "AppFolder.h"
#include "ReservedNames.h"

namespace catalogue {

namespace {

// A line end or another control character would end the record, or hide in it.
bool holdsControl(QStringView name)
{
    for (const QChar c : name) {
        // Covers line ends and tabs.
        if (c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

StoredName refused(const QString &reason)
{
    return {Result::failure(reason), QString(), false};
}

StoredName stored(const QString &name)
{
    const QString text = storedFieldText(name);
    // Only a replaced quote marks the name changed: Say "Hi" becomes Say 'Hi'.
    return {Result(), text, text != name};
}

} // namespace

QString storedFieldText(QString text)
{
    text.replace(u'"', QChar(StoredQuote));
    return text;
}

QString StoredName::note(QStringView what) const
{
    // An unchanged name needs no note.
    if (!changed)
        return {};
    return QStringLiteral(
               "%1 is stored as %2: a name in the catalogue's files cannot hold a double quote, so "
               "each is a single quote in every file")
        .arg(what.toString(), name);
}

StoredName storedCategoryName(const QString &name)
{
    // Whitespace alone is refused; a name that passes is kept untrimmed.
    if (name.trimmed().isEmpty())
        return refused(QStringLiteral("a category needs a name"));
    if (holdsControl(name))
        return refused(QStringLiteral("the category name holds a line end or another control character"));
    if (!isSafeValue(name))
        return refused(
            QStringLiteral("the category name %1 cannot name a file: it may not hold / or \\ or be . or ..")
                .arg(name));
    StoredName result = stored(name);
    // Tested on the stored form, the name files and lists would carry.
    if (isReservedCategoryName(result.name))
        return refused(QStringLiteral("%1 is a choice tovra adds itself; choose another name").arg(name));
    return result;
}

StoredName storedCharacterName(const QString &name)
{
    if (name.trimmed().isEmpty())
        return refused(QStringLiteral("a character needs a name"));
    if (holdsControl(name))
        return refused(QStringLiteral("the character name holds a line end or another control character"));
    return stored(name);
}

} // namespace catalogue
