#include "LoginThrottle.h"

namespace zorek {

namespace {

constexpr int kFreeTries = 3;
constexpr std::chrono::milliseconds kStep { 2000 };

} // namespace

std::chrono::milliseconds LoginThrottle::failed()
{
    ++m_failures;
    return m_failures < kFreeTries ? std::chrono::milliseconds(0)
                                   : kStep * (m_failures - kFreeTries + 1);
}

} // namespace zorek
