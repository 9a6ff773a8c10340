#pragma once

#include <QString>

namespace catalogue {

// Where a catalogue file went wrong while it was read, for the caller to report or ignore.
// `line` is 0 for a problem of the whole file, such as one that cannot be opened.
struct ReadProblem
{
    QString file;
    int line = 0;
    QString reason;

    // "file:line: reason", or "file: reason" without a line: the form compilers and the checker
    // use, which editors know how to jump to.
    QString message() const;
};

// How an operation on the catalogue ended: done, or failed with a message a person can act on. A
// failure met while reading keeps the file and line it was found at. A failure dropped unread is how
// a write that failed passes for done, so the compiler insists that every result is looked at.
class [[nodiscard]] Result
{
public:
    Result() = default; // done

    // A problem met while reading is a failure wherever a result is asked for.
    Result(const ReadProblem &problem); // NOLINT(google-explicit-constructor)
    static Result failure(QString message);

    explicit operator bool() const { return !m_failed; }

    // Empty when done.
    QString message() const;
    // Of a failure met while reading; empty and 0 otherwise.
    const QString &file() const { return m_file; }
    int line() const { return m_line; }

private:
    bool m_failed = false;
    QString m_file;
    int m_line = 0;
    QString m_reason;
};

} // namespace catalogue
