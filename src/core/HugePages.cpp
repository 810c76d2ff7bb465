// SPDX-License-Identifier: GPL-3.0-or-later
#include "HugePages.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>

namespace {

// Supplies page-backed memory that grows by moving pages, and asks the kernel to back large ranges
// with huge pages. PageMemory owns one anonymous mapping: reserve obtains a larger one from
// mapAligned and moves the old pages into it, shrinkTo gives back the tail, and release unmaps the
// rest. The pointer and capacity change together, because unmapping needs the exact mapped length.
std::size_t wholePages(std::size_t size)
{
    const auto page = std::size_t(::sysconf(_SC_PAGESIZE));
    return (size + page - 1) / page * page;
}

} // namespace

void adviseHugePages(void *data, std::size_t size)
{
    const auto address = reinterpret_cast<std::uintptr_t>(data);
    // The start rounds up and the end down, so neighbouring memory is not advised: 6 MiB at
    // address 3 MiB gives 4 to 8 MiB. A range without a whole huge page gives none.
    const std::uintptr_t begin = (address + HugePageSize - 1) & ~(HugePageSize - 1);
    const std::uintptr_t end = (address + size) & ~(HugePageSize - 1);
    if (begin < end)
        ::madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
}

PageMemory::~PageMemory()
{
    release();
}

PageMemory::PageMemory(PageMemory &&other) noexcept
    : m_data(std::exchange(other.m_data, nullptr))
    , m_capacity(std::exchange(other.m_capacity, 0))
{ }

PageMemory &PageMemory::operator=(PageMemory &&other) noexcept
{
    // Without this test, self-assignment would unmap the memory it is meant to keep.
    if (this != &other) {
        release();
        m_data = std::exchange(other.m_data, nullptr);
        m_capacity = std::exchange(other.m_capacity, 0);
    }
    return *this;
}

void PageMemory::release()
{
    if (m_data)
        ::munmap(m_data, m_capacity);
    m_data = nullptr;
    m_capacity = 0;
}

void PageMemory::reserve(std::size_t capacity)
{
    if (capacity <= m_capacity)
        return;
    // Doubling keeps the moves few when a file grows while it is read; a move copies no bytes.
    capacity = std::max(capacity, 2 * m_capacity);
    // Huge pages only fill whole aligned 2 MiB: a buffer of one or more is aligned and rounded to them.
    const bool huge = capacity >= HugePageSize / 2;
    // With 2 MiB huge pages, 1.5 MiB becomes 2 MiB; with 4 KiB pages, 5000 bytes become 8192.
    capacity = huge ? (capacity + HugePageSize - 1) & ~(HugePageSize - 1) : wholePages(capacity);
    char *const fresh = mapAligned(capacity, huge ? HugePageSize : 0);
    // The old pages replace the front of the fresh mapping, so pointers into the old block become
    // invalid. On failure the old block and its capacity stay as they were.
    if (m_data && ::mremap(m_data, m_capacity, m_capacity, MREMAP_MAYMOVE | MREMAP_FIXED, fresh) == MAP_FAILED) {
        ::munmap(fresh, capacity);
        throw std::bad_alloc();
    }
    m_data = fresh;
    m_capacity = capacity;
}

char *PageMemory::mapAligned(std::size_t size, std::size_t alignment)
{
    void *const mapped
        = ::mmap(nullptr, size + alignment, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    if (alignment == 0)
        return static_cast<char *>(mapped);
    // The extra alignment bytes guarantee an aligned start: 4 MiB mapped at 3 MiB spans 3 to 9,
    // keeps 4 to 8, and unmaps both ends.
    const auto begin = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (begin + alignment - 1) & ~(alignment - 1);
    if (aligned > begin)
        ::munmap(mapped, aligned - begin);
    if (const std::uintptr_t end = begin + size + alignment; end > aligned + size)
        ::munmap(reinterpret_cast<void *>(aligned + size), end - aligned - size);
    ::madvise(reinterpret_cast<void *>(aligned), size, MADV_HUGEPAGE);
    return reinterpret_cast<char *>(aligned);
}

void PageMemory::shrinkTo(std::size_t size)
{
    // Rounded up, so the page holding the last kept byte stays mapped.
    const std::size_t kept = wholePages(size);
    if (kept >= m_capacity)
        return;
    if (kept == 0) {
        release();
        return;
    }
    ::munmap(m_data + kept, m_capacity - kept);
    m_capacity = kept;
}
