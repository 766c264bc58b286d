/*
 * Checks that an address is plain http or https, then hands it to xdg-open as a child process.
 * Success means only that the child was started; its exit status is dropped by the detached thread
 * that reaps it.
 */
#include "platform/win32/web_address.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

extern char** environ;

namespace platform {

namespace {

// `prefix` must be lower case, as only the text is folded.
bool StartsWithNoCase(const std::string& text, const char* prefix)
{
    const size_t n = std::strlen(prefix);
    if (text.size() < n)
        return false;
    for (size_t i = 0; i < n; ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i])
            return false;
    }
    return true;
}

} // namespace

bool IsWebAddress(const std::string& address)
{
    size_t schemeLength = 0;
    if (StartsWithNoCase(address, "https://"))
        schemeLength = 8;
    else if (StartsWithNoCase(address, "http://"))
        schemeLength = 7;
    if (schemeLength == 0 || address.size() == schemeLength)
        return false;
    // Unsigned, so that UTF-8 bytes above 0x7F pass instead of comparing as negative.
    for (unsigned char c : address)
        if (c <= ' ' || c == 0x7F)
            return false;
    return true;
}

bool OpenWebAddress(const std::string& address, std::string* reason)
{
    if (!IsWebAddress(address)) {
        if (reason)
            *reason = "not an http or https address";
        return false;
    }
    std::string program = "xdg-open";
    // argv needs writable strings, so the address is copied.
    std::string argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // Finds the program through PATH and returns the error number itself, which is why strerror
    // gets `error` and not errno.
    const int error = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv, environ);
    if (error != 0) {
        if (reason)
            *reason = std::string("xdg-open: ") + std::strerror(error);
        return false;
    }
    // The opener may run as long as the browser it starts; nobody waits
    // for it, but it must not linger as a zombie.
    std::thread([pid] {
        int status = 0;
        // A signal can interrupt the wait before the child has ended, so EINTR starts it again.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

} // namespace platform
