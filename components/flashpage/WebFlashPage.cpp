#include "WebFlashPage.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

#include <string_view>

WebFlashPage::WebFlashPage(QWidget *parent)
    : QWebEngineView(parent), m_profile(std::make_unique<QWebEngineProfile>()),
      m_page(std::make_unique<QWebEnginePage>(m_profile.get()))
{
    // Movies are read from the disk and given to the page; the profile keeps nothing on the disk.
    m_profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    m_profile->setHttpCacheMaximumSize(1024 * 1024);
    setPage(m_page.get());
    QWebEngineSettings *pageSettings = settings();
    pageSettings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    pageSettings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    pageSettings->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
    pageSettings->setAttribute(QWebEngineSettings::ShowScrollBars, false);
    pageSettings->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    page()->setBackgroundColor(Qt::transparent);
    // The browser's own menu (reload, view source) means nothing here; the player shows its own.
    setContextMenuPolicy(Qt::NoContextMenu);
}

WebFlashPage::~WebFlashPage()
{
    // The page before its profile; the view lets go of a page it does not own.
    m_page.reset();
    m_profile.reset();
}

void WebFlashPage::open(const QString &pagePath, std::function<void(bool)> finished)
{
    connect(this, &QWebEngineView::loadFinished, this,
            [finished = std::move(finished)](bool ok) { finished(ok); });
    load(QUrl::fromLocalFile(pagePath));
}

void WebFlashPage::runScript(const QString &script)
{
    page()->runJavaScript(script);
}

QT_BEGIN_NAMESPACE
// Qt's own hooks for the application's shared OpenGL context, which Qt WebEngine itself uses.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
Q_GUI_EXPORT QOpenGLContext *qt_gl_global_share_context();
QT_END_NAMESPACE

namespace {

// The web engine shares its textures with the window through the application's shared OpenGL
// context. Qt makes one at start-up only when asked for before the application object, which would
// cost every start a context that most never use; the first page makes it instead.
void ensureSharedContext()
{
    if (qt_gl_global_share_context())
        return;
    auto *context = new QOpenGLContext(qApp);
    context->create();
    qt_gl_set_global_share_context(context);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

} // namespace

static_assert(std::string_view(FlashPageFactoryName) == "tovraCreateFlashPage");

extern "C" Q_DECL_EXPORT FlashPage *tovraCreateFlashPage(QWidget *parent)
{
    ensureSharedContext();
    return new WebFlashPage(parent);
}
