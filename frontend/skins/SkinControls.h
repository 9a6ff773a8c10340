#pragma once

#include <QString>

#include <span>

class QWidget;

// Every control of the main window that a skin dresses, named by its design name (its objectName).
// A skin folder names its files, not the controls, so this table is the one place that ties the two
// together; a control renamed in the window without its row here is a skin that no longer applies,
// which the skin test catches.
struct SkinnedControl
{
    enum class Role
    {
        Caption, // a label standing on a page background: takes the skin's text colour
        Picture, // a picture label: shows the skin's picture file
        Button,  // a graphical button: shows the skin's picture file in place of its caption
        Logo,    // the home page's logo: the skin's setting file says whether it shows
        Intro,   // the home page's intro viewer: plays the skin's intro movie
    };

    const char *designName;
    Role role;
    const char *file; // in the skin's folder; null for a caption
};

// The rows in the order a skin applies them.
std::span<const SkinnedControl> skinnedControls();

// The control of `row` in `window` (not in a window of its own, such as the game pictures window,
// whose viewer shares a design name), of the kind its role needs; null, logged as a warning under
// tovra.skins, when the window has none.
QWidget *findSkinnedControl(QWidget *window, const SkinnedControl &row);
