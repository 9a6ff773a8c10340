#include "CatalogueFixture.h"
#include "GamepadInput.h"
#include "LogCapture.h"
#include "MainWindow.h"
#include "UserInput.h"

#include <QtTest>

// A machine without SDL's library: tovra starts and is used from the keyboard as ever, the pad input
// stays idle, and the log says why once.
class TestNoSdl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // set-up: a library name that no machine has stands for a machine without SDL; it is read
        // when the window first starts the controllers, which no test here has done yet.
        qputenv("TOVRA_SDL_LIBRARY", "tovra-test-no-such-sdl");
    }

    void theWindowWorksWithoutControllers()
    {
        LogCapture log;
        CatalogueFixture app;
        app.writeMinimal();
        MainWindow w(app.root());
        ACT(user::showWindow(&w));

        auto *pad = w.findChild<GamepadInput *>();
        QVERIFY(pad);
        QTRY_VERIFY(!pad->isStarting());
        QVERIFY(!pad->isAvailable());
        QVERIFY2(pad->unavailableReason().contains(QLatin1String("cannot be loaded")),
                 qPrintable(pad->unavailableReason()));
        const QStringList told = log.messages("tovra.components", QtInfoMsg);
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.constFirst().startsWith(QLatin1String("Game controllers are not used")),
                 qPrintable(told.constFirst()));

        ACT(user::press(&w, Qt::Key_2, Qt::ControlModifier));
        QTRY_COMPARE(w.currentTab(), FrontendHub::GamesTab);
    }
};

QTEST_MAIN(TestNoSdl)
#include "tst_nosdl.moc"
