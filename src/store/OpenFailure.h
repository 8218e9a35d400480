#pragma once

#include "StoreError.h"

#include <QString>

namespace zorek {

// Why Info.mdb did not open, as far as the file and the engine tell.
enum class OpenFailure
{
    Missing, // no file of that name
    InUse, // another running program holds it
    InUseByCommand, // a zorek-admin command holds it
    WrongPassword, // the database password does not open it
    Damaged, // damaged, or not a ZOREK database at all
    NotWritable, // the file or its folder cannot be written
    NotAFile, // a folder, a pipe or the like at the name of the file or its journal
    BadSettings, // zorek.ini cannot be used; the detail says why
    Other // anything else (an older installation's file that could not be moved over)
};

// The failure of OpenDataBase: a StoreError of the kind OpenFailed that also
// says why.
class OpenError : public StoreError
{
public:
    OpenError(OpenFailure failure, const std::string& what, QString detail = QString())
        : StoreError(Kind::OpenFailed, what)
        , m_failure(failure)
        , m_detail(std::move(detail))
    { }

    OpenFailure failure() const { return m_failure; }
    // What the operator is told besides the failure ("Missing: ODI.Venue"), or empty.
    const QString& detail() const { return m_detail; }

private:
    OpenFailure m_failure;
    QString m_detail;
};

// What an engine failure while opening the file at path means. keyAccepted: the
// first read of the file succeeded, so the password opened it.
OpenFailure ClassifyOpenFailure(const QString& path, const StoreError& error, bool keyAccepted);

} // namespace zorek
