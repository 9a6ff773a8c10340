#pragma once

#include <QWidget>

class FileViewer;
class FrontendHub;
class QLabel;
class QListWidget;
class QPushButton;

// Tab 5: plays the Flash movies of the application folder's flash folder. Leaving the tab stops the
// movie as Stop does, which ends the web engine's helper processes; the next Play starts them again.
// Design names of the members: Image13 background, ShockwaveFlash1 movieArea, File2 fileList,
// Command17 playButton, Command18 stopButton.
class FlashPage : public QWidget
{
    Q_OBJECT
public:
    explicit FlashPage(FrontendHub &hub, QWidget *parent = nullptr);

    // Lists every file of `folder` (a path in the catalogue's spelling); the list is filled once.
    void setFolder(const QString &folder);
    void play();
    void stop();

    QListWidget *fileList() const { return m_fileList; }
    FileViewer *movieArea() const { return m_movieArea; }

protected:
    void hideEvent(QHideEvent *event) override;

private:
    FrontendHub &m_hub;
    QLabel *m_background = nullptr;
    FileViewer *m_movieArea = nullptr;
    QListWidget *m_fileList = nullptr;
    QPushButton *m_playButton = nullptr;
    QPushButton *m_stopButton = nullptr;
};
