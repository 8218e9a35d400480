// The deletion list made line by line from the table's rows, against a walk of
// the rows on random tables: the same lines in the same order, after deletions too.
#include "MatchTableTest.h"
#include "matches/MatchDeletion.h"
#include "store/MatchColumns.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace zorek;
using namespace zorek::testing;

namespace {

using MatchLinesTest = MatchTableTest;

// The lines as a walk over the rows makes them.
std::vector<std::pair<QString, std::int64_t>> walked(OpenTable& matches)
{
    const MatchColumns columns(matches);
    std::vector<std::pair<QString, std::int64_t>> lines;
    for (matches.moveFirst(); !matches.eof(); matches.moveNext()) {
        lines.emplace_back(matches.text(columns.team1()) + u'\t' + matches.text(columns.team2())
                + u'\t' + matches.text(columns.date()),
            matches.currentId());
    }
    return lines;
}

std::vector<std::pair<QString, std::int64_t>> listed(const MatchLineList& list)
{
    std::vector<std::pair<QString, std::int64_t>> lines;
    for (std::size_t i = 0; i < list.size(); ++i) {
        lines.emplace_back(list.line(i), list.id(i));
    }
    return lines;
}

TEST_F(MatchLinesTest, LinesMadeWhenAskedAreThoseOfARowWalk)
{
    // Empty, long, repeated and non-ASCII teams, and rows of another program with
    // their teams missing.
    const QString teams[] = { QStringLiteral("INDIA"), QString(), QString(200, u'W'),
        QStringLiteral("CÔTE D'IVOIRE"), QStringLiteral("日本"), QStringLiteral("INDIA") };
    QRandomGenerator random(20261225);
    for (int i = 0; i < 60; ++i) {
        const QString& a = teams[random.bounded(static_cast<int>(std::size(teams)))];
        const QString& b = teams[random.bounded(static_cast<int>(std::size(teams)))];
        if (i % 13 == 0) {
            AppendColumns(matches(), { { QStringLiteral("Date"), QStringLiteral("01/01/2001") } });
        } else {
            add(a, b, QStringLiteral("CUP"));
        }
    }
    add(QString(200, u'W'), QString(200, u'W'), QStringLiteral("CUP"));
    MatchLineList list = MatchLineList::Of(matches());
    EXPECT_EQ(listed(list), walked(matches()));
    EXPECT_EQ(list.widest(),
        QStringList({ QString(200, u'W'), QString(200, u'W'), QStringLiteral("01/01/2001") }))
        << "the longest text of each column";

    // Matches deleted: the list loses their lines and the others stay as they were.
    for (int round = 0; round < 5; ++round) {
        const std::size_t at
            = static_cast<std::size_t>(random.bounded(static_cast<int>(list.size())));
        ASSERT_TRUE(DeleteMatch(*session, list.id(at)));
        list.remove(at);
        EXPECT_EQ(listed(list), walked(matches()));
    }
    EXPECT_EQ(listed(list), listed(MatchLineList::Of(matches())));
}

} // namespace
