#include "SkinPanel.h"

#include "FrontendHub.h"
#include "widgets/ChoiceBox.h"
#include "widgets/Controls.h"
#include "widgets/Twips.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

SkinPanel::SkinPanel(FrontendHub &hub, QWidget *page) : QObject(page), m_hub(hub)
{
    m_label55 = controls::pageLabel(page, QStringLiteral("Label55"), QStringLiteral("TOVRA Skin Select"), 240, 5160);
    m_label55->setForegroundRole(QPalette::BrightText);
    m_list10 = controls::list(page, QStringLiteral("List10"), 240, 5400, 1575, 1620);
    m_command16 = controls::button(page, QStringLiteral("Command16"), QStringLiteral("Apply"), 2160, 5760, 1095, 495);
    m_command16->setEnabled(false);
    m_combo8 = new ChoiceBox(QStringLiteral("Combo8"), QStringLiteral("Text Colour."), false, page);
    placeTwips(m_combo8, 1920, 6360, 1575, 315);
    m_combo8->setEnabled(false);
}
