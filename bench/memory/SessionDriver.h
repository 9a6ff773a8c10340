#pragma once

#include <QGenericPlugin>
#include <QObject>
#include <QString>
#include <QStringList>

class QAbstractItemView;
class QWidget;

// Walks an ordinary session through tovra's window by mouse and keyboard events, from inside the
// real tovra process, which loads it as a Qt input plugin when the memory benchmark names it. It tells
// the benchmark, on its standard output, which stage the session is in, and at each point to be
// measured waits on its standard input until the benchmark has read the processes' memory.
class SessionDriver : public QObject
{
    Q_OBJECT
public:
    explicit SessionDriver(const QString &gamesFile);

private:
    void waitForWindow();
    void run();
    // Each step returns false, having told the benchmark why, when the person could not do it.
    bool introPlays();
    bool leaveIntro();
    bool firstPass();
    bool characters();
    bool flashMovie();
    bool morePicks();
    bool pickGames(int picks, int pointEvery, const char *pointName);
    bool settle();
    bool openPage(const char *navigationButton);

    void stage(const char *name);
    void point(const QString &name);
    bool fail(const QString &why);
    QWidget *control(const char *objectName) const;

    QString m_gamesFile;
    QStringList m_titles;
    QStringList m_stages; // those after the intro, which is always walked
    QWidget *m_window = nullptr;
    QAbstractItemView *m_gameList = nullptr;
    int m_morePicks = 0;
    int m_picked = 0;
};

// What Qt loads for "tovrasession" in QT_QPA_GENERIC_PLUGINS; its specification is the file listing
// the titles to pick.
class SessionDriverPlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "session.json")
public:
    QObject *create(const QString &key, const QString &specification) override;
};
