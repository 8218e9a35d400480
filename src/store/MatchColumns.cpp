#include "MatchColumns.h"

#include "StoreError.h"

#include <array>

namespace zorek {

namespace {

// A field of a record, to read and to fill, as plain functions: the table stays
// a constant.
#define ZOREK_FIELD(path)                                                                          \
    [](const MatchRecord& r) -> const QString& { return r.path; },                                 \
        [](MatchRecord& r) -> QString& { return r.path; }

const std::array kFields = {
    MatchFieldDef { "id", ZOREK_FIELD(id), false, false },
    MatchFieldDef { "Date", ZOREK_FIELD(date), false, false },
    MatchFieldDef { "Team1", ZOREK_FIELD(first.team), false, false },
    MatchFieldDef { "Team2", ZOREK_FIELD(second.team), false, false },
    MatchFieldDef { "Venue", ZOREK_FIELD(venue), false, false },
    MatchFieldDef { "Toss", ZOREK_FIELD(toss), false, false },
    MatchFieldDef { "Decision", ZOREK_FIELD(decision), false, false },
    MatchFieldDef { "TRuns1", ZOREK_FIELD(first.runs), false, false },
    MatchFieldDef { "TRuns2", ZOREK_FIELD(second.runs), false, false },
    MatchFieldDef { "Wkt1", ZOREK_FIELD(first.wickets), false, false },
    MatchFieldDef { "Wkt2", ZOREK_FIELD(second.wickets), false, false },
    MatchFieldDef { "Ovr1", ZOREK_FIELD(first.overs), false, false },
    MatchFieldDef { "Ovr2", ZOREK_FIELD(second.overs), false, false },
    MatchFieldDef { "AP1", ZOREK_FIELD(first.scorers[0].name), true, false },
    MatchFieldDef { "AP2", ZOREK_FIELD(first.scorers[1].name), true, false },
    MatchFieldDef { "AP3", ZOREK_FIELD(first.scorers[2].name), true, false },
    MatchFieldDef { "AP4", ZOREK_FIELD(first.scorers[3].name), true, false },
    MatchFieldDef { "APR1", ZOREK_FIELD(first.scorers[0].runs), false, false },
    MatchFieldDef { "APR2", ZOREK_FIELD(first.scorers[1].runs), false, false },
    MatchFieldDef { "APR3", ZOREK_FIELD(first.scorers[2].runs), false, false },
    MatchFieldDef { "APR4", ZOREK_FIELD(first.scorers[3].runs), false, false },
    MatchFieldDef { "BP1", ZOREK_FIELD(second.scorers[0].name), true, false },
    MatchFieldDef { "BP2", ZOREK_FIELD(second.scorers[1].name), true, false },
    MatchFieldDef { "BP3", ZOREK_FIELD(second.scorers[2].name), true, false },
    MatchFieldDef { "BP4", ZOREK_FIELD(second.scorers[3].name), true, false },
    MatchFieldDef { "BPR1", ZOREK_FIELD(second.scorers[0].runs), false, false },
    MatchFieldDef { "BPR2", ZOREK_FIELD(second.scorers[1].runs), false, false },
    MatchFieldDef { "BPR3", ZOREK_FIELD(second.scorers[2].runs), false, false },
    MatchFieldDef { "BPR4", ZOREK_FIELD(second.scorers[3].runs), false, false },
    MatchFieldDef { "AB1", ZOREK_FIELD(first.bowlers[0].name), true, false },
    MatchFieldDef { "AB2", ZOREK_FIELD(first.bowlers[1].name), true, false },
    MatchFieldDef { "ABR1", ZOREK_FIELD(first.bowlers[0].runs), false, false },
    MatchFieldDef { "ABR2", ZOREK_FIELD(first.bowlers[1].runs), false, false },
    MatchFieldDef { "ABW1", ZOREK_FIELD(first.bowlers[0].wickets), false, false },
    MatchFieldDef { "ABW2", ZOREK_FIELD(first.bowlers[1].wickets), false, false },
    MatchFieldDef { "BB1", ZOREK_FIELD(second.bowlers[0].name), true, false },
    MatchFieldDef { "BB2", ZOREK_FIELD(second.bowlers[1].name), true, false },
    MatchFieldDef { "BBR1", ZOREK_FIELD(second.bowlers[0].runs), false, false },
    MatchFieldDef { "BBR2", ZOREK_FIELD(second.bowlers[1].runs), false, false },
    MatchFieldDef { "BBW1", ZOREK_FIELD(second.bowlers[0].wickets), false, false },
    MatchFieldDef { "BBW2", ZOREK_FIELD(second.bowlers[1].wickets), false, false },
    MatchFieldDef { "RESULT", ZOREK_FIELD(result), false, false },
    MatchFieldDef { "MAN", ZOREK_FIELD(manOfMatch), true, false },
    MatchFieldDef { "Series", ZOREK_FIELD(series), false, false },
    MatchFieldDef { "Player", ZOREK_FIELD(manOfSeries), true, true },
    MatchFieldDef { "Win", ZOREK_FIELD(winner), false, true },
    MatchFieldDef { "Final", ZOREK_FIELD(final), false, true },
};

#undef ZOREK_FIELD

} // namespace

std::span<const MatchFieldDef> MatchFields()
{
    return kFields;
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

Column MatchColumns::of(QString& (*field)(MatchRecord&)) const
{
    // The field is known by where it lies in a record.
    MatchRecord probe;
    const QString* wanted = &field(probe);
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        if (&kFields[i].fill(probe) == wanted) {
            return m_columns[i];
        }
    }
    throw StoreError(StoreError::Kind::UnknownColumn, "a match field without a column");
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
