#pragma once

#include <QWidget>

class FileViewer;
class FrontendHub;
class QLabel;
class QListWidget;
class QPushButton;

// Tab 5: plays the Flash movies of the application folder's flash folder.
class FlashPage : public QWidget
{
    Q_OBJECT
public:
    explicit FlashPage(FrontendHub &hub, QWidget *parent = nullptr);

    // Lists every file of `folder` (a path in the catalogue's spelling); the list is filled once.
    void setFolder(const QString &folder);
    void play();
    void stop();

    QListWidget *fileList() const { return m_file2; }
    FileViewer *movieArea() const { return m_shockwaveFlash1; }

private:
    FrontendHub &m_hub;
    QLabel *m_image13 = nullptr;
    FileViewer *m_shockwaveFlash1 = nullptr;
    QListWidget *m_file2 = nullptr;
    QPushButton *m_command17 = nullptr;
    QPushButton *m_command18 = nullptr;
};
