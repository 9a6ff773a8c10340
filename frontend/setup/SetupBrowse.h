#pragma once

#include <QString>

class QLineEdit;
class QPushButton;
class QWidget;

// Browse buttons of the set-up assistant: Qt's own file dialog, the same on every desktop, opened
// at what the field holds; a path chosen goes into the field, a cancelled dialog leaves it alone.
namespace setupBrowse {

enum class Pick
{
    File,
    Folder
};

// A field with its Browse button beside it, in a row widget that the form places.
QWidget *fieldRow(QWidget *parent, QLineEdit *field, QPushButton *browse);
// What the person picked; empty when the dialog was cancelled.
QString browse(QWidget *parent, Pick pick, const QString &caption, const QString &start);
// Connects a Browse button to its field.
void attach(QPushButton *browse, QLineEdit *field, Pick pick, const QString &caption);

} // namespace setupBrowse
