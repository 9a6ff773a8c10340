#pragma once

#include "FlashPage.h"

#include <QWebEngineView>

#include <memory>

class QWebEnginePage;
class QWebEngineProfile;

// The Ruffle player's page in a Qt WebEngine view, set up for local movies only. The view has a
// profile of its own, kept in memory only, so that nothing of the engine's outlives the view but its
// libraries: the page is ended before the profile, as the engine requires.
class WebFlashPage : public QWebEngineView, public FlashPage
{
    Q_OBJECT
public:
    explicit WebFlashPage(QWidget *parent);
    ~WebFlashPage() override;

    QWidget *widget() override { return this; }
    void open(const QString &pagePath, std::function<void(bool)> finished) override;
    void runScript(const QString &script) override;

private:
    std::unique_ptr<QWebEngineProfile> m_profile;
    std::unique_ptr<QWebEnginePage> m_page;
};
