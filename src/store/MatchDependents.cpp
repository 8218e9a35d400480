#include "MatchDependents.h"

#include "Sqlite.h"
#include "StoreError.h"
#include "StoredValues.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace zorek {

namespace {

// Every table whose rows refer to a match and are deleted with it.
constexpr const char* kTables[] = { "CricsheetMatches", "TeamSheets", "Batting", "Fielding",
    "Bowling", "Officials", "Awards", "CardPlaces", "InningsBalls", "InningsExtras", "Stands" };

// A blob (an innings' packed balls) is kept as base64 under this name, so that a
// JSON text holds its bytes whole.
const QString kBlob = QStringLiteral("blob");

QJsonValue valueOf(sql::Statement& statement, int column)
{
    switch (statement.columnType(column)) {
    case SQLITE_NULL:
        return QJsonValue::Null;
    case SQLITE_INTEGER:
        return static_cast<qint64>(statement.columnInt(column));
    case SQLITE_FLOAT:
        return statement.columnDouble(column);
    case SQLITE_BLOB:
        return QJsonObject { { kBlob,
            QString::fromLatin1(statement.columnBlob(column).toBase64()) } };
    default:
        return statement.columnQString(column);
    }
}

void bindValue(sql::Statement& statement, int index, const QJsonValue& value)
{
    if (value.isNull()) {
        statement.bindNull(index);
    } else if (value.isObject()) {
        statement.bindBlob(
            index, QByteArray::fromBase64(value.toObject().value(kBlob).toString().toLatin1()));
    } else if (value.isDouble()) {
        const double number = value.toDouble();
        if (number == static_cast<double>(static_cast<qint64>(number))) {
            statement.bindInt(index, static_cast<qint64>(number));
        } else {
            statement.bindDouble(index, number);
        }
    } else {
        statement.bindText(index, value.toString());
    }
}

} // namespace

QString MatchDependentsOf(sql::Connection& connection, std::int64_t odi)
{
    QJsonObject tables;
    for (const char* table : kTables) {
        sql::Statement rows(connection, std::string("SELECT * FROM ") + table + " WHERE Odi = ?");
        rows.bindInt(1, odi);
        QJsonArray kept;
        QJsonArray columns;
        while (rows.step()) {
            if (columns.isEmpty()) {
                for (int c = 0; c < rows.columnCount(); ++c) {
                    columns.append(QString::fromUtf8(rows.columnName(c).data(),
                        static_cast<qsizetype>(rows.columnName(c).size())));
                }
            }
            QJsonArray row;
            for (int c = 0; c < rows.columnCount(); ++c) {
                row.append(valueOf(rows, c));
            }
            kept.append(row);
        }
        if (!kept.isEmpty()) {
            tables.insert(QString::fromLatin1(table),
                QJsonObject {
                    { QStringLiteral("columns"), columns }, { QStringLiteral("rows"), kept } });
        }
    }
    if (tables.isEmpty()) {
        return QString();
    }
    return QString::fromUtf8(QJsonDocument(tables).toJson(QJsonDocument::Compact));
}

void RestoreMatchDependents(sql::Connection& connection, const QString& dependents)
{
    if (dependents.isEmpty()) {
        return;
    }
    const QJsonDocument document = QJsonDocument::fromJson(dependents.toUtf8());
    if (!document.isObject()) {
        throw StoreError(StoreError::Kind::Io, "a damaged line of the history");
    }
    const QJsonObject tables = document.object();
    // The match's own scorecard row first: the others are found by it.
    for (const char* table : kTables) {
        const QJsonObject kept = tables.value(QString::fromLatin1(table)).toObject();
        const QJsonArray columns = kept.value(QStringLiteral("columns")).toArray();
        if (columns.isEmpty()) {
            continue;
        }
        std::string names;
        std::string marks;
        for (const QJsonValue& column : columns) {
            names += (names.empty() ? "" : ", ") + stored::quoteIdentifier(column.toString());
            marks += marks.empty() ? "?" : ", ?";
        }
        sql::Statement insert(connection,
            std::string("INSERT INTO ") + table + " (" + names + ") VALUES (" + marks + ")");
        for (const QJsonValue& row : kept.value(QStringLiteral("rows")).toArray()) {
            insert.reset();
            const QJsonArray values = row.toArray();
            for (qsizetype c = 0; c < columns.size(); ++c) {
                bindValue(insert, static_cast<int>(c) + 1, values.at(c));
            }
            insert.run();
        }
    }
}

} // namespace zorek
