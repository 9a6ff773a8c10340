#include "NavigationBar.h"

#include "BuiltInArt.h"
#include "Controls.h"
#include "Twips.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>

namespace {

struct NavigationButton
{
    const char *name;
    const char *caption;
    int left;
    FrontendHub::Tab tab;
    bool hidesIntro;
};

const NavigationButton navigationButtons[] = {
    {"Command15", "T.O.V.R.A.", 240, FrontendHub::HomeTab, false},
    {"Command14", "Games", 1440, FrontendHub::GamesTab, true},
    {"Command13", "Characters", 2640, FrontendHub::CharactersTab, true},
    {"Command9", "Stages", 3840, FrontendHub::StagesTab, false},
    {"Command10", "Play Guides", 5040, FrontendHub::PlayGuidesTab, true},
    {"Command11", "Flash Player", 6240, FrontendHub::FlashTab, true},
    {"Command12", "Emu Setup", 7440, FrontendHub::EmuSetupTab, true},
};

} // namespace

NavigationBar::NavigationBar(QWidget *window) : QFrame(window)
{
    setObjectName(QStringLiteral("Frame5"));
    placeTwips(this, 0, 0, 8895, 855);
    QPalette bar = palette();
    bar.setColor(QPalette::Window, window->palette().color(QPalette::WindowText));
    setPalette(bar);
    setAutoFillBackground(true);

    m_art = controls::picture(this, QStringLiteral("Image14"), 0, 0, 8895, 855, false, false);
    m_art->setPixmap(builtInArt::navigationBar(m_art->width(), m_art->height()));

    for (const NavigationButton &nav : navigationButtons) {
        // Wider than the design's 1000 twips, which cut "Flash Player" off in the window's bold face.
        QPushButton *button = controls::button(this, QString::fromLatin1(nav.name),
                                               QString::fromLatin1(nav.caption), nav.left, 120, 1110, 615);
        button->setProperty("navigation", true);
        // Ctrl+1 to Ctrl+7 press the buttons from the keyboard; the captions stay the design's.
        const QKeySequence key(
            QKeyCombination(Qt::ControlModifier, Qt::Key(Qt::Key_1 + (&nav - navigationButtons))));
        button->setToolTip(QStringLiteral("%1 (%2)").arg(QString::fromLatin1(nav.caption),
                                                         key.toString(QKeySequence::NativeText)));
        auto *shortcut = new QShortcut(key, window);
        const FrontendHub::Tab tab = nav.tab;
        connect(button, &QPushButton::clicked, this, [this, tab] { Q_EMIT pageChosen(tab); });
        connect(shortcut, &QShortcut::activated, button, [this, button] {
            if (!button->isVisible() || !button->isEnabled())
                return;
            // As with the controller's shoulder buttons, the keys would otherwise stay with a control
            // of the page just hidden; the new page's first control takes them once the press shows it.
            connect(button, &QPushButton::clicked, this, &NavigationBar::pageKeyUsed,
                    Qt::SingleShotConnection);
            button->animateClick();
        });
    }

    // Held by the window, not the bar, so the bar's style sheet does not restyle it.
    auto *menu = new QMenu(window);
    menu->setObjectName(QStringLiteral("NavigationMenu"));
    menu->addAction(QStringLiteral("Preferences\u2026"), this, &NavigationBar::preferencesRequested);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, menu,
            [this, menu](const QPoint &at) { menu->popup(mapToGlobal(at)); });
}

bool NavigationBar::hidesIntro(FrontendHub::Tab tab)
{
    for (const NavigationButton &nav : navigationButtons) {
        if (nav.tab == tab && nav.hidesIntro)
            return true;
    }
    return false;
}

void NavigationBar::markCurrent(FrontendHub::Tab current)
{
    for (const NavigationButton &nav : navigationButtons) {
        auto *button = findChild<QPushButton *>(QString::fromLatin1(nav.name));
        const bool isCurrent = nav.tab == current;
        if (!button || button->property("current").toBool() == isCurrent)
            continue;
        button->setProperty("current", isCurrent);
        // A changed property takes effect in a style sheet only once the widget is polished again.
        button->style()->unpolish(button);
        button->style()->polish(button);
    }
}

QPushButton *NavigationBar::buttonAfter(FrontendHub::Tab current, int step) const
{
    const int count = int(std::size(navigationButtons));
    int place = -1;
    for (const NavigationButton &nav : navigationButtons) {
        if (nav.tab == current)
            place = int(&nav - navigationButtons);
    }
    // From a page outside the bar (the mini-game) the first step lands on the bar's first or last.
    int next = place < 0 ? (step > 0 ? 0 : count - 1) : (place + step + count) % count;
    auto *button = findChild<QPushButton *>(QString::fromLatin1(navigationButtons[next].name));
    if (!button || !button->isVisible() || !button->isEnabled())
        return nullptr;
    return button;
}
