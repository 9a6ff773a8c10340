/*
 * Writes a QTextDocument as RTF. Writer::run first writes every block into m_body, registering
 * font families and colours as fragments use them. Only then does it emit the header, the font
 * table and the colour table from those lists, followed by the body, so the tables can only be
 * written after the body. Each block becomes a \pard paragraph with alignment and spacing in
 * twips, each text fragment a brace group with its own font, size, style and colours, and each
 * image a hex PNG \pict.
 */
#include "RtfWriter.h"

#include "RtfCodePages.h"
#include "RtfText.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace rtf {

namespace {

constexpr int twipsPerPixel = 15;

// Rounds pixels to twips after clamping to ±1e6 px, so the int cannot overflow; 10.5 px, for
// example, gives 158.
int twips(double pixels)
{
    return static_cast<int>(std::lround(std::clamp(pixels, -1e6, 1e6) * twipsPerPixel));
}

class Writer
{
public:
    explicit Writer(const QTextDocument *doc) : m_doc(doc) {}
    QByteArray run();

private:
    // Properties the fragment leaves unset are taken from the document's default font.
    QFont fontOf(const QTextCharFormat &format) const { return format.font().resolve(m_doc->defaultFont()); }
    int fontIndex(const QString &family);
    int colourIndex(const QColor &colour);
    QColor brushColour(const QTextCharFormat &format, QTextFormat::Property property) const;
    void collectTables();
    void writeBlock(const QTextBlock &block);
    void writeFragment(const QTextFragment &fragment);
    void writeImage(const QTextImageFormat &format);

