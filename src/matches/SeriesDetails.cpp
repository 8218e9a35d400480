#include "SeriesDetails.h"

#include "store/FilterGuard.h"
#include "store/History.h"
#include "store/MatchColumns.h"
#include "store/OpenTable.h"
#include "store/SeriesLists.h"
#include "store/SortedList.h"
#include "store/StoreError.h"
#include "store/TextConversions.h"

#include <string>

namespace zorek {

namespace {

const QString kMessageTitle = QStringLiteral("Message");
const QString kFinalMark = QStringLiteral("TRUE");

SeriesDetailsFailure seriesNotFound()
{
    return { QStringLiteral("Series not Found."), QStringLiteral("Error @ Message"),
        SeriesDetailsBox::Series };
}

std::string utf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace

void FillSeriesNames(OpenTable& matches, SortedList& seriesList)
{
    seriesList = SeriesRunList(matches, true);
    matches.moveFirst();
}

SortedList WinnerTeamList(OpenTable& matches)
{
    const MatchColumns columns(matches);
    const Column team1 = columns.team1();
    const Column team2 = columns.team2();
    return matches.folded(
        "winner teams", SortedList {}, [team1, team2](SortedList& list, const PackedRow& row) {
            for (const Column column : { team1, team2 }) {
                if (const auto value = OpenTable::ValueOf(row, column)) {
                    list.addUtf8(*value);
                }
            }
        });
}

void FillWinnerTeams(OpenTable& matches, SortedList& teamList)
{
    teamList = WinnerTeamList(matches);
    matches.moveFirst();
}

QStringList DistinctFill(const SortedList& list)
{
    return list.distinctEntries();
}

std::vector<FinalChoice> SeriesFinalChoices(OpenTable& matches, const QString& series)
{
    const MatchColumns columns(matches);
    FilterGuard guard(matches, FilterGuard::Then::MoveFirst);

    const Column date = columns.date();
    const Column team1 = columns.team1();
    const Column team2 = columns.team2();
    matches.setFilter(columns.series(), series);
    std::vector<FinalChoice> choices;
    const Column final = columns.final();
    const std::string mark = utf8(kFinalMark);
    for (matches.moveFirst(); !matches.eof(); matches.moveNext()) {
        choices.push_back({ matches.text(date) + QStringLiteral(" : ") + matches.text(team1) + u'\t'
                + matches.text(team2),
            matches.currentId(), matches.fieldEquals(final, mark) });
    }
    return choices;
}

std::optional<StoredSeriesFacts> SeriesFactsOf(OpenTable& matches, const QString& series)
{
    const MatchColumns columns(matches);
    // Where a save puts them: the first row of the series, named in capitals.
    const std::string name = utf8(text::UpperCase(series));
    const Column seriesColumn = columns.series();
    std::optional<StoredSeriesFacts> facts;
    for (matches.moveFirst(); !matches.eof(); matches.moveNext()) {
        if (matches.fieldEquals(seriesColumn, name)) {
            facts = StoredSeriesFacts { matches.text(columns.manOfSeries()),
                matches.text(columns.winner()) };
            break;
        }
    }
    matches.moveFirst();
    return facts;
}

QString SeriesDetailsUpdatedText()
{
    return QStringLiteral("Man of The Series") + u'\r' + QStringLiteral("and")
        + QStringLiteral("Winner") + u'\r' + QStringLiteral("Updated.");
}

std::optional<SeriesDetailsFailure> SaveSeriesDetails(OpenTable& matches, SeriesDetailsEntry& entry)
{
    const MatchColumns columns(matches);
    const QString winner = text::UpperCase(entry.winner);
    bool known = false;
    for (const QString& team : std::as_const(entry.winnerEntries)) {
        known = known || text::UpperCase(team) == winner;
    }
    if (!known) {
        return SeriesDetailsFailure { QStringLiteral("Invalid Data."), kMessageTitle,
            SeriesDetailsBox::Winner };
    }
    entry.manOfSeries = text::UpperCase(entry.manOfSeries);
    entry.winner = winner;
    if (entry.winner.isEmpty() || entry.manOfSeries.isEmpty() || !entry.finalId) {
        const SeriesDetailsBox focus = !entry.finalId ? SeriesDetailsBox::FinalList
            : entry.winner.isEmpty()                  ? SeriesDetailsBox::Winner
                                                      : SeriesDetailsBox::ManOfSeries;
        return SeriesDetailsFailure { QStringLiteral("Invalid Data"), kMessageTitle, focus };
    }

    try {
        matches.clearFilter();
        const Column series = columns.series();
        const Column final = columns.final();
        const std::string seriesName = utf8(text::UpperCase(entry.series));
        const std::string mark = utf8(kFinalMark);

        // One pass finds the series' first row, the chosen final's row and its
        // series, and every row that carries a final mark.
        std::optional<int> firstRow;
        std::optional<int> finalRow;
        std::string finalSeries;
        std::vector<std::pair<int, std::string>> markedRows; // position, series
        for (matches.moveFirst(); !matches.eof(); matches.moveNext()) {
            const std::string_view rowSeries
                = matches.rawField(series).value_or(std::string_view());
            if (!firstRow && rowSeries == seriesName) {
                firstRow = matches.position();
            }
            if (!finalRow && matches.currentId() == *entry.finalId) {
                finalRow = matches.position();
                finalSeries = std::string(rowSeries);
            }
            if (matches.fieldEquals(final, mark)) {
                markedRows.emplace_back(matches.position(), std::string(rowSeries));
            }
        }
        if (!firstRow || !finalRow) {
            matches.moveFirst();
            return seriesNotFound();
        }

        std::vector<OpenTable::RowChange> changes;
        changes.push_back({ *firstRow,
            { { columns.manOfSeries(), entry.manOfSeries }, { columns.winner(), entry.winner } } });
        // Only the series' own earlier final loses its mark; the finals of other
        // series stay as they were recorded.
        for (const auto& [position, rowSeries] : markedRows) {
            if (rowSeries == seriesName || rowSeries == finalSeries) {
                changes.push_back({ position, { { final, QString() } } });
            }
        }
        changes.push_back({ *finalRow, { { final, kFinalMark } } });
        std::optional<HistoryLog::Change> change;
        if (HistoryLog* history = matches.history()) {
            change.emplace(*history, QStringLiteral("series facts"));
        }
        matches.updateRows(changes);
        matches.moveFirst();
    } catch (const StoreError& error) {
        matches.moveFirst();
        // A value the columns refuse is the entry's, told as the window tells every
        // failed entry; a file that fails (full, in use, damaged) is no series not
        // found: the caller tells why.
        if (error.kind() == StoreError::Kind::Refused) {
            return seriesNotFound();
        }
        throw;
    }
    return std::nullopt;
}

} // namespace zorek
