#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

class MpvVideo;

// Plays a video looped in its rectangle, stretched to fill it, muted or with its sound.
//
// It draws nothing until the first frame of its file is there, so whatever lies beneath (the picture
// the video stands in for) shows until then, and again when the video stops or cannot be played.
// It plays only while it can be seen: hidden with its page or its minimised window it stops, so
// nothing is decoded for no one, and shown again it starts the file over.
class VideoView : public QWidget
{
    Q_OBJECT
public:
    explicit VideoView(QWidget *parent = nullptr);
    ~VideoView() override;

    // Plays `file` from its beginning, replacing what played. The file already playing goes on and
    // only takes the new sound setting; a file that failed is not tried again until another was asked
    // for in between.
    void play(const QString &file, bool muted);
    // Stops and forgets the file: nothing is drawn.
    void stop();
    void setMuted(bool muted);

    QString file() const { return m_file; }
    bool isMuted() const { return m_muted; }
    // Asked to play and able to: visible, and the file has not failed.
    bool isPlaying() const { return m_running; }
    // A frame of the file is drawn.
    bool hasFrame() const { return m_hasFrame; }
    // The frames drawn since the file last started.
    int framesShown() const { return m_frames; }

Q_SIGNALS:
    // The first frame of the file is drawn (again after each start, when the view is shown again).
    void firstFrameReady();
    // The file cannot be played; told once for each file asked for.
    void failed(const QString &reason);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void start();
    void halt();
    void clearFrame();
    // Draws mpv's newest frame; `again` draws the present one even when mpv has nothing new.
    void drawFrame(bool again);

    MpvVideo *m_video = nullptr;
    // Frames are drawn by mpv's software renderer at the view's own size, on the GUI thread: at the
    // in-game picture's size (about 250 x 180 pixels) that takes well under a millisecond, less
    // than handing images over from a rendering thread would cost in copies and locking.
    QImage m_frame;
    QString m_file;
    bool m_muted = true;
    bool m_running = false; // mpv has been asked to play m_file
    bool m_started = false; // and has begun it
    bool m_failed = false;
    bool m_hasFrame = false;
    int m_frames = 0;
};
