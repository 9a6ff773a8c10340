/*
 * Shows one GIF at a time in a label. setFile() tears down the previous movie before it loads the
 * next, and an invalid file leaves the label empty with its path still remembered.
 */
#include "GifView.h"

#include <QMovie>

GifView::GifView(QWidget *parent) : QLabel(parent)
{
    // Only the GIF's own pixels are drawn; the page shows through everywhere else.
    setAutoFillBackground(false);
    setScaledContents(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void GifView::setFile(const QString &path)
{
    if (m_movie) {
        m_movie->stop();
        // Taken out of the label first, so that the label holds no pointer to the deleted movie.
        QLabel::setMovie(nullptr);
        delete m_movie;
        m_movie = nullptr;
    }
    clear();
    m_file = path;
    if (path.isEmpty())
        return;
    auto *movie = new QMovie(path, QByteArray(), this);
    if (!movie->isValid()) {
        delete movie;
        return;
    }
    m_movie = movie;
    m_movie->setCacheMode(QMovie::CacheAll);
    QLabel::setMovie(m_movie);
    m_movie->start();
    // Contents are not scaled, so the label is sized to the frames themselves.
    resize(naturalSize());
}

QSize GifView::naturalSize() const
{
    if (!m_movie)
        return {};
    QSize size = m_movie->frameRect().size();
    if (size.isEmpty())
        size = m_movie->currentImage().size();
    return size;
}

bool GifView::isPlaying() const
{
    return m_movie && m_movie->state() == QMovie::Running;
}
