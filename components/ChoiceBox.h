#pragma once

#include <QComboBox>

// An editable drop-down whose text starts as a prompt that is not one of its entries. Only a pick
// from its open list counts (picked()): a click on an entry, or Return on one. Typing, Return in
// the text, Escape, the arrow keys and the wheel on the closed box, and leaving the box pick
// nothing. A sorted box keeps its entries in alphabetical order without regard to case.
class ChoiceBox : public QComboBox
{
    Q_OBJECT
public:
    ChoiceBox(const QString &objectName, const QString &prompt, bool sorted, QWidget *parent);

    void addEntry(const QString &text);
    void setEntries(const QStringList &texts);
    // In a sorted box, `followers` stand right after `anchor`, in this order, rather than in their
    // alphabetical places: entries that belong with another one.
    void keepAfter(const QString &anchor, const QStringList &followers);
    QStringList entries() const;
    const QString &prompt() const { return m_prompt; }
    // Shows the prompt (or another text) without choosing an entry.
    void showPrompt() { showText(m_prompt); }
    void showText(const QString &text);

    void hidePopup() override;

Q_SIGNALS:
    void picked(const QString &entry);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // QComboBox also activates an entry when the box loses the focus or takes Return with a text
    // equal to that entry, and on arrow keys; a pick is an activation that closes the open list.
    bool m_listJustClosed = false;
    QString m_prompt;
    bool m_sorted;
    QString m_anchor;
    QStringList m_followers;
    void arrange(QStringList &texts) const;
};
