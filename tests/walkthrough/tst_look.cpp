// Every page of the front end, on a copy of the demo with a game, a fighter and a stage shown, at the
// scale the process was started with (100 %, 150 %, 200 %, or full screen on a 1920 x 1080 screen):
// no caption of a button or label is cut off, and no control hides under the navigation bar.

#include "ChoiceBox.h"
#include "DemoCopy.h"
#include "FlashView.h"
#include "MainWindow.h"
#include "ProgramStart.h"
#include "UserInput.h"
#include "characters/CharactersPage.h"
#include "games/GamesPage.h"
#include "stages/StagesPage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#include <memory>

namespace {

// The full-screen run is told by the environment, which also gives the offscreen screen its size.
bool fullScreenRun()
{
    return qEnvironmentVariable("TOVRA_LOOK") == QLatin1String("fullscreen");
}

QString nameOf(const QWidget *widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// `room` (in `widget`'s coordinates) as far as every parent up to the window leaves it visible.
QRect visiblePart(const QWidget *widget, QRect room)
{
    QPoint offset;
    for (const QWidget *w = widget; w && !w->isWindow(); w = w->parentWidget()) {
        offset += w->pos();
        room &= w->parentWidget()->rect().translated(-offset);
    }
    return room;
}

QString strippedMnemonic(QString text)
{
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// The room a button's style leaves for its caption.
QRect captionRoom(QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<QRadioButton *>(button))
        element = QStyle::SE_RadioButtonContents;
    else if (qobject_cast<QCheckBox *>(button))
        element = QStyle::SE_CheckBoxContents;
    return button->style()->subElementRect(element, &option, button);
}

QString buttonCutOff(QAbstractButton *button)
{
    const QString text = strippedMnemonic(button->text());
    if (text.isEmpty())
        return {};
    const QFontMetrics metrics = button->fontMetrics();
    const QRect room = visiblePart(button, captionRoom(button));
    int needed = metrics.horizontalAdvance(text);
    if (!button->icon().isNull())
        needed += button->iconSize().width() + 4;
    if (needed > room.width() || metrics.height() > room.height() + 2)
        return QStringLiteral("%1 \"%2\" needs %3 x %4 pixels, has %5 x %6")
            .arg(nameOf(button), text)
            .arg(needed)
            .arg(metrics.height())
            .arg(room.width())
            .arg(room.height());
    return {};
}

QString labelCutOff(QLabel *label)
{
    const QString text = label->text();
    if (text.isEmpty() || label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
        return {};
    const QFontMetrics metrics = label->fontMetrics();
    const int margin = label->margin() + qMax(0, label->indent());
    const QRect room = visiblePart(
        label, label->contentsRect().adjusted(margin, label->margin(), -margin, -label->margin()));
    QSize needed;
    if (label->wordWrap()) {
        needed = metrics.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, text).size();
    } else {
        for (const QString &line : text.split(QLatin1Char('\n')))
            needed = needed.expandedTo(QSize(metrics.horizontalAdvance(line), 0));
        needed.setHeight(metrics.height() * int(text.count(QLatin1Char('\n')) + 1));
    }
    if (needed.width() > room.width() || needed.height() > room.height() + 1)
        return QStringLiteral("%1 \"%2\" needs %3 x %4 pixels, has %5 x %6")
            .arg(nameOf(label), text)
            .arg(needed.width())
            .arg(needed.height())
            .arg(room.width())
            .arg(room.height());
    return {};
}

} // namespace

class Look : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_app;
    std::unique_ptr<MainWindow> m_window;

    QString inCopy(const QString &relative) const { return QDir(m_app).filePath(relative); }

    QPushButton *navigationButton(const char *name) const
    {
        return m_window->findChild<QPushButton *>(QString::fromLatin1(name));
    }

