#include "JetMigration.h"

#include "JetHeader.h"
#include "JetIsolatedReader.h"
#include "Leftovers.h"
#include "PasswordHash.h"
#include "Schema.h"
#include "Secrets.h"
#include "Sqlite.h"
#include "StoreError.h"
#include "TextConversions.h"
#include "WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorek {

namespace {

[[noreturn]] void fail(const std::string& what)
{
    throw StoreError(StoreError::Kind::OpenFailed, what);
}

QByteArray headerOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.read(kJetHeaderSize);
}

std::string quoted(const QString& identifier)
{
    return '"' + QString(identifier).replace(u'"', QStringLiteral("\"\"")).toStdString() + '"';
}

// Where each column of the Jet table goes in the new table: the ZOREK column of
// that name (any letter case), or a text column of its own added for it.
struct ColumnPlan
{
    QString name; // as the new table names it
    schema::ColumnKind kind = schema::ColumnKind::Text;
};

std::vector<ColumnPlan> planColumns(
    sql::Connection& connection, const schema::TableDef& def, const JetTable& table)
{
    std::vector<ColumnPlan> plan;
    for (const JetTable::ColumnInfo& column : table.columns) {
        const schema::ColumnDef* known = nullptr;
        for (const schema::ColumnDef& candidate : def.columns) {
            if (QString::fromLatin1(candidate.name).compare(column.name, Qt::CaseInsensitive)
                == 0) {
                known = &candidate;
            }
        }
        if (known != nullptr) {
            plan.push_back({ QString::fromLatin1(known->name), known->kind });
            continue;
        }
        for (const ColumnPlan& earlier : plan) {
            if (earlier.name.compare(column.name, Qt::CaseInsensitive) == 0) {
                fail("two columns named " + column.name.toStdString());
            }
        }
        connection.execute(("ALTER TABLE " + quoted(QString::fromLatin1(def.name)) + " ADD COLUMN "
            + quoted(column.name) + " TEXT")
                               .c_str());
        plan.push_back({ column.name, schema::ColumnKind::Text });
    }
    return plan;
}

int copyTable(sql::Connection& connection, const schema::TableDef& def, const JetTable& table)
{
    const std::vector<ColumnPlan> plan = planColumns(connection, def, table);
    std::string names;
    std::string marks;
    for (const ColumnPlan& column : plan) {
        names += (names.empty() ? "" : ", ") + quoted(column.name);
        marks += marks.empty() ? "?" : ", ?";
    }
    if (plan.empty()) {
        return 0;
    }
    sql::Statement insert(connection,
        "INSERT INTO " + quoted(QString::fromLatin1(def.name)) + " (" + names + ") VALUES (" + marks
            + ")");
    for (const auto& row : table.rows) {
        insert.reset();
        for (std::size_t i = 0; i < plan.size(); ++i) {
            const int index = static_cast<int>(i) + 1;
            if (!row[i]) {
                insert.bindNull(index);
                continue;
            }
            if (plan[i].kind == schema::ColumnKind::Text) {
                insert.bindText(index, *row[i]);
                continue;
            }
            const auto number = text::StrictNumber(QString::fromStdString(*row[i]), QLocale::c());
            if (!number) {
                fail("not a number in " + std::string(def.name) + "." + plan[i].name.toStdString()
                    + ": " + *row[i]);
            }
            insert.bindNumber(index, *number);
        }
        insert.run();
    }
    return static_cast<int>(table.rows.size());
}

// The kept original of an earlier attempt that stopped before the replace: the
// same file under both names, or the same bytes.
bool sameFile(const QString& a, const QString& b)
{
    struct stat first
    { };
    struct stat second
    { };
    // lstat: a kept name that is a link is never taken for the original, which
    // the replace would then leave nowhere.
    if (::lstat(QFile::encodeName(a).constData(), &first) != 0
        || ::lstat(QFile::encodeName(b).constData(), &second) != 0 || S_ISLNK(first.st_mode)
        || S_ISLNK(second.st_mode)) {
        return false;
    }
    if (first.st_dev == second.st_dev && first.st_ino == second.st_ino) {
        return true;
    }
    QFile fa(a);
    QFile fb(b);
    return fa.open(QIODevice::ReadOnly) && fb.open(QIODevice::ReadOnly)
        && fa.readAll() == fb.readAll();
}

