#include "Controls.h"

#include "Twips.h"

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
    placeTwips(label, left, top);
    return label;
}

QLabel *pageLabel(QWidget *parent, const QString &name, const QString &caption, int left, int top)
{
    QLabel *l = label(parent, name, caption, left, top);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setForegroundRole(QPalette::HighlightedText);
    return l;
}

QLabel *picture(QWidget *parent, const QString &name, int left, int top, int width, int height, bool stretched,
                bool bordered)
{
    auto *picture = new QLabel(parent);
    picture->setObjectName(name);
    placeTwips(picture, left, top, width, height);
    picture->setScaledContents(stretched);
    if (bordered)
        picture->setFrameStyle(QFrame::Box | QFrame::Plain);
    if (!stretched)
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return picture;
}

QPushButton *button(QWidget *parent, const QString &name, const QString &caption, int left, int top, int width,
                    int height)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    placeTwips(button, left, top, width, height);
    return button;
}

QRadioButton *option(QWidget *parent, const QString &name, const QString &caption, int left, int top, int width,
                     int height)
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

} // namespace controls