    // Every caption cut off on the page shown, and every control under the navigation bar.
    QStringList faultsOfPage(const QString &page) const
    {
        QStringList faults;
        QWidget *window = m_window.get();
        const auto *bar = window->findChild<QFrame *>(QStringLiteral("Frame5"));
        const QWidget *shown = window->findChild<QTabWidget *>(QStringLiteral("SSTab1"))->currentWidget();
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            if (!widget->isVisible() || widget->window() != window)
                continue;
            QString fault;
            if (auto *button = qobject_cast<QAbstractButton *>(widget))
                fault = buttonCutOff(button);
            else if (auto *label = qobject_cast<QLabel *>(widget))
                fault = labelCutOff(label);
            if (!fault.isEmpty())
                faults << page + QStringLiteral(": ") + fault;
            // The pages' controls start below the bar; only the backgrounds reach under it.
            if (shown->isAncestorOf(widget) && widget->focusPolicy() != Qt::NoFocus &&
                widget->parentWidget() == shown) {
                const QRect placed(widget->mapTo(window, QPoint()), widget->size());
                if (placed.top() < bar->geometry().bottom() + 1)
                    faults << page +
                                  QStringLiteral(": %1 starts at %2, under the navigation bar ending at %3")
                                      .arg(nameOf(widget))
                                      .arg(placed.top())
                                      .arg(bar->geometry().bottom());
            }
        }
        return faults;
    }

    void openPage(const char *button, FrontendHub::Tab tab)
    {
        ACT(user::click(navigationButton(button)));
        QTRY_COMPARE(m_window->currentTab(), tab);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(QFileInfo(QStringLiteral(TOVRA_APP_DIR "/data/cats.txt")).isFile(),
                 "the application folder is not laid out (build the demo_app target)");
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_app = m_dir->path();
        STEP(demoCopy::layOutCopy(QStringLiteral(TOVRA_APP_DIR), m_app,
                                  inCopy(QStringLiteral("emulators/demoemu"))));
        // set-up: the test program does not live in the application folder, where tovra finds its player
        FlashView::setPlayerFolder(inCopy(QStringLiteral("ruffle")));
    }

    void cleanupTestCase()
    {
        m_window.reset();
        m_dir.reset();
    }

    void noCaptionIsCutOff()
    {
        ACT(user::startWindow(m_window, m_app));
        if (fullScreenRun()) {
            ACT(user::press(m_window.get(), Qt::Key_F11));
            QTRY_VERIFY(m_window->isOnBackdrop());
            QWidget *backdrop = m_window->parentWidget();
            QVERIFY(QTest::qWaitForWindowExposed(backdrop));
            // The backdrop covers the screen to the pixel, and the window lies whole on it. The
            // screen measures 1920 x 1080 pixels, as the run's screen file says.
            QCOMPARE(backdrop->size() * backdrop->devicePixelRatioF(), QSize(1920, 1080));
            QVERIFY(backdrop->rect().contains(m_window->geometry()));
        }

        QStringList faults = faultsOfPage(QStringLiteral("home"));

        STEP(openPage("Command14", FrontendHub::GamesTab));
        GamesPage &games = m_window->gamesPage();
        ACT(user::pick(games.categoryChoice(), QStringLiteral("Street Fury")));
        ACT(user::clickEntry(games.gameList(), QStringLiteral("Street Fury 2: Fists, Feet and Fire")));
        faults += faultsOfPage(QStringLiteral("games"));

        STEP(openPage("Command13", FrontendHub::CharactersTab));
        ACT(user::clickEntry(m_window->charactersPage().characterList(), QStringLiteral("Axel Brandt")));
        faults += faultsOfPage(QStringLiteral("characters"));

        STEP(openPage("Command9", FrontendHub::StagesTab));
        faults += faultsOfPage(QStringLiteral("stages"));
        STEP(openPage("Command10", FrontendHub::PlayGuidesTab));
        faults += faultsOfPage(QStringLiteral("play guides"));
        STEP(openPage("Command11", FrontendHub::FlashTab));
        faults += faultsOfPage(QStringLiteral("flash"));
        STEP(openPage("Command12", FrontendHub::EmuSetupTab));
        faults += faultsOfPage(QStringLiteral("emu setup"));

        QVERIFY2(faults.isEmpty(),
                 qPrintable(QStringLiteral("scale %1:\n").arg(m_window->devicePixelRatioF()) +
                            faults.join(QLatin1Char('\n'))));
    }
};

// Full screen scales the whole program before its application object exists, as start-up does.
int main(int argc, char **argv)
{
    if (fullScreenRun()) {
        DisplaySettings display;
        display.fullScreen = true;
        programStart::applyScale(display, argc, argv);
    }
    QApplication app(argc, argv);
    Look test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_look.moc"
