#pragma once

#include <QObject>

class CharactersPage;
class FrontendHub;

// The pictures and numbered animations of the character shown on the Characters tab.
class CharacterPictures : public QObject
{
    Q_OBJECT
public:
    CharacterPictures(FrontendHub &hub, CharactersPage &page);

private:
    FrontendHub &m_hub;
    CharactersPage &m_page;
};
