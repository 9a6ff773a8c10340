#pragma once

#include <QString>
#include <QWidget>

class FlashPage;

// Plays a Flash movie in the Ruffle player inside a web view. The web engine is loaded and started
// with the first web view, so nothing creates a FlashView until a movie is to be shown, and a
// FlashView creates its web view only once it has been drawn. release() gives the web view back,
// with the engine's helper processes; the next paint makes a new one.
class FlashView : public QWidget
{
    Q_OBJECT
public:
    explicit FlashView(QWidget *parent = nullptr);
    ~FlashView() override;

    // Loads and starts the movie; a file that is not a movie leaves the area empty.
    void load(const QString &swfPath);
    void play();
    void stop();
    // Removes the movie; the area stays empty until the next load.
    void unload();
    QString movie() const { return m_movie; }
    // Unloads the movie and ends its web view, its page and their profile, so that the web engine's
    // helper processes end too; the libraries stay loaded for the next movie.
    void release();
    // True once the player page has loaded (movies given before that wait for it).
    bool isPageReady() const { return m_pageReady; }
    // True while a web view exists, from the first paint until release().
    bool hasWebView() const { return m_page != nullptr; }

    // Where the build put the Ruffle player: the "ruffle" folder beside the program, unless a test
    // has pointed elsewhere (tests do not run from the application folder).
    static QString playerFolder();
    static void setPlayerFolder(const QString &folder);
    // Settings the web engine reads from the environment when it starts; idempotent.
    static void prepareEngineEnvironment();
    // The engine's switches: those `given` by the user, with what tovra adds to them.
    static QByteArray engineFlags(const QByteArray &given, bool sandboxDisabled);

Q_SIGNALS:
    // The player page has loaded (ok) or could not be loaded (for example, the player files or the
    // web engine's module are missing).
    void pageLoaded(bool ok);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void createView();
    void sendMovie();
    void runScript(const QString &script);

    FlashPage *m_page = nullptr; // a child widget until release()
    bool m_viewRequested = false;
    QString m_movie;
    bool m_pageReady = false;
    bool m_playing = true;
};
