#pragma once
// A re-entrant lock: the owning thread may enter it again.
#include <mutex>

namespace platform {

class CriticalSection {
public:
    void Enter() { mutex_.lock(); }
    bool TryEnter() { return mutex_.try_lock(); }
    void Leave() { mutex_.unlock(); }

private:
    std::recursive_mutex mutex_;
};

// Holds a critical section for the lifetime of a scope; a null section is no lock.
class ScopedLock {
public:
    explicit ScopedLock(CriticalSection* cs) : cs_(cs) { if (cs_) cs_->Enter(); }
    ~ScopedLock() { if (cs_) cs_->Leave(); }
    ScopedLock(const ScopedLock&) = delete;
    ScopedLock& operator=(const ScopedLock&) = delete;

private:
    CriticalSection* cs_;
};

} // namespace platform
