#pragma once

#include "CipherSettings.h"
#include "History.h"
#include "OpenTable.h"

#include <QString>

#include <functional>
#include <memory>

namespace zorek {

namespace sql {
class Connection;
}

// Whether the open tables read their rows when the session opens, or only their
// columns: a command that streams every row once from the file (an export) has
// no use for the rows in memory, and its open tables then hold none.
enum class TableRows
{
    Loaded,
    ColumnsOnly,
};

// How a session has the file: as its one writer while it is open (a second
// writer is refused instead of working on a stale copy), or as a reader (the
// records, the exports, the history), which shares the file with the writer and
// with other readers and never writes.
enum class Access
{
    Write,
    Read,
};

class WriterLock;

// The database session: one connection to Info.mdb and its three tables, open
// for the whole run.
class Session
{
public:
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    OpenTable& matches() { return *m_matches; } // ODI
    OpenTable& login() { return *m_login; } // Login
    OpenTable& players() { return *m_players; } // Players

    const QString& path() const { return m_path; }

    // The connection, for the tables the session does not hold open (scorecards,
    // people): they are read by queries as they are needed.
    sql::Connection& connection() { return *m_connection; }

    // The history every write of the open tables goes into: who writes is set by
    // the program after the login, by each command of zorek-admin.
    HistoryLog& history() { return *m_history; }

    // Runs write() as one transaction: every write it makes, to the open tables and
    // to the others, lands together or not at all. When it throws, the file is as it
    // was, the open tables are read again to match it, and the error goes on.
    void writeTogether(const std::function<void()>& write);

    // Re-encrypts the whole file under a new database password, all pages or none.
    // Throws StoreError.
    void changeKey(const QString& newPassword);

private:
    friend std::unique_ptr<Session> OpenDataBase(
        const QString&, const QString&, const CipherSettings&, TableRows, Access);
    Session(const QString& path, std::unique_ptr<sql::Connection> connection);
    void openTables(TableRows rows);
    void checkColumns() const; // throws OpenError naming what is missing

    QString m_path;
    std::unique_ptr<WriterLock> m_writerLock; // none for a reader; let go of last
    std::unique_ptr<sql::Connection> m_connection;
    std::unique_ptr<HistoryLog> m_history;
    std::unique_ptr<OpenTable> m_matches;
    std::unique_ptr<OpenTable> m_login;
    std::unique_ptr<OpenTable> m_players;
};

// Opens the file with the database password and its tables ODI, Login and
// Players. Every failure (no file, wrong password, not a database, a damaged
// page, a table missing, the file in use) is one StoreError of kind OpenFailed,
// after which nothing is left open and the file is as it was. A reader's session
// writes nothing (an older layout is brought up to date first, as a command);
// a writer waits out a reader's statement rather than failing at it.
std::unique_ptr<Session> OpenDataBase(const QString& path, const QString& password,
    const CipherSettings& cipher = CipherSettings::Existing(), TableRows rows = TableRows::Loaded,
    Access access = Access::Write);

// Closes the session and its tables; never fails.
void CloseDataBase(std::unique_ptr<Session>& session);

// Whether the password and cipher settings decrypt the file at path: its first
// page read, nothing written, no table loaded.
bool KeyOpensFile(const QString& path, const QString& password, const CipherSettings& cipher);

// Makes a new database file at path, which must not exist yet: the tables, the
// schema version, and whatever fill() stores through the open session (the login
// row, demo matches). The file appears under its name only when all of that has
// succeeded; a failure leaves nothing behind. Throws StoreError.
void CreateDataBase(const QString& path, const QString& password,
    const std::function<void(Session&)>& fill,
    const CipherSettings& cipher = CipherSettings::Existing());

} // namespace zorek
