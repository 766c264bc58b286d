/*
 * Wraps one POSIX thread per object: Create hands the object's own address to Run, which stores
 * the entry function's result in it. The object must therefore stay in place until Wait has joined
 * the thread.
 */
#include "platform/win32/sys_thread.h"

#include <sched.h>

#include <chrono>
#include <thread>

namespace platform {

std::unique_ptr<SysThread> SysThread::Create(Entry entry, void* argument)
{
    std::unique_ptr<SysThread> t(new SysThread(entry, argument));
    if (pthread_create(&t->thread_, nullptr, &SysThread::Run, t.get()) != 0)
        return nullptr;
    return t;
}

void* SysThread::Run(void* self)
{
    auto* t = static_cast<SysThread*>(self);
    // Written by this thread only; the owner reads it after joining.
    t->exitCode_ = t->entry_(t->argument_);
    return nullptr;
}

SysThread::~SysThread() { Wait(); }

void SysThread::Wait()
{
    if (waited_)
        return;
    // Joining twice is undefined, hence the flag; the join also makes exitCode_ visible to the
    // caller.
    pthread_join(thread_, nullptr);
    waited_ = true;
}

std::optional<uint32_t> SysThread::ExitCode() const
{
    if (!waited_)
        return std::nullopt;
    return exitCode_;
}

void SleepMilliseconds(uint32_t ms)
{
    if (ms == 0)
        sched_yield();
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

} // namespace platform
