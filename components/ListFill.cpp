#include "ListFill.h"

#include <QAbstractItemView>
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

std::vector<qsizetype> sortedOrderIgnoringCase(const QStringList &texts)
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
    std::vector<qsizetype> order;
    order.reserve(keyed.size());
    for (const Keyed &k : keyed)
        order.push_back(k.index);
    return order;
}

void sortIgnoringCase(QStringList &texts)
{
    QStringList sorted;
    sorted.reserve(texts.size());
    for (const qsizetype i : sortedOrderIgnoringCase(texts))
        sorted.append(texts.at(i));
    texts = std::move(sorted);
}

void setSortedEntries(QListWidget *list, QStringList texts)
{
    sortIgnoringCase(texts);
    const QSignalBlocker blocker(list);
    list->clear();
    list->addItems(texts);
}

QStringList listEntries(const QAbstractItemView *view)
{
    QStringList texts;
    const QAbstractItemModel *model = view->model();
    if (!model)
        return texts;
    const int count = model->rowCount(view->rootIndex());
    texts.reserve(count);
    for (int row = 0; row < count; ++row)
        texts.append(model->index(row, 0, view->rootIndex()).data().toString());
    return texts;
}
