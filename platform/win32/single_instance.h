#pragma once
// One running copy of a program: a lock held on a file in the user's
// runtime folder ($XDG_RUNTIME_DIR, else the user's data folder), named
// after the program's window class. The lock goes with the object, or with
// the process however it ends, so a crashed copy never blocks the next.
#include <memory>
#include <string>

namespace platform {

class InstanceLock {
public:
    enum class Outcome { Acquired, HeldElsewhere, Failed };

    // Tries once, without waiting. `reason` receives the system's text
    // when the lock file cannot be opened at all.
    static std::unique_ptr<InstanceLock> Acquire(const std::string& name, Outcome* outcome,
                                                 std::string* reason = nullptr);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // The lock file's path for a program name: characters other than
    // letters, digits, '-' and '_' become '_'.
    static std::string LockFilePath(const std::string& name);

private:
    explicit InstanceLock(int fd) : fd_(fd) {}
    int fd_;
};

} // namespace platform
