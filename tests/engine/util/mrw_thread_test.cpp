/*
 * Checks the thread wrapper: starting, joining, exit codes, priorities, destruction and sleeping.
 * RunWork runs on the thread and gets a Work of the test through the thread's argument, counting
 * its runs and waiting until it is released. The test sets up Work before the start and reads the
 * plain fields after a join; the atomic ones may be touched while the thread runs.
 */
#include "engine/util/mrw_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

#include "engine/util/log.h"
#include "platform/win32/sys_thread.h"
#include "tests/support/log_capture.h"

namespace {

// What a thread function shares with the test: it runs until released.
struct Work {
    std::atomic<int> runs{0};
    std::atomic<int> finished{0};
    // True from the start, so RunWork returns at once unless a test first sets this to false to
    // hold the thread.
    std::atomic<bool> release{true};
    // This and seen are not atomic: the test writes result before the start and reads seen after
    // Join, so both sides never use them at once.
    uint32_t result = 0;
    util::Thread* seen = nullptr;
};

uint32_t RunWork(util::Thread* thread)
{
    auto* work = static_cast<Work*>(thread->Argument());
    work->seen = thread;
    ++work->runs;
    while (!work->release.load())
        util::Thread::Sleep(1);
    // Counted after the wait, so runs at 1 with finished at 0 means that the thread is still held.
    ++work->finished;
    return work->result;
}

TEST(Thread, RunsItsFunctionAndReturnsTheExitCode)
{
    // The largest value shows that all 32 bits of the exit code come through.
    for (uint32_t code : {0u, 42u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(code);
        Work work;
        work.result = code;
        util::Thread thread(&RunWork, &work);
        EXPECT_EQ(thread.GetState(), util::Thread::STATE_NEW);
        ASSERT_TRUE(thread.Start());
        EXPECT_EQ(thread.GetState(), util::Thread::STATE_STARTED);
        EXPECT_TRUE(thread.Join());
        EXPECT_EQ(work.runs.load(), 1);
        EXPECT_EQ(work.seen, &thread);
        EXPECT_EQ(thread.Handle()->ExitCode(), code);
        EXPECT_EQ(thread.GetState(), util::Thread::STATE_STARTED); // stays started after the end
        // Joining a thread that has already been joined succeeds again.
        EXPECT_TRUE(thread.Join());
    }
}

TEST(Thread, StartingFormRunsAtOnce)
{
    Work work;
    util::Thread thread(&RunWork, &work, true);
    EXPECT_EQ(thread.GetState(), util::Thread::STATE_STARTED);
    EXPECT_TRUE(thread.Join());
    EXPECT_EQ(work.runs.load(), 1);
}

TEST(Thread, NeverStartedAndStartedTwice)
{
    Work work;
    util::Thread thread(&RunWork, &work);
    // There is nothing to wait for, so Join reports false instead of blocking.
    EXPECT_FALSE(thread.Join());
    EXPECT_EQ(thread.Handle(), nullptr);

    ASSERT_TRUE(thread.Start());
    platform::SysThread* handle = thread.Handle();
    testkit::LogCapture log;
    EXPECT_FALSE(thread.Start());
    EXPECT_TRUE(log.Contains("Thread is in an invalid state for starting!", util::MSG_ERROR)) << log.All();
    // The refused start leaves the first thread's handle in place, so the Join below still waits
    // for the right thread.
    EXPECT_EQ(thread.Handle(), handle);
    thread.Join();
    EXPECT_EQ(work.runs.load(), 1);
}

TEST(Thread, PriorityLevelsMapToSystemPriorities)
{
    Work work;
    // Holds the thread so that it is still alive while its priority is set and read.
    work.release = false;
    util::Thread idle(&RunWork, &work);
    idle.SetPriority(1); // not started: nothing to set
    EXPECT_EQ(idle.Handle(), nullptr);

    util::Thread thread(&RunWork, &work, true);
    const int32_t expected[] = {-15, -2, -1, 0, 1, 2, 15};
    for (int32_t level = 0; level < util::Thread::kPriorityLevels; ++level) {
        thread.SetPriority(level);
        EXPECT_EQ(thread.Handle()->Priority(), expected[level]) << "level " << level;
    }
    // Sets a known level, read back as -2, so that an out-of-range level which changed anything
    // would show.
    thread.SetPriority(1);
    for (int32_t ignored : {7, -1, 100}) {
        thread.SetPriority(ignored);
        EXPECT_EQ(thread.Handle()->Priority(), -2) << "level " << ignored;
    }
    // Needed before Join, which would otherwise wait forever for RunWork.
    work.release = true;
    thread.Join();
}

TEST(Thread, DestroyingAnUnjoinedThreadWaitsForIt)
{
    Work work;
    work.release = false;
    {
        util::Thread thread(&RunWork, &work, true);
        // Locals are destroyed in reverse order: the releaser first, whose destructor waits until
        // release is set, then the held thread, whose destructor waits for RunWork. Work is
        // declared outside the block because both threads use it until then.
        util::Thread releaser(
            [](util::Thread* t) -> uint32_t {
                util::Thread::Sleep(20);
                static_cast<Work*>(t->Argument())->release = true;
                return 0;
            },
            &work, true);
    }
    // Both functions have returned by the time their objects are gone.
    EXPECT_TRUE(work.release.load());
    EXPECT_EQ(work.finished.load(), 1);
}

TEST(Thread, SleepSuspendsForAtLeastTheTime)
{
    const auto start = std::chrono::steady_clock::now();
    util::Thread::Sleep(20);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(20));
    util::Thread::Sleep(0); // gives up the time slice and returns
}

} // namespace
