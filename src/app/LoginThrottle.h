#pragma once

#include <QDateTime>

#include <chrono>

namespace zorek {

class OpenTable;

// Slows down guessing at the login: the first three wrong passwords cost nothing,
// then each further try waits two seconds longer than the one before. The count
// and the time of the last wrong password are kept in the login row, so a restart
// does not give fresh tries; a good login starts the count again.

// How long the next try waits after that many wrong passwords in a row.
std::chrono::milliseconds WaitAfterFailures(int failures);

// What is left, at `now`, of the wait that the stored wrong passwords impose.
std::chrono::milliseconds RemainingLoginWait(OpenTable& login, const QDateTime& now);

// What one more wrong password costs.
struct FailedLogin
{
    std::chrono::milliseconds wait; // of the next try
    int failures = 0; // in a row, this one included
    bool kept = true; // false when the count could not be written (a full disk)
};

// Records a wrong password in the login row, in one write. runFailures is the
// count of the run's earlier FailedLogin: a row that cannot be written (a full
// disk) still makes each try of the run wait longer than the last.
FailedLogin RecordFailedLogin(OpenTable& login, const QDateTime& now, int runFailures = 0);

// A good login: the stored count starts again.
void ClearFailedLogins(OpenTable& login);

} // namespace zorek
