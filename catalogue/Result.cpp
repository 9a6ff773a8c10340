/*
 * Builds and formats how a catalogue operation ended; a failure from a ReadProblem keeps its file
 * and line, one from failure() only its text.
 */
#include "Result.h"

namespace catalogue {

QString ReadProblem::message() const
{
    if (line > 0)
        return QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(reason);
    return QStringLiteral("%1: %2").arg(file, reason);
}

Result::Result(const ReadProblem &problem)
    : m_failed(true), m_file(problem.file), m_line(problem.line), m_reason(problem.reason)
{
}

Result Result::failure(QString message)
{
    Result out;
    out.m_failed = true;
    out.m_reason = std::move(message);
    return out;
}

QString Result::message() const
{
    // Only a read failure has a file; otherwise the bare reason, empty when done.
    if (!m_file.isEmpty())
        return ReadProblem{m_file, m_line, m_reason}.message();
    return m_reason;
}

} // namespace catalogue
