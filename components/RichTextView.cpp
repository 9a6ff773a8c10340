#include "RichTextView.h"

#include "RtfReader.h"
#include "RtfWriter.h"
#include "TextCodec.h"

#include <QFile>
#include <QSaveFile>

RichTextView::RichTextView(QWidget *parent) : QTextEdit(parent)
{
    // Pasted HTML can bring tables, lists and remote pictures that the saved RTF cannot keep, so a
    // paste is plain text and the file always holds what the box showed.
    setAcceptRichText(false);
}

void RichTextView::setText(const QString &plain)
{
    // Plain text takes the cursor's format, which after a loaded document may be bold or coloured.
    setCurrentCharFormat(QTextCharFormat());
    setPlainText(plain);
}

bool RichTextView::loadFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    if (rtf::read(data, document())) {
        moveCursor(QTextCursor::Start);
        return true;
    }
    QString text = catalogue::decodeText(data);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    setPlainText(text);
    return true;
}

bool RichTextView::saveFile(const QString &path, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    file.write(rtf::write(document()));
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

void RichTextView::repaintNow()
{
    viewport()->repaint();
    repaint();
}
