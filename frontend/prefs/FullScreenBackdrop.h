#pragma once

#include <QPointer>
#include <QWidget>

// A black window over the whole screen that holds a fixed-size window in its middle, the bars to
// its sides black. Closing it (Alt+F4) closes the window it holds, so that window's own closing
// steps still run.
class FullScreenBackdrop : public QWidget
{
    Q_OBJECT
public:
    explicit FullScreenBackdrop(QWidget *parent = nullptr);

    // Makes `window` a child shown in the middle, and covers the screen.
    void hold(QWidget *window);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void centreHeld();

    QPointer<QWidget> m_held;
};
