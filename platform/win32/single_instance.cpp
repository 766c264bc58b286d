#include "platform/win32/single_instance.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/win32/sys_folders.h"

namespace platform {

namespace {

bool IsNameCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

std::string RuntimeFolder()
{
    // Relative values are invalid, as for the other XDG folders.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/')
        return runtime;
    return UserDataFolder();
}

} // namespace

std::string InstanceLock::LockFilePath(const std::string& name)
{
    std::string file = name.empty() ? std::string("program") : name;
    for (char& c : file)
        if (!IsNameCharacter(c))
            c = '_';
    std::string folder = RuntimeFolder();
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder + "/" + file + ".lock";
}

std::unique_ptr<InstanceLock> InstanceLock::Acquire(const std::string& name, Outcome* outcome, std::string* reason)
{
    const std::string path = LockFilePath(name);
    // Never through a link: the folder may be shared with other programs.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        if (reason)
            *reason = path + ": " + std::strerror(errno);
        *outcome = Outcome::Failed;
        return nullptr;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        close(fd);
        if (error == EWOULDBLOCK) {
            *outcome = Outcome::HeldElsewhere;
        } else {
            if (reason)
                *reason = path + ": " + std::strerror(error);
            *outcome = Outcome::Failed;
        }
        return nullptr;
    }
    *outcome = Outcome::Acquired;
    return std::unique_ptr<InstanceLock>(new InstanceLock(fd));
}

InstanceLock::~InstanceLock()
{
    // Closing the last descriptor drops the lock; the file stays for the
    // next run, so no other copy can slip in between an unlink and a lock.
    close(fd_);
}

} // namespace platform
