/*
 * Maps the names of RTF control words to the Keyword values the parser acts on. The table is built
 * once, on the first lookup, and kept in a function-local static, whose initialisation C++ makes
 * thread-safe. Several names share one keyword, and the names of destinations whose text is not
 * part of the body all map to SkippedDestination.
 */
#include "RtfKeywords.h"

#include <QByteArray>
#include <QHash>

namespace rtf {

namespace {

// Fills the table from the list first, then adds the underline styles and skipped destinations;
// QHash::insert replaces any value already stored under a name.
QHash<QByteArray, Keyword> buildTable()
{
    // Aliases read as one word: \striked as \strike, \chcbpat as \cb, \lin and \rin as \li and
    // \ri, and the nested cell and row words as plain cells and rows.
    QHash<QByteArray, Keyword> table = {
        {"fonttbl", Keyword::FontTable},
        {"colortbl", Keyword::ColorTable},
        {"pict", Keyword::Picture},
        {"shppict", Keyword::ShapePicture},
        {"ansi", Keyword::Ansi},
        {"mac", Keyword::Mac},
        {"pc", Keyword::Pc},
        {"pca", Keyword::Pca},
        {"ansicpg", Keyword::AnsiCodePage},
        {"deff", Keyword::DefaultFont},
        {"f", Keyword::Font},
        {"fcharset", Keyword::FontCharset},
        {"cpg", Keyword::FontCodePage},
        {"red", Keyword::Red},
        {"green", Keyword::Green},
        {"blue", Keyword::Blue},
        {"plain", Keyword::Plain},
        {"b", Keyword::Bold},
        {"i", Keyword::Italic},
        {"ul", Keyword::Underline},
        {"ulnone", Keyword::UnderlineNone},
        {"strike", Keyword::Strike},
        {"striked", Keyword::Strike},
        {"fs", Keyword::FontSize},
        {"cf", Keyword::Foreground},
        {"cb", Keyword::Background},
        {"chcbpat", Keyword::Background},
        {"highlight", Keyword::Highlight},
        {"super", Keyword::Superscript},
        {"sub", Keyword::Subscript},
        {"nosupersub", Keyword::NoSuperSub},
        {"v", Keyword::Hidden},
        {"par", Keyword::Par},
        {"pard", Keyword::Pard},
        {"line", Keyword::Line},
        {"tab", Keyword::Tab},
        {"ql", Keyword::AlignLeft},
        {"qc", Keyword::AlignCenter},
        {"qr", Keyword::AlignRight},
        {"qj", Keyword::AlignJustify},
        {"li", Keyword::LeftIndent},
        {"lin", Keyword::LeftIndent},
        {"ri", Keyword::RightIndent},
        {"rin", Keyword::RightIndent},
        {"fi", Keyword::FirstIndent},
        {"sb", Keyword::SpaceBefore},
        {"sa", Keyword::SpaceAfter},
        {"page", Keyword::Page},
        {"cell", Keyword::Cell},
        {"nestcell", Keyword::Cell},
        {"row", Keyword::Row},
        {"nestrow", Keyword::Row},
        {"u", Keyword::Unicode},
        {"uc", Keyword::UnicodeSkip},
        {"emdash", Keyword::EmDash},
        {"endash", Keyword::EnDash},
        {"bullet", Keyword::Bullet},
        {"lquote", Keyword::LeftQuote},
        {"rquote", Keyword::RightQuote},
        {"ldblquote", Keyword::LeftDoubleQuote},
        {"rdblquote", Keyword::RightDoubleQuote},
        {"emspace", Keyword::EmSpace},
        {"enspace", Keyword::EnSpace},
        {"qmspace", Keyword::QuarterEmSpace},
        {"zwj", Keyword::ZeroWidthJoiner},
        {"zwnj", Keyword::ZeroWidthNonJoiner},
        {"ltrmark", Keyword::LeftToRightMark},
        {"rtlmark", Keyword::RightToLeftMark},
        {"pngblip", Keyword::PngBlip},
        {"jpegblip", Keyword::JpegBlip},
        {"picw", Keyword::PictureWidth},
        {"pich", Keyword::PictureHeight},
        {"picwgoal", Keyword::PictureGoalWidth},
        {"pichgoal", Keyword::PictureGoalHeight},
        {"picscalex", Keyword::PictureScaleX},
        {"picscaley", Keyword::PictureScaleY},
        {"bin", Keyword::Bin},
    };
    // Every underline style is shown as a plain underline.
    for (const char *style : {"uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave", "ulldash", "ulth",
                              "ulthd", "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash", "ululdbwave", "ulw",
                              "ulwave"})
        table.insert(style, Keyword::Underline);
    // Text that is not part of the document's body: tables, metadata, page furniture, field codes,
    // notes, drawing objects and the fallback copies of pictures.
    for (const char *name :
         {"stylesheet", "info", "header", "headerl", "headerr", "headerf", "footer", "footerl", "footerr",
          "footerf", "footnote", "annotation", "nonshppict", "fldinst", "xe", "tc", "txe", "rxe", "pn",
          "listtable", "listoverridetable", "revtbl", "rsidtbl", "filetbl", "pgdsctbl", "ftnsep", "ftnsepc",
          "ftncn", "aftnsep", "aftnsepc", "aftncn", "private", "template", "fchars", "lchars", "themedata",
          "colorschememapping", "datastore", "latentstyles", "xmlnstbl", "mmathPr", "generator", "userprops",
          "docvar", "objdata", "objclass", "objname", "do", "shpinst", "bkmkstart", "bkmkend", "falt",
          "panose", "wgrffmtfilter", "listpicture", "comment", "author", "operator", "title", "subject",
          "keywords", "doccomm", "company", "manager", "category", "hlinkbase", "creatim", "revtim",
          "printim", "buptim"})
        table.insert(name, Keyword::SkippedDestination);
    return table;
}

} // namespace

// Names are matched by exact bytes and case, so \B or \Par are Unknown, as is an empty name.
Keyword lookupKeyword(QByteArrayView name)
{
    // Built on the first call; every later call reuses it.
    static const QHash<QByteArray, Keyword> table = buildTable();
    // fromRawData wraps the view's bytes without copying them, only for the lookup; a name not in
    // the table gives Keyword::Unknown.
    return table.value(QByteArray::fromRawData(name.data(), name.size()), Keyword::Unknown);
}

} // namespace rtf
