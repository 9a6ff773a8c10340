#include "EditorWindow.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("karnoz"));
    // The application folder is where the program lives, whatever folder it was started from.
    EditorWindow window(QCoreApplication::applicationDirPath());
    if (!window.missingFile().isEmpty()) {
        QMessageBox::critical(nullptr, QStringLiteral("Form1"),
                              QStringLiteral("File not found: %1").arg(window.missingFile()));
        return 1;
    }
    window.show();
    return app.exec();
}
