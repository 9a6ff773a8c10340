#include "PlayGuidesPage.h"

#include "BuiltInArt.h"
#include "FrontendHub.h"
#include "RichTextView.h"
#include "ChoiceBox.h"
#include "widgets/Controls.h"
#include "Twips.h"

#include <QLabel>
#include <QListWidget>

PlayGuidesPage::PlayGuidesPage(FrontendHub &hub, QWidget *parent) : QWidget(parent), m_hub(hub)
{
    m_image12 = controls::picture(this, QStringLiteral("Image12"), 0, 840, 9480, 7110, false, false);
    m_image12->setPixmap(builtInArt::pageBackground(4, tr("Guides")));
    m_combo4 = new ChoiceBox(QStringLiteral("Combo4"), QStringLiteral("Select Category"), true, this);
    placeTwips(m_combo4, 240, 960, 2535, 315);
    m_list8 = controls::list(this, QStringLiteral("List8"), 240, 1440, 2535, 2415);
    m_image3 = controls::picture(this, QStringLiteral("Image3"), 240, 4080, 2535, 2535, true, true);
    m_richTextBox3 = new RichTextView(this);
    m_richTextBox3->setObjectName(QStringLiteral("RichTextBox3"));
    placeTwips(m_richTextBox3, 3000, 1080, 5535, 5535);
    m_richTextBox3->setReadOnly(true);
    QFont system(QStringLiteral("System"), 12);
    m_richTextBox3->setFont(system);
    m_richTextBox3->setText(QStringLiteral("Play Guide"));
}

bool PlayGuidesPage::chooseCategory(const QString &category)
{
    Q_UNUSED(category);
    return true;
}
