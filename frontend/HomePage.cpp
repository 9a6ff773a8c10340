/*
 * Lays out tab 0 from design positions given in twips: a background picture, a logo with a
 * translucent background whose art comes from builtInArt, and an intro file viewer placed over the
 * logo's area, which starts out hidden.
 */
#include "HomePage.h"

#include "BuiltInArt.h"
#include "Controls.h"
#include "FileViewer.h"
#include "Twips.h"

#include <QLabel>

namespace {

// The logo's place in the design, in twips.
constexpr int LogoLeft = 430;
constexpr int LogoTop = 1080;
constexpr int LogoWidth = 7890;
constexpr int LogoHeight = 4935;

} // namespace

QSize HomePage::logoSize()
{
    // This uses the same twips constants as the constructor, so start art prepared from this size
    // fits the logo that is placed.
    return QSize(twips(LogoWidth), twips(LogoHeight));
}

HomePage::HomePage(QWidget *parent) : QWidget(parent)
{
    m_background = controls::picture(this, QStringLiteral("Image9"), 0, 840, 9480, 7110, false, false);
    builtInArt::setPageBackground(m_background, 0, QString());

    m_logo = controls::picture(this, QStringLiteral("Image5"), LogoLeft, LogoTop, LogoWidth, LogoHeight,
                               false, false);
    m_logo->setAttribute(Qt::WA_TranslucentBackground);
    builtInArt::setLogo(m_logo);

    m_introViewer = new FileViewer(this);
    m_introViewer->setObjectName(QStringLiteral("WebBrowser1"));
    placeTwips(m_introViewer, 360, 1080, 7945, 4935);
    m_introViewer->hide();
}
