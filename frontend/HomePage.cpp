#include "HomePage.h"

#include "BuiltInArt.h"
#include "Controls.h"
#include "FileViewer.h"
#include "Twips.h"

#include <QLabel>

HomePage::HomePage(QWidget *parent) : QWidget(parent)
{
    m_background = controls::picture(this, QStringLiteral("Image9"), 0, 840, 9480, 7110, false, false);
    builtInArt::setPageBackground(m_background, 0, QString());

    m_logo = controls::picture(this, QStringLiteral("Image5"), 430, 1080, 7890, 4935, false, false);
    m_logo->setAttribute(Qt::WA_TranslucentBackground);
    m_logo->setPixmap(builtInArt::logo(m_logo->width(), m_logo->height()));

    m_introViewer = new FileViewer(this);
    m_introViewer->setObjectName(QStringLiteral("WebBrowser1"));
    placeTwips(m_introViewer, 360, 1080, 7945, 4935);
    m_introViewer->hide();
}
