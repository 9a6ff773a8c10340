#include "UserInput.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QWindow>

namespace user {
namespace {

Outcome refused(const QString &why)
{
    return {false, why};
}

QString nameOf(const QObject *object)
{
    const QString name = object->objectName();
    return name.isEmpty() ? QString::fromLatin1(object->metaObject()->className()) : name;
}

// A person can only act on what is on the screen and enabled.
Outcome reachable(const QWidget *widget)
{
    if (!widget)
        return refused(QStringLiteral("there is no such control"));
    if (!widget->isVisible())
        return refused(nameOf(widget) + QStringLiteral(" is not on the screen"));
    if (!widget->isEnabled())
        return refused(nameOf(widget) + QStringLiteral(" is disabled"));
    return {};
}

// The pointer comes to rest over the place before the button goes down, as a hand moves it.
void hover(QWidget *widget, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

QModelIndex findEntry(const QAbstractItemView *view, const QString &text, int occurrence)
{
    const QAbstractItemModel *model = view->model();
    if (!model)
        return {};
    const QModelIndex root = view->rootIndex();
    int seen = 0;
    // Depth-first through what the view shows, so trees are searched too.
    QList<QModelIndex> pending{root};
    while (!pending.isEmpty()) {
        const QModelIndex parent = pending.takeFirst();
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const auto *list = qobject_cast<const QListView *>(view);
            const QModelIndex index = model->index(row, list ? list->modelColumn() : 0, parent);
            if (index.data(Qt::DisplayRole).toString() == text && seen++ == occurrence)
                return index;
            if (model->hasChildren(index))
                pending.append(index);
        }
    }
    return {};
}

// Where on a button the click counts: check boxes and option buttons react only on their mark and
// caption, which need not fill the widget.
QPoint clickPoint(QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    QRect area = button->rect();
    if (qobject_cast<QCheckBox *>(button))
        area = button->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &option, button);
    else if (qobject_cast<QRadioButton *>(button))
        area = button->style()->subElementRect(QStyle::SE_RadioButtonClickRect, &option, button);
    if (!area.isValid() || !button->rect().contains(area.center()))
        area = button->rect();
    return area.center();
}

Outcome entryRect(QAbstractItemView *view, const QModelIndex &index, QPoint *at)
{
    if (Outcome ok = reachable(view); !ok)
        return ok;
    if (!index.isValid())
        return refused(nameOf(view) + QStringLiteral(" has no such entry"));
    view->scrollTo(index);
    const QRect rect = view->visualRect(index);
    if (!rect.isValid() || !view->viewport()->rect().intersects(rect))
        return refused(nameOf(view) + QStringLiteral(" does not show the entry ") + index.data().toString());
    // A point inside the part of the entry that is in the viewport, near its text.
    const QRect visible = rect.intersected(view->viewport()->rect());
    *at = QPoint(visible.left() + qMin(visible.width() / 2, 12), visible.center().y());
    return {};
}

QWidget *keyTarget(QWidget *window)
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    if (QWidget *focus = window->window()->focusWidget())
        return focus;
    return window;
}

QAbstractItemView *openListOf(QComboBox *box)
{
    QAbstractItemView *view = box->view();
    return view && view->isVisible() ? view : nullptr;
}

} // namespace

Outcome showWindow(QWidget *window)
{
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowExposed(window))
        return refused(nameOf(window) + QStringLiteral(" was never shown"));
    QApplication::setActiveWindow(window);
    return {};
}

Outcome click(QAbstractButton *button)
{
    if (Outcome ok = reachable(button); !ok)
        return ok;
    const QPoint at = clickPoint(button);
    hover(button, at);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, at);
    return {};
}

Outcome clickWidget(QWidget *widget)
{
    if (Outcome ok = reachable(widget); !ok)
        return ok;
    const QPoint at = widget->rect().center();
    hover(widget, at);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
    return {};
}

Outcome clickIndex(QAbstractItemView *view, const QModelIndex &index)
{
    QPoint at;
    if (Outcome ok = entryRect(view, index, &at); !ok)
        return ok;
    hover(view->viewport(), at);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    return {};
}

