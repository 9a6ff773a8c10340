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

    QListWidget *skinList() const { return m_list10; }
    ChoiceBox *colourChoice() const { return m_combo8; }
    QPushButton *applyButton() const { return m_command16; }

private:
    void apply();

    FrontendHub &m_hub;
    QWidget *m_page;
    QLabel *m_label55 = nullptr;
    QListWidget *m_list10 = nullptr;
    QPushButton *m_command16 = nullptr;
    ChoiceBox *m_combo8 = nullptr;
};
