#include "ChoiceBox.h"

#include "ListFill.h"

#include <QKeyEvent>
#include <QSignalBlocker>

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
        if (index >= 0)
            Q_EMIT picked(itemText(index));
    });
}

void ChoiceBox::addEntry(const QString &text)
{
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
        sortIgnoringCase(sortedTexts);
    addItems(sortedTexts);
    showText(shown);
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

void ChoiceBox::keyPressEvent(QKeyEvent *event)
{
    // Return in the text would pick a matching entry; only a pick from the list may run a handler.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}
