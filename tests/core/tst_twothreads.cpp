// SPDX-License-Identifier: GPL-3.0-or-later
// Jobs shared out on two threads while this one takes up each as it ends, in turn: the order
// whatever order the jobs end in, and what stops the telling.
#include "TwoThreads.h"

#include <QtTest/QtTest>

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// Lets one job wait until another has ended, so that jobs end in an order the test chooses.
class EndOrder
{
public:
    void ended(std::size_t index)
    {
        {
            const std::lock_guard lock(m_mutex);
            m_ended.push_back(index);
        }
        m_changed.notify_all();
    }
    void waitFor(std::size_t index)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return std::find(m_ended.begin(), m_ended.end(), index) != m_ended.end(); });
    }
    std::vector<std::size_t> order()
    {
        const std::lock_guard lock(m_mutex);
        return m_ended;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::size_t> m_ended;
};

} // namespace

class TestTwoThreads : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void toldInTurnWhateverOrderJobsEnd();
    void stopsTellingAtAJobThatThrew();
    void stopsTellingWhenAsked();
    void endedsExceptionComesOnceTheThreadsAreDone();
};

void TestTwoThreads::toldInTurnWhateverOrderJobsEnd()
{
    // Job 0 ends only after job 1, job 2 only after job 4: the telling still goes 0, 1, 2, 3, 4,
    // on this thread, each after its own job and every one before it.
    EndOrder jobs;
    std::vector<std::size_t> told;
    const std::thread::id self = std::this_thread::get_id();
    std::vector<std::thread::id> workers(5);
    bool onThisThread = true;
    bool afterEveryOneBefore = true;
    shareOutInTurn(
        5,
        [&](std::size_t, std::size_t index) {
            workers[index] = std::this_thread::get_id();
            if (index == 0)
                jobs.waitFor(1);
            if (index == 2)
                jobs.waitFor(4);
            jobs.ended(index);
        },
        [&](std::size_t index) {
            onThisThread = onThisThread && std::this_thread::get_id() == self;
            const std::vector<std::size_t> ended = jobs.order();
            for (std::size_t before = 0; before <= index; ++before)
                afterEveryOneBefore
                    = afterEveryOneBefore && std::find(ended.begin(), ended.end(), before) != ended.end();
            told.push_back(index);
            return true;
        });
    QCOMPARE(told, (std::vector<std::size_t>{0, 1, 2, 3, 4}));
    QVERIFY(onThisThread);
    QVERIFY(afterEveryOneBefore);
    QCOMPARE(jobs.order().front(), std::size_t(1));
    for (const std::thread::id worker : workers)
        QVERIFY(worker != self);
}

void TestTwoThreads::stopsTellingAtAJobThatThrew()
{
    std::vector<std::size_t> told;
    std::atomic<int> done = 0;
    bool raised = false;
    try {
        shareOutInTurn(
            6,
            [&](std::size_t, std::size_t index) {
                if (index == 2)
                    throw std::runtime_error("job 2");
                ++done;
            },
            [&](std::size_t index) {
                told.push_back(index);
                return true;
            });
    } catch (const std::runtime_error &error) {
        raised = QByteArrayView(error.what()) == "job 2";
    }
    QVERIFY(raised);
    QCOMPARE(told, (std::vector<std::size_t>{0, 1}));
    // The other thread did the jobs after it.
    QCOMPARE(done.load(), 5);
}

void TestTwoThreads::stopsTellingWhenAsked()
{
    std::vector<std::size_t> told;
    std::atomic<int> done = 0;
    shareOutInTurn(
        6, [&](std::size_t, std::size_t) { ++done; },
        [&](std::size_t index) {
            told.push_back(index);
            return index < 3;
        });
    QCOMPARE(told, (std::vector<std::size_t>{0, 1, 2, 3}));
    QCOMPARE(done.load(), 6);
}

void TestTwoThreads::endedsExceptionComesOnceTheThreadsAreDone()
{
    // Job 1 is still running when the telling of job 0 throws: the exception waits for it.
    EndOrder jobs;
    std::atomic<int> running = 0;
    bool raised = false;
    try {
        shareOutInTurn(
            2,
            [&](std::size_t, std::size_t index) {
                ++running;
                if (index == 1)
                    jobs.waitFor(0);
                --running;
            },
            [&](std::size_t) -> bool {
                jobs.ended(0);
                throw std::logic_error("told");
            });
    } catch (const std::logic_error &) {
        raised = true;
        QCOMPARE(running.load(), 0);
    }
    QVERIFY(raised);
}

QTEST_GUILESS_MAIN(TestTwoThreads)
#include "tst_twothreads.moc"
