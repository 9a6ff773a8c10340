#include "RtfReader.h"

#include "RtfCodePages.h"
#include "RtfKeywords.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>
#include <vector>

namespace rtf {

namespace {

// Deeper groups share the state of the deepest kept one, so nesting costs no memory.
constexpr std::size_t maxGroupDepth = 200;
constexpr int maxWordLength = 32;
constexpr int maxMarginTwips = 31680; // 22 inches, more than any page
constexpr int twipsPerPixel = 15;

enum class Dest { Text, Skip, FontTable, ColorTable, Picture };

struct CharState
{
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool hidden = false;
    int vertical = 0; // 1 superscript, -1 subscript
    int font = -1;    // -1: the document's default font
    int halfPoints = 24;
    int foreground = 0; // colour table indexes; 0 is the automatic colour
    int background = 0;
    int highlight = 0;
    bool operator==(const CharState &) const = default;
};

struct ParaState
{
    Qt::Alignment alignment = Qt::AlignLeft;
    int left = 0; // twips
    int right = 0;
    int firstLine = 0;
    int before = 0;
    int after = 0;
};

struct State
{
    CharState chr;
    ParaState para;
    Dest dest = Dest::Text;
    int unicodeSkip = 1; // \ucN
};

struct Font
{
    QString name;
    int codePage = 0;
};

struct Picture
{
    QByteArray data;
    int pendingNibble = -1;
    const char *format = nullptr;
    int width = 0; // \picw, \pich: pixels for bitmaps
    int height = 0;
    int goalWidth = 0; // \picwgoal, \pichgoal: twips
    int goalHeight = 0;
    int scaleX = 100;
    int scaleY = 100;
};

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

QChar specialCharacter(Keyword word)
{
    switch (word) {
    case Keyword::Line:
        return QChar::LineSeparator;
    case Keyword::Tab:
    case Keyword::Cell:
        return QLatin1Char('\t');
    case Keyword::EmDash:
        return QChar(0x2014);
    case Keyword::EnDash:
        return QChar(0x2013);
    case Keyword::Bullet:
        return QChar(0x2022);
    case Keyword::LeftQuote:
        return QChar(0x2018);
    case Keyword::RightQuote:
        return QChar(0x2019);
    case Keyword::LeftDoubleQuote:
        return QChar(0x201C);
    case Keyword::RightDoubleQuote:
        return QChar(0x201D);
    case Keyword::EmSpace:
        return QChar(0x2003);
    case Keyword::EnSpace:
        return QChar(0x2002);
    case Keyword::QuarterEmSpace:
        return QChar(0x2005);
    case Keyword::ZeroWidthJoiner:
        return QChar(0x200D);
    case Keyword::ZeroWidthNonJoiner:
        return QChar(0x200C);
    case Keyword::LeftToRightMark:
        return QChar(0x200E);
    case Keyword::RightToLeftMark:
        return QChar(0x200F);
    default:
        return {};
    }
}

class Parser
{
public:
    Parser(const QByteArray &data, QTextDocument *doc) : m_data(data), m_doc(doc), m_cursor(doc) {}
    void run();

private:
    void openGroup();
    bool closeGroup(); // false at the end of the document
    void controlSequence();
    void controlWord(Keyword word, bool hasParam, int param);
    void controlSymbol(char c);
    void textByte(unsigned char byte);
    void put(QChar c);
    void putText(QChar c);
    void flushRun();
    void endParagraph();
    void finishDocument();
    void finishFont();
    void finishPicture();
    void skipBinary(int count);
    void setDestination(Dest dest);
    bool skippingFallback();
    QTextCharFormat charFormat(const CharState &chr) const;
    QTextBlockFormat blockFormat() const;
    int currentCodePage() const;

    const QByteArray &m_data;
    qsizetype m_pos = 0;
    QTextDocument *m_doc;
    QTextCursor m_cursor;

    State m_state;
    std::vector<State> m_stack;
    std::size_t m_excessDepth = 0;
    bool m_ignorableNext = false; // after \*: an unknown destination is skipped
    int m_fallbackToSkip = 0;     // characters left to skip after \uN

    QString m_run;
    CharState m_runState;
    bool m_contentSinceBreak = false;
    bool m_endedByPar = false;