Outcome doubleClickIndex(QAbstractItemView *view, const QModelIndex &index)
{
    QPoint at;
    if (Outcome ok = entryRect(view, index, &at); !ok)
        return ok;
    hover(view->viewport(), at);
    // What the window system delivers for a double-click: press, release, double-click, release.
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    // The action may have closed the window the list is in.
    if (view->isVisible())
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    return {};
}

Outcome clickEntry(QAbstractItemView *view, const QString &text, int occurrence)
{
    if (Outcome ok = reachable(view); !ok)
        return ok;
    const QModelIndex index = findEntry(view, text, occurrence);
    if (!index.isValid())
        return refused(nameOf(view) + QStringLiteral(" has no entry \"%1\"").arg(text));
    return clickIndex(view, index);
}

Outcome doubleClickEntry(QAbstractItemView *view, const QString &text, int occurrence)
{
    if (Outcome ok = reachable(view); !ok)
        return ok;
    const QModelIndex index = findEntry(view, text, occurrence);
    if (!index.isValid())
        return refused(nameOf(view) + QStringLiteral(" has no entry \"%1\"").arg(text));
    return doubleClickIndex(view, index);
}

Outcome openList(QComboBox *box)
{
    if (Outcome ok = reachable(box); !ok)
        return ok;
    if (openListOf(box))
        return {};
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.subControls = QStyle::SC_All;
    const QRect arrow =
        box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, box);
    const QPoint at = arrow.isValid() ? arrow.center() : QPoint(box->width() - 4, box->height() / 2);
    hover(box, at);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, at);
    QAbstractItemView *list = openListOf(box);
    if (!list)
        return refused(nameOf(box) + QStringLiteral(" did not open its list"));
    // A person's click on an entry comes after the list is on the screen. Closed before the window
    // system has reported it shown, the list would be made the active window once it is already
    // hidden, and the window's shortcuts would no longer work.
    if (!QTest::qWaitForWindowExposed(list->window()))
        return refused(nameOf(box) + QStringLiteral(" list was never shown"));
    return {};
}

Outcome pick(QComboBox *box, const QString &entry)
{
    if (Outcome ok = reachable(box); !ok)
        return ok;
    const int row = box->findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (row < 0)
        return refused(nameOf(box) + QStringLiteral(" offers no entry \"%1\"").arg(entry));
    if (Outcome ok = openList(box); !ok)
        return ok;
    QAbstractItemView *list = box->view();
    const QModelIndex index = list->model()->index(row, box->modelColumn(), list->rootIndex());
    QPoint at;
    if (Outcome ok = entryRect(list, index, &at); !ok)
        return ok;
    hover(list->viewport(), at);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    if (openListOf(box))
        return refused(nameOf(box) +
                       QStringLiteral(" kept its list open after the click on \"%1\"").arg(entry));
    return {};
}

