#include "FlashView.h"

#include "FlashPage.h"
#include "HeapTrim.h"
#include "LogCategories.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

#include <unistd.h>

namespace {

// The movie's bytes, or nothing for a file that is no movie: only the signature is checked here, and
// the page keeps the area empty for a damaged one.
QByteArray readMovie(const QString &path)
{
    const auto refused = [&path](const QString &why) {
        qCWarning(lcFlash).noquote() << QStringLiteral("The movie \"%1\" cannot be played: %2")
                                            .arg(QDir::toNativeSeparators(path), why);
        return QByteArray();
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(file.errorString());
    // Flash movies of the era are far below this; anything larger is not worth handing to the page.
    constexpr qint64 maxMovieBytes = 256 * 1024 * 1024;
    if (file.size() < 8 || file.size() > maxMovieBytes)
        return refused(QStringLiteral("a size of %1 bytes is no movie's").arg(file.size()));
    QByteArray data = file.readAll();
    const QByteArray signature = data.left(3);
    if (signature != "FWS" && signature != "CWS" && signature != "ZWS")
        return refused(QStringLiteral("it is no Flash movie"));
    return data;
}

// A JavaScript string literal holding text.
QString jsString(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c.isLetterOrNumber() && c.unicode() < 0x80)
            out += c;
        else
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return out + QLatin1Char('"');
}

QString &playerFolderOverride()
{
    static QString folder;
    return folder;
}

// The web engine's module, loaded once and never unloaded: its pages may live as long as the program.
FlashPageFactory pageFactory()
{
    static const FlashPageFactory factory = [] {
        QLibrary module(QDir(FlashView::playerFolder()).filePath(QString::fromLatin1(FlashPageModuleName)));
        const auto found = reinterpret_cast<FlashPageFactory>(module.resolve(FlashPageFactoryName));
        if (!found)
            qCWarning(lcFlash).noquote()
                << QStringLiteral("The web engine for Flash movies cannot be loaded: %1")
                       .arg(module.errorString());
        return found;
    }();
    return factory;
}

// The web views of every FlashView that exist now.
int &liveViews()
{
    static int views = 0;
    return views;
}

} // namespace

FlashView::FlashView(QWidget *parent) : QWidget(parent)
{
    prepareEngineEnvironment();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void FlashView::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // Starting the web engine takes longer than everything else the window does to appear, so it
    // starts once the area has been drawn: the intro movie on the home page must not hold back the
    // program's first picture. Movies given before then wait, as they wait for the page to load.
    if (!m_page && !m_viewRequested) {
        m_viewRequested = true;
        QTimer::singleShot(0, this, &FlashView::createView);
    }
}

void FlashView::createView()
{
    // Released before its turn came: the next paint asks again.
    if (m_page || !m_viewRequested)
        return;
    const FlashPageFactory create = pageFactory();
    if (!create) {
        Q_EMIT pageLoaded(false);
        return;
    }
    m_page = create(this);
    ++liveViews();
    layout()->addWidget(m_page->widget());
    const QString page = playerFolder() + QStringLiteral("/player.html");
    if (!QFile::exists(page)) {
        qCWarning(lcFlash, "Flash player page not found: %s", qPrintable(page));
        return;
    }
    m_page->open(page, [this](bool ok) {
        m_pageReady = ok;
        if (ok)
            sendMovie();
        Q_EMIT pageLoaded(ok);
    });
}

FlashView::~FlashView()
{
    if (m_page)
        --liveViews();
}

void FlashView::release()
{
    m_movie.clear();
    m_pageReady = false;
    m_viewRequested = false;
    if (!m_page)
        return;
    // Later, not now: this may be called from within one of the view's own events.
    m_page->widget()->deleteLater();
    m_page = nullptr;
    --liveViews();
    // The engine frees the view's browser-side state over the next moments; after that its library
    // is idle until the next movie.
    heapTrim::whenQuiet();
    QTimer::singleShot(1500, qApp, [] {
        if (liveViews() == 0)
            heapTrim::releaseLibraryPages("libQt6WebEngineCore");
    });
}

QString FlashView::playerFolder()
{
    if (!playerFolderOverride().isEmpty())
        return playerFolderOverride();
    // Beside the program in a build and a portable install; a package keeps it with the program's
    // other private files, in lib/tovra beside the bin folder.
    const QDir programs(QCoreApplication::applicationDirPath());
    const QString beside = programs.filePath(QStringLiteral("ruffle"));
    const QString packaged = QDir::cleanPath(programs.filePath(QStringLiteral("../lib/tovra/ruffle")));
    return QFileInfo::exists(beside) || !QFileInfo::exists(packaged) ? beside : packaged;
}

