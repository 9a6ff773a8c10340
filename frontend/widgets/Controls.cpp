/*
 * Each builder creates a widget owned by `parent`, gives it the design name as objectName and
 * places it in twips through placeTwips, then sets only what that kind of control needs. pageLabel
 * builds on label. picture makes the empty labels that loadPicture later fills from a file on
 * disk, and toggleLook restyles an existing radio button or check box instead of building one.
 */
#include "Controls.h"

#include "Twips.h"

#include <QAbstractButton>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace controls {

QLabel *label(QWidget *parent, const QString &name, const QString &caption, int left, int top)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    // Only the position is given here, with no width or height, unlike the other builders.
    placeTwips(label, left, top);
    return label;
}

QLabel *pageLabel(QWidget *parent, const QString &name, const QString &caption, int left, int top)
{
    QLabel *l = label(parent, name, caption, left, top);
    // A translucent background lets the page background under the caption show through, and the
    // highlighted-text role sets its text colour.
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setForegroundRole(QPalette::HighlightedText);
    return l;
}

QLabel *picture(QWidget *parent, const QString &name, int left, int top, int width, int height,
                bool stretched, bool bordered)
{
    auto *picture = new QLabel(parent);
    picture->setObjectName(name);
    placeTwips(picture, left, top, width, height);
    // A stretched picture scales its pixmap to the label's box. An unstretched one keeps the
    // image's own size, pinned to the top-left corner.
    picture->setScaledContents(stretched);
    if (bordered)
        picture->setFrameStyle(QFrame::Box | QFrame::Plain);
    if (!stretched)
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return picture;
}

QPushButton *button(QWidget *parent, const QString &name, const QString &caption, int left, int top,
                    int width, int height)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    placeTwips(button, left, top, width, height);
    return button;
}

QRadioButton *option(QWidget *parent, const QString &name, const QString &caption, int left, int top,
                     int width, int height)
{
    auto *option = new QRadioButton(caption, parent);
    option->setObjectName(name);
    placeTwips(option, left, top, width, height);
    return option;
}

QListWidget *list(QWidget *parent, const QString &name, int left, int top, int width, int height)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(name);
    placeTwips(list, left, top, width, height);
    // With uniform item sizes the view measures one item for all of them instead of each in turn.
    list->setUniformItemSizes(true);
    return list;
}

QLineEdit *textBox(QWidget *parent, const QString &name, int left, int top, int width, int height)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    placeTwips(box, left, top, width, height);
    return box;
}

bool loadPicture(QLabel *label, const QString &file)
{
    // An empty name returns at once, before any reader is made.
    if (file.isEmpty())
        return false;
    QImageReader reader(file);
    const QImage image = reader.read();
    // A file that is missing, unreadable or not a known image format reads as a null image, so the
    // label keeps the pixmap it had.
    if (image.isNull())
        return false;
    label->setPixmap(QPixmap::fromImage(image));
    return true;
}

void toggleLook(QAbstractButton *button)
{
    // The zero-sized indicator hides the radio dot or check mark, so only the framed caption
    // shows. Its checked and disabled states are told apart by background and text colour alone.
    button->setStyleSheet(
        QStringLiteral("QRadioButton, QCheckBox { border: 1px solid #6a6d80; border-radius: 3px; padding: "
                       "0px 1px; spacing: 0px;"
                       " font-size: 7pt;"
                       " color: #f4f0e8; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4a4d62, "
                       "stop:1 #1c1d28); }"
                       "QRadioButton:checked, QCheckBox:checked { background: #ff6a1c; color: #14141c; "
                       "border-color: #ffb080; }"
                       "QRadioButton:disabled, QCheckBox:disabled { color: #80808c; }"
                       "QRadioButton:checked:disabled { color: #4a2a1a; }"
                       "QRadioButton::indicator, QCheckBox::indicator { width: 0px; height: 0px; }"));
}

} // namespace controls
