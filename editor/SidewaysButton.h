#pragma once

#include <QPushButton>

// A push button taller than it is wide, whose caption reads from bottom to top so that it fits.
class SidewaysButton : public QPushButton
{
    Q_OBJECT
public:
    SidewaysButton(const QString &caption, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
