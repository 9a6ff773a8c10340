/*
 * Shows MpvVideo frames in a widget and plays only while the widget is visible. play and stop
 * record the wanted file; start and halt drive MpvVideo, guarded by m_running. On MpvVideo's
 * started and frameReady signals a frame is rendered into m_frame, an image sized to the widget in
 * device pixels, and paintEvent draws it only once one exists.
 */
#include "VideoView.h"

#include "HeapTrim.h"
#include "MpvVideo.h"

#include <QPainter>
#include <QResizeEvent>

VideoView::VideoView(QWidget *parent) : QWidget(parent), m_video(new MpvVideo(this))
{
    // Until a frame is there the view is see-through, and it never takes the clicks of what it covers.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(m_video, &MpvVideo::started, this, [this] {
        m_started = true;
        drawFrame(true);
    });
    connect(m_video, &MpvVideo::frameReady, this, [this] { drawFrame(false); });
    // A failure after halt is ignored. m_failed stops start from retrying the same file until play
    // with another file or stop clears it.
    connect(m_video, &MpvVideo::failed, this, [this](const QString &reason) {
        if (!m_running)
            return;
        m_failed = true;
        m_running = false;
        clearFrame();
        Q_EMIT failed(reason);
    });
}

VideoView::~VideoView() = default;

void VideoView::play(const QString &file, bool muted)
{
    // The file replaced frees its decoder on mpv's threads.
    heapTrim::whenQuiet();
    // The same file only changes muting and keeps playback running.
    if (file == m_file) {
        setMuted(muted);
        return;
    }
    halt();
    m_file = file;
    m_muted = muted;
    m_failed = false;
    // A hidden view keeps the file, and showEvent starts it later.
    if (isVisible())
        start();
}

void VideoView::stop()
{
    halt();
    m_file.clear();
    m_failed = false;
}

void VideoView::setMuted(bool muted)
{
    m_muted = muted;
    m_video->setMuted(muted);
}

void VideoView::start()
{
    if (m_file.isEmpty() || m_failed || m_running)
        return;
    m_running = true;
    m_started = false;
    m_frames = 0;
    m_video->play(m_file, m_muted);
}

void VideoView::halt()
{
    if (!m_running)
        return;
    m_running = false;
    m_video->stop();
    clearFrame();
}

void VideoView::clearFrame()
{
    m_started = false;
    if (std::exchange(m_hasFrame, false))
        update();
}

// again asks for a full render, and a new target size forces one. Frames rendered before started
// are not shown.
void VideoView::drawFrame(bool again)
{
    if (!m_running)
        return;
    const qreal ratio = devicePixelRatioF();
    const QSize size = (QSizeF(this->size()) * ratio).toSize();
    if (m_frame.size() != size) {
        m_frame = MpvVideo::makeTarget(size);
        m_frame.setDevicePixelRatio(ratio);
        again = true;
    }
    if (!m_video->renderFrame(m_frame, again) || !m_started)
        return;
    ++m_frames;
    update();
    // firstFrameReady is emitted once for each playback, until clearFrame resets m_hasFrame.
    if (!std::exchange(m_hasFrame, true))
        Q_EMIT firstFrameReady();
}

void VideoView::paintEvent(QPaintEvent *)
{
    if (!m_hasFrame)
        return;
    QPainter painter(this);
    // The device pixel ratio set on m_frame lets it fill rect() pixel for pixel.
    painter.drawImage(rect(), m_frame);
}

void VideoView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    start();
}

void VideoView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    halt();
}

void VideoView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Only a frame already shown is rendered again at the new size.
    if (m_hasFrame)
        drawFrame(true);
}
