#pragma once

#include <QString>

#include <functional>

class QWidget;

// The web view a FlashView plays its movies in. The web engine behind it lives in a module of its
// own beside the Flash player, loaded with the first movie: loading the engine's libraries takes
// longer than everything else the program does to show its window, and most sessions never show a
// movie.
class FlashPage
{
public:
    virtual ~FlashPage() = default;

    // The view itself, owned by the parent it was made with.
    virtual QWidget *widget() = 0;
    // Opens the player page; `finished` is told, on the GUI thread, whether it loaded.
    virtual void open(const QString &pagePath, std::function<void(bool)> finished) = 0;
    virtual void runScript(const QString &script) = 0;
};

// What the module exports under FlashPageFactoryName: a new page, a child of `parent`.
using FlashPageFactory = FlashPage *(*)(QWidget *parent);
inline constexpr char FlashPageFactoryName[] = "tovraCreateFlashPage";
// The module's file name without the platform's prefix and suffix, in the Flash player's folder.
inline constexpr char FlashPageModuleName[] = "flashpage";
