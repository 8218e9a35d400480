#include "Sqlite.h"

#include "StoreError.h"

#include <atomic>
#include <cmath>
#include <string>

namespace zorek::sql {

namespace {

StoreError::Kind kindFor(int resultCode)
{
    switch (resultCode & 0xff) {
    case SQLITE_CONSTRAINT:
    case SQLITE_TOOBIG:
    case SQLITE_MISMATCH:
        return StoreError::Kind::Refused;
    default:
        return StoreError::Kind::Io;
    }
}

} // namespace

void throwEngineError(Connection& connection, int resultCode, const char* during)
{
    throw StoreError(kindFor(resultCode),
        std::string(during) + ": " + connection.errorMessage() + " (code "
            + std::to_string(resultCode) + ")",
        resultCode);
}

Connection::Connection(
    const QString& path, const QByteArray& key, Mode mode, const CipherSettings& cipher)
{
    if (const auto problem = CipherSettingsProblem(cipher)) {
        throw StoreError(
            StoreError::Kind::OpenFailed, "cipher settings: " + problem->toStdString());
    }
    const QByteArray utf8Path = path.toUtf8();
    // One connection, used from the window thread only: no per-call locking needed.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
    if (mode == Mode::CreateNew) {
        flags |= SQLITE_OPEN_CREATE;
    }
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(utf8Path.constData(), &raw, flags, nullptr);
    m_db.reset(raw);
    if (rc != SQLITE_OK) {
        throw StoreError(StoreError::Kind::OpenFailed, "cannot open database file");
    }
    sqlite3_extended_result_codes(raw, 1);
    // An empty key leaves the file unencrypted; only tools and tests ask for that.
    if (!key.isEmpty()
        && sqlite3_key(raw, key.constData(), static_cast<int>(key.size())) != SQLITE_OK) {
        throw StoreError(StoreError::Kind::OpenFailed, "cannot apply the database key");
    }
    if (!key.isEmpty()) {
        // Checked above: numbers, and algorithm names from a fixed list. SQLCipher 3
        // passes over the two algorithm pragmas (it knows only these), version 4
        // would otherwise take its own defaults.
        const std::string settings = "PRAGMA cipher_page_size = " + std::to_string(cipher.pageSize)
            + "; PRAGMA kdf_iter = " + std::to_string(cipher.kdfIterations)
            + "; PRAGMA cipher_kdf_algorithm = " + cipher.kdfAlgorithm.toStdString()
            + "; PRAGMA cipher_hmac_algorithm = " + cipher.hmacAlgorithm.toStdString() + ";";
        execute(settings.c_str());
    }
}

void Connection::rekey(const QByteArray& key)
{
    const int rc = sqlite3_rekey(m_db.get(), key.constData(), static_cast<int>(key.size()));
    if (rc != SQLITE_OK) {
        throwEngineError(*this, rc, "changing the database key");
    }
}

void Connection::execute(const char* sqlText)
{
    char* message = nullptr;
    const int rc = sqlite3_exec(m_db.get(), sqlText, nullptr, nullptr, &message);
    sqlite3_free(message);
    if (rc != SQLITE_OK) {
        throwEngineError(*this, rc, sqlText);
    }
}

std::int64_t Connection::lastInsertRowId() const
{
    return sqlite3_last_insert_rowid(m_db.get());
}

std::string Connection::errorMessage() const
{
    return sqlite3_errmsg(m_db.get());
}

namespace {

std::atomic<PrepareObserver> g_prepareObserver { nullptr };

} // namespace

void ObservePrepares(PrepareObserver observer)
{
    g_prepareObserver.store(observer);
}

Statement::Statement(Connection& connection, std::string_view sqlText)
    : m_connection(connection)
{
    if (const PrepareObserver observer = g_prepareObserver.load(std::memory_order_relaxed)) {
        observer(sqlText);
    }
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(
        connection.handle(), sqlText.data(), static_cast<int>(sqlText.size()), &raw, nullptr);
    m_stmt.reset(raw);
    if (rc != SQLITE_OK) {
        throwEngineError(connection, rc, "prepare");
    }
}

void Statement::bindNull(int index)
{
    const int rc = sqlite3_bind_null(m_stmt.get(), index);
    if (rc != SQLITE_OK) {
        throwEngineError(m_connection, rc, "bind");
    }
}

void Statement::bindText(int index, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    bindText(index, std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

void Statement::bindText(int index, std::string_view utf8)
{
    const int rc = sqlite3_bind_text64(
        m_stmt.get(), index, utf8.data(), utf8.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    if (rc != SQLITE_OK) {
        throwEngineError(m_connection, rc, "bind");
    }
}

void Statement::bindBlob(int index, const QByteArray& bytes)
{
    const int rc = sqlite3_bind_blob64(m_stmt.get(), index, bytes.constData(),
        static_cast<sqlite3_uint64>(bytes.size()), SQLITE_TRANSIENT);
    if (rc != SQLITE_OK) {
        throwEngineError(m_connection, rc, "bind");
    }
}

int Statement::parameterCount() const
{
    return sqlite3_bind_parameter_count(m_stmt.get());
}

void Statement::bindInt(int index, std::int64_t value)
{
    const int rc = sqlite3_bind_int64(m_stmt.get(), index, value);
    if (rc != SQLITE_OK) {
        throwEngineError(m_connection, rc, "bind");
    }
}

void Statement::bindNumber(int index, double value)
{
    if (std::trunc(value) == value && std::fabs(value) < 9.0e15) {
        bindInt(index, static_cast<std::int64_t>(value));
    } else {
        bindDouble(index, value);
    }
}

void Statement::bindDouble(int index, double value)
{
    const int rc = sqlite3_bind_double(m_stmt.get(), index, value);
    if (rc != SQLITE_OK) {
        throwEngineError(m_connection, rc, "bind");
    }
}

bool Statement::step()
{
    const int rc = sqlite3_step(m_stmt.get());
    if (rc == SQLITE_ROW) {
        return true;
    }
    if (rc == SQLITE_DONE) {
        return false;
    }
    sqlite3_reset(m_stmt.get());
    throwEngineError(m_connection, rc, "step");
}

void Statement::run()
{
    while (step()) { }
}

void Statement::reset()
{
    sqlite3_reset(m_stmt.get());
    sqlite3_clear_bindings(m_stmt.get());
}

int Statement::columnCount() const
{
    return sqlite3_column_count(m_stmt.get());
}

std::string_view Statement::columnName(int column) const
{
    const char* name = sqlite3_column_name(m_stmt.get(), column);
    return name != nullptr ? std::string_view(name) : std::string_view();
}

bool Statement::isNull(int column) const
{
    return columnType(column) == SQLITE_NULL;
}

int Statement::columnType(int column) const
{
    return sqlite3_column_type(m_stmt.get(), column);
}

std::int64_t Statement::columnInt(int column) const
{
    return sqlite3_column_int64(m_stmt.get(), column);
}

double Statement::columnDouble(int column) const
{
    return sqlite3_column_double(m_stmt.get(), column);
}

std::string_view Statement::columnText(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt.get(), column));
    if (text == nullptr) {
        return {};
    }
    return { text, static_cast<std::size_t>(sqlite3_column_bytes(m_stmt.get(), column)) };
}

QByteArray Statement::columnBlob(int column) const
{
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_stmt.get(), column));
    return QByteArray(bytes, bytes == nullptr ? 0 : sqlite3_column_bytes(m_stmt.get(), column));
}