Outcome pickWithKeys(QComboBox *box, const QString &entry)
{
    if (Outcome ok = reachable(box); !ok)
        return ok;
    if (box->findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        return refused(nameOf(box) + QStringLiteral(" offers no entry \"%1\"").arg(entry));
    if (Outcome ok = focusOn(box); !ok)
        return ok;
    return chooseWithKeys(box, entry);
}

Outcome chooseWithKeys(QComboBox *box, const QString &entry)
{
    if (Outcome ok = reachable(box); !ok)
        return ok;
    const int row = box->findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (row < 0)
        return refused(nameOf(box) + QStringLiteral(" offers no entry \"%1\"").arg(entry));
    if (!box->hasFocus())
        return refused(nameOf(box) + QStringLiteral(" does not have the focus"));
    QTest::keyClick(keyTarget(box), Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView *list = openListOf(box);
    if (!list)
        return refused(nameOf(box) + QStringLiteral(" did not open its list on Alt+Down"));
    // A person's next key comes after the list is on the screen. Closed before the window system has
    // reported it shown, the list would be made the active window once it is already hidden.
    if (!QTest::qWaitForWindowExposed(list->window()))
        return refused(nameOf(box) + QStringLiteral(" list was never shown"));
    // The list opens on the box's entry, or on none; walk from the top.
    QTest::keyClick(keyTarget(box), Qt::Key_Home);
    if (list->currentIndex().row() != 0)
        QTest::keyClick(keyTarget(box), Qt::Key_Down);
    for (int guard = 0; list->currentIndex().row() < row && guard <= box->count(); ++guard)
        QTest::keyClick(keyTarget(box), Qt::Key_Down);
    if (list->currentIndex().row() != row)
        return refused(nameOf(box) + QStringLiteral(" list could not be walked to \"%1\"").arg(entry));
    QTest::keyClick(keyTarget(box), Qt::Key_Return);
    return {};
}

Outcome tabTo(QWidget *widget)
{
    if (Outcome ok = reachable(widget); !ok)
        return ok;
    if (!(widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy())
        return refused(nameOf(widget) + QStringLiteral(" is not reached with Tab"));
    QWidget *window = widget->window();
    // Once round every widget of the window is enough; the count stands for a person giving up.
    const int limit = int(window->findChildren<QWidget *>().size()) + 1;
    for (int presses = 0; !widget->hasFocus(); ++presses) {
        if (presses == limit)
            return refused(QStringLiteral("Tab never reaches ") + nameOf(widget));
        QTest::keyClick(keyTarget(window), Qt::Key_Tab);
    }
    return {};
}

Outcome focusOn(QWidget *widget)
{
    if (Outcome ok = reachable(widget); !ok)
        return ok;
    if (widget->focusPolicy() == Qt::NoFocus && !widget->focusProxy())
        return refused(nameOf(widget) + QStringLiteral(" takes no keyboard focus"));
    if (auto *box = qobject_cast<QComboBox *>(widget); box && box->isEditable()) {
        // A click into the text of a box, away from its arrow.
        const QPoint at(qMin(8, box->width() / 4), box->height() / 2);
        hover(box, at);
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, at);
    } else if (!qobject_cast<QAbstractButton *>(widget)) {
        const QPoint at = widget->rect().center();
        hover(widget, at);
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
    }
    // A mouse click focuses only widgets that take focus by click; a button is reached with Tab.
    if (!widget->hasFocus())
        widget->setFocus(Qt::TabFocusReason); // set-up: stands for the Tab presses that reach it
    if (!widget->hasFocus())
        return refused(nameOf(widget) + QStringLiteral(" could not take the focus"));
    return {};
}

Outcome type(QWidget *widget, const QString &text)
{
    if (Outcome ok = focusOn(widget); !ok)
        return ok;
    return typeKeys(widget, text);
}

Outcome typeKeys(QWidget *window, const QString &text)
{
    if (Outcome ok = reachable(window); !ok)
        return ok;
    // QTest::keyClicks sends only ASCII (a Latin-1 letter such as ä is a negative char, which it
    // refuses) and types anything else as nothing; a person's keyboard delivers every character as
    // a key with its text, and a new line as the Return key.
    for (const char32_t character : text.toUcs4()) {
        QWidget *target = keyTarget(window);
        if (character == U'\n')
            QTest::keyClick(target, Qt::Key_Return);
        else if (character < 0x80)
            QTest::keyClick(target, char(character));
        else
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key(QChar::toUpper(character)),
                                QString::fromUcs4(&character, 1), Qt::NoModifier);
    }
    return {};
}

Outcome press(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if (Outcome ok = reachable(window); !ok)
        return ok;
    QTest::keyClick(keyTarget(window), key, modifiers);
    return {};
}

Outcome pressRepeatedly(QWidget *window, Qt::Key key, int times)
{
    for (int i = 0; i < times; ++i) {
        if (Outcome ok = press(window, key); !ok)
            return ok;
    }
    return {};
}

Outcome holdKey(QWidget *window, Qt::Key key, int repeats, int interval)
{
    if (Outcome ok = reachable(window); !ok)
        return ok;
    QWindow *handle = window->window()->windowHandle();
    if (!handle)
        return refused(nameOf(window) + QStringLiteral(" has no window on the screen"));
    // Through the native window, as the window system delivers keys, to whatever has the focus.
    QTest::simulateEvent(handle, true, key, Qt::NoModifier, QString(), false);
    for (int i = 0; i < repeats; ++i) {
        QTest::qWait(interval);
        QTest::simulateEvent(handle, true, key, Qt::NoModifier, QString(), true);
    }
    QTest::simulateEvent(handle, false, key, Qt::NoModifier, QString(), false);
    return {};
}

Outcome resizeWindow(QWidget *window, QSize size)
{
    if (Outcome ok = reachable(window); !ok)
        return ok;
    if (!window->isWindow())
        return refused(nameOf(window) + QStringLiteral(" is not a window"));
    window->resize(size);
    return {};
}

Outcome closeWindow(QWidget *window)
{
    if (Outcome ok = reachable(window); !ok)
        return ok;
    if (!window->isWindow() || !window->windowHandle())
        return refused(nameOf(window) + QStringLiteral(" is not a window"));
    // The close button's request reaches the widget through its native window, as a click on the
    // title bar does; the widget may still refuse it.
    QCloseEvent request;
    QApplication::sendEvent(window->windowHandle(), &request);
    return {};
}

Outcome minimiseWindow(QWidget *window)
{
    if (Outcome ok = reachable(window); !ok)
        return ok;
    if (!window->isWindow() || !window->windowHandle())
        return refused(nameOf(window) + QStringLiteral(" is not a window"));
    window->windowHandle()->showMinimized();
    if (!QTest::qWaitFor([window] { return window->isMinimized(); }))
        return refused(nameOf(window) + QStringLiteral(" did not become minimised"));
    return {};
}

Outcome restoreWindow(QWidget *window)
{
    if (!window->isWindow() || !window->windowHandle())
        return refused(nameOf(window) + QStringLiteral(" is not a window"));
    if (!window->isMinimized())
        return refused(nameOf(window) + QStringLiteral(" is not minimised"));
    window->windowHandle()->showNormal();
    if (!QTest::qWaitFor([window] { return !window->isMinimized(); }))
        return refused(nameOf(window) + QStringLiteral(" did not come back"));
    return {};
}

Outcome rightClick(QWidget *widget)
{
    if (Outcome ok = reachable(widget); !ok)
        return ok;
    const QPoint at = widget->rect().center();
    hover(widget, at);
    // Through the native window, which turns the right button into a context menu request as the
    // window system's click does.
    QWidget *window = widget->window();
    const QPoint inWindow = widget->mapTo(window, at);
    if (QWindow *handle = window->windowHandle()) {
        QTest::mouseClick(handle, Qt::RightButton, Qt::NoModifier, inWindow);
        return {};
    }
    QTest::mouseClick(widget, Qt::RightButton, Qt::NoModifier, at);
    return {};
}

Outcome clickMenuEntry(QMenu *menu, const QString &text)
{
    if (Outcome ok = reachable(menu); !ok)
        return ok;
    for (QAction *action : menu->actions()) {
        if (action->isSeparator() || QString(action->text()).remove(QLatin1Char('&')) != text)
            continue;
        if (!action->isEnabled() || !action->isVisible())
            return refused(text + QStringLiteral(" cannot be chosen"));
        const QPoint at = menu->actionGeometry(action).center();
        hover(menu, at);
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, at);
        return {};
    }
    return refused(nameOf(menu) + QStringLiteral(" has no entry ") + text);
}

