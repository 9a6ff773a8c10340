#pragma once

#include <QObject>

class ChoiceBox;
class FrontendHub;
class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

// The skin selection on the Emu Setup tab: a skin, a text colour, and Apply.
class SkinPanel : public QObject
{
    Q_OBJECT
public:
    SkinPanel(FrontendHub &hub, QWidget *page);

    QListWidget *skinList() const { return m_skinList; }
    ChoiceBox *colourChoice() const { return m_colourChoice; }
    QPushButton *applyButton() const { return m_applyButton; }

private:
    void apply();

    FrontendHub &m_hub;
    QWidget *m_page;
    // Each control is followed by its objectName, by which skins, tests and the window state find it.
    QLabel *m_caption = nullptr;          // Label55
    QListWidget *m_skinList = nullptr;    // List10
    QPushButton *m_applyButton = nullptr; // Command16
    ChoiceBox *m_colourChoice = nullptr;  // Combo8
};
