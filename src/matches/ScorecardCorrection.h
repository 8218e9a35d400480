#pragma once

#include "MatchCorrection.h"
#include "store/MatchRecord.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace zorek {

class Session;

// An imported match's scorecard as a correction shows and takes it: every figure
// a text, as the operator types it, each row named by its person.
struct CorrectableBatter
{
    int position = 0;
    QString person, name;
    QString runs, balls, fours, sixes;
    QString howOut; // the kind of dismissal ("caught", "retired hurt") or "not out"
    bool bowlerNamed = false; // the dismissal names a bowler
    bool fieldersNamed = false; // and fielders

    bool operator==(const CorrectableBatter&) const = default;
};

struct CorrectableBowler
{
    int position = 0;
    QString person, name;
    QString overs, maidens, runs, wickets, wides, noBalls;

    bool operator==(const CorrectableBowler&) const = default;
};

struct CorrectableExtras
{
    QString byes, legByes, wides, noBalls, penalty;

    bool operator==(const CorrectableExtras&) const = default;
};

struct CorrectableInnings
{
    int number = 0; // 1 or 2
    QString team;
    std::vector<CorrectableBatter> batters; // in the batting order
    std::vector<CorrectableBowler> bowlers; // in the bowling order
    CorrectableExtras extras;

    bool operator==(const CorrectableInnings&) const = default;
};

struct CorrectableScorecard
{
    std::int64_t odi = 0;
    MatchRecord card; // as stored
    std::vector<CorrectableInnings> innings; // those that were batted
    QString award; // the person of the match, empty for none
    std::vector<std::pair<QString, QString>> players; // both XIs: person, printed name

    bool operator==(const CorrectableScorecard&) const = default;
};

// The figures of each row, as a correction and the command line name them
// ("runs", "howout"), with the box's label ("Runs") and the message for a value
// out of range ("Invalid Runs").
enum class ScorecardRowKind
{
    Batter,
    Bowler,
    Extras,
};
struct ScorecardFigure
{
    const char* key;
    const char* label;
};
std::span<const ScorecardFigure> ScorecardFiguresOf(ScorecardRowKind kind);
// A row's figure by its place among ScorecardFiguresOf its kind.
QString& FigureOf(CorrectableBatter& row, std::size_t figure);
QString& FigureOf(CorrectableBowler& row, std::size_t figure);
QString& FigureOf(CorrectableExtras& row, std::size_t figure);
const QString& FigureOf(const CorrectableBatter& row, std::size_t figure);
const QString& FigureOf(const CorrectableBowler& row, std::size_t figure);
const QString& FigureOf(const CorrectableExtras& row, std::size_t figure);

// The kinds of dismissal a batter's row may take, "not out" first.
QStringList DismissalKinds();

// The scorecard of the imported match, or nothing for a card typed by hand. The
// extras are those a correction left, else those its balls add up to. Throws
// StoreError as the reads do.
std::optional<CorrectableScorecard> CorrectableScorecardOf(Session& session, std::int64_t odi);

// Where a correction's value was refused: the row (its innings, its kind, its
// place among the rows of the kind; the award has innings 0) and the figure, by
// its place in ScorecardFiguresOf; the message names the box.
struct ScorecardFailure
{
    QString message; // "Invalid Runs"
    int innings = 0;
    ScorecardRowKind kind = ScorecardRowKind::Batter;
    int row = 0;
    int figure = 0;
    QString place; // as the command line names it: "batting.2.V SEHWAG.runs", "award"
};

// The checks of a corrected scorecard, the first failure in the scorecard's order.
// Only what differs from the stored scorecard is checked, so a scorecard always
// passes its own correction unchanged: each figure a whole number in its range, a
// batter's fours and sixes within his runs, overs as "9" or "9.4", no more
// maidens than overs, a dismissal among DismissalKinds that names the people its
// row names (a catch or stumping needs its fielder, a bowler's kind its bowler),
// no more than ten wickets an innings, a man of the match from the XIs.
std::optional<ScorecardFailure> CheckScorecardCorrection(
    const CorrectableScorecard& stored, const CorrectableScorecard& corrected);

// An innings' total as the corrected rows make it: the stored total with the
// batters' runs and the extras each added as they changed, the wickets with the
// dismissals, so that a run moved from the extras to a batter keeps the total.
// Nothing for a figure that is no number yet.
struct InningsTotal
{
    QString runs, wickets;
};
std::optional<InningsTotal> CorrectedTotalOf(
    const CorrectableScorecard& stored, const CorrectableScorecard& corrected, int innings);

// The card the corrected scorecard makes of the card given (the stored one, or
// the one the operator corrected beside it): where the scorecard's top scorers and
// bowlers, the totals or the man of the match differ from what the stored
// scorecard made, the card takes the new ones; the rest stays as given.
MatchRecord CardOfCorrectedScorecard(const MatchRecord& card, const CorrectableScorecard& stored,
    const CorrectableScorecard& corrected);

// Stores the checked correction of an imported match's scorecard, with the card
// it makes (its other fields as the card given, when one is), in one
// transaction: every scorecard row that changed with its line of the history,
// the card's fields that changed, who stands in each of its places, and the
// careers of the match's players derived again. Throws StoreError when the file
// refuses a value (nothing is then changed).
CorrectionOutcome CorrectImportedScorecard(Session& session, const CorrectableScorecard& stored,
    const CorrectableScorecard& corrected, const MatchRecord* card = nullptr);

} // namespace zorek
