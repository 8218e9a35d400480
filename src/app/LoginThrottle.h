#pragma once

#include <chrono>

namespace zorek {

// Slows down guessing at the login: the first three wrong passwords of a run cost
// nothing, then each further try waits two seconds longer than the one before.
class LoginThrottle
{
public:
    // Records a wrong password; returns how long the next try must wait.
    std::chrono::milliseconds failed();

private:
    int m_failures = 0;
};

} // namespace zorek
