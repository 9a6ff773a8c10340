#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The small legend of the six button abbreviations that move commands are written with.
class KeyWindow : public QWidget
{
    Q_OBJECT
public:
    explicit KeyWindow(QWidget *parent = nullptr);

    QLabel *punchesLabel() const { return m_label1; }
    QLabel *kicksLabel() const { return m_label2; }
    QPushButton *closeButton() const { return m_command1; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLabel *m_label1 = nullptr;
    QLabel *m_label2 = nullptr;
    QPushButton *m_command1 = nullptr;
};
