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

// Records a wrong password in the login row, in one write; returns how long the
// next try must wait. A row that cannot be written still gives the wait.
std::chrono::milliseconds RecordFailedLogin(OpenTable& login, const QDateTime& now);

// A good login: the stored count starts again.
void ClearFailedLogins(OpenTable& login);

} // namespace zorek