// The login rows as the new file keeps them: a password the old file held as
// plain text arrives hashed, so it is in the new file in no readable form at all.
JetTable hashedLogins(const JetTable& logins)
{
    JetTable hashed = logins;
    for (std::size_t c = 0; c < hashed.columns.size(); ++c) {
        if (hashed.columns[c].name.compare(QStringLiteral("Pass"), Qt::CaseInsensitive) != 0) {
            continue;
        }
        for (auto& row : hashed.rows) {
            if (c < row.size() && row[c] && !row[c]->empty()) {
                QString plain = QString::fromStdString(*row[c]);
                if (!IsPasswordHash(plain)) {
                    row[c] = HashLoginPassword(plain).toStdString();
                }
                WipeSecret(plain);
            }
        }
    }
    return hashed;
}

} // namespace

bool IsJetDatabase(const QString& path)
{
    return ReadJetHeader(headerOf(path)).has_value();
}

JetMigrationReport MigrateJetDatabase(
    const QString& path, const QString& password, const CipherSettings& cipher)
{
    const auto header = ReadJetHeader(headerOf(path));
    if (!header) {
        fail("not a Jet database");
    }
    if (header->version != 1) {
        fail("only Jet 4 databases are migrated");
    }
    if (!header->password.isEmpty() && header->password != password) {
        fail("the database password differs");
    }
    if (password.isEmpty()) {
        fail("the database password setting is empty");
    }

    JetMigrationReport report;
    std::vector<JetTable> tables = ReadJetTablesApart(
        path, { QStringLiteral("ODI"), QStringLiteral("Login"), QStringLiteral("Players") });
    const JetTable& matches = tables[0];
    const JetTable& logins = tables[1];
    const JetTable& players = tables[2];
    // Without a login row nobody could ever log in to the migrated file.
    if (logins.rows.empty()) {
        fail("the Jet file has no login");
    }

    const QString temporary = TemporaryNameBeside(path, "migrating");
    const QByteArray temporaryName = QFile::encodeName(temporary);
    const QByteArray pathName = QFile::encodeName(path);
    const QString kept = path + QStringLiteral(".jet");
    const QByteArray keptName = QFile::encodeName(kept);
    const auto removeTemporary = [&] {
        ::unlink(temporaryName.constData());
        ::unlink(QByteArray(temporaryName + "-journal").constData());
    };
    // A migration killed half-way leaves its temporary behind; the next attempt
    // takes away those whose process is gone.
    RemoveLeftovers(QFileInfo(path).absolutePath(), { QFileInfo(path).fileName() });
    removeTemporary();
    bool linkedKept = false;
    try {
        if (const QString why = MakeTemporaryFile(temporary); !why.isEmpty()) {
            fail("cannot make " + temporary.toStdString() + ": " + why.toStdString());
        }
        {
            const SecretBytes key(password.toUtf8());
            sql::Connection connection(
                temporary, key.bytes(), sql::Connection::Mode::CreateNew, cipher);
            schema::CreateTables(connection);
            connection.execute("PRAGMA synchronous = FULL");
            sql::Transaction transaction(connection);
            report.matches = copyTable(connection, schema::matchTable(), matches);
            report.logins = copyTable(connection, schema::loginTable(), hashedLogins(logins));
            report.players = copyTable(connection, schema::playerTable(), players);
            transaction.commit();
        }
        SyncFile(temporary);

        // Keep the original under a second name first (the same file, so nothing is
        // copied); a kept original from an earlier attempt is never replaced.
        if (::link(pathName.constData(), keptName.constData()) == 0) {
            linkedKept = true;
        } else if (errno != EEXIST || !sameFile(kept, path)) {
            fail("cannot keep the original as " + kept.toStdString());
        }
        // The one step that changes what the path names: whole or not at all.
        if (::rename(temporaryName.constData(), pathName.constData()) != 0) {
            fail(std::string("cannot replace the Jet file: ") + std::strerror(errno));
        }
        // The original keeps the login password in plain text (and the record in
        // the clear): whatever mode it had, it is the owner's alone from now on.
        ::chmod(keptName.constData(), 0600);
        SyncFolderOf(path);
    } catch (...) {
        removeTemporary();
        if (linkedKept) {
            ::unlink(keptName.constData());
        }
        throw;
    }
    report.keptAs = kept;
    return report;
}

} // namespace zorek
