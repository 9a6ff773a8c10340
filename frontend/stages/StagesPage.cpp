#include "StagesPage.h"

#include "BuiltInArt.h"
#include "FrontendHub.h"
#include "ChoiceBox.h"
#include "widgets/Controls.h"
#include "Twips.h"

#include <QLabel>
#include <QListWidget>

StagesPage::StagesPage(FrontendHub &hub, QWidget *parent) : QWidget(parent), m_hub(hub)
{
    m_image11 = controls::picture(this, QStringLiteral("Image11"), 0, 840, 9480, 7110, false, false);
    m_image11->setPixmap(builtInArt::pageBackground(3, tr("Stages")));
    m_combo3 = new ChoiceBox(QStringLiteral("Combo3"), QStringLiteral("Select Category"), true, this);
    placeTwips(m_combo3, 240, 960, 2535, 315);
    m_label22 = controls::pageLabel(this, QStringLiteral("Label22"), QStringLiteral("Game:"), 240, 1440);
    m_list7 = controls::list(this, QStringLiteral("List7"), 240, 1680, 2535, 2415);
    m_label23 = controls::pageLabel(this, QStringLiteral("Label23"), QStringLiteral("Stage:"), 240, 4200);
    m_list6 = controls::list(this, QStringLiteral("List6"), 240, 4440, 2535, 2175);
    m_image4 = controls::picture(this, QStringLiteral("Image4"), 3120, 1080, 5415, 4575, true, true);
}

bool StagesPage::chooseCategory(const QString &category)
{
    Q_UNUSED(category);
    return true;
}
