/*
 * Turns a picture's path into a percent-encoded address and hands it to the desktop's settings
 * through child processes. SetDesktopWallpaperFile asks whether the setting can be written, writes
 * it and reads it back, and the step that fails decides which result it returns. These runs go
 * through RunProgram, which collects the exit status and the printed text, and Succeeded tells
 * whether a run may be used. The reason pointer is passed down the same calls, is written only on
 * failure and may be null.
 */
#include "platform/win32/desktop_wallpaper.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <vector>

extern char** environ;

namespace platform {

namespace {

constexpr const char* kSchema = "org.gnome.desktop.background";
constexpr const char* kPictureKey = "picture-uri";
// Newer desktops show this one while their dark style is on.
constexpr const char* kDarkPictureKey = "picture-uri-dark";
// One limit covers reading the output and waiting for the exit together, not each of them.
constexpr auto kRunLimit = std::chrono::seconds(5);
// Longer answers are no answer of the settings program.
constexpr size_t kMaxAnswer = 4096;

struct Run {
    bool finished = false; // exited by itself within the limit
    int status = -1;       // its exit status when it finished
    std::string output;
};

void SetReason(std::string* reason, const std::string& text)
{
    if (reason)
        *reason = text;
}

// Runs the program with the arguments, no shell between, input from
// nothing, its errors dropped and its output kept; stopped at the limit.
Run RunProgram(std::vector<std::string> args, std::string* reason)
{
    // The defaults describe a run that did not finish, so the early returns below already read as
    // failures.
    Run run;
    // These pointers lead into args, which must stay alive and unchanged until the spawn. The
    // closing null marks the end of the list.
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    int out[2];
    // Both pipe ends close on exec; the program keeps just the copy made onto its standard output.
    if (pipe2(out, O_CLOEXEC) != 0) {
        SetReason(reason, std::string("pipe: ") + std::strerror(errno));
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's own write end has to go: while it is open, the reads below cannot see the end
    // of the output.
    close(out[1]);
    if (error != 0) {
        close(out[0]);
        SetReason(reason, args[0] + ": " + std::strerror(error));
        return run;
    }
    const auto deadline = std::chrono::steady_clock::now() + kRunLimit;
    bool timedOut = false;
    for (;;) {
        using std::chrono::milliseconds;
        // Cut to whole milliseconds, so 0.4 ms left counts as 0 and the run as out of time.
        const auto left = std::chrono::duration_cast<milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            timedOut = true;
            break;
        }
        pollfd watch{out[0], POLLIN, 0};
        const int ready = poll(&watch, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0) {
            timedOut = ready == 0;
            break;
        }
        char buffer[512];
        const ssize_t got = read(out[0], buffer, sizeof(buffer));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break; // the program closed its output
        // Reading goes on past the cap so that the program does not block on a full pipe; only the
        // storing stops. The test comes before the append, so 4095 bytes held and 512 more read
        // leave 4607.
        if (run.output.size() < kMaxAnswer)
            run.output.append(buffer, static_cast<size_t>(got));
    }
    close(out[0]);
    int status = 0;
    pid_t waited = 0;
    // A program that closed its output may still linger: it gets what is
    // left of the limit, then it is stopped.
    while (!timedOut) {
        waited = waitpid(pid, &status, WNOHANG);
        if (waited == pid || (waited < 0 && errno != EINTR))
            break;
        if (std::chrono::steady_clock::now() >= deadline)
            timedOut = true;
        else
            usleep(10000);
    }
    // SIGKILL cannot be caught or ignored, so the wait after it ends. It also collects the child,
    // which would otherwise stay behind as a zombie.
    if (timedOut) {
        kill(pid, SIGKILL);
        while ((waited = waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
        }
    }
    if (timedOut) {
        SetReason(reason, args[0] + " did not answer in time");
        return run;
    }
    // A program ended by a signal, or a wait that failed, counts as not finished and keeps status
    // -1.
    run.finished = waited == pid && WIFEXITED(status);
    run.status = run.finished ? WEXITSTATUS(status) : -1;
    if (!run.finished)
        SetReason(reason, args[0] + " did not finish");
    else if (run.status != 0)
        SetReason(reason, args[0] + " " + args[1] + " failed with status " + std::to_string(run.status));
    return run;
}

bool Succeeded(const Run& run) { return run.finished && run.status == 0; }

std::string Trimmed(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    return text;
}

// Whether the desktop has the setting and lets it be written.
bool Writable(const char* key, std::string* reason)
{
    const Run run = RunProgram({"gsettings", "writable", kSchema, key}, reason);
    // The answer comes with a line end, which has to go before the comparison.
    return Succeeded(run) && Trimmed(run.output) == "true";
}

} // namespace

std::string FileAddress(const std::string& path)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string address = "file://";
    // Unsigned, so that bytes from 0x80 up give a table index of 0 to 15 after the shift. A space
    // (0x20) becomes "%20", and the two bytes C3 A9 become "%C3%A9".
    for (const unsigned char c : path) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
                           c == '.' || c == '_' || c == '~' || c == '-';
        if (plain) {
            address += static_cast<char>(c);
        } else {
            address += '%';
            address += kHex[c >> 4];
            address += kHex[c & 0x0F];
        }
    }
    return address;
}

WallpaperResult SetDesktopWallpaperFile(const std::string& absolutePath, std::string* reason)
{
    if (absolutePath.empty() || absolutePath.front() != '/') {
        SetReason(reason, "not a full path: " + absolutePath);
        return WallpaperResult::kNotSet;
    }
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!bus || !*bus) {
        SetReason(reason, "no desktop session");
        return WallpaperResult::kNoDesktop;
    }
    // Stays as the reason when the program runs well but answers something other than "true"; a
    // failed run replaces it with its own.
    std::string why = "the desktop has no background setting";
    if (!Writable(kPictureKey, &why)) {
        SetReason(reason, why);
        return WallpaperResult::kNoDesktop;
    }
    // The address holds no quote or backslash: quoted, it is one text value.
    const std::string value = "'" + FileAddress(absolutePath) + "'";
    std::vector<const char*> keys = {kPictureKey};
    // The dark key is optional: a desktop without it is no failure, so no reason is collected.
    if (Writable(kDarkPictureKey, nullptr))
        keys.push_back(kDarkPictureKey);
    for (const char* key : keys)
        if (!Succeeded(RunProgram({"gsettings", "set", kSchema, key, value}, reason)))
            return WallpaperResult::kNotSet;
    const Run check = RunProgram({"gsettings", "get", kSchema, kPictureKey}, reason);
    // The program prints a text value inside single quotes, so the answer can be compared with the
    // quoted value as it was written.
    if (!Succeeded(check) || Trimmed(check.output) != value) {
        if (Succeeded(check))
            SetReason(reason, "the desktop kept " + Trimmed(check.output));
        return WallpaperResult::kNotApplied;
    }
    return WallpaperResult::kSet;
}

} // namespace platform
