#include "RtfParser.h"

#include "RtfCodePages.h"

#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>
#include <climits>
#include <utility>

namespace rtf {

namespace {

// Returns the digit value of a hexadecimal character in either case, or -1 otherwise; callers stop
// reading digits at the first -1.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

// Parsing ends when the '}' of the outermost group is met, so any bytes after it are never read,
// or when the data runs out. Raw CR and LF in the source carry no meaning and are dropped; only
// \par or an escaped newline ends a paragraph.
void RtfParser::run()
{
    const qsizetype size = m_data.size();
    while (m_pos < size) {
        const char c = m_data[m_pos++];
        switch (c) {
        case '{':
            openGroup();
            break;
        case '}':
            if (!closeGroup()) {
                finishDocument();
                return;
            }
            break;
        case '\\':
            controlSequence();
            break;
        case '\r':
        case '\n':
            break;
        default:
            textByte(static_cast<unsigned char>(c));
        }
    }
    // A truncated document keeps what it had; open destinations end here.
    while (closeGroup()) {
    }
    // The outermost state is still current here, because closeGroup never pops the last stack
    // entry.
    finishDocument();
}

void RtfParser::openGroup()
{
    m_fallbackToSkip = 0;
    m_ignorableNext = false;
    // Past the limit only a counter grows. With 200 states stacked, the 201st '{' makes
    // m_excessDepth 1 and the next '}' lowers it again without touching m_state.
    if (m_stack.size() >= maxGroupDepth) {
        ++m_excessDepth;
        return;
    }
    m_stack.push_back(m_state);
}

bool RtfParser::closeGroup()
{
    m_fallbackToSkip = 0;
    m_ignorableNext = false;
    if (m_excessDepth > 0) {
        --m_excessDepth;
        return true;
    }
    // The document's own group keeps its state: the last paragraph still needs it.
    if (m_stack.size() <= 1)
        return false;
    // outer refers into m_stack, so it is copied into m_state before pop_back invalidates it.
    const State &outer = m_stack.back();
    // A picture is completed only when its group is left for a non-picture one; groups nested
    // inside \pict share the destination and do not end it.
    if (m_state.dest == Dest::Picture && outer.dest != Dest::Picture)
        finishPicture();
    // Closing the font-table group completes a last font whose name had no ';'.
    if (m_state.dest == Dest::FontTable)
        finishFont();
    m_state = outer;
    m_stack.pop_back();
    return true;
}

// Reads a control word: letters, then an optional '-' only when a digit follows, then digits, then
// at most one space, which is consumed as the delimiter. Any other character after the backslash
// is a control symbol.
void RtfParser::controlSequence()
{
    const qsizetype size = m_data.size();
    if (m_pos >= size)
        return;
    if (!isLetter(m_data[m_pos])) {
        controlSymbol(m_data[m_pos++]);
        return;
    }
    const qsizetype start = m_pos;
    while (m_pos < size && isLetter(m_data[m_pos]))
        ++m_pos;
    // Longer names are no keyword; reading on keeps the parser in step without storing them.
    const qsizetype length = m_pos - start;
    const Keyword word = length <= maxWordLength ? lookupKeyword(QByteArrayView(m_data).sliced(start, length))
                                                 : Keyword::Unknown;
    bool negative = false;
    if (m_pos < size && m_data[m_pos] == '-' && m_pos + 1 < size && m_data[m_pos + 1] >= '0' &&
        m_data[m_pos + 1] <= '9') {
        negative = true;
        ++m_pos;
    }
    bool hasParam = false;
    qint64 value = 0;
    while (m_pos < size && m_data[m_pos] >= '0' && m_data[m_pos] <= '9') {
        hasParam = true;
        // Each step caps at INT_MAX, so "\li99999999999" yields INT_MAX and the negative form
        // -INT_MAX; the cast below therefore stays in range.
        value = std::min<qint64>(value * 10 + (m_data[m_pos] - '0'), INT_MAX); // saturates
        ++m_pos;
    }
    if (m_pos < size && m_data[m_pos] == ' ')
        ++m_pos;
    const int param = static_cast<int>(negative ? -value : value);
    // \bin is handled before the fallback check because its payload bytes must be stepped over in
    // every case; without a parameter it skips nothing.
    if (word == Keyword::Bin) {
        skipBinary(hasParam ? param : 0);
        return;
    }
    if (skippingFallback())
        return;
    controlWord(word, hasParam, param);
}

// Consumes one of the characters counted in m_fallbackToSkip and answers true while any were left.
bool RtfParser::skippingFallback()
{
    if (m_fallbackToSkip <= 0)
        return false;
    --m_fallbackToSkip;
    return true;
}

void RtfParser::skipBinary(int count)
{
    const qsizetype available = m_data.size() - m_pos;
    // A negative count skips nothing, and a count beyond the data stops at its end.
    const qsizetype n = std::clamp<qsizetype>(count, 0, available);
    // Binary bytes are kept only for a picture whose image format is known.
    if (m_state.dest == Dest::Picture && m_picture.format)
        m_picture.data.append(m_data.constData() + m_pos, n);
    m_pos += n;
}

void RtfParser::controlSymbol(char c)
{
    if (c == '*') {
        m_ignorableNext = true;
        return;
    }
    if (c == '\'') {
        int value = 0;
        int digits = 0;
        // Up to two hex digits follow \'. If the next byte after "\'4" is not hex, the value is 4.
        while (digits < 2 && m_pos < m_data.size() && hexValue(m_data[m_pos]) >= 0) {
            value = value * 16 + hexValue(m_data[m_pos++]);
            ++digits;
        }
        // A \' with no hex digit is dropped without using up a fallback character.
        if (digits == 0 || skippingFallback())
            return;
        // A decoded 0x09 gives a tab, and other values below 0x20 are dropped. Higher values are
        // decoded only in text or a font name. For example, "\'e9" is passed to decodeByte with
        // 0xE9 and the code page that currentCodePage chooses.
        if (value == '\t')
            put(QLatin1Char('\t'));
        else if (value >= 0x20 && (m_state.dest == Dest::Text || m_state.dest == Dest::FontTable))
            put(decodeByte(currentCodePage(), static_cast<unsigned char>(value)));
        return;
    }
    if (skippingFallback())
        return;
    switch (c) {
    case '\\':
    case '{':
    case '}':
        put(QLatin1Char(c));
        break;
    case '~':
        put(QChar(0x00A0));
        break;
    case '-':
        put(QChar(0x00AD));
        break;
    case '_':
        put(QChar(0x2011));
        break;
    // An escaped line break counts as a paragraph end, but only in text.
    case '\r':
    case '\n':
        if (m_state.dest == Dest::Text)
            endParagraph();
        break;
    case '\t':
        put(QLatin1Char('\t'));
        break;
    default:
        break;
    }
}

// Inside a picture, hex digits pair into bytes with the high nibble first, and other bytes such as
// line breaks are ignored. A picture of unknown format keeps nothing.
void RtfParser::textByte(unsigned char byte)
{
    if (m_state.dest == Dest::Picture) {
        const int nibble = hexValue(static_cast<char>(byte));
        if (nibble < 0 || !m_picture.format)
            return;
        if (m_picture.pendingNibble < 0) {
            m_picture.pendingNibble = nibble;
        } else {
            // For example, '8' followed by '9' appends the byte 0x89.
            m_picture.data.append(static_cast<char>(m_picture.pendingNibble * 16 + nibble));
            m_picture.pendingNibble = -1;
        }
        return;
    }
    if (skippingFallback())
        return;
    if (byte == '\t') {
        put(QLatin1Char('\t'));
        return;
    }
    // Control bytes other than tab are dropped; bytes from 0x80 up are decoded through the current
    // code page.
    if (byte < 0x20)
        return;
    put(byte < 0x80 ? QChar(byte) : decodeByte(currentCodePage(), byte));
}

// Routes one decoded character by the current destination; skipped destinations and pictures
// discard it.
void RtfParser::put(QChar c)
{
    switch (m_state.dest) {
    case Dest::Text:
        putText(c);
        break;
    case Dest::FontTable:
        // In the font table ';' ends the current font's name.
        if (c == QLatin1Char(';'))
            finishFont();
        else
            m_pendingFont.name.append(c);
        break;
    case Dest::ColorTable:
        // Colour components not given stay -1. An entry with none set becomes an invalid QColor,
        // the automatic colour; this is why "{\colortbl;" makes entry 0 invalid. A partly set
        // entry such as only \red255 fills the rest with 0.
        if (c == QLatin1Char(';')) {
            const bool set = m_red >= 0 || m_green >= 0 || m_blue >= 0;
            m_colors.append(set ? QColor(std::max(m_red, 0), std::max(m_green, 0), std::max(m_blue, 0))
                                : QColor());
            m_red = m_green = m_blue = -1;
        }
        break;
    case Dest::Skip:
    case Dest::Picture:
        break;
    }
}

// Hidden text is dropped before it reaches a run.
void RtfParser::putText(QChar c)
{
    // Control characters and object marks (\u0, \u65532) would be taken for layout by the document.
    if (m_state.chr.hidden || (c.unicode() < 0x20 && c != QLatin1Char('\t')) ||
        c == QChar::ObjectReplacementCharacter)
        return;
    // A run holds characters of a single CharState; a change of state flushes the previous run
    // first.
    if (!m_run.isEmpty() && !(m_runState == m_state.chr))
        flushRun();
    if (m_run.isEmpty())
        m_runState = m_state.chr;
    m_run.append(c);
    // finishDocument reads this flag to tell whether the last paragraph has any content.
    m_contentSinceBreak = true;
}

void RtfParser::flushRun()
{
    if (m_run.isEmpty())
        return;
    m_cursor.insertText(m_run, charFormat(m_runState));
    m_run.clear();
}

QTextCharFormat RtfParser::charFormat(const CharState &chr) const
{
    QTextCharFormat format;
    format.setFontWeight(chr.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(chr.italic);
    format.setFontUnderline(chr.underline);
    format.setFontStrikeOut(chr.strike);
    // Half points give the size, so the default of 24 becomes 12 pt.
    format.setFontPointSize(chr.halfPoints / 2.0);
    // A font of -1 means the default font. An unknown or unnamed font leaves the family unset.
    const auto font = m_fonts.constFind(chr.font >= 0 ? chr.font : m_defaultFont);
    if (font != m_fonts.constEnd() && !font->name.isEmpty())
        format.setFontFamilies(QStringList{font->name});
    if (chr.vertical != 0)
        format.setVerticalAlignment(chr.vertical > 0 ? QTextCharFormat::AlignSuperScript
                                                     : QTextCharFormat::AlignSubScript);
    // Index 0 and out-of-range indexes give an invalid QColor through QList::value, so no brush is
    // set.
    const auto colour = [this](int index) { return index > 0 ? m_colors.value(index) : QColor(); };
    if (const QColor fg = colour(chr.foreground); fg.isValid())
        format.setForeground(fg);
    // A highlight colour wins over \cb background.
    if (const QColor bg = colour(chr.highlight > 0 ? chr.highlight : chr.background); bg.isValid())
        format.setBackground(bg);
    return format;
}

// Converts twips to pixels at 15 per pixel; \li720, for example, gives a 48 px left margin. The
// state read is the one current when the paragraph ends, so commands anywhere in the paragraph
// apply to all of it.
QTextBlockFormat RtfParser::blockFormat() const
{
    const ParaState &p = m_state.para;
    QTextBlockFormat format;
    format.setAlignment(p.alignment);
    format.setLeftMargin(double(p.left) / twipsPerPixel);
    format.setRightMargin(double(p.right) / twipsPerPixel);
    format.setTextIndent(double(p.firstLine) / twipsPerPixel);
    format.setTopMargin(double(p.before) / twipsPerPixel);
    format.setBottomMargin(double(p.after) / twipsPerPixel);
    return format;
}

void RtfParser::endParagraph()
{
    // The run is flushed before the format is set and the block split, so it lands in the
    // paragraph being ended.
    flushRun();
    m_cursor.setBlockFormat(blockFormat());
    m_cursor.insertBlock();
    m_contentSinceBreak = false;
    m_endedByPar = true;
}

void RtfParser::finishDocument()
{
    // A picture group left open by truncated input is completed here.
    if (m_state.dest == Dest::Picture)
        finishPicture();
    flushRun();
    // Word processors end the last paragraph with \par too; that mark makes no empty paragraph.
    if (m_endedByPar && !m_contentSinceBreak) {
        // Removes the empty block that the final \par opened.
        m_cursor.deletePreviousChar();
    } else {
        m_cursor.setBlockFormat(blockFormat());
    }
}

// Entries without a font number are dropped. An empty name never overwrites a stored font of the
// same number, but a first entry is kept even if empty, so its code page still counts. The pending
// font is reset for the next entry.
void RtfParser::finishFont()
{
    if (m_fontNumber >= 0) {
        Font font = m_pendingFont;
        font.name = font.name.trimmed();
        if (!m_fonts.contains(m_fontNumber) || !font.name.isEmpty())
            m_fonts.insert(m_fontNumber, font);
    }
    m_fontNumber = -1;
    m_pendingFont = Font();
}

void RtfParser::finishPicture()
{
    // m_picture is reset before any early return, so a failed picture leaves nothing behind.
    Picture picture = std::exchange(m_picture, Picture());
    if (!picture.format || picture.data.isEmpty())
        return;
    QImage image;
    // QImage decodes using the format named by the picture keyword; undecodable data is dropped
    // silently.
    if (!image.loadFromData(picture.data, picture.format) || image.isNull())
        return;
    // Resource names are numbered from 1 in order of appearance.
    const QUrl name(QStringLiteral("rtfpicture:%1").arg(++m_pictureCount));
    m_doc->addResource(QTextDocument::ImageResource, name, image);
    QTextImageFormat format;
    format.setName(name.toString());
    // The goal size in twips wins over the decoded pixel size, and the scale is a percentage
    // clamped to 1..1000. For example, \picwgoal1500 with \picscalex50 gives 100 px × 0.5 = 50 px.
    const double width = picture.goalWidth > 0 ? double(picture.goalWidth) / twipsPerPixel : image.width();
    const double height =
        picture.goalHeight > 0 ? double(picture.goalHeight) / twipsPerPixel : image.height();
    format.setWidth(width * std::clamp(picture.scaleX, 1, 1000) / 100.0);
    format.setHeight(height * std::clamp(picture.scaleY, 1, 1000) / 100.0);
    // Pending text is inserted first so the image follows it in the document.
    flushRun();
    m_cursor.insertImage(format);
    m_contentSinceBreak = true;
}

void RtfParser::setDestination(Dest dest)
{
    // A destination inside one we skip, or inside a table or picture, is never shown.
    m_state.dest = m_state.dest == Dest::Text ? dest : Dest::Skip;
    // The picture buffer is reset only when the group has really become a picture.
    if (dest == Dest::Picture && m_state.dest == Dest::Picture)
        m_picture = Picture();
}

int RtfParser::currentCodePage() const
{
    // Within the font table, the font being defined is used: its own \fcharset code page comes
    // first, then a stored entry of that number, then the \ansicpg page.
    const int number = m_state.dest == Dest::FontTable ? m_fontNumber
                       : m_state.chr.font >= 0         ? m_state.chr.font
                                                       : m_defaultFont;
    const auto font = m_fonts.constFind(number);
    if (m_state.dest == Dest::FontTable && m_pendingFont.codePage > 0)
        return m_pendingFont.codePage;
    return font != m_fonts.constEnd() && font->codePage > 0 ? font->codePage : m_ansiCodePage;
}

} // namespace rtf
