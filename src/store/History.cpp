#include "History.h"

#include "CsvField.h"
#include "Sqlite.h"
#include "StoreError.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace zorek {

namespace {

// A JSON string: the quote, the backslash and the control characters escaped.
// Written by hand because a JSON object of Qt's would sort the columns by name.
void appendJsonString(std::string& out, std::string_view text)
{
    out += '"';
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                static constexpr char kHex[] = "0123456789abcdef";
                out += "\\u00";
                out += kHex[(c >> 4) & 0xF];
                out += kHex[c & 0xF];
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

QString nowText()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
}

QString defaultWhat(const QString& table, RowWrite write)
{
    if (table == QStringLiteral("Players")) {
        return QStringLiteral("player");
    }
    if (table == QStringLiteral("Login")) {
        return QStringLiteral("login");
    }
    switch (write) {
    case RowWrite::Inserted:
        return QStringLiteral("stored");
    case RowWrite::Updated:
        return QStringLiteral("changed");
    case RowWrite::Deleted:
        return QStringLiteral("deleted");
    }
    return QString();
}

HistoryLine lineOf(sql::Statement& statement)
{
    HistoryLine line;
    line.id = statement.columnInt(0);
    line.change = statement.columnInt(1);
    line.at = statement.columnQString(2);
    line.who = statement.columnQString(3);
    line.what = statement.columnQString(4);
    line.table = statement.columnQString(5);
    line.rowId = statement.columnInt(6);
    line.before = statement.columnQString(7);
    line.after = statement.columnQString(8);
    line.dependents = statement.columnQString(9);
    return line;
}

std::vector<HistoryLine> linesOf(sql::Statement& statement)
{
    std::vector<HistoryLine> lines;
    while (statement.step()) {
        lines.push_back(lineOf(statement));
    }
    return lines;
}

constexpr const char* kLineColumns
    = "SELECT Id, Change, At, Who, What, TableName, RowId, Before, After, Dependents FROM History";

} // namespace

HistoryLog::HistoryLog(sql::Connection& connection)
    : m_connection(connection)
{ }

HistoryLog::Change::Change(HistoryLog& log, const QString& what)
    : m_log(log)
    , m_outer(!log.m_open)
{
    if (m_outer) {
        m_log.m_open = true;
        m_log.m_what = what;
        m_log.m_number = 0;
    }
}

HistoryLog::Change::~Change()
{
    if (m_outer) {
        m_log.m_open = false;
        m_log.m_what.clear();
        m_log.m_number = 0;
    }
}

std::int64_t HistoryLog::nextChange()
{
    sql::Statement statement(m_connection, "SELECT coalesce(max(Change), 0) + 1 FROM History");
    return statement.step() ? statement.columnInt(0) : 1;
}

void HistoryLog::rowWritten(const QString& table, RowWrite write, std::int64_t rowId,
    const HistoryValues& before, const HistoryValues& after)
{
    std::int64_t number = 0;
    QString what;
    if (m_open) {
        if (m_number == 0) {
            m_number = nextChange();
        }
        number = m_number;
        what = m_what;
    } else {
        number = nextChange();
        what = defaultWhat(table, write);
    }
    const bool hidden = std::find(m_hidden.begin(), m_hidden.end(), table) != m_hidden.end();
    const QString dependents
        = write == RowWrite::Deleted && m_dependents ? m_dependents(table, rowId) : QString();
    sql::Statement insert(m_connection,
        "INSERT INTO History (Change, At, Who, What, TableName, RowId, Before, After, Dependents)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    insert.bindInt(1, number);
    insert.bindText(2, nowText());
    insert.bindText(3, m_who);
    insert.bindText(4, what);
    insert.bindText(5, table);
    insert.bindInt(6, rowId);
    insert.bindText(7, hidden || before.empty() ? std::string() : HistoryValuesText(before));
    insert.bindText(8, hidden || after.empty() ? std::string() : HistoryValuesText(after));
    insert.bindText(9, dependents);
    insert.run();
    m_lastChange = number;
}

std::string HistoryValuesText(const HistoryValues& values)
{
    std::string text = "{";
    for (const auto& [column, value] : values) {
        if (text.size() > 1) {
            text += ',';
        }
        appendJsonString(text, column.toStdString());
        text += ':';
        if (value) {
            appendJsonString(text, *value);
        } else {
            text += "null";
        }
    }
    return text + '}';
}

HistoryValues HistoryValuesOf(const QString& text)
{
    if (text.isEmpty()) {
        return {};
    }
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        throw StoreError(StoreError::Kind::Io, "a damaged line of the history");
    }
    HistoryValues values;
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        values.emplace_back(it.key(),
            it.value().isNull() ? std::nullopt
                                : std::optional<std::string>(it.value().toString().toStdString()));
    }
    return values;
}

