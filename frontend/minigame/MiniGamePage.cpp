#include "MiniGamePage.h"

#include "FrontendHub.h"
#include "Twips.h"
#include "Controls.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

const QColor TargetRed(255, 0, 0);
const QColor HitGreen(0, 255, 0);
constexpr int WinningScore = 7;
constexpr int FinishingTicks = 2;
constexpr int Redraws = 5;

QColor buttonFace(const QWidget *button)
{
    return QApplication::palette(button).color(QPalette::Button);
}

// The palette carries the colour that the game reads back; the style sheet makes every widget
// style paint it, as some native styles ignore a button's palette.
void setBackColour(QPushButton *button, const QColor &colour)
{
    if (colour == buttonFace(button))
        button->setStyleSheet(QString());
    else
        button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; }").arg(colour.name()));
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, colour);
    button->setPalette(palette);
}

bool isTarget(const QPushButton *button)
{
    return button->palette().color(QPalette::Button).toRgb() == TargetRed;
}

int counter(const QLabel *label)
{
    return label->text().toInt();
}

void setCounter(QLabel *label, int value)
{
    label->setText(QString::number(value));
}

void enable(QTimer *timer)
{
    // Enabling a clock that already runs keeps its rhythm, as with a timer's enabled switch.
    if (!timer->isActive())
        timer->start();
}

} // namespace

MiniGamePage::MiniGamePage(FrontendHub &hub, QWidget *parent) : QWidget(parent), m_hub(hub)
{
    m_label60 = controls::label(this, QStringLiteral("Label60"), QStringLiteral("0"), 1200, 1080);
    placeTwips(m_label60, 1200, 1080, 495, 255);
    m_label59 = controls::label(this, QStringLiteral("Label59"), QStringLiteral("0"), 3600, 1080);
    placeTwips(m_label59, 3600, 1080, 495, 255);
    m_label62 = controls::label(this, QStringLiteral("Label62"), QStringLiteral("0"), 4560, 1200);
    placeTwips(m_label62, 4560, 1200, 735, 375);
    m_label61 = controls::label(this, QStringLiteral("Label61"), QString(), 5280, 2160);
    QFont bold = m_label61->font();
    bold.setBold(true);
    m_label61->setFont(bold);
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
        {"Command7", "HP", 600, 2160},   {"Command23", "MP", 600, 3840},  {"Command22", "LP", 600, 5400},
        {"Command24", "HK", 7200, 2160}, {"Command25", "MK", 7200, 3840}, {"Command28", "LK", 7200, 5400},
    };
    for (std::size_t i = 0; i < m_targets.size(); ++i) {
        const Target &target = targets[i];
        m_targets[i] =
            controls::button(this, QString::fromLatin1(target.name), QString::fromLatin1(target.caption),
                             target.left, target.top, 735, 615);
    }
    m_command29 =
        controls::button(this, QStringLiteral("Command29"), QStringLiteral("Start"), 960, 6840, 975, 495);
    m_command30 = controls::button(this, QStringLiteral("Command30"), QStringLiteral("Finish Him"), 3000,
                                   6840, 2775, 495);
    m_command30->hide();

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(1000);
    m_timer2 = new QTimer(this);
    m_timer2->setObjectName(QStringLiteral("Timer2"));
    m_timer2->setInterval(1000);

    m_randomSource = [this] { return m_random.generateDouble(); };

    connect(m_command29, &QPushButton::clicked, this, &MiniGamePage::start);
    connect(m_command30, &QPushButton::clicked, this, &MiniGamePage::finish);
    connect(m_timer1, &QTimer::timeout, this, &MiniGamePage::targetTick);
    connect(m_timer2, &QTimer::timeout, this, &MiniGamePage::finishingTick);
    for (QPushButton *button : m_targets)
        connect(button, &QPushButton::clicked, this, [this, button] { attack(button); });
}

void MiniGamePage::setRandomSource(std::function<double()> source)
{
    m_randomSource = std::move(source);
}

void MiniGamePage::start()
{
    setCounter(m_label60, 0);
    setCounter(m_label59, 0);
    for (QPushButton *button : m_targets) {
        button->setEnabled(true);
        setBackColour(button, buttonFace(button));
    }
    enable(m_timer1);
}

void MiniGamePage::targetTick()
{
    if (counter(m_label59) == WinningScore) {
        m_timer1->stop();
        // A finishing clock left running by a Start during the last finishing phase has counted
        // past its end already; counting afresh gives this game its own second of "Finish Him".
        setCounter(m_label60, 0);
        enable(m_timer2);
        return;
    }
    greyTargets();
    int target = drawTarget();
    for (int redraw = 0; redraw < Redraws; ++redraw) {
        if (QString::number(target) == m_label62->text())
            target = drawTarget();
    }
    setBackColour(m_targets[std::size_t(target - 1)], TargetRed);
    setCounter(m_label62, target);
}

void MiniGamePage::attack(QPushButton *button)
{
    if (isTarget(button)) {
        setBackColour(button, HitGreen);
        setCounter(m_label59, counter(m_label59) + 1);
    } else {
        setCounter(m_label59, counter(m_label59) - 1);
    }
}

void MiniGamePage::finishingTick()
{
    setCounter(m_label60, counter(m_label60) + 1);
    if (counter(m_label60) == FinishingTicks) {
        m_command30->hide();
        m_timer2->stop();
    } else {
        greyTargets();
        m_command30->show();
        setBackColour(m_command30, TargetRed);
    }
}

void MiniGamePage::finish()
{
    m_timer2->stop();
    m_command30->hide();
}

int MiniGamePage::drawTarget()
{
    const double r = m_randomSource();
    // A source that strays outside [0, 1) must not pick a button that does not exist.
    return qBound(1, int(6 * r + 1), 6);
}

void MiniGamePage::greyTargets()
{
    for (QPushButton *button : m_targets)
        setBackColour(button, buttonFace(button));
}
