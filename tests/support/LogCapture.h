#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Keeps every message logged while it lives, with its category, for tests that check what a failure
// leaves in the log. The messages still go on to the test's own output, so QTest::ignoreMessage and
// the log of the run see them as before.
class LogCapture
{
public:
    // One at a time: a second would hand every message back to the first's handler, and so to itself.
    LogCapture()
    {
        Q_ASSERT(!s_current);
        s_current = this;
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    // The texts logged under `category` (such as "tovra.prefs") at `type`, in order.
    QStringList messages(const char *category, QtMsgType type) const
    {
        QStringList out;
        for (const Entry &entry : m_entries) {
            if (entry.type == type && entry.category == QLatin1String(category))
                out.append(entry.text);
        }
        return out;
    }

private:
    struct Entry
    {
        QtMsgType type;
        QString category;
        QString text;
    };

    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        LogCapture *capture = s_current;
        if (!capture)
            return;
        capture->m_entries.append({type, QString::fromLatin1(context.category), text});
        if (capture->m_previous)
            capture->m_previous(type, context, text);
    }

    static inline LogCapture *s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
    QList<Entry> m_entries;
};
