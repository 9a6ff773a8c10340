#pragma once

#include <QString>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

// Builders for the design's controls: each gets its design name as objectName and its place in twips.
namespace controls {

QLabel *label(QWidget *parent, const QString &name, const QString &caption, int left, int top);
// A caption that stands on a page background: transparent, in the highlighted-text colour.
QLabel *pageLabel(QWidget *parent, const QString &name, const QString &caption, int left, int top);
QLabel *picture(QWidget *parent, const QString &name, int left, int top, int width, int height,
                bool stretched, bool bordered);
QPushButton *button(QWidget *parent, const QString &name, const QString &caption, int left, int top,
                    int width, int height);
QRadioButton *option(QWidget *parent, const QString &name, const QString &caption, int left, int top,
                     int width, int height);
QListWidget *list(QWidget *parent, const QString &name, int left, int top, int width, int height);
QLineEdit *textBox(QWidget *parent, const QString &name, int left, int top, int width, int height);

// Shows the picture file `file` (a real path) in `label`; false, leaving the label as it was, when
// there is no file or it does not load.
bool loadPicture(QLabel *label, const QString &file);

// Draws an option button or check box as a toggle button, as the design's graphical options are.
void toggleLook(QAbstractButton *button);

} // namespace controls
