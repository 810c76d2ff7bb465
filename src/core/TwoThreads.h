// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <exception>
#include <optional>
#include <system_error>
#include <thread>

// Runs work(worker, index) for every index below count on this thread (worker 0) and one more
// (worker 1), each taking the next index in turn, so the two share a list of uneven jobs. On this
// thread alone when no second thread can be had. A job that throws stops its worker; once both
// are done, the first worker's exception, else the second's, is raised.
template <typename Work>
void shareOutOnTwoThreads(std::size_t count, Work &&work)
{
    std::atomic<std::size_t> next = 0;
    std::array<std::exception_ptr, 2> failures;
    const auto take = [&](std::size_t worker) {
        try {
            for (std::size_t index = next++; index < count; index = next++)
                work(worker, index);
        } catch (...) {
            failures[worker] = std::current_exception();
        }
    };
    std::optional<std::thread> second;
    try {
        second.emplace(take, std::size_t(1));
    } catch (const std::system_error &) {
        // no thread to be had: this one does every job
    }
    take(0);
    if (second)
        second->join();
    for (const std::exception_ptr &failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
}
