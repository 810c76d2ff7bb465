// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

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

// Runs work(worker, index) for every index below count on two threads of their own, sharing
// them out as shareOutOnTwoThreads() does, while this thread calls ended(index) for each index in
// turn as soon as its job and every one before it have ended: what is done is taken up here while
// the rest is still being worked on. From a job that threw on, or once ended() returns false, no
// later index is told of. With no thread to be had, this thread does the jobs first. Once both
// threads are done, ended()'s exception is raised first, then the jobs' as shareOutOnTwoThreads()
// raises them.
template <typename Work, typename Ended>
void shareOutInTurn(std::size_t count, Work &&work, Ended &&ended)
{
    enum State : char { Running, Done, Threw };
    std::atomic<std::size_t> next = 0;
    std::array<std::exception_ptr, 2> failures;
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<State> states(count, Running);
    const auto take = [&](std::size_t worker) {
        for (std::size_t index = next++; index < count; index = next++) {
            State state = Done;
            try {
                work(worker, index);
            } catch (...) {
                failures[worker] = std::current_exception();
                state = Threw;
            }
            {
                const std::lock_guard lock(mutex);
                states[index] = state;
            }
            changed.notify_one();
            if (state == Threw)
                return;
        }
    };
    std::array<std::optional<std::thread>, 2> workers;
    try {
        for (std::size_t worker = 0; worker < workers.size(); ++worker)
            workers[worker].emplace(take, worker);
    } catch (const std::system_error &) {
        // fewer threads to be had: those started do every job, or this one alone
    }
    if (!workers[0])
        take(0);
    std::exception_ptr endedFailure;
    try {
        for (std::size_t index = 0; index < count; ++index) {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return states[index] != Running; });
            if (states[index] == Threw)
                break;
            lock.unlock();
            if (!ended(index))
                break;
        }
    } catch (...) {
        endedFailure = std::current_exception();
        next = count; // no job is started for an index nobody will be told of
    }
    for (std::optional<std::thread> &worker : workers) {
        if (worker)
            worker->join();
    }
    if (endedFailure)
        std::rethrow_exception(endedFailure);
    for (const std::exception_ptr &failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
}
