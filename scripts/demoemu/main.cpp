// demoemu: shows the arguments and the working folder it was started with and appends them to
// "demoemu.log" in that folder, one line a start, so that users and tests can see what a launch passed.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

namespace {

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// One line: cwd="<folder>" args="<arg1>" "<arg2>" ... ; quotes inside an argument are kept as they are,
// which is enough for a human reader and for tests that pass arguments without quotes.
QString logLine(const QString &folder, const QStringList &arguments)
{
    QStringList parts;
    for (const QString &argument : arguments)
        parts << quoted(argument);
    return QStringLiteral("cwd=") + quoted(folder) + QStringLiteral(" args=") + parts.join(QLatin1Char(' '));
}

void appendToLog(const QString &folder, const QString &line)
{
    QFile log(QDir(folder).filePath(QStringLiteral("demoemu.log")));
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append))
        return; // A read-only folder must not stop the window from showing.
    log.write((line + QStringLiteral("\r\n")).toUtf8());
    log.flush();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    const QString folder = QDir::currentPath();

    appendToLog(folder, logLine(folder, arguments));

    QWidget window;
    window.setWindowTitle(QStringLiteral("Demo Emulator"));
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Started with these arguments:"), &window));
    auto *argumentView = new QPlainTextEdit(&window);
    argumentView->setObjectName(QStringLiteral("arguments"));
    argumentView->setReadOnly(true);
    QStringList lines;
    for (const QString &argument : arguments)
        lines << quoted(argument);
    argumentView->setPlainText(lines.join(QLatin1Char('\n')));
    layout->addWidget(argumentView);
    auto *folderLabel = new QLabel(QStringLiteral("Working folder: ") + folder, &window);
    folderLabel->setObjectName(QStringLiteral("folder"));
    folderLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    folderLabel->setWordWrap(true);
    layout->addWidget(folderLabel);
    auto *close = new QPushButton(QStringLiteral("Close"), &window);
    layout->addWidget(close);
    QObject::connect(close, &QPushButton::clicked, &window, &QWidget::close);
    window.resize(480, 320);
    window.show();

    // Without a screen nobody could close the window: tests run offscreen and must not hang.
    if (QGuiApplication::platformName() == QStringLiteral("offscreen"))
        QTimer::singleShot(2000, &app, &QCoreApplication::quit);

    return app.exec();
}
