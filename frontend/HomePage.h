#pragma once

#include <QWidget>

class FileViewer;
class QLabel;

// Tab 0: the logo and the intro viewer.
// Design names of the members: Image9 background, Image5 logo, WebBrowser1 introViewer.
class HomePage : public QWidget
{
    Q_OBJECT
public:
    explicit HomePage(QWidget *parent = nullptr);

    // The logo's size in pixels, known before the page is built.
    static QSize logoSize();

    QLabel *background() const { return m_background; }
    QLabel *logo() const { return m_logo; }
    FileViewer *introViewer() const { return m_introViewer; }

private:
    QLabel *m_background;
    QLabel *m_logo;
    FileViewer *m_introViewer;
};
