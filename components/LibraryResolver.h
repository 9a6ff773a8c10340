#pragma once

#include <QLibrary>
#include <QStringList>

#include <type_traits>

// Looks up the functions of a library opened at run time, and keeps the names of those it lacks.
class LibraryResolver
{
public:
    explicit LibraryResolver(QLibrary &library) : m_library(library) {}

    // `name`, unless the environment variable `variable` names another library to open in its place
    // (another build of it, or none, for a try).
    static QString chosenName(const char *variable, const QString &name)
    {
        const QString chosen = qEnvironmentVariable(variable);
        return chosen.isEmpty() ? name : chosen;
    }

    template<typename Function>
    void operator()(Function &function, const char *symbol)
    {
        function = reinterpret_cast<std::remove_reference_t<Function>>(m_library.resolve(symbol));
        if (!function)
            m_missing.append(QString::fromLatin1(symbol));
    }

    // The names of the functions not found, ", " between; empty when every one was.
    QString missing() const { return m_missing.join(QStringLiteral(", ")); }

private:
    QLibrary &m_library;
    QStringList m_missing;
};
