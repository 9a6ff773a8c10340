#pragma once

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

// Real video files for the tests, made with the ffmpeg program as a catalogue author would make
// them. Each returns an empty string when it worked, else what went wrong.
namespace videoFixtures {

inline QString runFfmpeg(const QString &out, const QStringList &arguments)
{
    const QFileInfo target(out);
    QDir().mkpath(target.absolutePath());
    QProcess ffmpeg;
    ffmpeg.setWorkingDirectory(target.absolutePath());
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 QStringList{"-hide_banner", "-loglevel", "error", "-y"} + arguments + QStringList{out});
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitStatus() != QProcess::NormalExit ||
        ffmpeg.exitCode() != 0)
        return QStringLiteral("ffmpeg could not write %1: %2 %3")
            .arg(out, ffmpeg.errorString(), QString::fromLocal8Bit(ffmpeg.readAll()));
    return {};
}

// `seconds` of one colour ("0x3366cc"), 160 x 120, H.264 in mp4 as the demo's videos are; with a
// tone as its sound track when `withSound`.
inline QString solidVideo(const QString &out, const QString &colour, double seconds, bool withSound = false)
{
    const QString length = QString::number(seconds);
    QStringList arguments{"-f", "lavfi", "-i",
                          QStringLiteral("color=c=%1:s=160x120:r=25:d=%2").arg(colour, length)};
    if (withSound)
        arguments += {"-f",   "lavfi", "-i", QStringLiteral("sine=frequency=440:duration=%1").arg(length),
                      "-c:a", "aac"};
    arguments += {"-c:v", "libx264", "-pix_fmt", "yuv420p", "-threads", "1"};
    return runFfmpeg(out, arguments);
}

// The blue two-second video the video tests share, in a scratch folder of its own.
class BlueVideo
{
public:
    // Makes it; an empty string when it worked, else what went wrong.
    QString make()
    {
        if (!m_dir.isValid())
            return QStringLiteral("no scratch folder for the video");
        m_path = m_dir.filePath(QStringLiteral("blue.mp4"));
        return solidVideo(m_path, QStringLiteral("0x3366cc"), 2);
    }
    const QString &path() const { return m_path; }

private:
    QTemporaryDir m_dir;
    QString m_path;
};

// A sound without any picture, in an mp4 file as videos are.
inline QString soundOnlyVideo(const QString &out)
{
    return runFfmpeg(out, {"-f", "lavfi", "-i", "sine=frequency=440:duration=1", "-c:a", "aac"});
}

// The first half of a real file, as an interrupted copy leaves it.
inline QString firstHalfOf(const QString &from, const QString &out)
{
    QFile source(from);
    QFile target(out);
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot copy %1 to %2").arg(from, out);
    const QByteArray bytes = source.readAll();
    target.write(bytes.left(bytes.size() / 2));
    return {};
}

// The colour a person sees in the middle of a widget, with everything drawn over it.
inline QColor colourAtCentre(QWidget *widget)
{
    const QImage image = widget->grab().toImage();
    return image.pixelColor(image.rect().center());
}

// Near enough for a colour that went through the video's YUV encoding and back.
inline bool looksLike(const QColor &seen, const QColor &expected, int tolerance = 12)
{
    return qAbs(seen.red() - expected.red()) <= tolerance &&
           qAbs(seen.green() - expected.green()) <= tolerance &&
           qAbs(seen.blue() - expected.blue()) <= tolerance;
}

} // namespace videoFixtures
