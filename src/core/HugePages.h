// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

// Faulting in megabytes of fresh memory 4 KiB at a time costs more than filling them, so large
// buffers ask the kernel for 2 MiB pages.
inline constexpr std::size_t HugePageSize = std::size_t(2) << 20;

// Asks the kernel to back the whole huge pages inside a fresh, untouched buffer with huge pages.
void adviseHugePages(void *data, std::size_t size);
