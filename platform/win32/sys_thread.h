#pragma once
// Operating-system threads: one entry function per thread whose result is
// the thread's exit code, waiting, a priority value and sleeping.
#include <pthread.h>

#include <cstdint>
#include <memory>
#include <optional>

namespace platform {

// Relative thread priorities, normal being 0.
enum : int32_t {
    kThreadPriorityIdle = -15,
    kThreadPriorityLowest = -2,
    kThreadPriorityBelowNormal = -1,
    kThreadPriorityNormal = 0,
    kThreadPriorityAboveNormal = 1,
    kThreadPriorityHighest = 2,
    kThreadPriorityTimeCritical = 15,
};

class SysThread {
public:
    using Entry = uint32_t (*)(void* argument);

    // Starts `entry(argument)` on a new thread with the default stack size;
    // null when the system refuses to create it.
    static std::unique_ptr<SysThread> Create(Entry entry, void* argument);

    // Waits for a thread that nobody waited for, so that it never outlives
    // the data it was started with.
    ~SysThread();
    SysThread(const SysThread&) = delete;
    SysThread& operator=(const SysThread&) = delete;

    // Waits without a time limit until the thread has ended; returns at
    // once when it was already waited for.
    void Wait();

    // The scheduler is left alone: Linux lets an unprivileged thread lower
    // its priority but never raise it again, and the engine's workers go
    // down and back up. The value is kept for the owner to read.
    void SetPriority(int32_t priority) { priority_ = priority; }
    int32_t Priority() const { return priority_; }

    // The entry function's result, known once Wait has returned.
    std::optional<uint32_t> ExitCode() const;

private:
    SysThread(Entry entry, void* argument) : entry_(entry), argument_(argument) {}
    static void* Run(void* self);

    Entry entry_;
    void* argument_;
    pthread_t thread_{};
    bool waited_ = false;
    int32_t priority_ = kThreadPriorityNormal;
    uint32_t exitCode_ = 0;
};

// Suspends the calling thread; 0 gives up the rest of its time slice.
void SleepMilliseconds(uint32_t ms);

} // namespace platform
