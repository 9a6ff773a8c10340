/*
 * Keeps list widgets in case-insensitive order, refilling them whole or inserting one entry.
 */
#include "ListFill.h"

#include <QListWidget>
#include <QSignalBlocker>

#include <algorithm>

bool lessIgnoringCase(const QString &a, const QString &b)
{
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    // Case-insensitive ties fall back to exact comparison, so "Abc" comes before "abc".
    return c != 0 ? c < 0 : a < b;
}

void sortIgnoringCase(QStringList &texts)
{
    std::stable_sort(texts.begin(), texts.end(), lessIgnoringCase);
}

void setSortedEntries(QListWidget *list, QStringList texts)
{
    sortIgnoringCase(texts);
    const QSignalBlocker blocker(list);
    list->clear();
    list->addItems(texts);
}

void addSortedEntry(QListWidget *list, const QString &text)
{
    int low = 0;
    int high = list->count();
    // A binary search that needs the list already in this order; equal entries leave the new one
    // after them.
    while (low < high) {
        const int mid = (low + high) / 2;
        if (lessIgnoringCase(text, list->item(mid)->text()))
            high = mid;
        else
            low = mid + 1;
    }
    list->insertItem(low, text);
}

QStringList listEntries(const QListWidget *list)
{
    QStringList texts;
    texts.reserve(list->count());
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}
