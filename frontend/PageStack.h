#pragma once

#include <QKeyEvent>
#include <QTabWidget>

// The pages of the main window. Its tab bar is hidden: only the navigation bar changes pages, so
// the tab widget's own Ctrl+Tab and Ctrl+Shift+Tab, which would reach even the hidden last page,
// are passed on instead.
class PageStack : public QTabWidget
{
public:
    using QTabWidget::QTabWidget;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
            (event->modifiers() & Qt::ControlModifier)) {
            event->ignore();
            return;
        }
        QTabWidget::keyPressEvent(event);
    }
};
