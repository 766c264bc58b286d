/*
 * Runs a plain function on a system thread and tracks its start in state_. Start passes the static
 * Entry and the object itself to the system thread, and Entry calls function_ with that object,
 * whose Argument() gives the caller's data. The state leaves STATE_NEW once and never returns to
 * it, so a failed start cannot be retried.
 */
#include "engine/util/mrw_thread.h"

#include "engine/util/log.h"
#include "platform/win32/sys_thread.h"

namespace util {

namespace {
// Indexed by the level given to SetPriority: 3 selects the normal priority.
constexpr int32_t kSystemPriority[Thread::kPriorityLevels] = {
    platform::kThreadPriorityIdle,       platform::kThreadPriorityLowest,
    platform::kThreadPriorityBelowNormal, platform::kThreadPriorityNormal,
    platform::kThreadPriorityAboveNormal, platform::kThreadPriorityHighest,
    platform::kThreadPriorityTimeCritical,
};
} // namespace

Thread::Thread(Function function, void* argument) : argument_(argument), function_(function) {}

// The delegated constructor has set the members before Start hands out the object.
Thread::Thread(Function function, void* argument, bool start) : Thread(function, argument)
{
    if (start)
        Start();
}

Thread::~Thread() = default;

uint32_t Thread::Entry(void* self)
{
    auto* thread = static_cast<Thread*>(self);
    return thread->function_(thread);
}

bool Thread::Start()
{
    if (state_ != STATE_NEW) {
        LOG_MSG(MSG_ERROR, "mrw_thread") << "Thread is in an invalid state for starting!";
        return false;
    }
    handle_ = platform::SysThread::Create(&Thread::Entry, this);
    if (!handle_) {
        LOG_MSG(MSG_ERROR, "mrw_thread") << "Unable to intialize thread!";
        state_ = STATE_FAILED;
        return false;
    }
    state_ = STATE_STARTED;
    return true;
}

bool Thread::Join()
{
    if (state_ == STATE_NEW)
        return false;
    // A failed start leaves no handle, so Join then returns true without waiting.
    if (handle_)
        handle_->Wait();
    return true;
}

void Thread::SetPriority(int32_t level)
{
    if (level < 0 || level >= kPriorityLevels)
        return;
    if (state_ == STATE_STARTED && handle_)
        handle_->SetPriority(kSystemPriority[level]);
}

void Thread::Sleep(uint32_t milliseconds) { platform::SleepMilliseconds(milliseconds); }

} // namespace util
