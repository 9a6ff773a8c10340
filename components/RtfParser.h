#pragma once

// The state machine behind rtf::read; not part of the components' interface.

#include "RtfKeywords.h"

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QTextCursor>
#include <QTextFormat>

#include <vector>

class QTextDocument;

namespace rtf {

// Deeper groups share the state of the deepest kept one, so nesting costs no memory.
inline constexpr std::size_t maxGroupDepth = 200;
inline constexpr int maxWordLength = 32;
inline constexpr int maxMarginTwips = 31680; // 22 inches, more than any page
inline constexpr int twipsPerPixel = 15;

enum class Dest
{
    Text,
    Skip,
    FontTable,
    ColorTable,
    Picture
};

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

class RtfParser
{
public:
    RtfParser(const QByteArray &data, QTextDocument *doc) : m_data(data), m_doc(doc), m_cursor(doc) {}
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

} // namespace rtf
