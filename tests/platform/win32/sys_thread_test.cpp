/*
 * Starts threads on a small function that doubles a number, then checks the exit code around the
 * wait and the stored priority.
 */
#include "platform/win32/sys_thread.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

uint32_t Double(void* argument)
{
    auto* value = static_cast<std::atomic<uint32_t>*>(argument);
    // The pause keeps the thread busy while the caller starts and looks at its state.
    platform::SleepMilliseconds(5);
    return value->load() * 2;
}

TEST(SysThread, ExitCodeIsKnownOnceWaitedFor)
{
    // Must outlive the thread, which reads it through a raw pointer.
    std::atomic<uint32_t> value{21};
    std::unique_ptr<platform::SysThread> t = platform::SysThread::Create(&Double, &value);
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->ExitCode().has_value());
    t->Wait();
    EXPECT_EQ(t->ExitCode(), 42u);
    t->Wait(); // a second wait returns at once
    EXPECT_EQ(t->ExitCode(), 42u);
}

TEST(SysThread, PriorityIsKeptForTheOwner)
{
    std::atomic<uint32_t> value{1};
    auto t = platform::SysThread::Create(&Double, &value);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Priority(), platform::kThreadPriorityNormal);
    t->SetPriority(platform::kThreadPriorityLowest);
    EXPECT_EQ(t->Priority(), platform::kThreadPriorityLowest);
}

} // namespace
