// SPDX-License-Identifier: GPL-3.0-or-later
#include "HugePages.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>

namespace {

std::size_t wholePages(std::size_t size)
{
    const auto page = std::size_t(::sysconf(_SC_PAGESIZE));
    return (size + page - 1) / page * page;
}

} // namespace

void adviseHugePages(void *data, std::size_t size)
{
    const auto address = reinterpret_cast<std::uintptr_t>(data);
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
    capacity = wholePages(std::max(capacity, 2 * m_capacity));
    void *grown = m_data
        ? ::mremap(m_data, m_capacity, capacity, MREMAP_MAYMOVE)
        : ::mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (grown == MAP_FAILED)
        throw std::bad_alloc();
    m_data = static_cast<char *>(grown);
    m_capacity = capacity;
    if (capacity >= HugePageSize)
        ::madvise(m_data, capacity, MADV_HUGEPAGE);
}

void PageMemory::shrinkTo(std::size_t size)
{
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
