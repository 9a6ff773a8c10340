// demoemu: shows the arguments and the working folder it was started with and appends them to
// "demoemu.log" in that folder, one line a start, so that users and tests can see what a launch passed.
// Started with -listxml alone it prints an XML listing of the games it "runs", as an arcade
// emulator does, and ends: the set-up assistant reads its games from there.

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

#include <cstdio>
#include <cstring>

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

// The demo catalogue's games and a few more, every name invented; clones name their parent.
struct ListedMachine
{
    const char *name;
    const char *cloneOf;
    const char *description;
    const char *year;
};

constexpr ListedMachine Machines[] = {
    {"sfury", nullptr, "Street Fury", "1991"},
    {"sfuryt", "sfury", "Street Fury Turbo", "1992"},
    {"sfury2", nullptr, "Street Fury 2: Fists, Feet and Fire", "1993"},
    {"sfury2h", "sfury2", "Street Fury 2 Hyper", "1994"},
    {"furysaga", nullptr, "Fury vs Saga: Crossover", "1997"},
    {"bsaga", nullptr, "Blade Saga", "1993"},
    {"bsagab", "bsaga", "Blade Saga (Rev. B)", "1993"},
    {"bsaga2", nullptr, "Blade Saga II: Crimson Moon", "1995"},
    {"bsagaz", nullptr, "Blade Saga Zero", "1998"},
    {"sclash", nullptr, "Star Clash", "1994"},
    {"sclashod", "sclash", "Star Clash Overdrive", "1995"},
    {"sclashg", nullptr, "Star Clash Gaiden", "1996"},
    {"gemstack", nullptr, "Gem Stacker", "1992"},
    {"gemstackj", "gemstack", "Gem Stacker (Far East)", "1992"},
    {"skyrally", nullptr, "Sky Rally 3000", "1995"},
    {"pinchase", nullptr, "Pinball Chase & Friends", "1990"},
};

// What an arcade emulator prints for its list option, cut down to what a front end reads.
void printListing()
{
    std::fputs("<?xml version=\"1.0\"?>\n<mame build=\"demoemu (invented)\" debug=\"no\">\n", stdout);
    for (const ListedMachine &machine : Machines) {
        std::printf("\t<machine name=\"%s\" sourcefile=\"demo.cpp\"", machine.name);
        if (machine.cloneOf)
            std::printf(" cloneof=\"%s\" romof=\"%s\"", machine.cloneOf, machine.cloneOf);
        const QByteArray description = QString::fromUtf8(machine.description).toHtmlEscaped().toUtf8();
        std::printf(">\n\t\t<description>%s</description>\n\t\t<year>%s</year>\n"
                    "\t\t<manufacturer>Demo Works</manufacturer>\n\t</machine>\n",
                    description.constData(), machine.year);
    }
    std::fputs("</mame>\n", stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    // Asked for its listing it prints it and ends, without a window, as an emulator does.
    if (argc == 2 && std::strcmp(argv[1], "-listxml") == 0) {
        printListing();
        return 0;
    }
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
