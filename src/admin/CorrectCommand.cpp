/*
 * Turns PLACE=VALUE texts from a command line into one correction of a stored match. The match is
 * looked up, the assignments are applied to copies of its card and scorecard held in memory, the
 * copies are checked, and the differences are listed before anything is written. The values as
 * read stay beside the changed copies for the whole run, because the checks and the list of
 * changes compare the two. The first assignment or check that fails ends the run with its reason,
 * ahead of the write at the end.
 */
#include "CorrectCommand.h"

#include "matches/MatchCorrection.h"
#include "matches/ScorecardCorrection.h"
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
    // The same number may be an imported match's identifier and another card's id; asking this
    // table first lets the identifier win.
    sql::Statement imported(
        session.connection(), "SELECT Odi FROM CricsheetMatches WHERE MatchId = ?1");
    imported.bindText(1, match.trimmed());
    if (imported.step()) {
        return imported.columnInt(0);
    }
    bool whole = false;
    // toLongLong clears `whole` for text such as "12a" and for a number too large, so neither is
    // tried as an id.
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
    // The id and the series facts are passed over, so a place naming one gives nullopt and the
    // caller goes on to try it as a scorecard place.
    for (const MatchFieldDef& def : MatchFields()) {
        if (def.field != MatchField::Id && !def.isSeriesFact
            && place.compare(QString::fromLatin1(def.column), Qt::CaseInsensitive) == 0) {
            return def.field;
        }
    }
    return std::nullopt;
}

// A scorecard place as the scorecard page names it: batting.INNINGS.NAME.FIGURE,
// bowling.INNINGS.NAME.FIGURE (the side batting second bowls at innings 1) or
// extras.INNINGS.FIGURE, set to the value in the scorecard given. Nothing for a
// place of another form; why, for a place of the form the scorecard lacks.
std::optional<QString> setScorecardPlace(
    CorrectableScorecard& card, const QString& place, const QString& value)
{
    // split keeps empty parts and gives at least one, so front() holds even for an empty place.
    const QStringList parts = place.split(u'.');
    const QString kind = parts.front().toLower();
    const bool extras = kind == u"extras";
    // This length test guards parts[1] and the mid() below: extras.1.byes has three parts, a
    // batter's or bowler's place four or more.
    if ((kind != u"batting" && kind != u"bowling" && !extras) || parts.size() < (extras ? 3 : 4)) {
        return std::nullopt;
    }
    bool number = false;
    const int inningsNumber = parts[1].toInt(&number);
    // A name may hold stops ("V. SEHWAG"): all between the innings and the figure.
    const QString name = parts.mid(2, parts.size() - 3).join(u'.').trimmed();
    // For "batting.1.V. SEHWAG.runs" the split gives five parts: the third and fourth join again
    // as "V. SEHWAG", and the last is the figure.
    const QString figure = parts.back().toLower();
    if (!number || (inningsNumber != 1 && inningsNumber != 2)) {
        return QStringLiteral("innings %1 is neither 1 nor 2").arg(parts[1]);
    }
    CorrectableInnings* innings = nullptr;
    // Found by its number, not by its position, since the card may lack an innings.
    for (CorrectableInnings& one : card.innings) {
        innings = one.number == inningsNumber ? &one : innings;
    }
    if (innings == nullptr) {
        return QStringLiteral("innings %1 was not batted").arg(inningsNumber);
    }
    const ScorecardRowKind rowKind = extras ? ScorecardRowKind::Extras
        : kind == u"batting"                ? ScorecardRowKind::Batter
                                            : ScorecardRowKind::Bowler;
    const std::span<const ScorecardFigure> figures = ScorecardFiguresOf(rowKind);
    // The figure's position in the list for its kind of row, which is what FigureOf takes; `known`
    // gathers the names for the refusal below.
    std::optional<std::size_t> at;
    QStringList known;
    for (std::size_t f = 0; f < figures.size(); ++f) {
        known.append(QString::fromLatin1(figures[f].key));
        at = figure == known.back() ? std::optional(f) : at;
    }
    if (!at) {
        return QStringLiteral("no figure '%1' of %2: %3")
            .arg(figure,
                extras                   ? QStringLiteral("the extras")
                    : kind == u"batting" ? QStringLiteral("a batter")
                                         : QStringLiteral("a bowler"),
                known.join(QStringLiteral(", ")));
    }
    if (extras) {
        FigureOf(innings->extras, *at) = value;
        // An empty text means the value was set; the caller tells it apart from nullopt, which
        // means the place has another form.
        return QString();
    }
    if (kind == u"batting") {
        for (CorrectableBatter& batter : innings->batters) {
            if (batter.name.compare(name, Qt::CaseInsensitive) == 0) {
                FigureOf(batter, *at) = value.trimmed();
                return QString();
            }
        }
        return QStringLiteral("%1 did not bat in innings %2").arg(name).arg(inningsNumber);
    }
    for (CorrectableBowler& bowler : innings->bowlers) {
        if (bowler.name.compare(name, Qt::CaseInsensitive) == 0) {
            FigureOf(bowler, *at) = value.trimmed();
            return QString();
        }
    }
    return QStringLiteral("%1 did not bowl in innings %2").arg(name).arg(inningsNumber);
}

