#pragma once

#include <QString>

#include <optional>

namespace zorek {

struct CreateOptions
{
    QString folder;
    QString user = QStringLiteral("Administrator");
    bool demo = false;
};

struct CreateReport
{
    QString databasePath;
    int demoMatches = 0;
    bool wroteSettings = false;
    int wrotePages = 0;
};

// Makes a new Info.mdb in the folder: the tables, one login row whose password is
// kept as its hash, and with demo the shipped matches. Refuses to overwrite an
// existing database. Puts the shipped pages beside it. Writes a zorek.ini with the default settings
// when the folder has none, so the operator can see what can be set. Throws std::exception.
CreateReport CreateNewDatabase(const CreateOptions& options, const QString& loginPassword);

class Session;

// Sets a new login password, kept as its hash, for an operator who forgot his:
// the login row of the user (the first row when no user is named). A database
// without any login row gets one, of the user or "Administrator". Returns the
// user whose password was set; throws std::exception (nothing changes then).
QString ResetLoginPassword(
    Session& session, const std::optional<QString>& user, const QString& loginPassword);

// Puts the pages that come with the program (load.htm, the series search's start
// page) into the folder where they are missing; a page already there is left as
// it is. Returns how many were written; throws std::exception when one cannot be.
int InstallShippedPages(const QString& folder);

} // namespace zorek
