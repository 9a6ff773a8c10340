#pragma once

#include <QSize>
#include <QString>
#include <Qt>

#include <memory>

class QAbstractButton;
class QAbstractItemView;
class QComboBox;
class QMenu;
class QModelIndex;
class QWidget;

// What a person does with the mouse and the keyboard, for every UI test of both programs. Each
// action goes through the widget's real input events: a click lands on the entry's rectangle in
// the list's viewport, a drop-down entry is picked from the open list. An action that a person
// could not do (the control is hidden or disabled, or the entry is not there) does nothing and
// says why; check it with ACT(...), which fails the test with that reason.
namespace user {

struct Outcome
{
    bool done = true;
    QString why;
    explicit operator bool() const { return done; }
};

// Buttons, option buttons and check boxes, clicked where their caption or picture is.
[[nodiscard]] Outcome click(QAbstractButton *button);
// Any widget, clicked at its middle (a picture, a text box to focus it).
[[nodiscard]] Outcome clickWidget(QWidget *widget);

// Entries of a list, tree or file list, found by their exact text (the `occurrence`-th of equal
// texts), scrolled into view and clicked in their rectangle.
[[nodiscard]] Outcome clickEntry(QAbstractItemView *view, const QString &text, int occurrence = 0);
[[nodiscard]] Outcome doubleClickEntry(QAbstractItemView *view, const QString &text, int occurrence = 0);
[[nodiscard]] Outcome clickIndex(QAbstractItemView *view, const QModelIndex &index);
[[nodiscard]] Outcome doubleClickIndex(QAbstractItemView *view, const QModelIndex &index);

// Drop-downs: opens the list by clicking the box's arrow, then clicks the entry.
[[nodiscard]] Outcome pick(QComboBox *box, const QString &entry);
// Opens the list with Alt+Down, walks to the entry with the arrow keys and presses Return.
[[nodiscard]] Outcome pickWithKeys(QComboBox *box, const QString &entry);
// On a box that has the focus: opens the list with Alt+Down, walks to the entry with the arrow keys
// and presses Return, without touching the mouse.
[[nodiscard]] Outcome chooseWithKeys(QComboBox *box, const QString &entry);
// Opens the list by clicking the box's arrow and leaves it open.
[[nodiscard]] Outcome openList(QComboBox *box);

// Keys go to the widget that has the focus, as they do for a person; `focusOn` clicks a widget
// first (a list is focused by clicking its empty area or an entry, so lists take `clickEntry`).
[[nodiscard]] Outcome focusOn(QWidget *widget);
// Presses Tab in the widget's window, watching the focus move, until the widget has it; refused
// when the focus goes round the window without reaching it.
[[nodiscard]] Outcome tabTo(QWidget *widget);
// Types every character of `text`, also those beyond Latin-1; a '\n' is the Return key.
[[nodiscard]] Outcome type(QWidget *widget, const QString &text);
// The same into whatever has the focus in the window (an open drop-down list first), no click first.
[[nodiscard]] Outcome typeKeys(QWidget *window, const QString &text);
// Presses a key on the window's focus widget (or, with none, the active window).
[[nodiscard]] Outcome press(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Presses a key `times` times.
[[nodiscard]] Outcome pressRepeatedly(QWidget *window, Qt::Key key, int times);
// Holds a key down while the keyboard repeats it `repeats` times, `interval` ms apart (keyboards
// repeat every 25-40 ms), and lets it go: what the window system delivers, a press, the repeated
// presses marked as auto-repeats, and one release. The event loop runs between them.
[[nodiscard]] Outcome holdKey(QWidget *window, Qt::Key key, int repeats, int interval = 30);

// Shows a top-level window the way starting the program does and waits until it can take input.
[[nodiscard]] Outcome showWindow(QWidget *window);
// Starts a program's main window on the catalogue in `folder` and shows it, as starting the program
// does; refused, naming the file, when the window finds a catalogue file missing and would not start.
template<typename Window>
[[nodiscard]] Outcome startWindow(std::unique_ptr<Window> &window, const QString &folder)
{
    window = std::make_unique<Window>(folder);
    if (!window->missingFile().isEmpty())
        return {false, QStringLiteral("start-up missed ") + window->missingFile()};
    return showWindow(window.get());
}

// What a person does with a window's frame, which the window system draws and delivers as a plain
// change of size or a close request: drags it to a new size, or clicks its close button.
[[nodiscard]] Outcome resizeWindow(QWidget *window, QSize size);
[[nodiscard]] Outcome closeWindow(QWidget *window);
// Clicks the window's minimise button, and brings the window back from the task bar: the window
// system changes the native window's state, and the widgets learn it from there.
[[nodiscard]] Outcome minimiseWindow(QWidget *window);
[[nodiscard]] Outcome restoreWindow(QWidget *window);

// Clicks a widget with the right mouse button at its middle, which opens its context menu.
[[nodiscard]] Outcome rightClick(QWidget *widget);
// Clicks the entry of an open pop-up menu whose text, without its '&' marks, is `text`.
[[nodiscard]] Outcome clickMenuEntry(QMenu *menu, const QString &text);

// Whether a message box is open, waiting for the person to answer it.
bool messageBoxShown();
// Whether a modal window stands over the widget's window, so that the window system keeps a
// person's clicks and keys from it. The events of these helpers reach a widget directly, past that
// block, so a test of a window opened beside a modal one asks this first.
bool blockedByModal(QWidget *widget);

// What a person reads off a list, tree or file list, whatever model it shows: the texts of the
// entries selected, the text of the entry with the cursor (empty with none), how many entries it
// shows, and the entry showing `text` (invalid when none does).
QStringList selectedEntries(const QAbstractItemView *view);
QString currentEntry(const QAbstractItemView *view);
int entryCount(const QAbstractItemView *view);
QModelIndex entryShowing(const QAbstractItemView *view, const QString &text);

} // namespace user

// Fails the test, with the reason, when the person could not do the action.
#define ACT(action)                                                                                          \
    do {                                                                                                     \
        const user::Outcome act_outcome_ = (action);                                                         \
        QVERIFY2(act_outcome_.done, qPrintable(act_outcome_.why));                                           \
    } while (false)

// A failed check inside a helper ends the test function that called it.
#define STEP(call)                                                                                           \
    do {                                                                                                     \
        call;                                                                                                \
        if (QTest::currentTestFailed())                                                                      \
            return;                                                                                          \
    } while (false)
