#include "KeyWindow.h"

#include "Controls.h"
#include "Twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

KeyWindow::KeyWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Key"));
    setWindowTitle(QStringLiteral("Key"));
    // "Close" frees the window; closing it must never end the program.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(twips(5340), twips(5085));

    QFont bold = font();
    bold.setBold(true);
    bold.setPointSizeF(8.25);
    // The runs of blanks line the three columns up as the legend was typed.
    m_punchesLabel =
        controls::label(this, QStringLiteral("Label1"),
                        QStringLiteral("jp: Jab Punch     sp: Strong Punch    fp: Fierce Punch"), 240, 480);
    m_kicksLabel = controls::label(
        this, QStringLiteral("Label2"),
        QStringLiteral("sk: Short Kick     fk: Forward Kick    rk: Roundhouse Kick"), 240, 1080);
    for (QLabel *label : {m_punchesLabel, m_kicksLabel}) {
        label->setTextFormat(Qt::PlainText);
        label->setFont(bold);
        label->adjustSize();
    }
    // The legend was laid out for a narrower face than the desktop's: the window widens to show
    // each line whole, and "Close" keeps its place at the right.
    const int needed =
        std::max(m_punchesLabel->geometry().right(), m_kicksLabel->geometry().right()) + twips(240);
    const int widen = std::max(0, needed - width());
    resize(width() + widen, height());
    m_closeButton =
        controls::button(this, QStringLiteral("Command1"), QStringLiteral("Close"), 4200, 4440, 975, 495);
    m_closeButton->move(m_closeButton->x() + widen, m_closeButton->y());
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
}

void KeyWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape closes it, as it closes any small window of the desktop.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
