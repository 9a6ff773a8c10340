/*
 * Builds the skin selection controls on a page at twip positions and saves the chosen skin and
 * colour when Apply is clicked. The colour box is enabled once a skin is picked, and Apply once a
 * colour is picked, so Apply starts disabled.
 */
#include "SkinPanel.h"

#include "Catalogue.h"
#include "ChoiceBox.h"
#include "Controls.h"
#include "EntryPicks.h"
#include "FrontendHub.h"
#include "LogCategories.h"
#include "Twips.h"

#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

SkinPanel::SkinPanel(FrontendHub &hub, QWidget *page) : QObject(page), m_hub(hub), m_page(page)
{
    m_caption =
        controls::pageLabel(page, QStringLiteral("Label55"), QStringLiteral("TOVRA Skin Select"), 240, 5160);
    m_caption->setForegroundRole(QPalette::BrightText);
    m_skinList = controls::list(page, QStringLiteral("List10"), 240, 5400, 1575, 1620);
    m_applyButton =
        controls::button(page, QStringLiteral("Command16"), QStringLiteral("Apply"), 2160, 5760, 1095, 495);
    m_applyButton->setEnabled(false);
    m_colourChoice = new ChoiceBox(QStringLiteral("Combo8"), QStringLiteral("Text Colour."), false, page);
    placeTwips(m_colourChoice, 1920, 6360, 1575, 315);
    m_colourChoice->setEnabled(false);

    EntryPicks::onPicked(m_skinList, this,
                         [this](const QListWidgetItem *) { m_colourChoice->setEnabled(true); });
    connect(m_colourChoice, &ChoiceBox::picked, this, [this] {
        // A pick that leaves the box empty shows Black instead, so Black is what is then saved.
        if (m_colourChoice->currentText().isEmpty())
            m_colourChoice->showText(QStringLiteral("Black"));
        m_applyButton->setEnabled(true);
    });
    connect(m_applyButton, &QPushButton::clicked, this, &SkinPanel::apply);
}

void SkinPanel::apply()
{
    const QListWidgetItem *selected = m_skinList->currentItem();
    // With no skin selected, the skin name is written empty.
    const catalogue::SkinChoice choice{selected ? selected->text() : QString(),
                                       m_colourChoice->currentText()};
    if (const catalogue::Result written = catalogue::writeSkinChoice(m_hub.app(), choice); !written) {
        qCWarning(lcSkins).noquote() << QStringLiteral("The skin choice could not be saved to \"%1\": %2")
                                            .arg(catalogue::SkinChoicePath.toString(), written.message());
        QMessageBox::warning(m_page, QStringLiteral("TOVRA"),
                             QStringLiteral("The skin choice could not be saved: %1").arg(written.message()));
        // After a failed save, Apply stays enabled so the save can be tried again, and the skin is
        // not reapplied.
        return;
    }
    m_applyButton->setEnabled(false);
    // The saved choice is applied at once, before the restart advice is shown.
    m_hub.applySkin();
    QMessageBox::information(m_page, QStringLiteral("TOVRA"),
                             QStringLiteral("For best results Please Restart TOVRA"));
}