// Each scorecard figure the correction changes, as the command line names it.
void listScorecardChanges(
    QStringList& lines, const CorrectableScorecard& was, const CorrectableScorecard& now)
{
    const auto line = [&lines](const QString& place, const QString& before, const QString& after) {
        // Equal texts add no line, so an empty list of changes can stand for nothing to write.
        if (before != after) {
            lines.append(QStringLiteral("%1: '%2' -> '%3'").arg(place, before, after));
        }
    };
    // Each row's figures in the order of their names, as ScorecardFiguresOf gives them.
    const auto rowLines = [&line](const QString& at, ScorecardRowKind kind, const auto& before,
                              const auto& after) {
        const std::span<const ScorecardFigure> figures = ScorecardFiguresOf(kind);
        for (std::size_t f = 0; f < figures.size(); ++f) {
            line(at + QString::fromLatin1(figures[f].key), FigureOf(before, f), FigureOf(after, f));
        }
    };
    for (std::size_t i = 0; i < now.innings.size() && i < was.innings.size(); ++i) {
        const CorrectableInnings& a = was.innings[i];
        const CorrectableInnings& b = now.innings[i];
        const QString n = QString::number(b.number);
        // Rows are paired by position. That holds because setScorecardPlace changes figures in
        // place and does not add, drop or reorder rows; a change that did so would break the
        // indexing of `a` here.
        for (std::size_t r = 0; r < b.batters.size(); ++r) {
            rowLines(QStringLiteral("batting.") + n + u'.' + b.batters[r].name + u'.',
                ScorecardRowKind::Batter, a.batters[r], b.batters[r]);
        }
        for (std::size_t r = 0; r < b.bowlers.size(); ++r) {
            rowLines(QStringLiteral("bowling.") + n + u'.' + b.bowlers[r].name + u'.',
                ScorecardRowKind::Bowler, a.bowlers[r], b.bowlers[r]);
        }
        rowLines(
            QStringLiteral("extras.") + n + u'.', ScorecardRowKind::Extras, a.extras, b.extras);
    }
}

} // namespace

