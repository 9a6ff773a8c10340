#include "RtfParser.h"

#include "RtfCodePages.h"

#include <algorithm>
#include <utility>

namespace rtf {

namespace {

// Words that stand for a single character give that character; every other word gives a null
// QChar, which controlWord() then ignores.
QChar specialCharacter(Keyword word)
{
    switch (word) {
    case Keyword::Line:
        return QChar::LineSeparator;
    case Keyword::Tab:
    // A cell boundary becomes a tab, so the cells of a row stay on one line, and \row ends the
    // paragraph.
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

} // namespace

void RtfParser::controlWord(Keyword word, bool hasParam, int param)
{
    // Taken and cleared first, so a \* applies only to the word straight after it, even when that
    // word is then dropped.
    const bool ignorable = std::exchange(m_ignorableNext, false);
    if (m_state.dest == Dest::Skip)
        return;
    // A bare toggle turns on, and only a zero turns it off: \b gives true, \b0 false, \b2 true.
    const bool on = !hasParam || param != 0;
    CharState &chr = m_state.chr;
    ParaState &para = m_state.para;
    // Clamps the word's number between low and maxMarginTwips: with low 0, \sb-50 gives 0.
    const auto margin = [param](int low) { return std::clamp(param, low, maxMarginTwips); };
    // These destinations are opened even after \*, because the reader knows them. \shppict keeps
    // the current destination, so the \pict inside it is read rather than skipped.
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
        put(valid ? QChar(static_cast<char16_t>(param < 0 ? param + 65536 : param))
                  : QChar::ReplacementCharacter);
        m_fallbackToSkip = m_state.unicodeSkip;
        return;
    }
    switch (m_state.dest) {
    case Dest::FontTable:
        if (word == Keyword::Font) {
            // A font number below zero means no entry is open yet, so nothing is finished.
            if (m_fontNumber >= 0)
                finishFont();
            m_fontNumber = std::max(param, 0);
        } else if (word == Keyword::FontCharset) {
            // \fcharset may give 0, leaving the document's page, while \cpg overrides it only for
            // a page that has a table.
            m_pendingFont.codePage = codePageOfCharset(param);
        } else if (word == Keyword::FontCodePage && isKnownCodePage(param)) {
            m_pendingFont.codePage = param;
        }
        return;
    case Dest::ColorTable:
        // Each component is clamped, so \red300 gives 255.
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
            // Blip types other than PNG and JPEG leave the format as it was.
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
            // Goal sizes are clamped to 0..maxMarginTwips, but \picw, \pich and the scales are
            // stored as given.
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
    // Only body text gets here; any other word inside a font, colour or picture destination has
    // already been dropped.
    switch (word) {
    case Keyword::Ansi:
        // \ansi, \mac, \pc and \pca name fixed pages, while \ansicpg takes its number unchecked.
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
        // \plain resets every character property to CharState's defaults, the font included.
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
        // \fs with no number returns to 24 half-points. Other sizes are clamped to 2..3276, so
        // \fs10000 gives 3276.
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
        // Superscript and subscript share one field, so setting one clears the other.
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
        // \pard resets paragraph formatting only; character formatting stays.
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
        // Indents may be negative, down to -maxMarginTwips, while spacing stays at 0 or more.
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
        // Known words that have no case above, such as \bin or \picw in body text, do nothing
        // unless they stand for a character.
        if (const QChar c = specialCharacter(word); !c.isNull())
            put(c);
        break;
    }
}

} // namespace rtf
