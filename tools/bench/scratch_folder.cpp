/*
 * Gives a workload a temporary folder that is also the process's working folder, and runs the
 * packing tool as a child process. The constructor makes and enters the folder, Write fills it,
 * and the destructor leaves and deletes it. An empty `folder` marks failed creation and turns the
 * other two into no-ops.
 */
#include "tools/bench/scratch_folder.h"

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>

extern char** environ;

namespace bench {

WorkingScratch::WorkingScratch(const char* name)
{
    std::string pattern = std::string("/tmp/bench-") + name + "-XXXXXX";
    // mkdtemp replaces the X's in place, so `pattern` holds the real name only after success.
    if (!mkdtemp(pattern.data()))
        return;
    folder = pattern;
    std::error_code ignored;
    previous_ = std::filesystem::current_path(ignored);
    std::filesystem::current_path(folder, ignored);
}

WorkingScratch::~WorkingScratch()
{
    if (folder.empty())
        return;
    std::error_code ignored;
    // Stepping out first keeps the process from being left in a deleted folder.
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(folder, ignored);
}

bool WorkingScratch::Write(const std::string& path, const void* bytes, size_t size) const
{
    if (folder.empty())
        return false;
    // `path` has to be relative: joining an absolute one would discard `folder`.
    const std::filesystem::path file = std::filesystem::path(folder) / path;
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::ofstream out(file, std::ios::binary);
    out.write(static_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    return static_cast<bool>(out);
}

bool PackWithArcTool(const std::filesystem::path& folder, const std::filesystem::path& archive)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path tool = fs::read_symlink("/proc/self/exe", ec).parent_path() / "arctool";
    if (ec || !fs::exists(tool, ec)) {
        std::fprintf(stderr, "bench: no arctool beside the bench program\n");
        return false;
    }
    std::string args[] = {tool.string(), "pack", folder.string(), archive.string()};
    char* argv[] = {args[0].data(), args[1].data(), args[2].data(), args[3].data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // -1 does not decode as a normal exit, so a failed spawn returns false.
    int status = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ) == 0)
        waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace bench