std::vector<HistoryLine> HistoryLines(
    sql::Connection& connection, const QString& since, std::int64_t match)
{
    sql::Statement statement(connection,
        std::string(kLineColumns)
            // A match's lines: its card's, and its scorecard rows' (kept under its id).
            + " WHERE (?1 = '' OR At >= ?1) AND (?2 = 0 OR (RowId = ?2"
              " AND TableName IN ('ODI', 'Batting', 'Bowling', 'Awards', 'InningsExtras', "
              "'CardPlaces', 'CricsheetMatches')))"
              " ORDER BY Id");
    statement.bindText(1, since);
    statement.bindInt(2, match);
    return linesOf(statement);
}

std::vector<HistoryLine> HistoryOfChange(sql::Connection& connection, std::int64_t change)
{
    sql::Statement statement(
        connection, std::string(kLineColumns) + " WHERE Change = ? ORDER BY Id");
    statement.bindInt(1, change);
    return linesOf(statement);
}

std::optional<RowTimes> RowTimesOf(
    sql::Connection& connection, const QString& table, std::int64_t rowId)
{
    sql::Statement statement(
        connection, "SELECT min(At), max(At) FROM History WHERE TableName = ? AND RowId = ?");
    statement.bindText(1, table);
    statement.bindInt(2, rowId);
    if (!statement.step() || statement.isNull(0)) {
        return std::nullopt;
    }
    return RowTimes { statement.columnQString(0), statement.columnQString(1) };
}

QString HistoryCsv(const std::vector<HistoryLine>& lines)
{
    QString csv = QStringLiteral("Change,At,Who,What,Table,Row,Before,After\r\n");
    for (const HistoryLine& line : lines) {
        csv += QString::number(line.change) + u',' + CsvField(line.at) + u',' + CsvField(line.who)
            + u',' + CsvField(line.what) + u',' + CsvField(line.table) + u','
            + QString::number(line.rowId) + u',' + CsvField(line.before) + u','
            + CsvField(line.after) + QStringLiteral("\r\n");
    }
    return csv;
}

void CreateHistoryTable(sql::Connection& connection)
{
    connection.execute("CREATE TABLE IF NOT EXISTS History ("
                       " Id INTEGER PRIMARY KEY,"
                       " Change INTEGER NOT NULL," // the lines of one change share it
                       " At TEXT NOT NULL," // UTC, ISO 8601
                       " Who TEXT NOT NULL," // the login user or the command
                       " What TEXT NOT NULL," // stored, corrected, deleted, undone, ...
                       " TableName TEXT NOT NULL,"
                       " RowId INTEGER NOT NULL,"
                       " Before TEXT NOT NULL," // the row's values: JSON, or empty
                       " After TEXT NOT NULL,"
                       " Dependents TEXT NOT NULL)"); // what a deleted row took along
    connection.execute("CREATE INDEX IF NOT EXISTS HistoryByChange ON History (Change)");
    connection.execute("CREATE INDEX IF NOT EXISTS HistoryByRow ON History (TableName, RowId)");
    connection.execute("CREATE INDEX IF NOT EXISTS HistoryByTime ON History (At)");
}

} // namespace zorek
