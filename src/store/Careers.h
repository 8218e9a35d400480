#pragma once

#include "CareerFigures.h"

#include <QString>

#include <set>
#include <utility>
#include <vector>

namespace zorek {

class Session;

namespace sql {
class Connection;
}

// One person's career as the record's scorecards give it.
struct Career
{
    QString person;
    QString name; // the printed name
    CareerTotals totals;
};

// The people whose player rows a derivation wrote, and those whose rows the
// operator typed or changed by hand and it left alone.
struct CareerWrites
{
    std::set<QString> derived;
    std::set<QString> keptAsTyped;
    // People whose player row the file refused (a value of an earlier import's
    // that fits no column), each with why: left out so that everyone else's
    // careers are derived, and never noted as pending again.
    std::vector<std::pair<QString, QString>> refused;
};

// Derives the player rows of the given people from the scorecards, within the
// caller's transaction (Session::writeTogether): the row derived for the person
// before, or a new one. A row of the same printed name that the operator typed
// or changed by hand is the operator's and stays as it is.
CareerWrites DeriveCareers(Session& session, const std::set<QString>& people);
// The same, but a person whose row the file refuses is left out (CareerWrites::
// refused) and the others derived, one by one once one is refused.
CareerWrites DeriveCareersLeavingOutRefused(Session& session, const std::set<QString>& people);

// The people noted as pending (by an import, or by the deletion of a match they
// played in), whose names and careers are to be worked out again; and the note
// cleared once that is done.
std::set<QString> PendingPeople(sql::Connection& connection);
void ClearPendingPeople(sql::Connection& connection);
// Notes every player of the match's XIs as pending, within the caller's
// transaction: a change to its scorecard or card changes their careers.
void NotePlayersOfMatch(sql::Connection& connection, std::int64_t odi);

// The careers of the people noted as pending (by an import, or by the deletion of a
// match they played in), and the note cleared.
CareerWrites DerivePendingCareers(Session& session);

} // namespace zorek
