#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

class QLabel;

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
QIcon windowIcon();
// The style sheet of the main window's buttons, toggle buttons and skin pictures, so every control
// of the window is of one look.
QString controlStyle();

} // namespace builtInArt
