#pragma once

#include <QObject>

class CharactersPage;
class FrontendHub;

// The moves list of the character shown on the Characters tab, its games and the notation legend.
class CharacterMoves : public QObject
{
    Q_OBJECT
public:
    CharacterMoves(FrontendHub &hub, CharactersPage &page);

private:
    FrontendHub &m_hub;
    CharactersPage &m_page;
};
