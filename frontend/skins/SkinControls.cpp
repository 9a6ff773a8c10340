/*
 * Holds the single table of skinned controls and finds each row's control in a window.
 * skinnedControls hands out the table as a span in its declared order. findSkinnedControl looks up
 * a row's design name among all descendants of the window. It keeps only a control in the same
 * top-level window whose kind suits the row's role, and logs a warning when none does.
 */
#include "SkinControls.h"

#include "FileViewer.h"
#include "LogCategories.h"

#include <QAbstractButton>
#include <QLabel>

namespace {

using Role = SkinnedControl::Role;

// Caption rows carry no file. Picture and Button rows name a picture file, and the Logo and Intro
// rows name their setting file and movie. Design names are matched case-sensitively, so "label3"
// is its own control and differs from any "Label3".
const SkinnedControl table[] = {
    {"WebBrowser1", Role::Intro, "intro.swf"},
    {"Image5", Role::Logo, "logo.txt"},

    // The captions and values that stand directly on the page backgrounds.
    {"Label56", Role::Caption, nullptr},
    {"Label57", Role::Caption, nullptr},
    {"Label2", Role::Caption, nullptr},
    {"Label6", Role::Caption, nullptr},
    {"Label19", Role::Caption, nullptr},
    {"Label18", Role::Caption, nullptr},
    {"Label20", Role::Caption, nullptr},
    {"Label7", Role::Caption, nullptr},
    {"Label37", Role::Caption, nullptr},
    {"Label38", Role::Caption, nullptr},
    {"Label36", Role::Caption, nullptr},
    {"label3", Role::Caption, nullptr},
    {"Label4", Role::Caption, nullptr},
    {"Label21", Role::Caption, nullptr},
    {"Label49", Role::Caption, nullptr},
    {"Label50", Role::Caption, nullptr},
    {"Label27", Role::Caption, nullptr},
    {"Label28", Role::Caption, nullptr},
    {"Label29", Role::Caption, nullptr},
    {"Label34", Role::Caption, nullptr},
    {"Label55", Role::Caption, nullptr},
    {"Label35", Role::Caption, nullptr},
    {"Label22", Role::Caption, nullptr},
    {"Label23", Role::Caption, nullptr},
    {"Label5", Role::Caption, nullptr},
    {"PlayedLabel", Role::Caption, nullptr},

    // The page backgrounds and the navigation bar.
    {"Image9", Role::Picture, "tovra.gif"},
    {"Image10", Role::Picture, "games.gif"},
    {"Image6", Role::Picture, "character.gif"},
    {"Image11", Role::Picture, "stages.gif"},
    {"Image12", Role::Picture, "playguide.gif"},
    {"Image13", Role::Picture, "flash.gif"},
    {"Image8", Role::Picture, "setup.gif"},
    {"Image14", Role::Picture, "buttons.gif"},

    {"Command15", Role::Button, "tovrabtn.gif"},
    {"Command14", Role::Button, "gamesbtn.gif"},
    {"Command13", Role::Button, "characterbtn.gif"},
    {"Command9", Role::Button, "stagesbtn.gif"},
    {"Command10", Role::Button, "playguidebtn.gif"},
    {"Command11", Role::Button, "flashbtn.gif"},
    {"Command12", Role::Button, "setupbtn.gif"},
    {"Command1", Role::Button, "exitbtn.gif"},
    {"Command16", Role::Button, "applybtn.gif"},
    {"Command2", Role::Button, "savebtn.gif"},
    {"Command6", Role::Button, "saveasdefbtn.gif"},
    {"Command3", Role::Button, "launchbtn.gif"},
    {"Command27", Role::Button, "morepicsbtn.gif"},
    {"Command26", Role::Button, "showmebtn.gif"},
    {"Command8", Role::Button, "playguideselbtn.gif"},
    {"Option3", Role::Button, "stillbtn.gif"},
    {"Option1", Role::Button, "animbtn.gif"},
    {"Option2", Role::Button, "comicartbtn.gif"},
    {"Option4", Role::Button, "outfit1btn.gif"},
    {"Option5", Role::Button, "outfit2btn.gif"},
    {"Option6", Role::Button, "outfit3btn.gif"},
    {"Option7", Role::Button, "outfit4btn.gif"},
    {"Option8", Role::Button, "headshotbtn.gif"},
    {"Command17", Role::Button, "playbtn.gif"},
    {"Command18", Role::Button, "stopbtn.gif"},
    {"Command19", Role::Button, "adddirbtn.gif"},
    {"Command20", Role::Button, "clearbtn.gif"},
    {"Command21", Role::Button, "searchbtn.gif"},
    {"Check1", Role::Button, "showallbtn.gif"},
};

// Whether a control can play the role of its row: a skin would otherwise find it and do nothing.
bool fitsRole(QWidget *control, Role role)
{
    // Captions, pictures and the logo need a QLabel, buttons any QAbstractButton, and the intro a
    // FileViewer. qobject_cast yields null, read as false, for any other kind.
    switch (role) {
    case Role::Caption:
    case Role::Picture:
    case Role::Logo:
        return qobject_cast<QLabel *>(control);
    case Role::Button:
        return qobject_cast<QAbstractButton *>(control);
    case Role::Intro:
        return qobject_cast<FileViewer *>(control);
    }
    // Reached only for a value outside the enum.
    return false;
}

} // namespace

std::span<const SkinnedControl> skinnedControls()
{
    return table;
}

QWidget *findSkinnedControl(QWidget *window, const SkinnedControl &row)
{
    const QString name = QString::fromLatin1(row.designName);
    // findChildren searches all descendants. The window() test drops matches that sit in a
    // separate top-level window below this one, such as a viewer sharing the design name.
    for (QWidget *control : window->findChildren<QWidget *>(name)) {
        if (control->window() == window->window() && fitsRole(control, row.role))
            return control;
    }
    // Reached when no match fits. The warning names the skin file only for rows that have one, so
    // a caption logs just its control name.
    qCWarning(lcSkins).noquote()
        << QStringLiteral("The window has no control \"%1\" for a skin to dress%2")
               .arg(name, row.file ? QStringLiteral(" with \"%1\"").arg(QLatin1String(row.file)) : QString());
    return nullptr;
}
