#include "EditorWindow.h"

#include "widgets/TwipsSize.h"

EditorWindow::EditorWindow(const QString &appFolder, QWidget *parent) : QWidget(parent), m_app(appFolder)
{
    setObjectName(QStringLiteral("MovelistCreator"));
    setWindowTitle(QStringLiteral("Form1"));
    setFixedSize(twipsToPixels(11490), twipsToPixels(6210));
}
