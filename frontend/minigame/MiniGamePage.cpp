/*
 * Runs a reaction game. Start resets the score and the finishing count and starts a one-second
 * clock; each tick paints one of six attack buttons red. Clicking the red one turns it green and
 * scores a point, and any other click loses one. When a tick finds the score at the winning value,
 * the target clock stops and a second clock shows a red Finish Him button until its count reaches
 * the finishing length or the button is clicked. The state lives in the score, tick and
 * last-target fields, and labels mirror them.
 */
#include "MiniGamePage.h"

#include "Controls.h"
#include "FrontendHub.h"
#include "Twips.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

const QColor TargetRed(255, 0, 0);
const QColor HitGreen(0, 255, 0);
constexpr int WinningScore = 7;
// Ticks of the finishing clock: the Finish Him button shows on the first tick and is hidden on the
// second.
constexpr int FinishingTicks = 2;
// At most this many extra draws are made to avoid repeating the previous target; a repeat is still
// possible when every redraw matches.
constexpr int Redraws = 5;

QColor buttonFace(const QWidget *button)
{
    return QApplication::palette(button).color(QPalette::Button);
}

// The palette carries the colour that the game reads back; the style sheet makes every widget
// style paint it, as some native styles ignore a button's palette.
void setBackColour(QPushButton *button, const QColor &colour)
{
    // Restoring the plain face clears the style sheet, so the widget style paints its own button
    // again.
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
    // Reads the palette that setBackColour wrote, so a button counts as the target only while it
    // is red; clicking a green, already hit button loses a point.
    return button->palette().color(QPalette::Button).toRgb() == TargetRed;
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
    createLayout();
    // The default source reads the member generator; setRandomSource can replace it.
    m_randomSource = [this] { return m_random.generateDouble(); };
    connectLayout();
}

void MiniGamePage::createLayout()
{
    m_finishingLabel = controls::label(this, QStringLiteral("Label60"), QStringLiteral("0"), 1200, 1080);
    placeTwips(m_finishingLabel, 1200, 1080, 495, 255);
    m_scoreLabel = controls::label(this, QStringLiteral("Label59"), QStringLiteral("0"), 3600, 1080);
    placeTwips(m_scoreLabel, 3600, 1080, 495, 255);
    m_targetLabel = controls::label(this, QStringLiteral("Label62"), QStringLiteral("0"), 4560, 1200);
    placeTwips(m_targetLabel, 4560, 1200, 735, 375);
    m_emptyLabel = controls::label(this, QStringLiteral("Label61"), QString(), 5280, 2160);
    QFont bold = m_emptyLabel->font();
    bold.setBold(true);
    m_emptyLabel->setFont(bold);
    auto *picture = new QFrame(this);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setFrameStyle(QFrame::Box | QFrame::Plain);
    placeTwips(picture, 1440, 1680, 5655, 4935);
    m_arena = picture;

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
    m_startButton =
        controls::button(this, QStringLiteral("Command29"), QStringLiteral("Start"), 960, 6840, 975, 495);
    m_finishButton = controls::button(this, QStringLiteral("Command30"), QStringLiteral("Finish Him"), 3000,
                                      6840, 2775, 495);
    m_finishButton->hide();

    m_targetClock = new QTimer(this);
    m_targetClock->setObjectName(QStringLiteral("Timer1"));
    m_targetClock->setInterval(1000);
    m_finishingClock = new QTimer(this);
    m_finishingClock->setObjectName(QStringLiteral("Timer2"));
    m_finishingClock->setInterval(1000);
}

void MiniGamePage::connectLayout()
{
    connect(m_startButton, &QPushButton::clicked, this, &MiniGamePage::start);
    connect(m_finishButton, &QPushButton::clicked, this, &MiniGamePage::finish);
    connect(m_targetClock, &QTimer::timeout, this, &MiniGamePage::targetTick);
    connect(m_finishingClock, &QTimer::timeout, this, &MiniGamePage::finishingTick);
    for (QPushButton *button : m_targets)
        connect(button, &QPushButton::clicked, this, [this, button] { attack(button); });
}

void MiniGamePage::setRandomSource(std::function<double()> source)
{
    m_randomSource = std::move(source);
}

void MiniGamePage::start()
{
    setFinishingTicks(0);
    setScore(0);
    for (QPushButton *button : m_targets) {
        button->setEnabled(true);
        setBackColour(button, buttonFace(button));
    }
    enable(m_targetClock);
}

void MiniGamePage::targetTick()
{
    // The check runs only at ticks, so a score that passes 7 between ticks keeps the targets
    // coming.
    if (m_score == WinningScore) {
        m_targetClock->stop();
        // A finishing clock left running by a Start during the last finishing phase has counted
        // past its end already; counting afresh gives this game its own second of "Finish Him".
        setFinishingTicks(0);
        enable(m_finishingClock);
        return;
    }
    greyTargets();
    // Example: with last target 3, a draw of 3 is drawn again, up to five times; the first
    // different draw is kept, since later redraws run only on a match.
    int target = drawTarget();
    for (int redraw = 0; redraw < Redraws; ++redraw) {
        if (target == m_target)
            target = drawTarget();
    }
    // Targets are numbered from 1, so target 1 is the HP button at index 0.
    setBackColour(m_targets[std::size_t(target - 1)], TargetRed);
    m_target = target;
    m_targetLabel->setText(QString::number(target));
}

void MiniGamePage::attack(QPushButton *button)
{
    if (isTarget(button)) {
        setBackColour(button, HitGreen);
        setScore(m_score + 1);
    } else {
        // A miss can take the score below zero.
        setScore(m_score - 1);
    }
}

void MiniGamePage::finishingTick()
{
    setFinishingTicks(m_finishingTicks + 1);
    if (m_finishingTicks == FinishingTicks) {
        m_finishButton->hide();
        m_finishingClock->stop();
    } else {
        // Greying also covers a target left red by the last target tick.
        greyTargets();
        m_finishButton->show();
        setBackColour(m_finishButton, TargetRed);
    }
}

void MiniGamePage::finish()
{
    // Stopping the clock here leaves the finishing count where it was; the next winning tick
    // resets it.
    m_finishingClock->stop();
    m_finishButton->hide();
}

int MiniGamePage::drawTarget()
{
    // For example, r = 0.5 gives int(4.0) = 4 and r = 0.99 gives int(6.94) = 6.
    const double r = m_randomSource();
    // A source that strays outside [0, 1) must not pick a button that does not exist.
    return qBound(1, int(6 * r + 1), 6);
}

void MiniGamePage::greyTargets()
{
    for (QPushButton *button : m_targets)
        setBackColour(button, buttonFace(button));
}

void MiniGamePage::setScore(int score)
{
    m_score = score;
    m_scoreLabel->setText(QString::number(score));
}

void MiniGamePage::setFinishingTicks(int ticks)
{
    m_finishingTicks = ticks;
    m_finishingLabel->setText(QString::number(ticks));
}
