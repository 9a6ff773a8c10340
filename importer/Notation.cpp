/*
 * Turns the codes of a command list into readable command text, using a table built in or read
 * from a notation file. defaults() and defaultFile() walk the same two arrays, so the built-in
 * table and the file written for editing hold the same codes and skipped pages. read() falls back
 * to defaults() only when no file is found; a found file starts from an empty table. convert()
 * then replaces each known two-character code, putting the join text between codes that follow
 * each other directly.
 */
#include "Notation.h"

#include "Catalogue.h"
#include "CataloguePaths.h"

#include <QDir>

namespace importer {

namespace {

// The codes of the command-list format: `_` and one character for directions (numeric keypad),
// buttons, motions and marks; `^` and one character for the rarer buttons, charges and marks. The
// texts follow how tovra's own catalogues write commands ("D, DF, F + P").
// clang-format off
const char *const DefaultCodes[][2] = {
    {"_1", "DB"}, {"_2", "D"}, {"_3", "DF"}, {"_4", "B"}, {"_5", "N"}, {"_6", "F"},
    {"_7", "UB"}, {"_8", "U"}, {"_9", "UF"}, {"_N", "N"}, {"_.", "..."},
    {"_+", " + "},
    {"_A", "A"}, {"_B", "B"}, {"_C", "C"}, {"_D", "D"}, {"_H", "H"}, {"_Z", "Z"},
    {"_a", "1"}, {"_b", "2"}, {"_c", "3"}, {"_d", "4"}, {"_e", "5"}, {"_f", "6"},
    {"_g", "7"}, {"_h", "8"}, {"_i", "9"}, {"_j", "10"},
    {"_S", "Start"}, {"_P", "P"}, {"_K", "K"}, {"_G", "G"},
    {"_!", "->"},
    {"_k", "F, DF, D, DB, B"}, {"_l", "B, DB, D, DF, F, UF"}, {"_m", "B, DB, D, DF, F"},
    {"_n", "F, DF, D, DB, B, UB"}, {"_o", "F, DF, D"}, {"_p", "D, DB, B"}, {"_q", "B, UB, U"},
    {"_r", "U, UF, F"}, {"_s", "B, DB, D"}, {"_t", "D, DF, F"}, {"_u", "F, UF, U"}, {"_v", "U, UB, B"},
    {"_w", "360 F"}, {"_x", "360 B"}, {"_y", "360 F"}, {"_z", "360 B"},
    {"_L", "F, F"}, {"_M", "B, B"}, {"_Q", "F, D, B, U, F"}, {"_R", "B, D, F, U, B"},
    {"_^", "AIR"}, {"_?", "DIR"}, {"_X", "TAP"},
    {"_|", "Jump"}, {"_O", "Hold"}, {"_-", "In the air"}, {"_=", "Crouching"}, {"_~", "Charge"},
    {"_`", "\u00b7"}, {"_@", "\u25ce"}, {"_)", "\u25cb"}, {"_(", "\u25cf"}, {"_*", "\u2606"},
    {"_&", "\u2605"}, {"_%", "\u25b3"}, {"_$", "\u25b2"}, {"_#", "\u25a3"}, {"_]", "\u25a1"},
    {"_[", "\u25a0"}, {"_{", "\u25bd"}, {"_}", "\u25bc"}, {"_<", "\u25c7"}, {"_>", "\u25c6"},
    {"^s", "S"}, {"^S", "Select"},
    {"^E", "LP"}, {"^F", "MP"}, {"^G", "HP"}, {"^H", "LK"}, {"^I", "MK"}, {"^J", "HK"},
    {"^T", "3K"}, {"^U", "3P"}, {"^V", "2K"}, {"^W", "2P"},
    {"^!", "=>"},
    {"^1", "Charge DB"}, {"^2", "Charge D"}, {"^3", "Charge DF"}, {"^4", "Charge B"},
    {"^6", "Charge F"}, {"^7", "Charge UB"}, {"^8", "Charge U"}, {"^9", "Charge UF"},
    {"^M", "MAX"}, {"^-", "Close"}, {"^=", "Away"}, {"^*", "Tap"}, {"^?", "Any button"},
};
// The page names the defaults pass over; they are stored case-folded so that skipsPage() compares
// them case-blind.
const char *const DefaultSkips[] = {"Common Commands", "System", "Notes", "Common", "General"};
// clang-format on

bool joinsByItself(const QString &text)
{
    // At least two characters are needed so that a single blank does not count as both starting
    // and ending the text: " + " joins by itself, while "D" and "F, F" do not.
    return text.size() >= 2 && text.front().isSpace() && text.back().isSpace();
}

} // namespace

Notation Notation::defaults()
{
    // A default-constructed Notation already carries ", " as its join, so only codes and skips are
    // added here.
    Notation notation;
    for (const auto &code : DefaultCodes)
        notation.add(QString::fromUtf8(code[0]), QString::fromUtf8(code[1]));
    for (const char *page : DefaultSkips)
        notation.m_skip.insert(QString::fromUtf8(page).toCaseFolded());
    return notation;
}

QByteArray Notation::defaultFile()
{
    // The join record is written first and matches the ", " a default Notation carries, so reading
    // this file back gives the same join as defaults().
    QByteArray out = catalogue::formatRecord({QStringLiteral("join"), QStringLiteral(", ")});
    for (const auto &code : DefaultCodes)
        out += catalogue::formatRecord({QString::fromUtf8(code[0]), QString::fromUtf8(code[1])});
    for (const char *page : DefaultSkips)
        out += catalogue::formatRecord({QStringLiteral("skip"), QString::fromUtf8(page)});
    return out;
}

Notation Notation::read(const catalogue::AppFolder &app, QStringList &problems)
{
    const catalogue::Records<QStringList> records = catalogue::readRecords(app, catalogue::NotationPath, 2);
    // Only a missing file brings back the defaults; a file with a problem still gives whatever
    // records were read, and the problem is reported.
    if (!records.found)
        return defaults();
    if (records.problem)
        problems.append(records.problem->message());
    // Starts empty: the file replaces the defaults wholly, so a code it leaves out is reported as
    // unknown by convert().
    Notation notation;
    const QString file = QDir::fromNativeSeparators(catalogue::NotationPath.toString());
    int line = 0;
    for (const QStringList &record : records.records) {
        ++line;
        // Later records win: a second "join" replaces the first, and a repeated code replaces its
        // earlier text because QHash::insert overwrites.
        const QString &key = record.at(0);
        if (key == u"join")
            notation.m_join = record.at(1);
        else if (key == u"skip")
            notation.m_skip.insert(record.at(1).simplified().toCaseFolded());
        else if (key.size() == 2 && (key.front() == u'_' || key.front() == u'^'))
            notation.add(key, record.at(1));
        else
            problems.append(QStringLiteral("%1:%2: \"%3\" is no code, \"join\" or \"skip\"")
                                .arg(file)
                                .arg(line)
                                .arg(key));
    }
    return notation;
}

QString Notation::convert(QStringView command, QStringList *unknown) const
{
    QString out;
    out.reserve(command.size() * 2);
    // Together these track whether the text just written came from a code and whether that code
    // joins by itself, which decides whether m_join goes before the next code.
    bool lastWasCode = false;
    bool lastJoins = false;
    for (qsizetype i = 0; i < command.size(); ++i) {
        const QChar c = command.at(i);
        // A marker that is last or followed by a blank is not a code and is written as a plain
        // character.
        if ((c == u'_' || c == u'^') && i + 1 < command.size() && !command.at(i + 1).isSpace()) {
            const QString code = command.mid(i, 2).toString();
            const auto it = m_codes.constFind(code);
            if (it != m_codes.cend()) {
                const bool joins = joinsByItself(it.value());
                // Example: "_2_3" gives "D" then ", " then "DF", that is "D, DF"; "_2_+_P" gives
                // "D + P" because " + " joins by itself, so no join is put before or after it.
                if (lastWasCode && !lastJoins && !joins)
                    out += m_join;
                out += it.value();
                lastWasCode = true;
                lastJoins = joins;
                // Steps past the code's second character as well.
                ++i;
                continue;
            }
            // The marker is written below as a plain character and its second character on the
            // next pass, so the code stays as written; each occurrence is appended, so a repeated
            // unknown code appears more than once.
            if (unknown)
                unknown->append(code);
        }
        // Any other character ends a run of codes, so "_2 _3" with a blank between gives "D DF",
        // with no join.
        out += c;
        lastWasCode = false;
        lastJoins = false;
    }
    // Collapses runs of blanks and trims the ends, so a " + " at either end or beside a written
    // blank leaves no doubled or edge blanks.
    return out.simplified();
}

} // namespace importer
