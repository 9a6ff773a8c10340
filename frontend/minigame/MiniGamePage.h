#pragma once

#include <QRandomGenerator>
#include <QWidget>

#include <array>
#include <functional>

class FrontendHub;
class QLabel;
class QPushButton;
class QTimer;

// Tab 7: the reaction mini-game. No navigation button leads here.
// The game keeps its whole state in its own controls: the counters in the labels, read back as
// numbers, and the target in the back colours of the six attack buttons.
class MiniGamePage : public QWidget
{
    Q_OBJECT
public:
    explicit MiniGamePage(FrontendHub &hub, QWidget *parent = nullptr);

    // Where target draws come from: each call gives a fraction from 0 (included) to 1 (excluded).
    // By default a generator with a fixed seed, so every run of the program shows the same targets.
    void setRandomSource(std::function<double()> source);

private:
    void start();
    void targetTick();
    void attack(QPushButton *button);
    void finishingTick();
    void finish();

    int drawTarget();
    void greyTargets();

    FrontendHub &m_hub;
    QLabel *m_label59 = nullptr;
    QLabel *m_label60 = nullptr;
    QLabel *m_label61 = nullptr;
    QLabel *m_label62 = nullptr;
    QWidget *m_picture1 = nullptr;
    // In target-number order: HP, MP, LP, HK, MK, LK.
    std::array<QPushButton *, 6> m_targets{};
    QPushButton *m_command29 = nullptr;
    QPushButton *m_command30 = nullptr;
    QTimer *m_timer1 = nullptr;
    QTimer *m_timer2 = nullptr;
    QRandomGenerator m_random;
    std::function<double()> m_randomSource;
};