std::optional<std::string_view> Statement::columnTextOrNull(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt.get(), column));
    if (text == nullptr) {
        // A null, or an allocation failure the engine reports as an error.
        if (sqlite3_errcode(m_connection.handle()) == SQLITE_NOMEM) {
            throwEngineError(m_connection, SQLITE_NOMEM, "read");
        }
        return std::nullopt;
    }
    return std::string_view(
        text, static_cast<std::size_t>(sqlite3_column_bytes(m_stmt.get(), column)));
}

QString Statement::columnQString(int column) const
{
    const std::string_view text = columnText(column);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A transaction begun inside another is a savepoint of it: it can be taken back
// alone, and lands only when the outer one does.
Transaction::Transaction(Connection& connection, Intent intent)
    : m_connection(connection)
    , m_depth(connection.m_transactionDepth)
{
    if (m_depth == 0) {
        m_connection.execute(intent == Intent::Read ? "BEGIN" : "BEGIN IMMEDIATE");
    } else {
        m_connection.execute(("SAVEPOINT zorek_" + std::to_string(m_depth)).c_str());
    }
    ++m_connection.m_transactionDepth;
}

Transaction::~Transaction()
{
    if (!m_open) {
        return;
    }
    --m_connection.m_transactionDepth;
    if (m_depth == 0) {
        sqlite3_exec(m_connection.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    } else {
        const std::string name = "zorek_" + std::to_string(m_depth);
        sqlite3_exec(m_connection.handle(), ("ROLLBACK TO " + name + "; RELEASE " + name).c_str(),
            nullptr, nullptr, nullptr);
    }
}

void Transaction::commit()
{
    if (m_depth == 0) {
        m_connection.execute("COMMIT");
    } else {
        m_connection.execute(("RELEASE zorek_" + std::to_string(m_depth)).c_str());
    }
    m_open = false;
    --m_connection.m_transactionDepth;
}

} // namespace zorek::sql
