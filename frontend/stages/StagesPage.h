#pragma once

#include <QWidget>

class ChoiceBox;
class FrontendHub;
class QLabel;
class QListWidget;

// Tab 3: the stages of a category's games.
class StagesPage : public QWidget
{
    Q_OBJECT
public:
    explicit StagesPage(FrontendHub &hub, QWidget *parent = nullptr);

    // The stage category choice, run by hand-overs with Combo3 already set; false when it failed.
    bool chooseCategory(const QString &category);

    ChoiceBox *categoryChoice() const { return m_combo3; }

private:
    FrontendHub &m_hub;
    QLabel *m_image11 = nullptr;
    ChoiceBox *m_combo3 = nullptr;
    QLabel *m_label22 = nullptr;
    QListWidget *m_list7 = nullptr;
    QLabel *m_label23 = nullptr;
    QListWidget *m_list6 = nullptr;
    QLabel *m_image4 = nullptr;
};
