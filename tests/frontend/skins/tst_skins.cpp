#include "AudioPlayer.h"
#include "CatalogueFixture.h"
#include "ChoiceBox.h"
#include "FileViewer.h"
#include "HomePage.h"
#include "LogCapture.h"
#include "MainWindow.h"
#include "UserInput.h"
#include "skins/SkinColours.h"
#include "skins/SkinControls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

// Answers the message box that a click opens with a click on its OK button, as the person reading
// it does, and keeps its text. What the person could not do is kept in `failure`.
class MessageAnswerer : public QObject
{
public:
    QString message;
    QString failure;

    MessageAnswerer()
    {
        // The box opens inside the click; it is looked for until it is there.
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            m_timer.stop();
            if (!QTest::qWaitForWindowActive(box))
                failure = QStringLiteral("the message box never became the active window");
            message = box->text();
            if (const user::Outcome ok = user::click(box->button(QMessageBox::Ok)); !ok) {
                failure = ok.why;
                box->reject(); // a box that cannot be answered would hold the test for good
            }
        });
        m_timer.start(10);
    }

private:
    QTimer m_timer;
};

} // namespace

class TestSkins : public QObject
{
    Q_OBJECT

private:
    static void writePicture(const CatalogueFixture &app, const QString &relative)
    {
        QImage image(20, 10, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        QDir().mkpath(QFileInfo(app.path(relative)).absolutePath());
        // Qt writes no GIF; the reader goes by content, so a PNG under a .gif name serves.
        QVERIFY(image.save(app.path(relative), "PNG"));
    }
    static QColor textColour(MainWindow &w, const char *label)
    {
        auto *l = w.findChild<QLabel *>(QString::fromLatin1(label));
        return l->palette().color(l->foregroundRole());
    }
    static QPushButton *button(MainWindow &w, const char *name)
    {
        return w.findChild<QPushButton *>(QString::fromLatin1(name));
    }

private Q_SLOTS:
    void colourNamesAndNumbers_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QColor>("expected");
        const QPalette system = QApplication::palette();
        QTest::newRow("Red") << "Red" << QColor(255, 0, 0);
        QTest::newRow("255 is red too") << "255" << QColor(255, 0, 0);
        QTest::newRow("Yellow") << "Yellow" << QColor(255, 255, 128);
        QTest::newRow("Purple") << "Purple" << QColor(192, 0, 192);
        QTest::newRow("Green") << "Green" << QColor(0, 255, 0);
        QTest::newRow("Blue follows the highlight") << "Blue" << system.color(QPalette::Highlight);
        QTest::newRow("Black is button text") << "Black" << system.color(QPalette::ButtonText);
        QTest::newRow("BGR order") << QString::number(0x00804020) << QColor(0x20, 0x40, 0x80);
        QTest::newRow("system colour as a number")
            << QString::number(qlonglong(0x8000000E)) << system.color(QPalette::HighlightedText);
    }
    void colourNamesAndNumbers()
    {
        QFETCH(QString, field);
        QFETCH(QColor, expected);
        const auto colour = skinTextColour(field, QApplication::palette());
        QVERIFY(colour.has_value());
        QCOMPARE(*colour, expected);
    }

    void unknownColourIsNone()
    {
        QVERIFY(!skinTextColour(QStringLiteral("Mauve"), QApplication::palette()));
        QVERIFY(!skinTextColour(QString(), QApplication::palette()));
    }

    // Every row of the skin table names a control of the real window, of the kind its role needs: a
    // control renamed in the window, or a row misspelt, fails here instead of leaving skins undressed.
    void everySkinnedControlIsInTheWindow()
    {
        CatalogueFixture app;
        app.writeMinimal();
        MainWindow w(app.root());
        LogCapture log;
        for (const SkinnedControl &row : skinnedControls()) {
            QWidget *control = findSkinnedControl(&w, row);
            QVERIFY2(control, row.designName);
            if (row.role == SkinnedControl::Role::Intro) // not the pictures window's viewer of that name
                QCOMPARE(control, static_cast<QWidget *>(w.homePage().introViewer()));
            QCOMPARE(row.file == nullptr, row.role == SkinnedControl::Role::Caption);
        }
        QCOMPARE(log.messages("tovra.skins", QtWarningMsg), QStringList());
    }

