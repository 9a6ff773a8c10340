#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

class QLabel;
class QStackedLayout;
class FlashView;

// Opens a local file by path: pictures are shown by Qt, scaled down to fit with their proportions
// kept; Flash movies play in an embedded player that is created only when the first movie is shown.
// Anything else leaves the area empty, without a message. Hiding the viewer itself (not merely its
// page) ends what it showed and gives the movie player's web engine back.
class FileViewer : public QWidget
{
    Q_OBJECT
public:
    explicit FileViewer(QWidget *parent = nullptr);

    void openFile(const QString &path);
    // Start, stop and unload the movie (pictures need none of these).
    void play();
    void stop();
    void unload();
    QString currentFile() const { return m_file; }

    bool isShowingPicture() const;
    // The size the picture is drawn at; empty when no picture is shown.
    QSize shownPictureSize() const;
    bool isShowingMovie() const;
    // The movie player, or null while no movie has ever been shown.
    FlashView *flashView() const { return m_flash; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void showPicture(const QPixmap &pixmap);
    void updatePicture();
    FlashView *ensureFlash();

    QStackedLayout *m_stack = nullptr;
    QLabel *m_picture = nullptr;
    QWidget *m_empty = nullptr;
    FlashView *m_flash = nullptr;
    QPixmap m_pixmap;
    QString m_file;
};
