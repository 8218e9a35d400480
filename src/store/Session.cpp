#include "Session.h"

#include "JetMigration.h"
#include "MatchDependents.h"
#include "OpenFailure.h"
#include "PrivateFiles.h"
#include "Schema.h"
#include "Secrets.h"
#include "Sqlite.h"
#include "StoreError.h"
#include "WholeFile.h"
#include "WriterLock.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <unistd.h>

namespace zorek {

namespace {

QByteArray keyFor(const QString& password)
{
    return password.toUtf8();
}

int schemaVersion(sql::Connection& connection)
{
    sql::Statement statement(connection, "PRAGMA user_version");
    return statement.step() ? static_cast<int>(statement.columnInt(0)) : 0;
}

} // namespace

Session::Session(const QString& path, std::unique_ptr<sql::Connection> connection)
    : m_path(path)
    , m_connection(std::move(connection))
{ }

void Session::checkColumns() const
{
    // A file of another program, or one an older program changed, may lack what
    // the windows read and write; it is refused now rather than at every Submit.
    std::string missing;
    const std::pair<const OpenTable*, const schema::TableDef*> tables[] = {
        { m_matches.get(), &schema::matchTable() },
        { m_login.get(), &schema::loginTable() },
        { m_players.get(), &schema::playerTable() },
    };
    for (const auto& [table, definition] : tables) {
        for (const schema::ColumnDef& column : definition->columns) {
            if (!table->findColumn(QString::fromLatin1(column.name))) {
                missing += (missing.empty() ? "" : ", ") + std::string(definition->name) + "."
                    + column.name;
            }
        }
    }
    if (!missing.empty()) {
        throw OpenError(OpenFailure::Damaged, "missing: " + missing,
            QStringLiteral("Missing: ") + QString::fromStdString(missing));
    }
}

void Session::writeTogether(const std::function<void()>& write)
{
    try {
        sql::Transaction transaction(*m_connection);
        write();
        transaction.commit();
    } catch (...) {
        m_matches->reload();
        m_login->reload();
        m_players->reload();
        throw;
    }
}

void Session::openTables(TableRows rows)
{
    const bool load = rows == TableRows::Loaded;
    m_matches = std::make_unique<OpenTable>(*m_connection, QStringLiteral("ODI"), load);
    m_login = std::make_unique<OpenTable>(*m_connection, QStringLiteral("Login"));
    m_players = std::make_unique<OpenTable>(*m_connection, QStringLiteral("Players"), load);
    m_history = std::make_unique<HistoryLog>(*m_connection);
    // The login's password is never written out, not even hashed, into the history.
    m_history->keepNoValuesOf(QStringLiteral("Login"));
    sql::Connection& connection = *m_connection;
    m_history->setDependents([&connection](const QString& table, std::int64_t rowId) {
        return table == QStringLiteral("ODI") ? MatchDependentsOf(connection, rowId) : QString();
    });
    for (OpenTable* table : { m_matches.get(), m_login.get(), m_players.get() }) {
        table->setHistory(m_history.get());
    }
}

Session::~Session()
{
    // The tables hold statements on the connection; they go first.
    m_players.reset();
    m_login.reset();
    m_matches.reset();
    m_connection.reset();
}

std::unique_ptr<Session> OpenDataBase(const QString& path, const QString& password,
    const CipherSettings& cipher, TableRows rows, Access access)
{
    bool keyAccepted = false;
    try {
        const QFileInfo info(path);
        if (!info.exists()) {
            throw OpenError(OpenFailure::Missing, "no database file");
        }
        // SQLite would wait on a pipe and fail obscurely on a folder, at the file's
        // name or at its journal's.
        // A link at the journal's name would have the engine write the journal
        // into whatever file it names.
        const QFileInfo journal(path + QStringLiteral("-journal"));
        if (!info.isFile() || journal.isSymLink() || (journal.exists() && !journal.isFile())) {
            throw OpenError(OpenFailure::NotAFile, "not a regular file");
        }
        // The file is always encrypted; an empty password would open a plain file.
        if (password.isEmpty()) {
            throw OpenError(OpenFailure::WrongPassword, "the database password is empty");
        }
        // Every write needs the file, and its journal beside it in the folder.
        if (!info.isWritable() || !QFileInfo(info.absolutePath()).isWritable()) {
            throw OpenError(OpenFailure::NotWritable, "the file or its folder is read-only");
        }
        // A database of the engine the program once used is turned into ours first.
        if (IsJetDatabase(path)) {
            MigrateJetDatabase(path, password, cipher);
        }
        // One writer at a time: a second is refused instead of working on a stale
        // copy. A reader takes no such lock.
        std::unique_ptr<WriterLock> writer;
        if (access == Access::Write) {
            writer = WriterLock::Take(path);
        }
        const SecretBytes key(keyFor(password));
        auto connection = std::make_unique<sql::Connection>(
            path, key.bytes(), sql::Connection::Mode::OpenExisting, cipher);
        // The engine's locks are taken for each transaction only, so that readers
        // read beside the writer; each side waits out the other's statement (a
        // record over the whole download takes seconds) rather than failing.
        connection->execute(access == Access::Read ? "PRAGMA busy_timeout = 30000"
                                                   : "PRAGMA busy_timeout = 120000");
        connection->execute("PRAGMA synchronous = FULL");
        // The record tables go with their match when it is deleted.
        connection->execute("PRAGMA foreign_keys = ON");
        sql::Connection& engine = *connection;
        std::unique_ptr<Session> session(new Session(path, std::move(connection)));
        // Declared after the session, so a failure rolls back before the connection
        // closes. A reader's open reads beside other readers (several open at
        // once for a record's tables) and beside a writer's transaction.
        auto lock = std::make_unique<sql::Transaction>(engine,
            access == Access::Read ? sql::Transaction::Intent::Read
                                   : sql::Transaction::Intent::Write);
        engine.execute("SELECT count(*) FROM sqlite_master"); // a wrong key fails here
        keyAccepted = true;
        int version = schemaVersion(engine);
        if (version > schema::LayoutVersion()) {
            throw OpenError(OpenFailure::Damaged, "database made by a newer ZOREK");
        }
        // An older file is brought to today's layout before any table is read, so
        // the tables load with every column and the check finds what it needs; a
        // reader does so as the writer it then is for the moment, and reads the
        // version again once it is (another may have upgraded it meanwhile).
        if (version < schema::LayoutVersion()) {
            if (!writer) {
                writer = WriterLock::Take(path);
            }
            if (access == Access::Read) {
                lock.reset();
                lock = std::make_unique<sql::Transaction>(engine);
                version = schemaVersion(engine);
            }
            if (version < schema::LayoutVersion()) {
                schema::UpgradeTables(engine, version);
            }
        }
        session->openTables(rows);
        session->checkColumns();
        lock->commit();
        if (access == Access::Read) {
            writer.reset(); // an upgrade is done and landed
            engine.execute("PRAGMA query_only = 1");
        }
        session->m_writerLock = std::move(writer);
        return session;
    } catch (const OpenError&) {
        throw;
    } catch (const StoreError& error) {
        throw OpenError(ClassifyOpenFailure(path, error, keyAccepted), error.what());
    } catch (const std::exception& error) {
        throw OpenError(OpenFailure::Other, error.what());
    }
}

void Session::changeKey(const QString& newPassword)
{
    if (newPassword.isEmpty()) {
        throw StoreError(StoreError::Kind::Refused, "the new database password is empty");
    }
    const SecretBytes key(keyFor(newPassword));
    m_connection->rekey(key.bytes());
}

void CloseDataBase(std::unique_ptr<Session>& session)
{
    session.reset();
}

bool KeyOpensFile(const QString& path, const QString& password, const CipherSettings& cipher)
{
    if (password.isEmpty() || !QFileInfo(path).isFile()) {
        return false;
    }
    try {
        const SecretBytes key(keyFor(password));
        sql::Connection connection(path, key.bytes(), sql::Connection::Mode::OpenExisting, cipher);
        connection.execute("SELECT count(*) FROM sqlite_master");
        return true;
    } catch (const StoreError&) {
        return false;
    }
}

void CreateDataBase(const QString& path, const QString& password,
    const std::function<void(Session&)>& fill, const CipherSettings& cipher)
{
    if (QFileInfo::exists(path)) {
        throw StoreError(StoreError::Kind::Refused, "a database already exists there");
    }
    if (password.isEmpty()) {
        throw StoreError(StoreError::Kind::Refused, "the database password setting is empty");
    }
    const QString temporary = TemporaryNameBeside(path, "new");
    const QByteArray temporaryName = QFile::encodeName(temporary);
    const auto removeTemporary = [&temporaryName] {
        ::unlink(temporaryName.constData());
        ::unlink(QByteArray(temporaryName + "-journal").constData());
    };
    removeTemporary();
    try {
        {
            // The file is the owner's alone from its first byte on, and a new file:
            // never one that a link at the temporary's name leads to.
            if (const QString why = MakeTemporaryFile(temporary); !why.isEmpty()) {
                throw StoreError(StoreError::Kind::Refused,
                    "cannot create the database file: " + why.toStdString());
            }
        }
        {
            const SecretBytes key(keyFor(password));
            sql::Connection connection(
                temporary, key.bytes(), sql::Connection::Mode::CreateNew, cipher);
            schema::CreateTables(connection);
        }
        {
            auto session = OpenDataBase(temporary, password, cipher);
            if (fill) {
                fill(*session);
            }
        }
        // link() refuses an existing name, so a database that appeared meanwhile is
        // never overwritten.
        if (::link(temporaryName.constData(), QFile::encodeName(path).constData()) != 0) {
            throw StoreError(StoreError::Kind::Refused,
                std::string("cannot create the database file: ") + std::strerror(errno));
        }
    } catch (...) {
        removeTemporary();
        throw;
    }
    removeTemporary();
}

} // namespace zorek