    const QTextDocument *m_doc;
    QStringList m_fonts;
    QList<QColor> m_colours;
    QByteArray m_body;
};

// A family's position in m_fonts is its \fN number; an existing family is found by linear search.
int Writer::fontIndex(const QString &family)
{
    const qsizetype index = m_fonts.indexOf(family);
    if (index >= 0)
        return int(index);
    m_fonts.append(family);
    return int(m_fonts.size() - 1);
}

// Colours match on RGB, ignoring alpha. The index is 1-based, because entry 0 of the colour table
// is the automatic colour written as the lone ';', so the first colour gets 1.
int Writer::colourIndex(const QColor &colour)
{
    const QRgb rgb = colour.rgb();
    for (qsizetype i = 0; i < m_colours.size(); ++i) {
        if (m_colours[i].rgb() == rgb)
            return int(i + 1);
    }
    m_colours.append(colour);
    return int(m_colours.size());
}

// Gives an invalid colour when the property is absent or the brush is NoBrush, so fragments
// without their own colour get no \cf or \cb.
QColor Writer::brushColour(const QTextCharFormat &format, QTextFormat::Property property) const
{
    if (!format.hasProperty(property))
        return {};
    const QBrush brush = format.brushProperty(property);
    return brush.style() == Qt::NoBrush ? QColor() : brush.color();
}

QByteArray Writer::run()
{
    // Registered first, so the default family is \f0, matching \deff0.
    fontIndex(m_doc->defaultFont().family());
    for (QTextBlock block = m_doc->begin(); block.isValid(); block = block.next())
        writeBlock(block);

    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n{\\fonttbl";
    for (qsizetype i = 0; i < m_fonts.size(); ++i) {
        out.append("{\\f").append(QByteArray::number(i)).append("\\fnil\\fcharset0 ");
        // ';' ends a name in the font table, so it is removed from family names.
        appendText(out, QString(m_fonts[i]).remove(QLatin1Char(';')));
        out.append(";}");
    }
    // The leading ';' is entry 0, the automatic colour.
    out.append("}\r\n{\\colortbl;");
    for (const QColor &c : std::as_const(m_colours)) {
        out.append("\\red").append(QByteArray::number(c.red()));
        out.append("\\green").append(QByteArray::number(c.green()));
        out.append("\\blue").append(QByteArray::number(c.blue())).append(';');
    }
    out.append("}\r\n");
    out.append(m_body);
    out.append("}\r\n");
    return out;
}

void Writer::writeBlock(const QTextBlock &block)
{
    const QTextBlockFormat format = block.blockFormat();
    QByteArray &out = m_body;
    out.append("\\pard");
    // Leading and trailing are left and right: the documents are left-to-right.
    const Qt::Alignment align = format.alignment() & Qt::AlignHorizontal_Mask;
    // At most one alignment word is written; left alignment writes none, since \pard already
    // resets to it.
    if (align & Qt::AlignJustify)
        out.append("\\qj");
    else if (align & Qt::AlignHCenter)
        out.append("\\qc");
    else if (align & Qt::AlignRight)
        out.append("\\qr");
    // Zero values are omitted because \pard has reset them to 0.
    const auto number = [&out](const char *word, int value) {
        if (value != 0)
            out.append(word).append(QByteArray::number(value));
    };
    // Block indent levels are turned into pixels with the document's indent width and added to the
    // left margin.
    number("\\li", twips(format.leftMargin() + format.indent() * m_doc->indentWidth()));
    number("\\ri", twips(format.rightMargin()));
    number("\\fi", twips(format.textIndent()));
    number("\\sb", twips(format.topMargin()));
    number("\\sa", twips(format.bottomMargin()));
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        if (it.fragment().isValid())
            writeFragment(it.fragment());
    }
    out.append("\\par\r\n");
}

void Writer::writeFragment(const QTextFragment &fragment)
{
    const QTextCharFormat format = fragment.charFormat();
    // An image fragment can span several object characters sharing one format; each becomes its
    // own picture.
    if (format.isImageFormat()) {
        for (qsizetype i = 0; i < fragment.length(); ++i)
            writeImage(format.toImageFormat());
        return;
    }
    const QFont font = fontOf(format);
    QByteArray &out = m_body;
    out.append("{\\f").append(QByteArray::number(fontIndex(font.family())));
    double points = font.pointSizeF();
    // A pixel-sized font is converted at 0.75 pt per pixel.
    if (points <= 0 && font.pixelSize() > 0)
        points = font.pixelSize() * 0.75;
    // Half points are clamped to 2..3276; 10.5 pt gives 21, and a font with no size gets 24, i.e.
    // 12 pt.
    const int halfPoints = points > 0 ? std::clamp(int(std::lround(points * 2)), 2, 3276) : 24;
    out.append("\\fs").append(QByteArray::number(halfPoints));
    if (font.bold())
        out.append("\\b");
    if (font.italic())
        out.append("\\i");
    if (format.fontUnderline())
        out.append("\\ul");
    if (font.strikeOut())
        out.append("\\strike");
    if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        out.append("\\super");
    else if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
        out.append("\\sub");
    if (const QColor fg = brushColour(format, QTextFormat::ForegroundBrush); fg.isValid())
        out.append("\\cf").append(QByteArray::number(colourIndex(fg)));
    if (const QColor bg = brushColour(format, QTextFormat::BackgroundBrush); bg.isValid()) {
        // Word shows \highlight, other readers \cb; both name the same colour.
        const QByteArray index = QByteArray::number(colourIndex(bg));
        out.append("\\cb").append(index).append("\\highlight").append(index);
    }
    // The space ends the last control word before the text.
    out.append(' ');
    appendText(out, fragment.text());
    out.append('}');
}

void Writer::writeImage(const QTextImageFormat &format)
{
    // The image resource may be stored as a QImage, a QPixmap or encoded bytes; when none gives an
    // image, nothing is written.
    const QVariant resource = m_doc->resource(QTextDocument::ImageResource, QUrl(format.name()));
    QImage image;
    if (resource.canConvert<QImage>())
        image = resource.value<QImage>();
    else if (resource.canConvert<QPixmap>())
        image = resource.value<QPixmap>().toImage();
    else if (resource.canConvert<QByteArray>())
        image.loadFromData(resource.toByteArray());
    if (image.isNull())
        return;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return;
    // The format's size in pixels is preferred, else the image's. \picw and \pich carry the real
    // pixel size, and the goal words carry the shown size in twips.
    const double width = format.width() > 0 ? format.width() : image.width();
    const double height = format.height() > 0 ? format.height() : image.height();
    QByteArray &out = m_body;
    out.append("{\\pict\\pngblip\\picw").append(QByteArray::number(image.width()));
    out.append("\\pich").append(QByteArray::number(image.height()));
    out.append("\\picwgoal").append(QByteArray::number(twips(width)));
    out.append("\\pichgoal").append(QByteArray::number(twips(height))).append("\r\n");
    // The hex dump is split into lines of 128 characters, i.e. 64 bytes each.
    const QByteArray hex = png.toHex();
    for (qsizetype i = 0; i < hex.size(); i += 128)
        out.append(hex.mid(i, 128)).append("\r\n");
    out.append('}');
}

} // namespace

QByteArray write(const QTextDocument *doc)
{
    return Writer(doc).run();
}

} // namespace rtf
