#pragma once

#include "TestDatabase.h"
#include "store/OpenTable.h"
#include "store/Session.h"

#include <gtest/gtest.h>

#include <memory>

namespace zorek::testing {

// A fixture with a fresh database open, for tests that fill the match table.
class MatchTableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder.createDatabase();
        session = OpenDataBase(folder.databasePath(), kTestPassword);
    }

    OpenTable& matches() { return session->matches(); }

    // Appends a sample match of the two teams, with some of its columns changed.
    void add(
        const QString& a, const QString& b, const QString& series, const MatchValues& extra = {})
    {
        MatchRecord match = SampleMatch(a, b, series);
        SetColumns(match, extra);
        AppendMatch(matches(), match);
    }

    TestFolder folder;
    std::unique_ptr<Session> session;
};

} // namespace zorek::testing
