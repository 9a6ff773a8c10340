#include "FileViewer.h"

#include "FlashView.h"

#include <QFileInfo>
#include <QHideEvent>
#include <QImageReader>
#include <QLabel>
#include <QStackedLayout>

FileViewer::FileViewer(QWidget *parent) : QWidget(parent)
{
    m_stack = new QStackedLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_empty = new QWidget(this);
    m_picture = new QLabel(this);
    m_picture->setAlignment(Qt::AlignCenter);
    // The label must not grow with its pixmap, or the picture could never be scaled down again.
    m_picture->setMinimumSize(1, 1);
    m_picture->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_stack->addWidget(m_empty);
    m_stack->addWidget(m_picture);
    m_stack->setCurrentWidget(m_empty);
}

static bool isMovie(const QString &path)
{
    return QFileInfo(path).suffix().compare(QLatin1String("swf"), Qt::CaseInsensitive) == 0;
}

void FileViewer::openFile(const QString &path)
{
    m_file = path;
    m_pixmap = QPixmap();
    m_picture->clear();
    if (m_flash)
        m_flash->unload();
    if (path.isEmpty()) {
        m_stack->setCurrentWidget(m_empty);
        return;
    }
    if (isMovie(path)) {
        FlashView *flash = ensureFlash();
        m_stack->setCurrentWidget(flash);
        flash->load(path);
        return;
    }
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull()) {
        m_stack->setCurrentWidget(m_empty);
        return;
    }
    showPicture(QPixmap::fromImage(image));
}

void FileViewer::showPicture(const QPixmap &pixmap)
{
    m_pixmap = pixmap;
    m_stack->setCurrentWidget(m_picture);
    updatePicture();
}

void FileViewer::updatePicture()
{
    if (m_pixmap.isNull())
        return;
    const QSize area = size();
    // Scaled down to fit, never up: a small picture keeps its natural size.
    if (m_pixmap.width() <= area.width() && m_pixmap.height() <= area.height()) {
        m_picture->setPixmap(m_pixmap);
        return;
    }
    m_picture->setPixmap(
        m_pixmap.scaled(area.expandedTo(QSize(1, 1)), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void FileViewer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updatePicture();
}

void FileViewer::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Hidden with its page or its minimised window, the viewer goes on; hidden itself, what it showed
    // is over, and a web engine kept for it would hold its helper processes and their memory.
    if (event->spontaneous() || !isHidden())
        return;
    unload();
    if (m_flash)
        m_flash->release();
}

FlashView *FileViewer::ensureFlash()
{
    if (!m_flash) {
        m_flash = new FlashView(this);
        m_stack->addWidget(m_flash);
    }
    return m_flash;
}

void FileViewer::play()
{
    if (m_flash && isShowingMovie())
        m_flash->play();
}

void FileViewer::stop()
{
    if (m_flash)
        m_flash->stop();
}

void FileViewer::unload()
{
    m_file.clear();
    m_pixmap = QPixmap();
    m_picture->clear();
    if (m_flash)
        m_flash->unload();
    m_stack->setCurrentWidget(m_empty);
}

bool FileViewer::isShowingPicture() const
{
    return m_stack->currentWidget() == m_picture;
}

QSize FileViewer::shownPictureSize() const
{
    return isShowingPicture() ? m_picture->pixmap().size() : QSize();
}

bool FileViewer::isShowingMovie() const
{
    return m_flash && m_stack->currentWidget() == m_flash;
}
