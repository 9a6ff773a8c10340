#pragma once

#include <QBrush>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <cmath>

// Formatting as short readable words, so tables of expectations stay legible:
// "b i u s sup 12pt font=Arial fg=#ff0000 bg=#0000ff".
// With a default font, family and size are given as they are shown, whether set or inherited.
inline QString describeChar(const QTextCharFormat &format, const QFont *defaultFont = nullptr)
{
    QStringList words;
    if (format.fontWeight() >= QFont::DemiBold)
        words << QStringLiteral("b");
    if (format.fontItalic())
        words << QStringLiteral("i");
    if (format.fontUnderline())
        words << QStringLiteral("u");
    if (format.fontStrikeOut())
        words << QStringLiteral("s");
    if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        words << QStringLiteral("sup");
    if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
        words << QStringLiteral("sub");
    if (defaultFont) {
        const QFont font = format.font().resolve(*defaultFont);
        const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 0.75;
        words << QString::number(points) + QStringLiteral("pt");
        words << QStringLiteral("font=") + font.family();
    } else {
        if (format.hasProperty(QTextFormat::FontPointSize))
            words << QString::number(format.fontPointSize()) + QStringLiteral("pt");
        const QStringList families = format.fontFamilies().toStringList();
        if (!families.isEmpty())
            words << QStringLiteral("font=") + families.first();
    }
    if (format.hasProperty(QTextFormat::ForegroundBrush))
        words << QStringLiteral("fg=") + format.foreground().color().name();
    if (format.hasProperty(QTextFormat::BackgroundBrush))
        words << QStringLiteral("bg=") + format.background().color().name();
    return words.join(QLatin1Char(' '));
}

// Paragraph formatting in twips, as RTF states it: "c li=720 ri=360 fi=-360 sb=120 sa=240".
// Qt's indent levels count into the left indent, as they are shown.
inline QString describeBlock(const QTextBlockFormat &format, double indentWidth = 40)
{
    QStringList words;
    const Qt::Alignment align = format.alignment() & Qt::AlignHorizontal_Mask;
    if (align & Qt::AlignJustify)
        words << QStringLiteral("j");
    else if (align & Qt::AlignHCenter)
        words << QStringLiteral("c");
    else if (align & Qt::AlignRight)
        words << QStringLiteral("r");
    const auto twips = [&words](const char *name, double pixels) {
        const long value = std::lround(pixels * 15);
        if (value != 0)
            words << QLatin1String(name) + QLatin1Char('=') + QString::number(value);
    };
    twips("li", format.leftMargin() + format.indent() * indentWidth);
    twips("ri", format.rightMargin());
    twips("fi", format.textIndent());
    twips("sb", format.topMargin());
    twips("sa", format.bottomMargin());
    return words.join(QLatin1Char(' '));
}

enum class Describe
{
    Set,
    Shown
};

// Every run of equally formatted text as "text|formatting"; each paragraph as "[formatting]" first.
inline QStringList describeDocument(const QTextDocument &doc, Describe how = Describe::Set)
{
    const QFont defaultFont = doc.defaultFont();
    QStringList out;
    QString lastFormat;
    bool afterRun = false; // the last entry is a run that equally formatted text may join
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        out << QLatin1Char('[') + describeBlock(block.blockFormat(), doc.indentWidth()) + QLatin1Char(']');
        afterRun = false;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().isImageFormat()) {
                const QTextImageFormat image = fragment.charFormat().toImageFormat();
                out << QStringLiteral("<image %1x%2>").arg(image.width()).arg(image.height());
                afterRun = false;
                continue;
            }
            const QString format =
                describeChar(fragment.charFormat(), how == Describe::Shown ? &defaultFont : nullptr);
            if (afterRun && format == lastFormat) {
                out.last().insert(out.last().lastIndexOf(QLatin1Char('|')), fragment.text());
                continue;
            }
            out << fragment.text() + QLatin1Char('|') + format;
            lastFormat = format;
            afterRun = true;
        }
    }
    return out;
}

// The text with paragraphs joined by new lines; unlike toPlainText, special spaces are kept.
inline QString documentText(const QTextDocument &doc)
{
    QStringList blocks;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        blocks << block.text();
    return blocks.join(QLatin1Char('\n'));
}
