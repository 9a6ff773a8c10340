#include "SkinPanel.h"

#include "Catalogue.h"
#include "ChoiceBox.h"
#include "EntryPicks.h"
#include "FrontendHub.h"
#include "Twips.h"
#include "Controls.h"

#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

SkinPanel::SkinPanel(FrontendHub &hub, QWidget *page) : QObject(page), m_hub(hub), m_page(page)
{
    m_label55 =
        controls::pageLabel(page, QStringLiteral("Label55"), QStringLiteral("TOVRA Skin Select"), 240, 5160);
    m_label55->setForegroundRole(QPalette::BrightText);
    m_list10 = controls::list(page, QStringLiteral("List10"), 240, 5400, 1575, 1620);
    m_command16 =
        controls::button(page, QStringLiteral("Command16"), QStringLiteral("Apply"), 2160, 5760, 1095, 495);
    m_command16->setEnabled(false);
    m_combo8 = new ChoiceBox(QStringLiteral("Combo8"), QStringLiteral("Text Colour."), false, page);
    placeTwips(m_combo8, 1920, 6360, 1575, 315);
    m_combo8->setEnabled(false);

    EntryPicks::onPicked(m_list10, this, [this](const QListWidgetItem *) { m_combo8->setEnabled(true); });
    connect(m_combo8, &ChoiceBox::picked, this, [this] {
        if (m_combo8->currentText().isEmpty())
            m_combo8->showText(QStringLiteral("Black"));
        m_command16->setEnabled(true);
    });
    connect(m_command16, &QPushButton::clicked, this, &SkinPanel::apply);
}

void SkinPanel::apply()
{
    const QListWidgetItem *selected = m_list10->currentItem();
    const catalogue::SkinChoice choice{selected ? selected->text() : QString(), m_combo8->currentText()};
    QString error;
    if (!catalogue::writeSkinChoice(m_hub.app(), choice, &error)) {
        QMessageBox::warning(m_page, QStringLiteral("TOVRA"),
                             QStringLiteral("The skin choice could not be saved: %1").arg(error));
        return;
    }
    m_command16->setEnabled(false);
    m_hub.applySkin();
    QMessageBox::information(m_page, QStringLiteral("TOVRA"),
                             QStringLiteral("For best results Please Restart TOVRA"));
}
