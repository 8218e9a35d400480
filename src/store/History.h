#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zorek::sql {
class Connection;
}

namespace zorek {

// A row's values as the history keeps them: each column by name, with the text the
// file stores (missing for its null).
using HistoryValues = std::vector<std::pair<QString, std::optional<std::string>>>;

enum class RowWrite
{
    Inserted,
    Updated,
    Deleted,
};

// The history of every change to the file's open tables: each row written is one
// line (when, who, what, which row, its values before and after), written in the
// transaction of the write itself, so that it lands with the change or not at all.
// The lines of one change share its number, by which it is undone.
class HistoryLog
{
public:
    explicit HistoryLog(sql::Connection& connection);

    // Who writes: the login user, or the command ("zorek-admin import-cricsheet").
    void setWho(const QString& who) { m_who = who; }
    const QString& who() const { return m_who; }

    // Every row written while a change is open is a line of that change, under its
    // name ("corrected"). A change opened inside another joins it: the outer one
    // names what the operator did.
    class Change
    {
    public:
        Change(HistoryLog& log, const QString& what);
        ~Change();
        Change(const Change&) = delete;
        Change& operator=(const Change&) = delete;

    private:
        HistoryLog& m_log;
        bool m_outer;
    };

    // The number of the last change that wrote a line (0 for none): a caller reads
    // it after its write has landed.
    std::int64_t lastChange() const { return m_lastChange; }

    // What a deleted row takes with it besides its values (an imported match's
    // scorecard), as text, asked for before the row goes.
    using Dependents = std::function<QString(const QString& table, std::int64_t rowId)>;
    void setDependents(Dependents dependents) { m_dependents = std::move(dependents); }
    // A table whose values are not kept (the login's password): its lines name the
    // row and the change only.
    void keepNoValuesOf(const QString& table) { m_hidden.push_back(table); }

    // Called by the open tables inside the transaction of each row they write.
    void rowWritten(const QString& table, RowWrite write, std::int64_t rowId,
        const HistoryValues& before, const HistoryValues& after);

private:
    std::int64_t nextChange();

    sql::Connection& m_connection;
    QString m_who;
    // The open change: its name and number (0 until its first line).
    bool m_open = false;
    QString m_what;
    std::int64_t m_number = 0;
    std::int64_t m_lastChange = 0;
    Dependents m_dependents;
    std::vector<QString> m_hidden;
};

// The values as the history's columns hold them: a JSON object in column order.
std::string HistoryValuesText(const HistoryValues& values);
// And back; nothing for an empty text. Throws StoreError for a damaged text.
HistoryValues HistoryValuesOf(const QString& text);

// One line of the history, as the file holds it.
struct HistoryLine
{
    std::int64_t id = 0;
    std::int64_t change = 0;
    QString at; // UTC, "2026-12-25T18:55:02Z"
    QString who, what, table;
    std::int64_t rowId = 0;
    QString before, after, dependents;
};

// The lines, oldest first: from a day on ("2026-12-25"; empty for all), of one
// match (0 for all): its card's row and its scorecard's rows.
std::vector<HistoryLine> HistoryLines(
    sql::Connection& connection, const QString& since = QString(), std::int64_t match = 0);
// The lines of one change, in the order they were written.
std::vector<HistoryLine> HistoryOfChange(sql::Connection& connection, std::int64_t change);
// When a row of a table was first written and last changed, from the history;
// nothing for a row written before the history was kept.
struct RowTimes
{
    QString stored, changed;
};
std::optional<RowTimes> RowTimesOf(
    sql::Connection& connection, const QString& table, std::int64_t rowId);

// The lines as CSV: a header row, then change, when, who, what, table, row,
// before, after.
QString HistoryCsv(const std::vector<HistoryLine>& lines);

// Makes the history table and its indexes where they are missing.
void CreateHistoryTable(sql::Connection& connection);

} // namespace zorek
