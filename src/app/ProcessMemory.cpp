#include "ProcessMemory.h"

// Any C library header says which library this is: without one, __GLIBC__ is not
// yet defined and the trim would be left out unseen.
#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace zorek {

void ReturnFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#else
#error "the freed memory goes back through glibc's malloc_trim"
#endif
}

void KeepFreedMemoryReturnable()
{
#ifdef __GLIBC__
    // Fixed thresholds: a buffer of 4 MiB or more has pages of its own, and a
    // heap gives back its free top beyond 1 MiB.
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 20);
#endif
}

} // namespace zorek
