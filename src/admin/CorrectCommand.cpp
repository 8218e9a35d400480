#include "CorrectCommand.h"

#include "matches/MatchCorrection.h"
#include "store/MatchColumns.h"
#include "store/OpenTable.h"
#include "store/Session.h"
#include "store/Sqlite.h"

#include <optional>
#include <span>

namespace zorek {

namespace {

// The match's row: a Cricsheet identifier first, else a typed card's id.
std::optional<std::int64_t> matchNamed(Session& session, const QString& match)
{
    sql::Statement imported(
        session.connection(), "SELECT Odi FROM CricsheetMatches WHERE MatchId = ?1");
    imported.bindText(1, match.trimmed());
    if (imported.step()) {
        return imported.columnInt(0);
    }
    bool whole = false;
    const qint64 id = match.trimmed().toLongLong(&whole);
    if (whole && id > 0 && session.matches().goToId(id)) {
        return id;
    }
    return std::nullopt;
}

// The card's field a place names; the series facts are the series details'.
std::optional<MatchField> fieldNamed(const QString& place)
{
    if (place.compare(QStringLiteral("award"), Qt::CaseInsensitive) == 0) {
        return MatchField::ManOfMatch;
    }
    for (const MatchFieldDef& def : MatchFields()) {
        if (def.field != MatchField::Id && !def.isSeriesFact
            && place.compare(QString::fromLatin1(def.column), Qt::CaseInsensitive) == 0) {
            return def.field;
        }
    }
    return std::nullopt;
}

// A scorecard place as the scorecard page names it: batting.INNINGS.NAME.runs,
// bowling.INNINGS.NAME.runs or .wickets. The card keeps the figures of its top
// scorers and bowlers: such a place is the card's field for that player (the
// side batting second bowls at innings 1). Nothing for a place of another form;
// an empty field, with why, for a scorecard figure the card does not keep.
struct ScorecardPlace
{
    std::optional<MatchField> field;
    QString refused;
};

// The place among the card's names that holds the player, letter case aside.
std::optional<std::size_t> placeOf(
    const MatchRecord& card, std::span<const MatchField> names, const QString& name)
{
    for (std::size_t k = 0; k < names.size(); ++k) {
        if (FieldText(card, names[k]).compare(name, Qt::CaseInsensitive) == 0) {
            return k;
        }
    }
    return std::nullopt;
}

std::optional<ScorecardPlace> scorecardPlaceNamed(const QString& place, const MatchRecord& card)
{
    const QStringList parts = place.split(u'.');
    if (parts.size() < 4) {
        return std::nullopt;
    }
    const QString kind = parts.front().toLower();
    if (kind != u"batting" && kind != u"bowling") {
        return std::nullopt;
    }
    bool number = false;
    const int innings = parts[1].toInt(&number);
    // A name may hold stops ("V. SEHWAG"): all between the innings and the figure.
    const QString name = parts.mid(2, parts.size() - 3).join(u'.').trimmed();
    const QString figure = parts.back().toLower();
    ScorecardPlace found;
    if (!number || (innings != 1 && innings != 2)) {
        found.refused = QStringLiteral("innings %1 is neither 1 nor 2").arg(parts[1]);
        return found;
    }
    using F = MatchField;
    if (kind == u"batting") {
        const F names[2][4] = { { F::FirstScorerName1, F::FirstScorerName2, F::FirstScorerName3,
                                    F::FirstScorerName4 },
            { F::SecondScorerName1, F::SecondScorerName2, F::SecondScorerName3,
                F::SecondScorerName4 } };
        const F runs[2][4] = { { F::FirstScorerRuns1, F::FirstScorerRuns2, F::FirstScorerRuns3,
                                   F::FirstScorerRuns4 },
            { F::SecondScorerRuns1, F::SecondScorerRuns2, F::SecondScorerRuns3,
                F::SecondScorerRuns4 } };
        if (figure != u"runs") {
            found.refused = QStringLiteral("a batter's %1 is not on the card: only the runs of its "
                                           "top scorers can be corrected yet")
                                .arg(figure);
            return found;
        }
        if (const auto k = placeOf(card, names[innings - 1], name)) {
            found.field = runs[innings - 1][*k];
            return found;
        }
        found.refused = QStringLiteral("%1 is none of the card's top scorers of innings %2: only "
                                       "their runs can be corrected yet")
                            .arg(name)
                            .arg(innings);
        return found;
    }
    // Innings 1 is bowled by the side batting second, whose bowlers the card lists
    // under its own name.
    const F names[2][2] = { { F::SecondBowlerName1, F::SecondBowlerName2 },
        { F::FirstBowlerName1, F::FirstBowlerName2 } };
    const F runs[2][2] = { { F::SecondBowlerRuns1, F::SecondBowlerRuns2 },
        { F::FirstBowlerRuns1, F::FirstBowlerRuns2 } };
    const F wickets[2][2] = { { F::SecondBowlerWickets1, F::SecondBowlerWickets2 },
        { F::FirstBowlerWickets1, F::FirstBowlerWickets2 } };
    if (figure != u"runs" && figure != u"wickets") {
        found.refused = QStringLiteral("a bowler's %1 is not on the card: only the runs and "
                                       "wickets of its top bowlers can be corrected yet")
                            .arg(figure);
        return found;
    }
    if (const auto k = placeOf(card, names[innings - 1], name)) {
        found.field = figure == u"runs" ? runs[innings - 1][*k] : wickets[innings - 1][*k];
        return found;
    }
    found.refused = QStringLiteral("%1 is none of the card's top bowlers of innings %2: only "
                                   "their figures can be corrected yet")
                        .arg(name)
                        .arg(innings);
    return found;
}

} // namespace

CorrectionRun CorrectFromCommandLine(
    Session& session, const QString& match, const QStringList& places, bool dryRun)
{
    CorrectionRun run;
    OpenTable& matches = session.matches();
    const std::optional<std::int64_t> id = matchNamed(session, match);
    if (!id || !matches.goToId(*id)) {
        run.refused = QStringLiteral("no match '%1' in the table").arg(match);
        matches.moveFirst();
        return run;
    }
    const MatchRecord stored = MatchColumns(matches).read(matches);
    matches.moveFirst();
    MatchEntry entry = EntryOfStoredCard(stored);
    for (const QString& assignment : places) {
        const qsizetype equals = assignment.indexOf(u'=');
        const QString place = equals > 0 ? assignment.left(equals).trimmed() : QString();
        std::optional<MatchField> field = equals > 0 ? fieldNamed(place) : std::nullopt;
        if (!field && equals > 0) {
            if (const auto scorecard = scorecardPlaceNamed(place, stored)) {
                if (!scorecard->field) {
                    run.refused = place + QStringLiteral(": ") + scorecard->refused;
                    return run;
                }
                field = scorecard->field;
            }
        }
        if (!field) {
            run.refused = QStringLiteral("no place '%1' on the card of match %2")
                              .arg(equals > 0 ? assignment.left(equals) : assignment, match);
            return run;
        }
        FieldText(entry.card, *field) = assignment.mid(equals + 1);
    }
    if (const auto failure = CheckCorrectionEntry(entry, stored)) {
        run.refused = failure->message;
        return run;
    }
    // The changes the correction will write, as it works them out.
    MatchEntry checked = entry;
    const MatchRecord corrected = CorrectedCardOf(stored, checked);
    for (const MatchField field : CorrectedFields(stored, corrected)) {
        run.changes.append(QStringLiteral("%1: '%2' -> '%3'")
                               .arg(QString::fromLatin1(MatchFieldOf(field).column),
                                   FieldText(stored, field), FieldText(corrected, field)));
    }
    if (dryRun || run.changes.isEmpty()) {
        return run;
    }
    run.written = CorrectMatchCard(session, *id, entry) == CorrectionOutcome::Corrected;
    return run;
}

} // namespace zorek
