#pragma once

#include <QTextEdit>

// A rich-text box that holds either a plain text or the whole document of one RTF file.
class RichTextView : public QTextEdit
{
    Q_OBJECT
public:
    explicit RichTextView(QWidget *parent = nullptr);

    // The whole content becomes this text, without formatting.
    void setText(const QString &plain);
    // RTF becomes a formatted document; anything else is shown as plain text (UTF-8 when valid, else
    // Windows-1252). False when the file cannot be read, leaving the content unchanged.
    bool loadFile(const QString &path);
    // The whole document as one RTF file, written atomically so a failed save leaves the old file.
    bool saveFile(const QString &path, QString *error = nullptr);
    // Draws the box again before returning.
    void repaintNow();
};
