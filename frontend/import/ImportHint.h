#pragma once

#include <QPushButton>

namespace catalogue {
class AppFolder;
}

// The Games tab's pointer to the Import dialog, shown while the catalogue lists no game at all: a
// new user's first step.
class ImportHint : public QPushButton
{
    Q_OBJECT
public:
    explicit ImportHint(QWidget *parent);

    // Shows the hint when no category of the category list has a game; hides it otherwise.
    void refresh(const catalogue::AppFolder &app);

    static bool catalogueHasGames(const catalogue::AppFolder &app);
};