    // A skin that has every file of the table dresses every control the table names.
    void everyRowIsDressed()
    {
        CatalogueFixture app;
        app.writeMinimal();
        app.writeRecords(QStringLiteral("cfg/skin.txt"), {{"Full", "Red"}});
        for (const SkinnedControl &row : skinnedControls()) {
            if (row.role == SkinnedControl::Role::Picture || row.role == SkinnedControl::Role::Button)
                writePicture(app, QStringLiteral("skins/Full/") + QLatin1String(row.file));
        }
        LogCapture log;
        MainWindow w(app.root());
        QVERIFY(w.missingFile().isEmpty());
        for (const SkinnedControl &row : skinnedControls()) {
            QWidget *control = w.findChild<QWidget *>(QLatin1String(row.designName));
            QVERIFY2(control, row.designName);
            switch (row.role) {
            case SkinnedControl::Role::Caption:
                QVERIFY2(textColour(w, row.designName) == QColor(255, 0, 0), row.designName);
                break;
            case SkinnedControl::Role::Picture:
                QVERIFY2(qobject_cast<QLabel *>(control)->pixmap().toImage().pixelColor(0, 0) == Qt::magenta,
                         row.designName);
                break;
            case SkinnedControl::Role::Button: {
                auto *button = qobject_cast<QAbstractButton *>(control);
                QVERIFY2(button->text().isEmpty() && button->property("picture").toBool(), row.designName);
                break;
            }
            case SkinnedControl::Role::Logo:
            case SkinnedControl::Role::Intro:
                break; // their own tests follow
            }
        }
        QCOMPARE(log.messages("tovra.skins", QtWarningMsg), QStringList());
    }

