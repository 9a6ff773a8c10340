#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

class QLabel;
class QWidget;

// The built-in look: page backgrounds, the logo and the window icon, painted rather than shipped so
// that they stay sharp and share one style. A skin replaces them with its own pictures.
namespace builtInArt {

// A 632 x 474 background for the page with this index; `watermark` is the page's name.
QPixmap pageBackground(int page, const QString &watermark);
// Gives `label` that background when it is first shown, unless it has a picture by then (a skin's):
// painting every page's background while the window was built held back its first paint.
void setPageBackground(QLabel *label, int page, const QString &watermark);
QPixmap navigationBar(int width, int height);
QPixmap logo(int width, int height);
// Gives `label` the logo, of its size, when it is first shown.
void setLogo(QLabel *label);
// The window icon; its pictures are made when the window system asks for them.
QIcon windowIcon();
// Starts painting the home page's background, a logo of `logoSize` and the window icon on another
// thread, so that they are ready when the window is first shown rather than painted on the way
// there. Call it on the GUI thread, once the application object exists; later calls do nothing.
// The painting touches no widget; the images cross as a shared future (docs/threading.md).
void prepareStartArt(QSize logoSize);
// Waits until that painting is done, which has to be before the application object goes: it
// paints with the application's fonts.
void finishStartArt();
// The style sheet of the main window's buttons, toggle buttons and skin pictures, so every control
// of the window is of one look.
QString controlStyle();
// Gives `widget` and its controls that style sheet, when it is first shown.
void setControlStyle(QWidget *widget);

} // namespace builtInArt
