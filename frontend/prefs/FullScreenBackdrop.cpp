/*
 * Shows a held window centred on a black full-screen top-level widget, recentres it on every
 * resize and passes Alt+F4 on to the held window.
 */
#include "FullScreenBackdrop.h"

#include "ScreenFit.h"

#include <QCloseEvent>

FullScreenBackdrop::FullScreenBackdrop(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Backdrop"));
    setWindowTitle(QStringLiteral("TOVRA"));
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
}

void FullScreenBackdrop::hold(QWidget *window)
{
    m_held = window;
    // Qt::Widget makes the held window an ordinary child, so it is painted inside the backdrop.
    window->setParent(this, Qt::Widget);
    showFullScreen();
    centreHeld();
    window->show();
    activateWindow();
}

void FullScreenBackdrop::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    centreHeld();
}

void FullScreenBackdrop::closeEvent(QCloseEvent *event)
{
    // If the held window refuses to close, the backdrop stays open too.
    if (m_held && m_held->parentWidget() == this && !m_held->close()) {
        event->ignore();
        return;
    }
    event->accept();
}

void FullScreenBackdrop::centreHeld()
{
    if (m_held && m_held->parentWidget() == this)
        m_held->move(screenFit::placement(size(), 1.0, m_held->size()).topLeft());
}
