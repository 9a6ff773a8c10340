#pragma once

#include <QWidget>

class ChoiceBox;
class FrontendHub;
class QLabel;
class QListWidget;
class RichTextView;

// Tab 4: the play guides of a category's games.
class PlayGuidesPage : public QWidget
{
    Q_OBJECT
public:
    explicit PlayGuidesPage(FrontendHub &hub, QWidget *parent = nullptr);

    // The play guide category choice, run by hand-overs with Combo4 already set; false when it failed.
    bool chooseCategory(const QString &category);

    ChoiceBox *categoryChoice() const { return m_combo4; }

private:
    FrontendHub &m_hub;
    QLabel *m_image12 = nullptr;
    ChoiceBox *m_combo4 = nullptr;
    QListWidget *m_list8 = nullptr;
    QLabel *m_image3 = nullptr;
    RichTextView *m_richTextBox3 = nullptr;
};
