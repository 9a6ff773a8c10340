#pragma once

#include "UserInput.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QtTest>

// Answers the modal boxes that a click opens, as the person at the screen does: a message box is
// recorded (text, and whether it shows an icon) and closed with a click on OK; in an open-file
// dialog `fileToChoose` is typed into the name box and Return pressed, or Escape is pressed when
// there is no file to give. What the person could not do is kept in `failures`.
class ModalAnswerer : public QObject
{
public:
    QStringList messages;
    bool anyIcon = false;
    QString fileToChoose;
    QStringList failures;

    ModalAnswerer()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            // Answered from a queued call: a box that the answer itself opens is then answered by a
            // later tick instead of blocking this one for good.
            QWidget *modal = QApplication::activeModalWidget();
            if (modal && modal != m_answering) {
                m_answering = modal;
                QMetaObject::invokeMethod(
                    this, [this, modal = QPointer<QWidget>(modal)] { answer(modal); }, Qt::QueuedConnection);
            }
        });
        m_timer.start(10);
    }

private:
    void note(const user::Outcome &outcome)
    {
        if (!outcome)
            failures << outcome.why;
    }

    void answer(QWidget *modal)
    {
        if (!modal)
            return;
        // Keys reach a dialog only once it is the active window.
        if (!QTest::qWaitForWindowActive(modal))
            failures << QStringLiteral("the dialog never became the active window");
        const int failed = int(failures.size());
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            messages << box->text();
            anyIcon = anyIcon || box->icon() != QMessageBox::NoIcon || box->buttons().size() != 1;
            note(user::click(box->button(QMessageBox::Ok)));
        } else if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            if (fileToChoose.isEmpty()) {
                note(user::press(dialog, Qt::Key_Escape));
            } else {
                note(
                    user::type(dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")), fileToChoose));
                note(user::press(dialog, Qt::Key_Return));
            }
        } else {
            failures << QStringLiteral("an unexpected window: ") + modal->metaObject()->className();
        }
        // A box the person could not answer would otherwise hold the test for good.
        if (failures.size() > failed && modal->isVisible()) {
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
        }
        m_answering = nullptr;
    }

    QTimer m_timer;
    QPointer<QWidget> m_answering;
};
