#pragma once

#include <QComboBox>

// An editable drop-down whose text starts as a prompt that is not one of its entries. Only a pick
// from its list counts (picked()); typing into the text does nothing. A sorted box keeps its
// entries in alphabetical order without regard to case.
class ChoiceBox : public QComboBox
{
    Q_OBJECT
public:
    ChoiceBox(const QString &objectName, const QString &prompt, bool sorted, QWidget *parent);

    void addEntry(const QString &text);
    void setEntries(const QStringList &texts);
    QStringList entries() const;
    const QString &prompt() const { return m_prompt; }
    // Shows the prompt (or another text) without choosing an entry.
    void showPrompt() { showText(m_prompt); }
    void showText(const QString &text);
    // Puts the text into the box the way the design's code does before calling a handler itself.
    void setTextSilently(const QString &text) { showText(text); }

Q_SIGNALS:
    void picked(const QString &entry);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString m_prompt;
    bool m_sorted;
};
