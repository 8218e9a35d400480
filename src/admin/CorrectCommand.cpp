#include "CorrectCommand.h"

#include "matches/MatchCorrection.h"
#include "store/MatchColumns.h"
#include "store/OpenTable.h"
#include "store/Session.h"
#include "store/Sqlite.h"

#include <optional>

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
        const std::optional<MatchField> field
            = equals > 0 ? fieldNamed(assignment.left(equals).trimmed()) : std::nullopt;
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
