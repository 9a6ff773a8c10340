/*
 * Checks FlashView::engineFlags, which takes the switches already given and a flag saying the
 * sandbox is off, and returns the whole switch string for the web engine. Results are compared as
 * sorted lists of space-separated switches. So the order of switches does not matter, but each
 * switch's text does, including the order of names inside a feature list.
 */
#include "FlashView.h"

#include <QtTest>

// The switches tovra gives the web engine join the user's own: Chromium reads each switch once, so
// a feature list the user gave is added to, never followed by a second list that would replace it.
class TestFlashEngineFlags : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void addsToTheUsersSwitches_data()
    {
        QTest::addColumn<QByteArray>("given");
        QTest::addColumn<bool>("sandboxDisabled");
        QTest::addColumn<QByteArray>("expected");
        // tovra's own switches, which every row expects to find added to what was given unless the
        // user already set them.
        const QByteArray ours = "--disable-features=AudioServiceOutOfProcess,WebAssemblyTiering "
                                "--audio-service-quit-timeout-ms=1000 "
                                "--enable-features=WebAssemblyLazyCompilation";
        QTest::newRow("nothing given, sandbox on") << QByteArray() << false << ours;
        // With the sandbox off, --no-zygote is added. The next row shows that the user's
        // --no-sandbox leads to the same result as the flag.
        QTest::newRow("nothing given, sandbox off")
            << QByteArray() << true << QByteArray("--no-zygote ") + ours;
        QTest::newRow("the user turns the sandbox off")
            << QByteArray("--no-sandbox") << false << QByteArray("--no-sandbox --no-zygote ") + ours;
        // --single-process is dropped from the result, and the warning expected below is logged.
        QTest::newRow("one process would end tovra at the second movie")
            << QByteArray("--single-process") << false << ours;
        // The two spaces in the input must collapse, since an empty token from split would make
        // the sorted lists differ. The user's Foo and Bar keep first place, and tovra's names are
        // appended.
        QTest::newRow("the user's feature lists are added to")
            << QByteArray("--disable-features=Foo  --enable-features=Bar") << false
            << QByteArray("--disable-features=Foo,AudioServiceOutOfProcess,WebAssemblyTiering "
                          "--enable-features=Bar,WebAssemblyLazyCompilation "
                          "--audio-service-quit-timeout-ms=1000");
        // The user enabled both features tovra would disable, so no --disable-features appears.
        // The user's 5000 stays in place of tovra's 1000, and only WebAssemblyLazyCompilation is
        // added.
        QTest::newRow("a feature the user turned the other way stays so")
            << QByteArray("--enable-features=WebAssemblyTiering,AudioServiceOutOfProcess "
                          "--audio-service-quit-timeout-ms=5000")
            << false
            << QByteArray("--enable-features=WebAssemblyTiering,AudioServiceOutOfProcess,"
                          "WebAssemblyLazyCompilation --audio-service-quit-timeout-ms=5000");
    }

    void addsToTheUsersSwitches()
    {
        QFETCH(QByteArray, given);
        QFETCH(bool, sandboxDisabled);
        QFETCH(QByteArray, expected);
        // ignoreMessage must be called before the warning is logged, and an expected message that
        // never comes fails the test.
        if (given.contains("--single-process"))
            QTest::ignoreMessage(QtWarningMsg,
                                 "The web engine's --single-process is not used: each movie has a "
                                 "profile of its own");
        // Splits at single spaces and sorts, so two outputs match when they hold the same switches
        // the same number of times.
        const auto sorted = [](const QByteArray &flags) {
            QList<QByteArray> list = flags.split(' ');
            std::sort(list.begin(), list.end());
            return list;
        };
        QCOMPARE(sorted(FlashView::engineFlags(given, sandboxDisabled)), sorted(expected));
    }

    // Feeding the result back in with the sandbox off must add no second --no-zygote and no
    // feature name twice.
    void addingTwiceChangesNothing()
    {
        const QByteArray once = FlashView::engineFlags("--disable-features=Foo", true);
        QCOMPARE(FlashView::engineFlags(once, true), once);
    }
};

QTEST_GUILESS_MAIN(TestFlashEngineFlags)
#include "tst_flashengineflags.moc"
