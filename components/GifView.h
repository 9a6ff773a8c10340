#pragma once

#include <QLabel>
#include <QSize>

class QMovie;

// Plays an animated GIF at its natural size over a transparent background.
class GifView : public QLabel
{
    Q_OBJECT
public:
    explicit GifView(QWidget *parent = nullptr);

    // An empty path, or a file that is no GIF, shows nothing.
    void setFile(const QString &path);
    QString file() const { return m_file; }
    // The size of the GIF's frames; empty when nothing is shown.
    QSize naturalSize() const;
    bool isPlaying() const;

private:
    QMovie *m_movie = nullptr;
    QString m_file;
};
