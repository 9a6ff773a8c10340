#include "MiniGamePage.h"

#include "FrontendHub.h"
#include "widgets/Controls.h"
#include "Twips.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

MiniGamePage::MiniGamePage(FrontendHub &hub, QWidget *parent) : QWidget(parent), m_hub(hub)
{
    m_label60 = controls::label(this, QStringLiteral("Label60"), QStringLiteral("0"), 1200, 1080);
    placeTwips(m_label60, 1200, 1080, 495, 255);
    m_label59 = controls::label(this, QStringLiteral("Label59"), QStringLiteral("0"), 3600, 1080);
    placeTwips(m_label59, 3600, 1080, 495, 255);
    m_label62 = controls::label(this, QStringLiteral("Label62"), QStringLiteral("0"), 4560, 1200);
    placeTwips(m_label62, 4560, 1200, 735, 375);
    m_label61 = controls::label(this, QStringLiteral("Label61"), QString(), 5280, 2160);
    auto *picture = new QFrame(this);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setFrameStyle(QFrame::Box | QFrame::Plain);
    placeTwips(picture, 1440, 1680, 5655, 4935);
    m_picture1 = picture;

    struct Target
    {
        const char *name;
        const char *caption;
        int left;
        int top;
    };
    static const Target targets[] = {
        {"Command7", "HP", 600, 2160},  {"Command23", "MP", 600, 3840},  {"Command22", "LP", 600, 5400},
        {"Command24", "HK", 7200, 2160}, {"Command25", "MK", 7200, 3840}, {"Command28", "LK", 7200, 5400},
    };
    for (const Target &target : targets)
        controls::button(this, QString::fromLatin1(target.name), QString::fromLatin1(target.caption), target.left,
                         target.top, 735, 615);
    m_command29 = controls::button(this, QStringLiteral("Command29"), QStringLiteral("Start"), 960, 6840, 975, 495);
    m_command30 = controls::button(this, QStringLiteral("Command30"), QStringLiteral("Finish Him"), 3000, 6840, 2775, 495);
    m_command30->hide();

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(1000);
    m_timer2 = new QTimer(this);
    m_timer2->setObjectName(QStringLiteral("Timer2"));
    m_timer2->setInterval(1000);
}
