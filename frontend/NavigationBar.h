#pragma once

#include "FrontendHub.h"

#include <QFrame>

class QLabel;
class QPushButton;

// The bar across the top of the main window: its art and the seven buttons that choose a page, each
// also pressed by Ctrl+1 to Ctrl+7, and a context menu that offers the preferences. Design names: Frame5 the
// bar, Image14 its art, Command15, Command14, Command13, Command9, Command10, Command11 and Command12 the
// buttons.
class NavigationBar : public QFrame
{
    Q_OBJECT
public:
    // `window` is the main window, which holds the buttons' shortcuts.
    explicit NavigationBar(QWidget *window);

    // Whether going to `tab` with its button hides the home page's intro.
    static bool hidesIntro(FrontendHub::Tab tab);
    // Lights the button of the page shown.
    void markCurrent(FrontendHub::Tab current);
    // The button `step` places along from the one of `current`, round from either end; from a page
    // outside the bar (the mini-game) the first step lands on the first or the last. Null when that
    // button cannot be pressed.
    QPushButton *buttonAfter(FrontendHub::Tab current, int step) const;

Q_SIGNALS:
    // A button was pressed: the page it stands for is to be shown.
    void pageChosen(FrontendHub::Tab tab);
    // Ctrl+1 to Ctrl+7 showed a page, after pageChosen: its first control is to take the keys.
    void pageKeyUsed();
    // "Preferences…" was chosen from the bar's context menu.
    void preferencesRequested();

private:
    QLabel *m_art = nullptr;
};
