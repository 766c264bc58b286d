/*
 * Tries to make a character device in the test's own folder and falls back to the system's when
 * mknod fails, as it does without the privilege to create devices.
 */
#include "tests/support/full_device.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace testkit {

std::string FullDevice(const TempDir& dir, const std::string& relative)
{
    const std::string own = dir.Join(relative);
    // 1, 7: the numbers of /dev/full on Linux.
    if (mknod(own.c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0)
        return own;
    return IsDevice("/dev/full") ? "/dev/full" : "";
}

bool IsDevice(const std::string& path)
{
    struct stat st {};
    // A path that cannot be examined, such as a deleted one, counts as no device.
    return stat(path.c_str(), &st) == 0 && S_ISCHR(st.st_mode);
}

} // namespace testkit
