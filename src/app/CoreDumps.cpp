/*
 * Zeroes the soft and hard core-size limits; child processes inherit both.
 */
#include "CoreDumps.h"

#include <sys/resource.h>

namespace zorek {

bool TurnOffCoreDumps()
{
    const rlimit none { 0, 0 };
    return ::setrlimit(RLIMIT_CORE, &none) == 0;
}

} // namespace zorek
