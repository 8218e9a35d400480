#include "MatchColumns.h"

#include "FieldOrder.h"

#include <array>

namespace zorek {

namespace {

// A field of a record, to read and to fill, as plain functions: the table stays
// a constant.
#define ZOREK_FIELD(path)                                                                          \
    [](const MatchRecord& r) -> const QString& { return r.path; },                                 \
        [](MatchRecord& r) -> QString& { return r.path; }

using F = MatchField;

constexpr std::array kFields = {
    MatchFieldDef { F::Id, "id", ZOREK_FIELD(id), false, false },
    MatchFieldDef { F::Date, "Date", ZOREK_FIELD(date), false, false },
    MatchFieldDef { F::Team1, "Team1", ZOREK_FIELD(first.team), false, false },
    MatchFieldDef { F::Team2, "Team2", ZOREK_FIELD(second.team), false, false },
    MatchFieldDef { F::Venue, "Venue", ZOREK_FIELD(venue), false, false },
    MatchFieldDef { F::Toss, "Toss", ZOREK_FIELD(toss), false, false },
    MatchFieldDef { F::Decision, "Decision", ZOREK_FIELD(decision), false, false },
    MatchFieldDef { F::FirstRuns, "TRuns1", ZOREK_FIELD(first.runs), false, false },
    MatchFieldDef { F::SecondRuns, "TRuns2", ZOREK_FIELD(second.runs), false, false },
    MatchFieldDef { F::FirstWickets, "Wkt1", ZOREK_FIELD(first.wickets), false, false },
    MatchFieldDef { F::SecondWickets, "Wkt2", ZOREK_FIELD(second.wickets), false, false },
    MatchFieldDef { F::FirstOvers, "Ovr1", ZOREK_FIELD(first.overs), false, false },
    MatchFieldDef { F::SecondOvers, "Ovr2", ZOREK_FIELD(second.overs), false, false },
    MatchFieldDef { F::FirstScorerName1, "AP1", ZOREK_FIELD(first.scorers[0].name), true, false },
    MatchFieldDef { F::FirstScorerName2, "AP2", ZOREK_FIELD(first.scorers[1].name), true, false },
    MatchFieldDef { F::FirstScorerName3, "AP3", ZOREK_FIELD(first.scorers[2].name), true, false },
    MatchFieldDef { F::FirstScorerName4, "AP4", ZOREK_FIELD(first.scorers[3].name), true, false },
    MatchFieldDef { F::FirstScorerRuns1, "APR1", ZOREK_FIELD(first.scorers[0].runs), false, false },
    MatchFieldDef { F::FirstScorerRuns2, "APR2", ZOREK_FIELD(first.scorers[1].runs), false, false },
    MatchFieldDef { F::FirstScorerRuns3, "APR3", ZOREK_FIELD(first.scorers[2].runs), false, false },
    MatchFieldDef { F::FirstScorerRuns4, "APR4", ZOREK_FIELD(first.scorers[3].runs), false, false },
    MatchFieldDef { F::SecondScorerName1, "BP1", ZOREK_FIELD(second.scorers[0].name), true, false },
    MatchFieldDef { F::SecondScorerName2, "BP2", ZOREK_FIELD(second.scorers[1].name), true, false },
    MatchFieldDef { F::SecondScorerName3, "BP3", ZOREK_FIELD(second.scorers[2].name), true, false },
    MatchFieldDef { F::SecondScorerName4, "BP4", ZOREK_FIELD(second.scorers[3].name), true, false },
    MatchFieldDef {
        F::SecondScorerRuns1, "BPR1", ZOREK_FIELD(second.scorers[0].runs), false, false },
    MatchFieldDef {
        F::SecondScorerRuns2, "BPR2", ZOREK_FIELD(second.scorers[1].runs), false, false },
    MatchFieldDef {
        F::SecondScorerRuns3, "BPR3", ZOREK_FIELD(second.scorers[2].runs), false, false },
    MatchFieldDef {
        F::SecondScorerRuns4, "BPR4", ZOREK_FIELD(second.scorers[3].runs), false, false },
    MatchFieldDef { F::FirstBowlerName1, "AB1", ZOREK_FIELD(first.bowlers[0].name), true, false },
    MatchFieldDef { F::FirstBowlerName2, "AB2", ZOREK_FIELD(first.bowlers[1].name), true, false },
    MatchFieldDef { F::FirstBowlerRuns1, "ABR1", ZOREK_FIELD(first.bowlers[0].runs), false, false },
    MatchFieldDef { F::FirstBowlerRuns2, "ABR2", ZOREK_FIELD(first.bowlers[1].runs), false, false },
    MatchFieldDef {
        F::FirstBowlerWickets1, "ABW1", ZOREK_FIELD(first.bowlers[0].wickets), false, false },
    MatchFieldDef {
        F::FirstBowlerWickets2, "ABW2", ZOREK_FIELD(first.bowlers[1].wickets), false, false },
    MatchFieldDef { F::SecondBowlerName1, "BB1", ZOREK_FIELD(second.bowlers[0].name), true, false },
    MatchFieldDef { F::SecondBowlerName2, "BB2", ZOREK_FIELD(second.bowlers[1].name), true, false },
    MatchFieldDef {
        F::SecondBowlerRuns1, "BBR1", ZOREK_FIELD(second.bowlers[0].runs), false, false },
    MatchFieldDef {
        F::SecondBowlerRuns2, "BBR2", ZOREK_FIELD(second.bowlers[1].runs), false, false },
    MatchFieldDef {
        F::SecondBowlerWickets1, "BBW1", ZOREK_FIELD(second.bowlers[0].wickets), false, false },
    MatchFieldDef {
        F::SecondBowlerWickets2, "BBW2", ZOREK_FIELD(second.bowlers[1].wickets), false, false },
    MatchFieldDef { F::Result, "RESULT", ZOREK_FIELD(result), false, false },
    MatchFieldDef { F::ManOfMatch, "MAN", ZOREK_FIELD(manOfMatch), true, false },
    MatchFieldDef { F::Series, "Series", ZOREK_FIELD(series), false, false },
    MatchFieldDef { F::ManOfSeries, "Player", ZOREK_FIELD(manOfSeries), true, true },
    MatchFieldDef { F::Winner, "Win", ZOREK_FIELD(winner), false, true },
    MatchFieldDef { F::Final, "Final", ZOREK_FIELD(final), false, true },
};

#undef ZOREK_FIELD

// A field's place in the table is its number.
static_assert(ListedInFieldOrder(kFields), "the fields are listed in the order of MatchField");
static_assert(kFields.size() == static_cast<std::size_t>(MatchField::Final) + 1);

} // namespace

std::span<const MatchFieldDef> MatchFields()
{
    return kFields;
}

const MatchFieldDef& MatchFieldOf(MatchField field)
{
    return kFields[static_cast<std::size_t>(field)];
}

MatchColumns::MatchColumns(const OpenTable& matches)
{
    m_columns.reserve(kFields.size());
    for (const MatchFieldDef& field : kFields) {
        m_columns.push_back(matches.column(QString::fromLatin1(field.column)));
    }
}

MatchRecord MatchColumns::read(const OpenTable& matches) const
{
    MatchRecord record;
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        kFields[i].fill(record) = matches.text(m_columns[i]);
    }
    return record;
}

MatchRecord MatchColumns::read(const PackedRow& row) const
{
    MatchRecord record;
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        const int index = m_columns[i].index;
        if (!row.isMissing(index)) {
            const std::string_view text = row.text(index);
            kFields[i].fill(record)
                = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        }
    }
    return record;
}

void MatchColumns::write(const MatchRecord& record, OpenTable::NewRow& row, Facts facts) const
{
    for (std::size_t i = 1; i < kFields.size(); ++i) {
        if (!kFields[i].isSeriesFact || facts == Facts::Write) {
            row.set(m_columns[i], kFields[i].value(record));
        }
    }
}

std::vector<Column> MatchColumns::playerNames() const
{
    std::vector<Column> names;
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        if (kFields[i].isPlayerName) {
            names.push_back(m_columns[i]);
        }
    }
    return names;
}

} // namespace zorek
