#include "CharacterPictures.h"

#include "CharactersPage.h"
#include "FrontendHub.h"

CharacterPictures::CharacterPictures(FrontendHub &hub, CharactersPage &page)
    : QObject(&page), m_hub(hub), m_page(page)
{
}
