#pragma once

#include "CharacterModel.h"

#include <QString>
#include <QStringList>

#include <vector>

class CharactersPage;
class FrontendHub;

// The left-hand column of the Characters tab: the category choice, the game filter and the list of
// characters they produce.
class CharacterList
{
public:
    CharacterList(FrontendHub &hub, CharactersPage &page);

    // Lists the characters of a category ("All", "(N.P.C.)" or a category name) and offers its games
    // (or, for "(N.P.C.)", the categories) as a filter. False when the category's own game or roster
    // file is missing or cut short: what was listed before that stays, and the caller's later work
    // is not to run.
    bool chooseCategory(const QString &category);
    // Lists the characters of the game (or, for "(N.P.C.)", the category) picked in the filter.
    void chooseFilter(const QString &entry);

private:
    void listNonPlayers();
    void listEveryone();
    bool listCategory(const QString &category);
    void show(std::vector<CharacterModel::Character> characters);
    void clearMoveAndCommand();
    void showFilterPrompt(const QString &prompt);

    FrontendHub &m_hub;
    CharactersPage &m_page;
};
