#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>

// A throw-away application folder that a test fills with just the files its case needs.
class CatalogueFixture
{
public:
    CatalogueFixture() { Q_ASSERT(m_dir.isValid()); }

    QString root() const { return m_dir.path(); }
    QString path(const QString &relative) const
    {
        QString p = relative;
        p.replace(QLatin1Char('\\'), QLatin1Char('/'));
        return m_dir.filePath(p);
    }

    // Writes raw text; '\n' becomes CR LF as the catalogue's authors write it.
    void write(const QString &relative, const QString &text) const
    {
        const QString target = path(relative);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile file(target);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        QString crlf = text;
        crlf.replace(QLatin1String("\n"), QLatin1String("\r\n"));
        file.write(crlf.toUtf8());
    }

    // One record a line, every field quoted.
    void writeRecords(const QString &relative, const QList<QStringList> &records) const
    {
        QString text;
        for (const QStringList &fields : records) {
            QStringList quoted;
            for (const QString &field : fields)
                quoted.append(QLatin1Char('"') + field + QLatin1Char('"'));
            text += quoted.join(QLatin1Char(',')) + QLatin1Char('\n');
        }
        write(relative, text);
    }

    // A GIF whose canvas is `width` x `height` (its one frame is a single pixel): Qt writes no GIFs,
    // and a picture's size is all a test needs to tell which file is shown.
    static QByteArray gif(int width, int height)
    {
        QByteArray bytes("GIF89a");
        bytes += char(width & 0xFF);
        bytes += char(width >> 8);
        bytes += char(height & 0xFF);
        bytes += char(height >> 8);
        bytes += QByteArray::fromHex("800000ffffff000000"
                                     "2c000000000100010000"
                                     "02024401003b");
        return bytes;
    }

    void writeGif(const QString &relative, int width, int height) const
    {
        const QString target = path(relative);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile file(target);
        file.open(QIODevice::WriteOnly);
        file.write(gif(width, height));
    }

    // A square picture of `size` pixels, in the format its extension names.
    void writePicture(const QString &relative, int size) const
    {
        if (relative.endsWith(QLatin1String(".gif"), Qt::CaseInsensitive)) {
            writeGif(relative, size, size);
            return;
        }
        const QString target = path(relative);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QImage image(size, size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        image.save(target);
    }

    // A real MP3 (a short tone), so that a sound asked for is decoded and played as a user's is.
    bool writeSound(const QString &relative) const
    {
        const QString target = path(relative);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::remove(target);
        return QFile::copy(QStringLiteral(TOVRA_SOURCE_DIR "/tests/components/data/tone.mp3"), target);
    }

    void touch(const QString &relative) const { write(relative, QString()); }
    bool exists(const QString &relative) const { return QFileInfo::exists(path(relative)); }
    QByteArray read(const QString &relative) const
    {
        QFile file(path(relative));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    // The three files start-up cannot do without, with nothing in them.
    void writeMinimal() const
    {
        touch(QStringLiteral("skins/skinlist.txt"));
        touch(QStringLiteral("data/cats.txt"));
        touch(QStringLiteral("data/emutype.txt"));
    }

    // A game record of nineteen fields: title, rom, parent, type, then home versions.
    static QStringList game(const QString &title, const QString &rom, const QString &parent,
                            const QString &type, const QStringList &homeVersions = {})
    {
        QStringList fields{title, rom, parent, type};
        for (int i = 0; i < 15; ++i)
            fields.append(i < homeVersions.size() ? homeVersions.at(i) : QString());
        return fields;
    }

    // A roster record of twenty-two fields: name, file stem, then game slots.
    static QStringList character(const QString &name, const QString &stem, const QStringList &slots = {})
    {
        QStringList fields{name, stem};
        for (int i = 0; i < 20; ++i)
            fields.append(i < slots.size() ? slots.at(i) : QString());
        return fields;
    }

private:
    QTemporaryDir m_dir;
};
