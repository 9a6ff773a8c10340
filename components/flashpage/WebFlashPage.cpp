#include "WebFlashPage.h"

#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineSettings>

#include <string_view>

WebFlashPage::WebFlashPage(QWidget *parent) : QWebEngineView(parent)
{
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

static_assert(std::string_view(FlashPageFactoryName) == "tovraCreateFlashPage");

extern "C" Q_DECL_EXPORT FlashPage *tovraCreateFlashPage(QWidget *parent)
{
    return new WebFlashPage(parent);
}
