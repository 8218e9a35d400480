#include "ProcessMemory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace zorek {

void ReturnFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace zorek
