#include "core/platform/HeapTuning.h"

#include <sqlite3.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void tuneMemoryUse()
{
#if defined(__GLIBC__)
    // The most the C library's own adaptive threshold reaches, and twice it
    // free at the heap's end before any is given back.
    constexpr int kLargestInHeap = 32 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargestInHeap);
    mallopt(M_TRIM_THRESHOLD, 2 * kLargestInHeap);
#endif
    sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0);
}