    int m_ansiCodePage = 1252;
    int m_defaultFont = 0;
    QHash<int, Font> m_fonts;
    int m_fontNumber = -1;
    Font m_pendingFont;
    QList<QColor> m_colors;
    int m_red = -1, m_green = -1, m_blue = -1;
    Picture m_picture;
    int m_pictureCount = 0;
};

void Parser::run()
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
    finishDocument();
}

void Parser::openGroup()
{
    m_fallbackToSkip = 0;
    m_ignorableNext = false;
    if (m_stack.size() >= maxGroupDepth) {
        ++m_excessDepth;
        return;
    }
    m_stack.push_back(m_state);
}

bool Parser::closeGroup()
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
    const State &outer = m_stack.back();
    if (m_state.dest == Dest::Picture && outer.dest != Dest::Picture)
        finishPicture();
    if (m_state.dest == Dest::FontTable)
        finishFont();
    m_state = outer;
    m_stack.pop_back();
    return true;
}

void Parser::controlSequence()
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
        value = std::min<qint64>(value * 10 + (m_data[m_pos] - '0'), INT_MAX); // saturates
        ++m_pos;
    }
    if (m_pos < size && m_data[m_pos] == ' ')
        ++m_pos;
    const int param = static_cast<int>(negative ? -value : value);
    if (word == Keyword::Bin) {
        skipBinary(hasParam ? param : 0);
        return;
    }
    if (skippingFallback())
        return;
    controlWord(word, hasParam, param);
}

bool Parser::skippingFallback()
{
    if (m_fallbackToSkip <= 0)
        return false;
    --m_fallbackToSkip;
    return true;
}

void Parser::skipBinary(int count)
{
    const qsizetype available = m_data.size() - m_pos;
    const qsizetype n = std::clamp<qsizetype>(count, 0, available);
    if (m_state.dest == Dest::Picture && m_picture.format)
        m_picture.data.append(m_data.constData() + m_pos, n);
    m_pos += n;
}

