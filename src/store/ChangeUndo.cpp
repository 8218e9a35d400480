#include "ChangeUndo.h"

#include "CardToScorecard.h"
#include "Careers.h"
#include "History.h"
#include "MatchColumns.h"
#include "MatchDependents.h"
#include "ScorecardRows.h"
#include "Session.h"
#include "Sqlite.h"
#include "StoreError.h"

#include <set>
#include <vector>

namespace zorek {

namespace {

OpenTable* tableNamed(Session& session, const QString& name)
{
    for (OpenTable* table : { &session.matches(), &session.players(), &session.login() }) {
        if (table->name() == name) {
            return table;
        }
    }
    return nullptr;
}

void goTo(OpenTable& table, std::int64_t rowId)
{
    table.clearFilter();
    if (!table.goToId(rowId)) {
        throw StoreError(StoreError::Kind::NoCurrentRow,
            "the row " + std::to_string(rowId) + " of " + table.name().toStdString()
                + " is no longer there");
    }
}

std::vector<std::pair<Column, FieldValue>> changesOf(
    const OpenTable& table, const HistoryValues& values)
{
    std::vector<std::pair<Column, FieldValue>> changes;
    for (const auto& [name, value] : values) {
        const std::optional<Column> column = table.findColumn(name);
        if (!column) {
            continue;
        }
        changes.emplace_back(
            *column, value ? FieldValue(QString::fromStdString(*value)) : FieldValue(std::nullopt));
    }
    return changes;
}

// A row is taken back only as the change left it: a write since (a correction,
// a revision's import, a career derived anew) would otherwise be lost without a
// word. Columns the table no longer has are passed over, as the take-back does.
void checkAsLeft(const OpenTable& table, std::int64_t rowId, const HistoryValues& after)
{
    for (const auto& [name, value] : after) {
        const std::optional<Column> column = table.findColumn(name);
        if (!column) {
            continue;
        }
        const FieldValue now = table.field(*column);
        const bool same = value ? now && now->toStdString() == *value : !now;
        if (!same) {
            const std::string row = table.name() == QStringLiteral("ODI") ? "the match"
                : table.name() == QStringLiteral("Players")               ? "the player"
                                                                          : "its row";
            throw StoreError(StoreError::Kind::Refused,
                row + " " + std::to_string(rowId) + " was changed after it (its "
                    + name.toStdString() + ")");
        }
    }
}

} // namespace

std::int64_t TakeBackChange(Session& session, std::int64_t change, const QString& what)
{
    const std::vector<HistoryLine> lines = HistoryOfChange(session.connection(), change);
    if (lines.empty()) {
        throw StoreError(StoreError::Kind::NoCurrentRow,
            "no change " + std::to_string(change) + " in the history");
    }
    std::int64_t takenBackBy = 0;
    session.writeTogether([&] {
        const HistoryLog::Change scope(session.history(), what);
        // A change that kept its scorecard rows' lines gives them back line by line;
        // an older one's card carries its figures back to the scorecard.
        std::set<std::int64_t> scorecardsLined;
        for (const HistoryLine& line : lines) {
            if (IsCorrectedScorecardTable(line.table)) {
                scorecardsLined.insert(line.rowId);
            }
        }
        for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
            if (IsCorrectedScorecardTable(line->table)) {
                TakeBackScorecardLine(session.connection(), &session.history(), *line);
                NotePlayersOfMatch(session.connection(), line->rowId);
                continue;
            }
            OpenTable* table = tableNamed(session, line->table);
            if (table == nullptr || line->table == QStringLiteral("Login")) {
                // The login's values are not kept: its writes are not taken back.
                continue;
            }
            const HistoryValues before = HistoryValuesOf(line->before);
            const HistoryValues after = HistoryValuesOf(line->after);
            if (before.empty() && !after.empty()) {
                goTo(*table, line->rowId);
                checkAsLeft(*table, line->rowId, after);
                table->deleteCurrent();
            } else if (!before.empty() && after.empty()) {
                table->restoreRow(line->rowId, before);
                RestoreMatchDependents(session.connection(), line->dependents);
            } else if (!before.empty()) {
                goTo(*table, line->rowId);
                checkAsLeft(*table, line->rowId, after);
                const bool card = table == &session.matches();
                const MatchRecord left = card ? MatchColumns(*table).read(*table) : MatchRecord();
                table->update(changesOf(*table, before));
                if (card) {
                    // An imported card's scorecard goes back with it, and its
                    // players' careers follow.
                    goTo(*table, line->rowId);
                    if (!scorecardsLined.contains(line->rowId)) {
                        CarryCardToScorecard(session.connection(), &session.history(), line->rowId,
                            left, MatchColumns(*table).read(*table));
                    }
                    NotePlayersOfMatch(session.connection(), line->rowId);
                }
            }
        }
        // A match that went again takes its scorecard's careers along; one that came
        // back has them back from the lines above.
        DerivePendingCareers(session);
        takenBackBy = session.history().lastChange();
    });
    session.matches().moveFirst();
    session.players().moveFirst();
    return takenBackBy;
}

} // namespace zorek
