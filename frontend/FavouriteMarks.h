#pragma once

class GameCollection;
class QIcon;
class QListWidget;
class QListWidgetItem;
class QModelIndex;

// The star before every favourite in a list of game titles. The entry's text stays the title, as
// every list finds its games by their text; the star is the entry's decoration, put on as the list
// is filled and changed as games are marked and unmarked.
namespace favouriteMarks {

void attach(QListWidget *list, const GameCollection &collection);
bool isMarked(const QListWidgetItem *item);
// The same for an entry of any list: whether it shows the star.
bool isMarked(const QModelIndex &entry);
const QIcon &star();

} // namespace favouriteMarks