void FlashView::setPlayerFolder(const QString &folder)
{
    playerFolderOverride() = folder;
}

void FlashView::prepareEngineEnvironment()
{
    // Chromium refuses to start its sandbox as root; ordinary users keep it.
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    const QByteArray given = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    const QByteArray flags = engineFlags(given, !qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"));
    if (flags != given)
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
}

QByteArray FlashView::engineFlags(const QByteArray &given, bool sandboxDisabled)
{
    QList<QByteArray> flags = given.split(' ');
    flags.removeAll(QByteArray());
    const auto has = [&flags](const QByteArray &name) {
        return std::any_of(flags.cbegin(), flags.cend(), [&name](const QByteArray &flag) {
            return flag == name || flag.startsWith(name + '=');
        });
    };
    // Chromium reads a switch once, so a feature is added to a list the user may have given already;
    // a feature the user named in either list is left as the user has it.
    const auto addFeature = [&flags](const QByteArray &list, const QByteArray &feature) {
        for (const QByteArray &flag : std::as_const(flags)) {
            const QByteArray value = flag.mid(flag.indexOf('=') + 1);
            if ((flag.startsWith("--enable-features=") || flag.startsWith("--disable-features=")) &&
                value.split(',').contains(feature))
                return;
        }
        for (QByteArray &flag : flags) {
            if (flag.startsWith(list + '=')) {
                flag += ',' + feature;
                return;
            }
        }
        flags.append(list + '=' + feature);
    };

    // In one process the engine allows a single profile for the program's life, and ends the program
    // when the next movie's view makes its own after the last was released.
    if (flags.removeAll("--single-process") > 0)
        qCWarning(lcFlash,
                  "The web engine's --single-process is not used: each movie has a profile of its own");
    // Without the sandbox the engine can start each page's process directly instead of through its
    // two zygote processes, which would otherwise live, holding about 40 MB, from the first movie
    // until the program ends. With the sandbox Chromium needs them, so they stay.
    if ((sandboxDisabled || has("--no-sandbox")) && !has("--no-zygote"))
        flags.append("--no-zygote");
    // The engine's audio service would run in a helper process of its own, about 23 MB for the
    // sound of one page; in tovra's process it costs a few megabytes and its threads.
    addFeature("--disable-features", "AudioServiceOutOfProcess");
    // If the user puts it back in a process of its own, that process ends a second after the last
    // page that played sound instead of outliving every page.
    if (!has("--audio-service-quit-timeout-ms"))
        flags.append("--audio-service-quit-timeout-ms=1000");
    // The player is a WebAssembly module of 14 MB of which a movie runs a small part. Compiled whole,
    // and again by the optimising compiler, its code took 30 MB in the page's process and its
    // compilers' buffers more while the page loaded; compiled a function at a time as it is first
    // called, and by the quick compiler only, its code takes about 5 MB. The quick compiler's code
    // is slower, which the small movies of the era do not need.
    addFeature("--enable-features", "WebAssemblyLazyCompilation");
    addFeature("--disable-features", "WebAssemblyTiering");
    return flags.join(' ');
}

void FlashView::load(const QString &swfPath)
{
    m_movie = swfPath;
    m_playing = true;
    sendMovie();
}

void FlashView::sendMovie()
{
    if (!m_pageReady)
        return;
    const QByteArray data = m_movie.isEmpty() ? QByteArray() : readMovie(m_movie);
    if (data.isEmpty()) {
        runScript(QStringLiteral("tovra.unload();"));
        return;
    }
    // The movie's folder is its base, so that movies loading their neighbours find them.
    const QString base = QUrl::fromLocalFile(QFileInfo(m_movie).absolutePath() + QLatin1Char('/')).toString();
    runScript(QStringLiteral("tovra.load(\"%1\", %2, %3);")
                  .arg(QString::fromLatin1(data.toBase64()), jsString(base),
                       m_playing ? QStringLiteral("true") : QStringLiteral("false")));
}

void FlashView::play()
{
    m_playing = true;
    runScript(QStringLiteral("tovra.play();"));
}

void FlashView::stop()
{
    m_playing = false;
    runScript(QStringLiteral("tovra.stop();"));
}

void FlashView::unload()
{
    m_movie.clear();
    runScript(QStringLiteral("tovra.unload();"));
}

void FlashView::runScript(const QString &script)
{
    if (m_pageReady)
        m_page->runScript(script);
}
