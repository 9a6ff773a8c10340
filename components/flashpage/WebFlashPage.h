#pragma once

#include "FlashPage.h"

#include <QWebEngineView>

// The Ruffle player's page in a Qt WebEngine view, set up for local movies only.
class WebFlashPage : public QWebEngineView, public FlashPage
{
    Q_OBJECT
public:
    explicit WebFlashPage(QWidget *parent);

    QWidget *widget() override { return this; }
    void open(const QString &pagePath, std::function<void(bool)> finished) override;
    void runScript(const QString &script) override;
};