    // A row whose control the window lacks, or holds as another kind of control, is no silent skip.
    void missingControlIsAWarning_data()
    {
        QTest::addColumn<QString>("present"); // the kind of control of that name in the window, if any
        QTest::newRow("absent") << QString();
        QTest::newRow("a label where a button is wanted") << QStringLiteral("label");
    }
    void missingControlIsAWarning()
    {
        QFETCH(QString, present);
        QWidget window;
        if (present == u"label")
            (new QLabel(&window))->setObjectName(QStringLiteral("Command14"));
        const SkinnedControl row{"Command14", SkinnedControl::Role::Button, "gamesbtn.gif"};
        LogCapture log;
        QCOMPARE(findSkinnedControl(&window, row), nullptr);
        const QStringList warnings = log.messages("tovra.skins", QtWarningMsg);
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(QLatin1String("\"Command14\"")) &&
                     warnings.first().contains(QLatin1String("gamesbtn.gif")),
                 qPrintable(warnings.first()));
    }

    void storedSkinDressesTheWindow()
    {
        CatalogueFixture app;
        app.writeMinimal();
        app.writeRecords(QStringLiteral("cfg/skin.txt"), {{"Neon", "Red"}});
        writePicture(app, QStringLiteral("skins/Neon/gamesbtn.gif"));
        writePicture(app, QStringLiteral("skins/neon/GAMES.gif"));
        app.write(QStringLiteral("skins/Neon/logo.txt"), QStringLiteral("\"off\"\n"));
        app.writeSound(QStringLiteral("soundfx/intro.mp3"));

        MainWindow w(app.root());
        QVERIFY(button(w, "Command14")->text().isEmpty());
        QVERIFY(!button(w, "Command14")->icon().isNull());
        QCOMPARE(button(w, "Command13")->text(), QStringLiteral("Characters"));
        QVERIFY(w.findChild<QLabel *>(QStringLiteral("Image5"))->isHidden());
        QCOMPARE(textColour(w, "Label2"), QColor(255, 0, 0));
        QCOMPARE(textColour(w, "label3"), QColor(255, 0, 0));
        // No intro movie in the skin: the intro sound plays instead.
        QCOMPARE(QFileInfo(w.audio().lastFile()).fileName(), QStringLiteral("intro.mp3"));
    }

    // The logo on the home page follows the skin applied last: a skin without logo.txt shows it,
    // "off" hides it, and any other value leaves it as it was.
    void logoRule_data()
    {
        QTest::addColumn<QString>("logo");
        QTest::addColumn<bool>("hiddenBefore");
        QTest::addColumn<bool>("hiddenAfter");
        QTest::newRow("other value leaves it hidden") << "\"on\"\n" << true << true;
        QTest::newRow("other value leaves it shown") << "\"on\"\n" << false << false;
        QTest::newRow("missing file shows it") << QString() << true << false;
        QTest::newRow("off hides it") << "\"off\"\n" << false << true;
    }
    void logoRule()
    {
        QFETCH(QString, logo);
        QFETCH(bool, hiddenBefore);
        QFETCH(bool, hiddenAfter);
        CatalogueFixture app;
        app.writeMinimal();
        app.write(QStringLiteral("skins/skinlist.txt"),
                  QStringLiteral("\"(Default)\"\n\"Dark\"\n\"Plain\"\n"));
        // The skin in use at start: "Dark" hides the logo, the default look shows it.
        app.write(QStringLiteral("skins/Dark/logo.txt"), QStringLiteral("\"off\"\n"));
        app.writeRecords(QStringLiteral("cfg/skin.txt"), {{hiddenBefore ? "Dark" : "(Default)", "White"}});
        QDir().mkpath(app.path(QStringLiteral("skins/Plain")));
        if (!logo.isNull())
            app.write(QStringLiteral("skins/Plain/logo.txt"), logo);
        MainWindow w(app.root());
        QVERIFY(w.missingFile().isEmpty());
        auto *logoPicture = w.findChild<QLabel *>(QStringLiteral("Image5"));
        QCOMPARE(logoPicture->isHidden(), hiddenBefore);

        ACT(user::showWindow(&w));
        ACT(user::click(button(w, "Command12"))); // "Emu Setup"
        ACT(user::clickEntry(w.findChild<QListWidget *>(QStringLiteral("List10")), QStringLiteral("Plain")));
        ACT(user::pick(w.findChild<ChoiceBox *>(QStringLiteral("Combo8")), QStringLiteral("White")));
        MessageAnswerer answerer;
        ACT(user::click(button(w, "Command16"))); // "Apply"

        QVERIFY2(answerer.failure.isEmpty(), qPrintable(answerer.failure));
        QCOMPARE(answerer.message, QStringLiteral("For best results Please Restart TOVRA"));
        QCOMPARE(logoPicture->isHidden(), hiddenAfter);
    }

    void defaultLookChangesNothing()
    {
        CatalogueFixture app;
        app.writeMinimal();
        app.writeRecords(QStringLiteral("cfg/skin.txt"), {{"(Default)", "Red"}});
        app.writeSound(QStringLiteral("soundfx/intro.mp3"));
        MainWindow w(app.root());
        QCOMPARE(button(w, "Command14")->text(), QStringLiteral("Games"));
        QVERIFY(textColour(w, "Label2") != QColor(255, 0, 0));
        QVERIFY(w.audio().lastFile().isEmpty());
    }

    void applyStoresTheChoiceAndAsksForARestart()
    {
        CatalogueFixture app;
        app.writeMinimal();
        app.write(QStringLiteral("skins/skinlist.txt"), QStringLiteral("\"(Default)\"\n\"Neon\"\n"));
        writePicture(app, QStringLiteral("skins/Neon/gamesbtn.gif"));
        MainWindow w(app.root());
        ACT(user::showWindow(&w));
        ACT(user::click(button(w, "Command12"))); // "Emu Setup"

        auto *skinList = w.findChild<QListWidget *>(QStringLiteral("List10"));
        auto *colourChoice = w.findChild<ChoiceBox *>(QStringLiteral("Combo8"));
        QPushButton *apply = button(w, "Command16");
        QVERIFY(!colourChoice->isEnabled());
        QVERIFY(!apply->isEnabled());

        ACT(user::clickEntry(skinList, QStringLiteral("Neon")));
        QVERIFY(colourChoice->isEnabled());
        QVERIFY(!apply->isEnabled());
        ACT(user::pick(colourChoice, QStringLiteral("Yellow")));
        QVERIFY(apply->isEnabled());

        MessageAnswerer answerer;
        ACT(user::click(apply));
        QVERIFY2(answerer.failure.isEmpty(), qPrintable(answerer.failure));
        QCOMPARE(answerer.message, QStringLiteral("For best results Please Restart TOVRA"));
        QCOMPARE(app.read(QStringLiteral("cfg/skin.txt")), QByteArray("\"Neon\",\"Yellow\"\r\n"));
        QVERIFY(!apply->isEnabled());
        QVERIFY(button(w, "Command14")->text().isEmpty());
    }
};

QTEST_MAIN(TestSkins)
#include "tst_skins.moc"
