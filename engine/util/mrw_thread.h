#pragma once
// The engine's thread object: runs one function on a new thread with the
// object itself as the argument. There is no stop request: a thread
// function polls a flag of its owner, and the owner joins it.
#include <cstdint>
#include <memory>

namespace platform { class SysThread; }

namespace util {

class Thread {
public:
    // The result becomes the thread's exit code.
    using Function = uint32_t (*)(Thread* thread);

    enum State : int32_t {
        STATE_NEW = 0,
        STATE_STARTED = 1, // also after the function has returned
        STATE_FAILED = 4,
    };

    // Priority levels of SetPriority, lowest to highest.
    static constexpr int32_t kPriorityLevels = 7;

    Thread(Function function, void* argument);
    // Starts the thread at once when `start` is true.
    Thread(Function function, void* argument, bool start);
    // Joins a thread its owner did not join, so that the function never
    // runs on with a destroyed object.
    ~Thread();
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    // A thread object is started at most once.
    bool Start();
    // False when never started; otherwise waits for the end, if there is
    // a thread, and returns true.
    bool Join();
    // Level 0 (idle) to 6 (time critical), 3 being normal; applied only to
    // a started thread; other levels are ignored.
    void SetPriority(int32_t level);
    static void Sleep(uint32_t milliseconds);

    void* Argument() const { return argument_; }
    int32_t GetState() const { return state_; }
    // The operating-system thread, or null; its owner may set its priority
    // directly.
    platform::SysThread* Handle() const { return handle_.get(); }

private:
    static uint32_t Entry(void* self);

    void* argument_;
    Function function_;
    int32_t state_ = STATE_NEW;
    std::unique_ptr<platform::SysThread> handle_;
};

} // namespace util