bool messageBoxShown()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMessageBox *>(widget) && widget->isVisible())
            return true;
    }
    return false;
}

bool blockedByModal(QWidget *widget)
{
    const QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !widget)
        return false;
    // A window that belongs to the modal one (its own boxes) takes input.
    for (const QWidget *window = widget->window(); window; window = window->parentWidget()) {
        if (window == modal)
            return false;
    }
    if (modal->windowModality() == Qt::ApplicationModal)
        return true;
    // A window-modal one blocks the window it stands over, and every window of that window.
    const QWidget *over = modal->parentWidget() ? modal->parentWidget()->window() : nullptr;
    for (const QWidget *window = widget->window(); window; window = window->parentWidget()) {
        if (window == over)
            return true;
    }
    return false;
}

} // namespace user

namespace user {

QStringList selectedEntries(const QAbstractItemView *view)
{
    QStringList texts;
    if (const QItemSelectionModel *selection = view->selectionModel()) {
        for (const QModelIndex &index : selection->selectedIndexes())
            texts.append(index.data(Qt::DisplayRole).toString());
    }
    return texts;
}

QString currentEntry(const QAbstractItemView *view)
{
    return view->currentIndex().data(Qt::DisplayRole).toString();
}

int entryCount(const QAbstractItemView *view)
{
    return view->model() ? view->model()->rowCount(view->rootIndex()) : 0;
}

QModelIndex entryShowing(const QAbstractItemView *view, const QString &text)
{
    return findEntry(view, text, 0);
}

} // namespace user
