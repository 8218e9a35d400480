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

    StoreError(Kind kind, const std::string& what)
        : std::runtime_error(what)
        , m_kind(kind)
    { }

    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

} // namespace zorek
