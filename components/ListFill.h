#pragma once

#include <QStringList>

#include <vector>

class QAbstractItemView;
class QListWidget;

// The design's sorted lists order their entries alphabetically without regard to case; entries
// that differ only by case keep a fixed order so the lists never reshuffle between runs.
bool lessIgnoringCase(const QString &a, const QString &b);
void sortIgnoringCase(QStringList &texts);
// The positions of `texts` in the order sortIgnoringCase() puts them.
std::vector<qsizetype> sortedOrderIgnoringCase(const QStringList &texts);

// Replaces a sorted list's entries in one go: sorting once and inserting in bulk is what keeps a
// list of tens of thousands of titles quick.
void setSortedEntries(QListWidget *list, QStringList texts);
// The texts of a list's entries, top to bottom.
QStringList listEntries(const QAbstractItemView *view);
