// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

// Faulting in megabytes of fresh memory 4 KiB at a time costs more than filling them, so large
// buffers ask the kernel for 2 MiB pages.
inline constexpr std::size_t HugePageSize = std::size_t(2) << 20;

// Asks the kernel to back the whole huge pages inside a fresh, untouched buffer with huge pages.
void adviseHugePages(void *data, std::size_t size);

// Memory mapped straight from the kernel, for a buffer filled once whose final size is not known
// in advance: it grows without copying and gives back what was not used. Only touched pages take
// room, so a generous reservation costs nothing.
class PageMemory final
{
public:
    PageMemory() = default;
    ~PageMemory();
    PageMemory(PageMemory &&other) noexcept;
    PageMemory &operator=(PageMemory &&other) noexcept;
    PageMemory(const PageMemory &) = delete;
    PageMemory &operator=(const PageMemory &) = delete;

    char *data() const { return m_data; }
    // At least capacity bytes, the first ones kept; throws std::bad_alloc when the kernel refuses.
    void reserve(std::size_t capacity);
    // Returns the pages past the first size bytes to the kernel.
    void shrinkTo(std::size_t size);

private:
    // Fresh memory of size bytes, aligned to alignment (and asking for huge pages) unless it is 0.
    static char *mapAligned(std::size_t size, std::size_t alignment);
    void release();

    char *m_data = nullptr;
    std::size_t m_capacity = 0;
};
