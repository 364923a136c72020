/*
 * Defines the C allocation functions over glibc's own `__libc_` ones and keeps two atomic totals,
 * bytes in use and their peak. Blocks handed out are added through Counted, and free subtracts.
 * The readers at the end only load these totals, so they allocate nothing.
 */
#include "HeapCounter.h"

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <malloc.h>

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* block);
}

namespace {

std::atomic<long long> inUse{0};
std::atomic<long long> peak{0};

void Change(long long delta)
{
    const long long now = inUse.fetch_add(delta, std::memory_order_relaxed) + delta;
    long long highest = peak.load(std::memory_order_relaxed);
    // A failed exchange reloads highest, so the loop ends once another thread has stored a peak at
    // least as high.
    while (now > highest && !peak.compare_exchange_weak(highest, now, std::memory_order_relaxed)) {
    }
}

// The usable size may exceed the size requested; using it on both sides lets free subtract what
// was added, with no header per block.
long long SizeOf(void* block) { return block ? static_cast<long long>(malloc_usable_size(block)) : 0; }

void* Counted(void* block)
{
    Change(SizeOf(block));
    return block;
}

} // namespace

extern "C" {

void* malloc(size_t size) { return Counted(__libc_malloc(size)); }

void* calloc(size_t count, size_t size) { return Counted(__libc_calloc(count, size)); }

void* realloc(void* block, size_t size)
{
    // Read first, since the old block may be gone after the call.
    const long long before = SizeOf(block);
    void* moved = __libc_realloc(block, size);
    // A failed resize leaves the old block allocated, so the total stays. Growing from 24 usable
    // bytes to 40 adds 16.
    if (moved || size == 0)
        Change(SizeOf(moved) - before);
    return moved;
}

void free(void* block)
{
    // The size must be read while the block is still allocated; null counts as 0.
    Change(-SizeOf(block));
    __libc_free(block);
}

void* memalign(size_t alignment, size_t size) { return Counted(__libc_memalign(alignment, size)); }

void* aligned_alloc(size_t alignment, size_t size) { return Counted(__libc_memalign(alignment, size)); }

int posix_memalign(void** result, size_t alignment, size_t size)
{
    void* block = __libc_memalign(alignment, size);
    if (!block)
        return ENOMEM;
    *result = Counted(block);
    return 0;
}

} // extern "C"

namespace Quibblix::Bench {

long long HeapInUse() { return inUse.load(std::memory_order_relaxed); }

long long HeapPeak() { return peak.load(std::memory_order_relaxed); }

void ResetHeapPeak() { peak.store(inUse.load(std::memory_order_relaxed), std::memory_order_relaxed); }

} // namespace Quibblix::Bench
