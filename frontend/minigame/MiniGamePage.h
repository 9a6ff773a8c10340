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
// The counters are kept here and shown in their labels; the target is the attack button whose back
// colour is red, and a hit one turns green.
//
// Design names of the members: Label59 scoreLabel, Label60 finishingLabel, Label61 emptyLabel,
// Label62 targetLabel, Picture1 arena, Command29 startButton, Command30 finishButton, Timer1
// targetClock, Timer2 finishingClock; the targets are Command7, 23, 22, 24, 25 and 28.
class MiniGamePage : public QWidget
{
    Q_OBJECT
public:
    explicit MiniGamePage(FrontendHub &hub, QWidget *parent = nullptr);

    // Where target draws come from: each call gives a fraction from 0 (included) to 1 (excluded).
    // By default a generator with a fixed seed, so every run of the program shows the same targets.
    void setRandomSource(std::function<double()> source);

private:
    void createLayout();
    void connectLayout();
    void start();
    void targetTick();
    void attack(QPushButton *button);
    void finishingTick();
    void finish();

    int drawTarget();
    void greyTargets();
    void setScore(int score);
    void setFinishingTicks(int ticks);

    FrontendHub &m_hub;
    QLabel *m_scoreLabel = nullptr;
    QLabel *m_finishingLabel = nullptr;
    QLabel *m_emptyLabel = nullptr; // never written
    QLabel *m_targetLabel = nullptr;
    QWidget *m_arena = nullptr;
    // In target-number order: HP, MP, LP, HK, MK, LK.
    std::array<QPushButton *, 6> m_targets{};
    QPushButton *m_startButton = nullptr;
    QPushButton *m_finishButton = nullptr;
    QTimer *m_targetClock = nullptr;
    QTimer *m_finishingClock = nullptr;
    // Hits less misses.
    int m_score = 0;
    // Seconds of the finishing phase counted so far.
    int m_finishingTicks = 0;
    // Number of the last target drawn, 1 to 6; 0 before the first.
    int m_target = 0;
    QRandomGenerator m_random;
    std::function<double()> m_randomSource;
};
