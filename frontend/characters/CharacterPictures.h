#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>

class CharactersPage;
class FrontendHub;
class QWidget;

// The pictures and numbered animations of the character shown on the Characters tab, and the
// animation of a move ("Show Me"), all in one place above the option buttons.
class CharacterPictures : public QObject
{
    Q_OBJECT
public:
    CharacterPictures(FrontendHub &hub, CharactersPage &page);

    // Runs at the end of showing a character, with the character's state labels already set: shows
    // what the selected option stands for, whether or not this character offers it.
    void characterShown();

    // The click handler of Option1 to Option12. It does not care whether the option is enabled.
    void showOption(int number);
    // "Anim": the animation named by animationShown, or the placeholder and then the next one that exists.
    void showAnimation();
    void nextAnimation();
    void previousAnimation();
    // "Show Me": the animation of the move selected in the moves list.
    void showMoveAnimation();

    // Every picture and animation stands on one baseline (twips y 3975), centred on x 6127.
    static QPoint placement(QSize naturalSize);

private:
    void showPicture(int optionNumber);
    void stepAnimation(int step);
    // Loads a picture into the picture box at its natural size; false, leaving it empty, when it cannot.
    bool loadPicture(const QString &catalogPath);
    void place(QWidget *widget, QSize naturalSize);
    void setNumbers(const QString &text);

    FrontendHub &m_hub;
    CharactersPage &m_page;
};
