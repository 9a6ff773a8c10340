/*
 * Paints a push button whose caption runs from bottom to top. The style draws the plate with an
 * empty caption, then the painter turns a quarter to the left and centres the caption in the
 * turned rectangle.
 */
#include "SidewaysButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

SidewaysButton::SidewaysButton(const QString &caption, QWidget *parent) : QPushButton(caption, parent) {}

void SidewaysButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // The caption is cleared so the style draws only the plate, which keeps an unturned copy of
    // the caption off the button.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    // Turned a quarter to the left, the button's height is the caption's width.
    painter.translate(0, height());
    painter.rotate(-90);
    const QRect turned(0, 0, height(), width());
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(turned, Qt::AlignCenter | Qt::TextShowMnemonic, caption);
}