void Parser::controlSymbol(char c)
{
    if (c == '*') {
        m_ignorableNext = true;
        return;
    }
    if (c == '\'') {
        int value = 0;
        int digits = 0;
        while (digits < 2 && m_pos < m_data.size() && hexValue(m_data[m_pos]) >= 0) {
            value = value * 16 + hexValue(m_data[m_pos++]);
            ++digits;
        }
        if (digits == 0 || skippingFallback())
            return;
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

void Parser::textByte(unsigned char byte)
{
    if (m_state.dest == Dest::Picture) {
        const int nibble = hexValue(static_cast<char>(byte));
        if (nibble < 0 || !m_picture.format)
            return;
        if (m_picture.pendingNibble < 0) {
            m_picture.pendingNibble = nibble;
        } else {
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
    if (byte < 0x20)
        return;
    put(byte < 0x80 ? QChar(byte) : decodeByte(currentCodePage(), byte));
}

void Parser::put(QChar c)
{
    switch (m_state.dest) {
    case Dest::Text:
        putText(c);
        break;
    case Dest::FontTable:
        if (c == QLatin1Char(';'))
            finishFont();
        else
            m_pendingFont.name.append(c);
        break;
    case Dest::ColorTable:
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

void Parser::putText(QChar c)
{
    if (m_state.chr.hidden)
        return;
    if (!m_run.isEmpty() && !(m_runState == m_state.chr))
        flushRun();
    if (m_run.isEmpty())
        m_runState = m_state.chr;
    m_run.append(c);
    m_contentSinceBreak = true;
}

void Parser::flushRun()
{
    if (m_run.isEmpty())
        return;
    m_cursor.insertText(m_run, charFormat(m_runState));
    m_run.clear();
}

QTextCharFormat Parser::charFormat(const CharState &chr) const
{
    QTextCharFormat format;
    format.setFontWeight(chr.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(chr.italic);
    format.setFontUnderline(chr.underline);
    format.setFontStrikeOut(chr.strike);
    format.setFontPointSize(chr.halfPoints / 2.0);
    const auto font = m_fonts.constFind(chr.font >= 0 ? chr.font : m_defaultFont);
    if (font != m_fonts.constEnd() && !font->name.isEmpty())
        format.setFontFamilies(QStringList{font->name});
    if (chr.vertical != 0)
        format.setVerticalAlignment(chr.vertical > 0 ? QTextCharFormat::AlignSuperScript
                                                     : QTextCharFormat::AlignSubScript);
    const auto colour = [this](int index) { return index > 0 ? m_colors.value(index) : QColor(); };
    if (const QColor fg = colour(chr.foreground); fg.isValid())
        format.setForeground(fg);
    if (const QColor bg = colour(chr.highlight > 0 ? chr.highlight : chr.background); bg.isValid())
        format.setBackground(bg);
    return format;
}

QTextBlockFormat Parser::blockFormat() const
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

void Parser::endParagraph()
{
    flushRun();
    m_cursor.setBlockFormat(blockFormat());
    m_cursor.insertBlock();
    m_contentSinceBreak = false;
    m_endedByPar = true;
}

void Parser::finishDocument()
{
    if (m_state.dest == Dest::Picture)
        finishPicture();
    flushRun();
    // Word processors end the last paragraph with \par too; that mark makes no empty paragraph.
    if (m_endedByPar && !m_contentSinceBreak) {
        m_cursor.deletePreviousChar();
    } else {
        m_cursor.setBlockFormat(blockFormat());
    }
}

void Parser::finishFont()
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

void Parser::finishPicture()
{
    Picture picture = std::exchange(m_picture, Picture());
    if (!picture.format || picture.data.isEmpty())
        return;
    QImage image;
    if (!image.loadFromData(picture.data, picture.format) || image.isNull())
        return;
    const QUrl name(QStringLiteral("rtfpicture:%1").arg(++m_pictureCount));
    m_doc->addResource(QTextDocument::ImageResource, name, image);
    QTextImageFormat format;
    format.setName(name.toString());
    const double width = picture.goalWidth > 0 ? double(picture.goalWidth) / twipsPerPixel : image.width();
    const double height = picture.goalHeight > 0 ? double(picture.goalHeight) / twipsPerPixel : image.height();
    format.setWidth(width * std::clamp(picture.scaleX, 1, 1000) / 100.0);
    format.setHeight(height * std::clamp(picture.scaleY, 1, 1000) / 100.0);
    flushRun();
    m_cursor.insertImage(format);
    m_contentSinceBreak = true;
}

void Parser::setDestination(Dest dest)
{
    // A destination inside one we skip, or inside a table or picture, is never shown.
    m_state.dest = m_state.dest == Dest::Text ? dest : Dest::Skip;
    if (dest == Dest::Picture && m_state.dest == Dest::Picture)
        m_picture = Picture();
}

int Parser::currentCodePage() const
{
    const int number = m_state.dest == Dest::FontTable ? m_fontNumber
                       : m_state.chr.font >= 0         ? m_state.chr.font
                                                       : m_defaultFont;
    const auto font = m_fonts.constFind(number);
    if (m_state.dest == Dest::FontTable && m_pendingFont.codePage > 0)
        return m_pendingFont.codePage;
    return font != m_fonts.constEnd() && font->codePage > 0 ? font->codePage : m_ansiCodePage;
}

void Parser::controlWord(Keyword word, bool hasParam, int param)
{
    const bool ignorable = std::exchange(m_ignorableNext, false);
    if (m_state.dest == Dest::Skip)
        return;
    const bool on = !hasParam || param != 0;
    CharState &chr = m_state.chr;
    ParaState &para = m_state.para;
    const auto margin = [param](int low) { return std::clamp(param, low, maxMarginTwips); };
    switch (word) {
    case Keyword::FontTable:
        setDestination(Dest::FontTable);
        return;
    case Keyword::ColorTable:
        setDestination(Dest::ColorTable);
        return;
    case Keyword::Picture:
        setDestination(Dest::Picture);
        return;
    case Keyword::ShapePicture:
        return;
    case Keyword::SkippedDestination:
        m_state.dest = Dest::Skip;
        return;
    default:
        break;
    }
    if (ignorable) {
        // \* marks a destination that a reader which does not know it must skip whole.
        m_state.dest = Dest::Skip;
        return;
    }
    if (word == Keyword::Unicode) {
        // A signed 16-bit number; anything outside that range names no character.
        const bool valid = hasParam && param >= -32768 && param <= 65535;
        put(valid ? QChar(static_cast<char16_t>(param < 0 ? param + 65536 : param)) : QChar::ReplacementCharacter);
        m_fallbackToSkip = m_state.unicodeSkip;
        return;
    }
    switch (m_state.dest) {
    case Dest::FontTable:
        if (word == Keyword::Font) {
            if (m_fontNumber >= 0)
                finishFont();
            m_fontNumber = std::max(param, 0);
        } else if (word == Keyword::FontCharset) {
            m_pendingFont.codePage = codePageOfCharset(param);
        } else if (word == Keyword::FontCodePage && isKnownCodePage(param)) {
            m_pendingFont.codePage = param;
        }
        return;
    case Dest::ColorTable:
        if (word == Keyword::Red)
            m_red = std::clamp(param, 0, 255);
        else if (word == Keyword::Green)
            m_green = std::clamp(param, 0, 255);
        else if (word == Keyword::Blue)
            m_blue = std::clamp(param, 0, 255);
        return;
    case Dest::Picture:
        switch (word) {
        case Keyword::PngBlip:
            m_picture.format = "PNG";
            break;
        case Keyword::JpegBlip:
            m_picture.format = "JPEG";
            break;
        case Keyword::PictureWidth:
            m_picture.width = param;
            break;
        case Keyword::PictureHeight:
            m_picture.height = param;
            break;
        case Keyword::PictureGoalWidth:
            m_picture.goalWidth = margin(0);
            break;
        case Keyword::PictureGoalHeight:
            m_picture.goalHeight = margin(0);
            break;
        case Keyword::PictureScaleX:
            m_picture.scaleX = param;
            break;
        case Keyword::PictureScaleY:
            m_picture.scaleY = param;
            break;
        default:
            break;
        }
        return;
    case Dest::Skip:
        return;
    case Dest::Text:
        break;
    }
    switch (word) {
    case Keyword::Ansi:
        m_ansiCodePage = 1252;
        break;
    case Keyword::Mac:
        m_ansiCodePage = 10000;
        break;
    case Keyword::Pc:
        m_ansiCodePage = 437;
        break;
    case Keyword::Pca:
        m_ansiCodePage = 850;
        break;
    case Keyword::AnsiCodePage:
        m_ansiCodePage = param;
        break;
    case Keyword::DefaultFont:
        m_defaultFont = std::max(param, 0);
        break;
    case Keyword::Font:
        chr.font = std::max(param, 0);
        break;
    case Keyword::Plain:
        chr = CharState();
        break;
    case Keyword::Bold:
        chr.bold = on;
        break;
    case Keyword::Italic:
        chr.italic = on;
        break;
    case Keyword::Underline:
        chr.underline = on;
        break;
    case Keyword::UnderlineNone:
        chr.underline = false;
        break;
    case Keyword::Strike:
        chr.strike = on;
        break;
    case Keyword::Hidden:
        chr.hidden = on;
        break;
    case Keyword::FontSize:
        chr.halfPoints = hasParam ? std::clamp(param, 2, 3276) : 24;
        break;
    case Keyword::Foreground:
        chr.foreground = std::max(param, 0);
        break;
    case Keyword::Background:
        chr.background = std::max(param, 0);
        break;
    case Keyword::Highlight:
        chr.highlight = std::max(param, 0);
        break;
    case Keyword::Superscript:
        chr.vertical = 1;
        break;
    case Keyword::Subscript:
        chr.vertical = -1;
        break;
    case Keyword::NoSuperSub:
        chr.vertical = 0;
        break;
    case Keyword::Par:
    case Keyword::Page:
    case Keyword::Row:
        endParagraph();
        break;
    case Keyword::Pard:
        para = ParaState();
        break;
    case Keyword::AlignLeft:
        para.alignment = Qt::AlignLeft;
        break;
    case Keyword::AlignCenter:
        para.alignment = Qt::AlignHCenter;
        break;
    case Keyword::AlignRight:
        para.alignment = Qt::AlignRight;
        break;
    case Keyword::AlignJustify:
        para.alignment = Qt::AlignJustify;
        break;
    case Keyword::LeftIndent:
        para.left = margin(-maxMarginTwips);
        break;
    case Keyword::RightIndent:
        para.right = margin(-maxMarginTwips);
        break;
    case Keyword::FirstIndent:
        para.firstLine = margin(-maxMarginTwips);
        break;
    case Keyword::SpaceBefore:
        para.before = margin(0);
        break;
    case Keyword::SpaceAfter:
        para.after = margin(0);
        break;
    case Keyword::UnicodeSkip:
        m_state.unicodeSkip = std::clamp(param, 0, 16);
        break;
    default:
        if (const QChar c = specialCharacter(word); !c.isNull())
            put(c);
        break;
    }
}

} // namespace

bool looksLikeRtf(const QByteArray &data)
{
    qsizetype i = 0;
    while (i < data.size() && (data[i] == ' ' || data[i] == '\t' || data[i] == '\r' || data[i] == '\n'))
        ++i;
    return data.mid(i, 5) == "{\\rtf";
}

bool read(const QByteArray &data, QTextDocument *doc)
{
    if (!looksLikeRtf(data))
        return false;
    const bool undo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    doc->clear();
    const QByteArray body = data.sliced(data.indexOf('{'));
    Parser parser(body, doc);
    parser.run();
    doc->setUndoRedoEnabled(undo);
    return true;
}

} // namespace rtf
