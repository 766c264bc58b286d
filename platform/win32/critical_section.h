#pragma once
// A re-entrant lock: the owning thread may enter it again.
#include <atomic>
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

// A lock that is switched on only while several threads share its owner.
// The section lives as long as the owner and only its use is switched, so a
// thread still inside never finds it destroyed; each ScopedLock leaves the
// section it entered.
class SwitchableLock {
public:
    void Switch(bool on) { on_.store(on); }
    bool IsOn() const { return on_.load(); }
    // The section to hold, or null while switched off.
    CriticalSection* Get() { return on_.load() ? &section_ : nullptr; }

private:
    CriticalSection section_;
    std::atomic<bool> on_{false};
};

} // namespace platform
