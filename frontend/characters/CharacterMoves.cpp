#include "CharacterMoves.h"

#include "CharactersPage.h"
#include "FrontendHub.h"

CharacterMoves::CharacterMoves(FrontendHub &hub, CharactersPage &page) : QObject(&page), m_hub(hub), m_page(page)
{
}
