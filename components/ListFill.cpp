#include "ListFill.h"

#include <QListWidget>
#include <QSignalBlocker>

#include <algorithm>
#include <vector>

bool lessIgnoringCase(const QString &a, const QString &b)
{
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

namespace {

// The text with every character case-folded the way the case-insensitive comparison folds it, so
// that comparing two keys code unit by code unit orders them as lessIgnoringCase() does.
QString foldedKey(const QString &text)
{
    QString key(text.size(), Qt::Uninitialized);
    const char16_t *in = reinterpret_cast<const char16_t *>(text.constData());
    char16_t *out = reinterpret_cast<char16_t *>(key.data());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = in[i];
        if (c < 0x80) {
            out[i] = (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
        } else if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(in[i + 1])) {
            // The comparison leaves the high half as it is and folds the low half with the pair.
            out[i] = c;
            out[i + 1] = QChar::lowSurrogate(QChar::toCaseFolded(QChar::surrogateToUcs4(c, in[i + 1])));
            ++i;
        } else {
            out[i] = char16_t(QChar::toCaseFolded(char32_t(c)));
        }
    }
    return key;
}

} // namespace

void sortIgnoringCase(QStringList &texts)
{
    // Folding every character again on every comparison made a sort of tens of thousands of titles
    // slow; each text is folded once here and the folded keys are compared as they stand.
    struct Keyed
    {
        QString key;
        qsizetype index;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(size_t(texts.size()));
    for (qsizetype i = 0; i < texts.size(); ++i)
        keyed.push_back({foldedKey(texts.at(i)), i});
    std::stable_sort(keyed.begin(), keyed.end(), [&texts](const Keyed &a, const Keyed &b) {
        const int c = QStringView(a.key).compare(QStringView(b.key));
        return c != 0 ? c < 0 : texts.at(a.index) < texts.at(b.index);
    });
    QStringList sorted;
    sorted.reserve(texts.size());
    for (const Keyed &k : keyed)
        sorted.append(texts.at(k.index));
    texts = std::move(sorted);
}

void setSortedEntries(QListWidget *list, QStringList texts)
{
    sortIgnoringCase(texts);
    const QSignalBlocker blocker(list);
    list->clear();
    list->addItems(texts);
}

QStringList listEntries(const QListWidget *list)
{
    QStringList texts;
    texts.reserve(list->count());
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}
