#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class CharactersPage;
class FrontendHub;
class QLabel;

// Shows the character selected in the character list: name picture, sound, the pictures on offer,
// the games the character is in, the biography and the moves list.
class CharacterDetails
{
public:
    CharacterDetails(FrontendHub &hub, CharactersPage &page);

    // The whole display, for the entry selected in the list; with none selected, for the character
    // shown last.
    void showSelectedCharacter();
    // The whole display for the character picked; with none, for the character shown last.
    void showCharacter(const std::optional<QString> &name);

private:
    void clearDisplay();
    void findCharacter(const QString &name);
    void showNamePicture(const QString &stem);
    void playSound(const QString &stem);
    void offerPictures(const QString &stem);
    void listGames();
    void showGames(QStringList titles);
    void showBiography(const QString &stem);
    void listMoves(const QString &stem);

    FrontendHub &m_hub;
    CharactersPage &m_page;
};
