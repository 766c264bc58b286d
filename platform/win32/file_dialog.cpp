/*
 * Keeps one replaceable pointer to the dialog in use and supplies an implementation that asks
 * through a "zenity" child process. Show turns the request into arguments, starts the program with
 * its output on a pipe, reads until that output ends, and then lets the exit status decide what
 * the text means. The call blocks until the chooser is closed, with no time limit. Failures leave
 * through Fail, which fills the reason and returns the same empty path as a cancel.
 */
#include "platform/win32/file_dialog.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace platform {

namespace {

// Returns a reference to the pointer itself, so the setter assigns through it and the getter reads
// the same slot. It is null until something is installed.
FileDialog*& Installed()
{
    static FileDialog* dialog = nullptr;
    return dialog;
}

// Longer answers are no path a dialog gives.
constexpr size_t kMaxAnswer = 4096;
constexpr int kCancelled = 1;

class ZenityDialog : public FileDialog {
public:
    std::string Show(const FileDialogRequest& request, std::string* reason) override
    {
        // A chooser needs a desktop to show on.
        const char* x11 = std::getenv("DISPLAY");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        // A variable that is set but empty counts as missing; one of the two is enough.
        if ((!x11 || !*x11) && (!wayland || !*wayland))
            return Fail(reason, "no desktop display");
        std::vector<std::string> args = {"zenity", "--file-selection", "--title=" + request.title};
        if (request.save) {
            args.push_back("--save");
            args.push_back("--confirm-overwrite");
        }
        // The closing slash makes it a folder to open, not a file name to suggest: "maps" gives
        // "maps/" and an empty folder gives "./".
        args.push_back("--filename=" + (request.folder.empty() ? std::string(".") : request.folder) + "/");
        if (!request.extension.empty())
            args.push_back("--file-filter=*." + request.extension + " *");
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);

        int out[2];
        if (pipe(out) != 0)
            return Fail(reason, std::strerror(errno));
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        pid_t pid = 0;
        const int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // Without this the read loop would wait forever, since the pipe has no end while the
        // parent can still write to it.
        close(out[1]);
        if (error != 0) {
            close(out[0]);
            return Fail(reason, std::string("zenity: ") + std::strerror(error));
        }
        std::string answer;
        char buffer[512];
        ssize_t got = 0;
        // Drains the pipe to its end even when the answer is full, so the program can finish
        // writing and exit.
        while ((got = read(out[0], buffer, sizeof(buffer))) > 0 || (got < 0 && errno == EINTR))
            if (got > 0 && answer.size() < kMaxAnswer)
                answer.append(buffer, static_cast<size_t>(got));
        close(out[0]);
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        // 1 is the chooser's cancel; anything else means it could not ask.
        if (WIFEXITED(status) && WEXITSTATUS(status) == kCancelled)
            return "";
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return Fail(reason, "zenity ended with status " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1));
        // An answer that reached the cap may be cut short and name another file, so it is dropped
        // whole.
        if (answer.size() >= kMaxAnswer)
            return "";
        // Only line ends are taken off; a space may belong to the file's name.
        while (!answer.empty() && (answer.back() == '\n' || answer.back() == '\r'))
            answer.pop_back();
        return answer;
    }

private:
    static std::string Fail(std::string* reason, const std::string& why)
    {
        if (reason)
            *reason = why;
        return "";
    }
};

} // namespace

void SetFileDialog(FileDialog* dialog) { Installed() = dialog; }

FileDialog* GetFileDialog() { return Installed(); }

FileDialog& DesktopFileDialog()
{
    // Lives until the program ends and holds no state between calls, so its address can be
    // installed without an owner.
    static ZenityDialog dialog;
    return dialog;
}

} // namespace platform
