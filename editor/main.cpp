#include "EditorWindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("karnoz"));
    // The application folder is where the program lives, whatever folder it was started from.
    EditorWindow window(QCoreApplication::applicationDirPath());
    window.show();
    return app.exec();
}
