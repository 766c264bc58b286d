#pragma once
// Program folders of a test's own: the build's program folder linked file
// by file, and archives packed by our archive tool, as a release is made.
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <set>
#include <string>

extern char** environ;

namespace gametest {

// Runs our archive tool from the program folder: packs `folder` into `out`.
inline bool PackWithArcTool(const std::string& folder, const std::string& out)
{
    std::string tool = std::string(QUILLFEN_BIN_DIR) + "/arctool";
    std::string command = "pack";
    std::string in = folder;
    std::string target = out;
    char* argv[] = {tool.data(), command.data(), in.data(), target.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, tool.c_str(), nullptr, nullptr, argv, environ) != 0)
        return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Links to every file of `from` below `to`, its folders made for real.
inline void LinkTree(const std::filesystem::path& from, const std::filesystem::path& to,
                     const std::set<std::string>& skip)
{
    namespace fs = std::filesystem;
    for (auto it = fs::recursive_directory_iterator(from); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path rel = fs::relative(it->path(), from);
        if (skip.count(rel.string())) {
            it.disable_recursion_pending();
            continue;
        }
        if (it->is_directory())
            fs::create_directories(to / rel);
        else if (!fs::exists(to / rel))
            fs::create_symlink(it->path(), to / rel);
    }
}

} // namespace gametest
