/*
 * Builds a row of a field with its Browse button, runs Qt's non-native file or folder dialog and
 * returns the choice with native separators. attach wires a button so that its choice fills the
 * field, opening the dialog at the field's trimmed text.
 */
#include "SetupBrowse.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace setupBrowse {

QWidget *fieldRow(QWidget *parent, QLineEdit *field, QPushButton *browse)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(field, 1);
    layout->addWidget(browse);
    // Not auto-default, so the Browse button does not take Enter from the page.
    browse->setAutoDefault(false);
    return row;
}

QString browse(QWidget *parent, Pick pick, const QString &caption, const QString &start)
{
    const QString chosen =
        pick == Pick::Folder
            ? QFileDialog::getExistingDirectory(parent, caption, start,
                                                QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog)
            : QFileDialog::getOpenFileName(parent, caption, start, QString(), nullptr,
                                           QFileDialog::DontUseNativeDialog);
    // Native separators match what the fields and folder lists show; a cancel stays empty so
    // callers can tell it apart.
    return chosen.isEmpty() ? QString() : QDir::toNativeSeparators(chosen);
}

void attach(QPushButton *button, QLineEdit *field, Pick pick, const QString &caption)
{
    // The field is the connection's context, so the connection goes away with the field.
    QObject::connect(button, &QPushButton::clicked, field, [button, field, pick, caption] {
        const QString chosen = browse(button->window(), pick, caption, field->text().trimmed());
        if (!chosen.isEmpty())
            field->setText(chosen);
    });
}

} // namespace setupBrowse
