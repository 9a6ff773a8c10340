#include "ChoiceBox.h"

#include "ListFill.h"

#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>

ChoiceBox::ChoiceBox(const QString &objectName, const QString &prompt, bool sorted, QWidget *parent)
    : QComboBox(parent), m_prompt(prompt), m_sorted(sorted)
{
    setObjectName(objectName);
    setEditable(true);
    // Typed text must never become an entry: the lists hold catalogue names only.
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    showPrompt();
    connect(this, &QComboBox::activated, this, [this](int index) {
        const bool fromList = m_listJustClosed;
        m_listJustClosed = false;
        if (index >= 0 && fromList)
            Q_EMIT picked(itemText(index));
    });
}

void ChoiceBox::addEntry(const QString &text)
{
    if (m_sorted && !m_followers.isEmpty()) {
        // The new entry may be the anchor or one of its followers: the whole list is arranged again.
        setEntries(entries() << text);
        return;
    }
    const QString shown = currentText();
    const QSignalBlocker blocker(this);
    if (!m_sorted) {
        addItem(text);
    } else {
        const QStringList current = entries();
        const auto at = std::upper_bound(current.begin(), current.end(), text, lessIgnoringCase);
        insertItem(int(at - current.begin()), text);
    }
    // Adding an entry must not replace the prompt or whatever the box shows.
    showText(shown);
}

void ChoiceBox::setEntries(const QStringList &texts)
{
    const QString shown = currentText();
    const QSignalBlocker blocker(this);
    clear();
    QStringList sortedTexts = texts;
    if (m_sorted)
        arrange(sortedTexts);
    addItems(sortedTexts);
    showText(shown);
}

void ChoiceBox::keepAfter(const QString &anchor, const QStringList &followers)
{
    m_anchor = anchor;
    m_followers = followers;
    setEntries(entries());
}

void ChoiceBox::arrange(QStringList &texts) const
{
    sortIgnoringCase(texts);
    if (m_followers.isEmpty() || !texts.contains(m_anchor))
        return;
    QStringList following;
    for (const QString &follower : m_followers) {
        if (texts.removeOne(follower))
            following.append(follower);
    }
    qsizetype at = texts.indexOf(m_anchor) + 1;
    for (const QString &follower : std::as_const(following))
        texts.insert(at++, follower);
}

QStringList ChoiceBox::entries() const
{
    QStringList texts;
    texts.reserve(count());
    for (int i = 0; i < count(); ++i)
        texts.append(itemText(i));
    return texts;
}

void ChoiceBox::showText(const QString &text)
{
    const QSignalBlocker blocker(this);
    setCurrentIndex(-1);
    setEditText(text);
}

void ChoiceBox::hidePopup()
{
    QComboBox::hidePopup();
    // The open list reports its pick right after it closes, in the same event; Escape and a click
    // outside close it without one, so the mark lasts only until the event loop runs again.
    m_listJustClosed = true;
    QTimer::singleShot(0, this, [this] { m_listJustClosed = false; });
}

void ChoiceBox::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Return in the text would pick a matching entry; only a pick from the list may run a handler.
        event->accept();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // On a closed box these step to the next entry and activate it; open the list instead, so
        // that the entry is chosen where it can be seen.
        if (!(event->modifiers() & Qt::AltModifier) && count() > 0) {
            event->accept();
            showPopup();
            return;
        }
        break;
    default:
        break;
    }
    QComboBox::keyPressEvent(event);
}

void ChoiceBox::wheelEvent(QWheelEvent *event)
{
    // Turning the wheel over a closed box would activate entry after entry; let the page have it.
    event->ignore();
}

void ChoiceBox::focusOutEvent(QFocusEvent *event)
{
    m_listJustClosed = false;
    QComboBox::focusOutEvent(event);
}
