#pragma once

#include <stdexcept>
#include <string>

namespace zorek {

// Every failure of the data store is one of these. The store never talks to the
// operator; the window that meets the error decides what to show.
class StoreError : public std::runtime_error
{
public:
    enum class Kind
    {
        OpenFailed, // the file could not be opened as a ZOREK database
        Refused, // the database refused a write (too long, not a number, ...)
        NoCurrentRow, // a field was read or written past the end of the view
        UnknownColumn, // a column name the table does not have
        Io // any other engine failure
    };

    StoreError(Kind kind, const std::string& what, int engineCode = 0)
        : std::runtime_error(what)
        , m_kind(kind)
        , m_engineCode(engineCode)
    { }

    Kind kind() const { return m_kind; }
    // The engine's result code when the engine failed, else 0.
    int engineCode() const { return m_engineCode; }

private:
    Kind m_kind;
    int m_engineCode;
};

} // namespace zorek
