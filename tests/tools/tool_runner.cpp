/*
 * Starts a program in a forked child, sends its stdout and stderr to two files in the test folder,
 * waits for it to end and reads both files back into the result. The argument and environment
 * arrays are built before the fork, so the child allocates nothing. The file names are fixed, so a
 * later run in the same folder overwrites the output of an earlier one.
 */
#include "tests/tools/tool_runner.h"

#include <cerrno>
#include <csignal>
#include <random>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace toolstest {

namespace {

std::vector<std::string> Environment(const std::vector<std::string>& settings)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        // The name keeps its '=', so a setting "PATH=x" replaces "PATH=..." but leaves
        // "PATHEXT=..." alone.
        const std::string name = entry.substr(0, entry.find('=') + 1);
        bool replaced = false;
        for (const std::string& s : settings)
            replaced = replaced || s.compare(0, name.size(), name) == 0;
        if (!replaced)
            env.push_back(entry);
    }
    env.insert(env.end(), settings.begin(), settings.end());
    return env;
}

// The pointers borrow the strings' own buffers, so `strings` must outlive them and stay unchanged
// until execve. The closing null marks the end of the array for execve.
std::vector<char*> Pointers(std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    for (std::string& s : strings)
        pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

ToolResult RunTool(const testkit::TempDir& dir, const std::string& tool, std::vector<std::string> args,
                   const RunOptions& options)
{
    return RunProgram(dir, std::string(QUILLFEN_BIN_DIR) + "/" + tool, std::move(args), options);
}

ToolResult RunProgram(const testkit::TempDir& dir, const std::string& program, std::vector<std::string> args,
                      const RunOptions& options)
{
    args.insert(args.begin(), program);
    std::vector<std::string> env = Environment(options.environment);
    std::vector<char*> argv = Pointers(args);
    std::vector<char*> envp = Pointers(env);
    const std::string out = dir.Join("stdout.txt");
    const std::string err = dir.Join("stderr.txt");

    // Only async-signal-safe calls between fork and exec: the test program
    // may run other threads.
    ToolResult result;
    const pid_t pid = fork();
    if (pid == 0) {
        const int outFd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int errFd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // A child that fails before or in execve must leave through _exit, or a second copy of the
        // test program would run on. The caller sees such a failure as status 127.
        if (outFd < 0 || errFd < 0 || dup2(outFd, 1) < 0 || dup2(errFd, 2) < 0)
            _exit(127);
        if (options.fileSizeLimit) {
            const rlimit limit{options.fileSizeLimit, options.fileSizeLimit};
            // Past the limit a write fails (EFBIG) instead of killing the tool.
            signal(SIGXFSZ, SIG_IGN);
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
                _exit(127);
        }
        // Both the ignored SIGXFSZ and the size limit survive execve, so they hold for the program
        // itself.
        execve(program.c_str(), argv.data(), envp.data());
        _exit(127);
    }
    if (pid > 0) {
        int status = 0;
        pid_t waited;
        do
            waited = waitpid(pid, &status, 0);
        while (waited < 0 && errno == EINTR);
        // A program ended by a signal has no exit code, so the status stays -1.
        if (waited == pid && WIFEXITED(status))
            result.status = WEXITSTATUS(status);
    }
    result.out = dir.ReadFile("stdout.txt");
    result.err = dir.ReadFile("stderr.txt");
    return result;
}

std::string Noise(size_t n)
{
    // The fixed seed makes the bytes repeatable.
    std::mt19937 gen(5);
    std::string bytes(n, '\0');
    for (char& c : bytes)
        c = static_cast<char>(gen());
    return bytes;
}

} // namespace toolstest
