#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The small legend of the six button abbreviations that move commands are written with.
// Widgets by object name: Label1 m_punchesLabel, Label2 m_kicksLabel, Command1 m_closeButton.
class KeyWindow : public QWidget
{
    Q_OBJECT
public:
    explicit KeyWindow(QWidget *parent = nullptr);

    QLabel *punchesLabel() const { return m_punchesLabel; }
    QLabel *kicksLabel() const { return m_kicksLabel; }
    QPushButton *closeButton() const { return m_closeButton; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLabel *m_punchesLabel = nullptr;
    QLabel *m_kicksLabel = nullptr;
    QPushButton *m_closeButton = nullptr;
};
