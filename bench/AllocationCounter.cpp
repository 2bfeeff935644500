/*
 * Replaces the program's plain global new and delete with malloc and free, counting calls and
 * requested bytes in two relaxed atomics. Deletes subtract nothing, so a loop's share is the
 * difference between two readings.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> allocations{0};
std::atomic<long> bytes{0};

} // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    bytes.fetch_add(static_cast<long>(size), std::memory_order_relaxed);
    // malloc(0) may return null, which would look like failure here, so zero asks for one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace Bench {

long Allocations() { return allocations.load(std::memory_order_relaxed); }
long AllocatedBytes() { return bytes.load(std::memory_order_relaxed); }

} // namespace Bench
