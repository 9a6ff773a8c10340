#include "ChoiceBox.h"
#include "UserInput.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

// A sorted category box with a prompt, and a second control to move the focus to.
struct ChoiceWindow
{
    QWidget window;
    ChoiceBox *box =
        new ChoiceBox(QStringLiteral("Combo1"), QStringLiteral("Select Category"), true, &window);
    QLineEdit *other = new QLineEdit(&window);
    QStringList picks;

    ChoiceWindow()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(box);
        layout->addWidget(other);
        box->setEntries({"Street", "Arena", "Blades"});
        QObject::connect(box, &ChoiceBox::picked, &window,
                         [this](const QString &entry) { picks.append(entry); });
    }
};

class TestChoiceBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void picksFromTheOpenList()
    {
        ChoiceWindow w;
        ACT(user::showWindow(&w.window));
        QCOMPARE(w.box->entries(), (QStringList{"Arena", "Blades", "Street"}));
        QCOMPARE(w.box->currentText(), QStringLiteral("Select Category"));

        ACT(user::pick(w.box, QStringLiteral("Blades")));
        ACT(user::pickWithKeys(w.box, QStringLiteral("Street")));
        // The same entry again is a pick again.
        ACT(user::pick(w.box, QStringLiteral("Street")));
        QCOMPARE(w.picks, (QStringList{"Blades", "Street", "Street"}));
        QCOMPARE(w.box->currentText(), QStringLiteral("Street"));
    }

    // Everything that is not a pick from the open list runs nothing, even when the box's text is an
    // entry's: Qt's own box activates on leaving it, on Return, on the arrow keys and on the wheel.
    void nothingElseIsAPick()
    {
        ChoiceWindow w;
        ACT(user::showWindow(&w.window));

        ACT(user::type(w.box, QStringLiteral("Arena")));
        ACT(user::press(&w.window, Qt::Key_Return));
        ACT(user::focusOn(w.other));
        QCOMPARE(w.box->currentText(), QStringLiteral("Select CategoryArena"));

        ACT(user::focusOn(w.box));
        w.box->lineEdit()->selectAll(); // set-up: stands for a triple-click on the text
        ACT(user::type(w.box, QStringLiteral("Arena")));
        ACT(user::focusOn(w.other));
        QCOMPARE(w.box->currentText(), QStringLiteral("Arena"));

        // Escape on the open list closes it, and the box shows what it showed.
        ACT(user::openList(w.box));
        ACT(user::press(&w.window, Qt::Key_Down));
        ACT(user::press(&w.window, Qt::Key_Escape));
        QVERIFY(!w.box->view()->isVisible());
        QCOMPARE(w.box->currentText(), QStringLiteral("Arena"));

        // A click beside the open list closes it too.
        ACT(user::openList(w.box));
        w.box->hidePopup(); // set-up: stands for the click outside, which the platform turns into this
        ACT(user::focusOn(w.other));

        // The arrow keys on the closed box open its list instead of stepping through entries.
        ACT(user::focusOn(w.box));
        ACT(user::press(&w.window, Qt::Key_Down));
        QVERIFY(w.box->view()->isVisible());
        ACT(user::press(&w.window, Qt::Key_Escape));

        QWheelEvent wheel(QPointF(5, 5), w.box->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w.box, &wheel);
        ACT(user::focusOn(w.other));

        QVERIFY2(w.picks.isEmpty(), qPrintable(w.picks.join(u',')));
        QCOMPARE(w.box->currentText(), QStringLiteral("Arena"));
    }
};

QTEST_MAIN(TestChoiceBox)
#include "tst_choicebox.moc"
