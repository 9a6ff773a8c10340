#pragma once

#include "LogCategories.h"

#include <QString>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QPushButton;
class QRadioButton;
class QPixmap;
class QWidget;

// Builders for the design's controls, shared by both programs: each gets its design name as
// objectName and its place in twips.
namespace controls {

QLabel *label(QWidget *parent, const QString &name, const QString &caption, int left, int top);
// A label of the design's size, its caption at the top left, as a caption box of that size shows it.
QLabel *label(QWidget *parent, const QString &name, const QString &caption, int left, int top, int width,
              int height);
// A caption that stands on a page background: transparent, in the highlighted-text colour.
QLabel *pageLabel(QWidget *parent, const QString &name, const QString &caption, int left, int top);
QLabel *picture(QWidget *parent, const QString &name, int left, int top, int width, int height,
                bool stretched, bool bordered);
QPushButton *button(QWidget *parent, const QString &name, const QString &caption, int left, int top,
                    int width, int height);
QRadioButton *option(QWidget *parent, const QString &name, const QString &caption, int left, int top,
                     int width, int height);
// A list that selects its current entry when the keyboard moves the focus to it (FocusSelects).
QListWidget *list(QWidget *parent, const QString &name, int left, int top, int width, int height);
// The same look and keys for a list that shows a model of its own.
QListView *listView(QWidget *parent, const QString &name, int left, int top, int width, int height);
QLineEdit *textBox(QWidget *parent, const QString &name, int left, int top, int width, int height);

// Shows `text` in a label no wider than `maxWidth` pixels: shortened with an ellipsis when it is
// longer, the whole of it in the tooltip.
void setFittedText(QLabel *label, const QString &text, int maxWidth);

// Shows the picture file `file` (a real path) in `label`; false, leaving the label as it was, when
// there is no file or it does not load. An existing file that does not load is logged under `area`.
// A label that stretches its picture gets it decoded at the label's size; pictures shown lately
// are kept, so showing one again does not decode it again.
bool loadPicture(QLabel *label, const QString &file, LogArea area);

// Draws an option button or check box as a toggle button, as the design's graphical options are.
void toggleLook(QAbstractButton *button);

// Gives a button, option button or check box a skin's picture in place of its caption, filling it,
// with a dimmed copy for when it is disabled.
void setPicture(QAbstractButton *button, const QPixmap &picture);
// Sets a button's caption. A button that shows a skin's picture keeps it whole and tells the caption
// in its tooltip.
void setCaption(QAbstractButton *button, const QString &caption);

} // namespace controls
