#pragma once

#include "CipherSettings.h"

#include <QByteArray>
#include <QString>

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace zorek::sql {

struct ConnectionCloser
{
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer
{
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};

// One open SQLCipher connection. Opening never creates a file unless asked to.
class Connection
{
public:
    enum class Mode
    {
        OpenExisting,
        CreateNew
    };

    // Opens the file and applies the key (none when it is empty) with the cipher
    // settings. Throws StoreError(OpenFailed) when the engine cannot open the path or
    // the settings cannot be used; a wrong key is only noticed by the first read.
    Connection(const QString& path, const QByteArray& key, Mode mode,
        const CipherSettings& cipher = CipherSettings::Existing());

    // Re-encrypts the whole file with a new key (in one transaction of the engine's).
    void rekey(const QByteArray& key);

    sqlite3* handle() const { return m_db.get(); }

    // Runs statements that take no parameters (pragmas, schema text).
    void execute(const char* sqlText);

    std::int64_t lastInsertRowId() const;
    std::string errorMessage() const;

private:
    friend class Transaction;
    std::unique_ptr<sqlite3, ConnectionCloser> m_db;
    int m_transactionDepth = 0; // transactions open on it, the outermost first
};

// Called with the text of every statement prepared from then on (nothing to stop
// it): the tests gather the program's statements with it, to prepare each again
// on files of every layout. Null for none, as it is unless a test sets it.
using PrepareObserver = void (*)(std::string_view sqlText);
void ObservePrepares(PrepareObserver observer);

// A prepared statement with bound parameters. Values are only ever bound,
// never pasted into the statement text.
class Statement
{
public:
    Statement(Connection& connection, std::string_view sqlText);

    void bindNull(int index);
    void bindText(int index, std::string_view utf8);
    void bindText(int index, const QString& text);
    void bindText(int index, const char* utf8) { bindText(index, std::string_view(utf8)); }
    void bindInt(int index, std::int64_t value);
    void bindBlob(int index, const QByteArray& bytes);
    void bindDouble(int index, double value);
    // A number as the engine keeps it best: whole numbers as integers, others as reals.
    void bindNumber(int index, double value);

    // Steps once; returns true while a row is available.
    bool step();
    // Steps to completion, for statements that return nothing.
    void run();
    void reset();

    // The highest parameter the statement takes (?10 gives 10).
    int parameterCount() const;
    int columnCount() const;
    std::string_view columnName(int column) const;
    bool isNull(int column) const;
    int columnType(int column) const;
    std::int64_t columnInt(int column) const;
    double columnDouble(int column) const;
    std::string_view columnText(int column) const;
    // The column as text in one call, nothing for a null.
    std::optional<std::string_view> columnTextOrNull(int column) const;
    QString columnQString(int column) const;
    QByteArray columnBlob(int column) const;

private:
    Connection& m_connection;
    std::unique_ptr<sqlite3_stmt, StatementFinalizer> m_stmt;
};

// Rolls back in its destructor unless committed, so a write that fails half way
// leaves the file as it was. Begun while another is open, it is part of that one.
// A write takes the engine's reserved lock at once, so two writers wait for each
// other at the start rather than fail half way; a read only the shared lock, at
// its first read, beside other readers: what it reads is one moment of the file's.
class Transaction
{
public:
    enum class Intent
    {
        Write,
        Read
    };
    explicit Transaction(Connection& connection, Intent intent = Intent::Write);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    Connection& m_connection;
    int m_depth; // 0 for the outermost
    bool m_open = true;
};

// Throws the StoreError that fits an engine result code.
[[noreturn]] void throwEngineError(Connection& connection, int resultCode, const char* during);

} // namespace zorek::sql
