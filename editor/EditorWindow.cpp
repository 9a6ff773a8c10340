#include "EditorWindow.h"

#include "Twips.h"

EditorWindow::EditorWindow(const QString &appFolder, QWidget *parent) : QWidget(parent), m_app(appFolder)
{
    setObjectName(QStringLiteral("MovelistCreator"));
    setWindowTitle(QStringLiteral("Form1"));
    setFixedSize(twips(11490), twips(6210));
}
