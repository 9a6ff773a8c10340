#include "HomePage.h"

#include "BuiltInArt.h"
#include "FileViewer.h"
#include "Twips.h"
#include "Controls.h"

#include <QLabel>

HomePage::HomePage(QWidget *parent) : QWidget(parent)
{
    m_image9 = controls::picture(this, QStringLiteral("Image9"), 0, 840, 9480, 7110, false, false);
    m_image9->setPixmap(builtInArt::pageBackground(0, QString()));

    m_image5 = controls::picture(this, QStringLiteral("Image5"), 430, 1080, 7890, 4935, false, false);
    m_image5->setAttribute(Qt::WA_TranslucentBackground);
    m_image5->setPixmap(builtInArt::logo(m_image5->width(), m_image5->height()));

    m_webBrowser1 = new FileViewer(this);
    m_webBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    placeTwips(m_webBrowser1, 360, 1080, 7945, 4935);
    m_webBrowser1->hide();
}