CorrectionRun CorrectFromCommandLine(
    Session& session, const QString& match, const QStringList& places, bool dryRun)
{
    CorrectionRun run;
    OpenTable& matches = session.matches();
    const std::optional<std::int64_t> id = matchNamed(session, match);
    // An identifier gives a row number from another table, so the match table has still to be
    // moved to that row, and may not hold it.
    if (!id || !matches.goToId(*id)) {
        run.refused = QStringLiteral("no match '%1' in the table").arg(match);
        matches.moveFirst();
        return run;
    }
    // Read while the table stands on the match: the move back to the first row has to come after.
    const MatchRecord stored = MatchColumns(matches).read(matches);
    matches.moveFirst();
    MatchEntry entry = EntryOfStoredCard(stored);
    const std::optional<CorrectableScorecard> scorecard = CorrectableScorecardOf(session, *id);
    // `scorecard` stays as read and `corrected` takes the new figures. Both are empty for a match
    // without a scorecard.
    std::optional<CorrectableScorecard> corrected = scorecard;
    bool cardChanged = false;
    for (const QString& assignment : places) {
        // The first equals sign divides, so "Venue=A=B" sets Venue to "A=B". Without a sign, or
        // with nothing before it, `equals` is -1 or 0 and the assignment falls through to the
        // refusal at the end of the loop.
        const qsizetype equals = assignment.indexOf(u'=');
        const QString place = equals > 0 ? assignment.left(equals).trimmed() : QString();
        const QString value = assignment.mid(equals + 1);
        const std::optional<MatchField> field = equals > 0 ? fieldNamed(place) : std::nullopt;
        if (field) {
            FieldText(entry.card, *field) = value;
            cardChanged = true;
            continue;
        }
        if (equals > 0) {
            // Without a scorecard the place is tried on this empty one, just to judge its form:
            // any answer but nullopt means a scorecard place, which this match cannot take.
            CorrectableScorecard none;
            const std::optional<QString> why
                = setScorecardPlace(corrected ? *corrected : none, place, value);
            if (why && !corrected) {
                run.refused = QStringLiteral("%1: match %2 has no scorecard (its card was typed "
                                             "by hand)")
                                  .arg(place, match);
                return run;
            }
            if (why && !why->isEmpty()) {
                run.refused = place + QStringLiteral(": ") + *why;
                return run;
            }
            // The reason is empty here, so the figure was set. A nullopt goes on to the refusal
            // below.
            if (why) {
                continue;
            }
        }
        run.refused = QStringLiteral("no place '%1' on the card of match %2")
                          .arg(equals > 0 ? assignment.left(equals) : assignment, match);
        return run;
    }
    if (cardChanged) {
        if (const auto failure = CheckCorrectionEntry(entry, stored)) {
            run.refused = failure->message;
            return run;
        }
    }
    if (scorecard) {
        if (const auto failure = CheckScorecardCorrection(*scorecard, *corrected)) {
            run.refused = failure->place.isEmpty()
                ? failure->message
                : failure->place + QStringLiteral(": ") + failure->message;
            return run;
        }
    }
    // The changes the correction will write, as it works them out.
    MatchEntry checked = entry;
    // CorrectedCardOf works on a copy, leaving `entry` as it stands for CorrectMatchCard. `given`
    // holds the typed card changes alone; `card` also takes in the two scorecards, so a column
    // that differs because of a corrected figure is listed too.
    const MatchRecord given = cardChanged ? CorrectedCardOf(stored, checked) : stored;
    const MatchRecord card
        = scorecard ? CardOfCorrectedScorecard(given, *scorecard, *corrected) : given;
    for (const MatchField field : CorrectedFields(stored, card)) {
        run.changes.append(QStringLiteral("%1: '%2' -> '%3'")
                               .arg(QString::fromLatin1(MatchFieldOf(field).column),
                                   FieldText(stored, field), FieldText(card, field)));
    }
    if (scorecard) {
        listScorecardChanges(run.changes, *scorecard, *corrected);
    }
    // Both cases return with `written` false and `refused` empty; an empty `changes` tells that
    // nothing differed.
    if (dryRun || run.changes.isEmpty()) {
        return run;
    }
    if (scorecard) {
        // The card goes along only when one of its columns was set; a null pointer stands for
        // scorecard changes alone. An outcome other than Corrected leaves `written` false although
        // `changes` has lines.
        run.written = CorrectImportedScorecard(
                          session, *scorecard, *corrected, cardChanged ? &given : nullptr)
            == CorrectionOutcome::Corrected;
    } else {
        run.written = CorrectMatchCard(session, *id, entry) == CorrectionOutcome::Corrected;
    }
    return run;
}

} // namespace zorek
