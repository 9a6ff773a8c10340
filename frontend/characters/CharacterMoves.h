#pragma once

#include <QObject>
#include <QPointer>

class CharactersPage;
class FrontendHub;
class KeyWindow;

// The moves list of the character shown on the Characters tab, its games and the notation legend.
class CharacterMoves : public QObject
{
    Q_OBJECT
public:
    CharacterMoves(FrontendHub &hub, CharactersPage &page);
    ~CharacterMoves() override;

    // Runs at the end of showing a character, with the character's state labels already set.
    void characterShown();

    // A pick in the moves list: the move's command, its sound, and "Show Me" when it has an animation.
    void pickMove(const QString &move);
    // A pick in the character's games list: narrows the moves to the game, loads the character's
    // biography for it and makes it the game to launch. A double-click there launches the game its
    // first click picked.
    void pickGame(const QString &title);

    // The legend window, created hidden the first time it is asked for.
    KeyWindow &key();
    // Shows the legend, or brings it to the front.
    void openKey();
    KeyWindow *keyIfCreated() const;
    // Hides and destroys the legend, as the main window does when it closes.
    void closeKey();

private:
    bool findGame(const QString &title);

    FrontendHub &m_hub;
    CharactersPage &m_page;
    QPointer<KeyWindow> m_key;
};
