#pragma once

#include <QWidget>

class FileViewer;
class QLabel;

// Tab 0: the logo and the intro viewer.
class HomePage : public QWidget
{
    Q_OBJECT
public:
    explicit HomePage(QWidget *parent = nullptr);

    QLabel *background() const { return m_image9; }
    QLabel *logo() const { return m_image5; }
    FileViewer *introViewer() const { return m_webBrowser1; }

private:
    QLabel *m_image9;
    QLabel *m_image5;
    FileViewer *m_webBrowser1;
};
