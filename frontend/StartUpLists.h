#pragma once

#include <QString>

class ChoiceBox;
class QListWidget;
namespace catalogue {
class AppFolder;
}

// The lists start-up reads into the pages' boxes. Each step returns the catalogue path of a file
// start-up cannot do without when that file is missing (start-up stops there), else nothing.
class StartUpLists
{
public:
    struct Boxes
    {
        QListWidget *skins;
        QListWidget *romDirs;
        ChoiceBox *gameCategories;
        ChoiceBox *characterCategories;
        ChoiceBox *stageCategories;
        ChoiceBox *guideCategories;
        ChoiceBox *emulatorTypes;
        ChoiceBox *systems;
        ChoiceBox *colours;
    };

    StartUpLists(const catalogue::AppFolder &app, const Boxes &boxes) : m_app(app), m_boxes(boxes) {}

    // The skin list, which must be there, and the rom folders, which may not be.
    QString fillSkinsAndRomDirs() const;
    // The category, system and colour boxes, with the entries tovra adds itself.
    QString fillChoiceBoxes() const;
    // After an import, which only adds: each box gains the names it lacks, and keeps its own entries
    // ("All", "Available") and what it shows.
    void addNewEntries() const;

private:
    const catalogue::AppFolder &m_app;
    Boxes m_boxes;
};
