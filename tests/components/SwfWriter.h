#pragma once

#include <QByteArray>
#include <QColor>
#include <QRect>
#include <QtEndian>

// Writes the smallest Flash movie that draws something: a background colour and one filled
// rectangle, shown in one frame. Sizes are in pixels; the file stores twips (1/20 pixel).
class SwfWriter
{
public:
    static QByteArray movie(QSize stage, QColor background, QRect rectangle, QColor fill)
    {
        QByteArray tags;
        tags += tag(9, rgb(background)); // SetBackgroundColor

        QByteArray shape;
        appendU16(shape, 1); // character id
        shape += rect(QRect(QPoint(0, 0), stage));
        shape += char(1); // one fill style
        shape += char(0x00) + rgb(fill);
        shape += char(0); // no line styles
        Bits bits;
        bits.put(1, 4); // fill style index bits
        bits.put(0, 4); // line style index bits
        // Style change: select fill style 1 and move to the top left corner.
        const int x = rectangle.left() * 20, y = rectangle.top() * 20;
        const int w = rectangle.width() * 20, h = rectangle.height() * 20;
        bits.put(0, 1);
        bits.put(0b00101, 5); // new styles 0, line 0, fill1 1, fill0 0, move 1
        bits.put(16, 5);
        bits.putSigned(x, 16);
        bits.putSigned(y, 16);
        bits.put(1, 1); // fill style 1
        // Four straight edges around the rectangle.
        const int edges[4][2] = {{w, 0}, {0, h}, {-w, 0}, {0, -h}};
        for (const auto &edge : edges) {
            bits.put(1, 1);  // edge
            bits.put(1, 1);  // straight
            bits.put(14, 4); // 16-bit deltas
            bits.put(1, 1);  // general line
            bits.putSigned(edge[0], 16);
            bits.putSigned(edge[1], 16);
        }
        bits.put(0, 6); // end of shape
        shape += bits.bytes();
        tags += tag(2, shape); // DefineShape

        QByteArray place;
        place += char(0x02);    // has character
        appendU16(place, 1);    // depth
        appendU16(place, 1);    // character id
        tags += tag(26, place); // PlaceObject2
        tags += tag(1, {});     // ShowFrame
        tags += tag(0, {});     // End

        QByteArray body = rect(QRect(QPoint(0, 0), stage));
        appendU16(body, 12 << 8); // 12 frames per second, 8.8 fixed point
        appendU16(body, 1);       // one frame
        body += tags;
        QByteArray file = "FWS";
        file += char(10); // version
        appendU32(file, quint32(8 + body.size()));
        return file + body;
    }

private:
    class Bits
    {
    public:
        void put(quint32 value, int count)
        {
            for (int i = count - 1; i >= 0; --i) {
                m_current = char((m_current << 1) | ((value >> i) & 1));
                if (++m_used == 8)
                    flush();
            }
        }
        void putSigned(int value, int count) { put(quint32(value) & ((1u << count) - 1), count); }
        QByteArray bytes()
        {
            if (m_used > 0) {
                m_current = char(m_current << (8 - m_used));
                flush();
            }
            return m_bytes;
        }

    private:
        void flush()
        {
            m_bytes += m_current;
            m_current = 0;
            m_used = 0;
        }
        QByteArray m_bytes;
        char m_current = 0;
        int m_used = 0;
    };

    static void appendU16(QByteArray &out, quint16 value)
    {
        out += char(value & 0xff);
        out += char(value >> 8);
    }
    static void appendU32(QByteArray &out, quint32 value)
    {
        appendU16(out, quint16(value & 0xffff));
        appendU16(out, quint16(value >> 16));
    }
    static QByteArray rgb(QColor c)
    {
        const char bytes[3] = {char(c.red()), char(c.green()), char(c.blue())};
        return QByteArray(bytes, 3);
    }
    static QByteArray rect(QRect r)
    {
        Bits bits;
        bits.put(16, 5);
        bits.putSigned(r.left() * 20, 16);
        bits.putSigned((r.left() + r.width()) * 20, 16);
        bits.putSigned(r.top() * 20, 16);
        bits.putSigned((r.top() + r.height()) * 20, 16);
        return bits.bytes();
    }
    static QByteArray tag(int code, const QByteArray &data)
    {
        QByteArray out;
        if (data.size() < 63) {
            appendU16(out, quint16((code << 6) | data.size()));
        } else {
            appendU16(out, quint16((code << 6) | 0x3f));
            appendU32(out, quint32(data.size()));
        }
        return out + data;
    }
};
