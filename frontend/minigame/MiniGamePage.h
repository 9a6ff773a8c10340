#pragma once

#include <QWidget>

class FrontendHub;
class QLabel;
class QPushButton;
class QTimer;

// Tab 7: the reaction mini-game. No navigation button leads here.
class MiniGamePage : public QWidget
{
    Q_OBJECT
public:
    explicit MiniGamePage(FrontendHub &hub, QWidget *parent = nullptr);

private:
    FrontendHub &m_hub;
    QLabel *m_label59 = nullptr;
    QLabel *m_label60 = nullptr;
    QLabel *m_label61 = nullptr;
    QLabel *m_label62 = nullptr;
    QWidget *m_picture1 = nullptr;
    QPushButton *m_command29 = nullptr;
    QPushButton *m_command30 = nullptr;
    QTimer *m_timer1 = nullptr;
    QTimer *m_timer2 = nullptr;
};
