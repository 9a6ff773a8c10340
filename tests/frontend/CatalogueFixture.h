#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
