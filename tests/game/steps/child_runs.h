#pragma once
// Runs of the game that end as a process ends: one case of this test
// program run again in a process of its own, which the test then lets the
// game stop in (quit, SIGTERM, a kill), and the save file's stamp, by which
// a case sees that a save has been written.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "hom/save/hom_game_rms.h"

extern char** environ;

namespace gametest {

// Runs the test case (a gtest filter such as "Suite.DISABLED_Case") of this
// program in a process of its own, with this process's environment and the
// extra "NAME=value" settings; the child's wait status, -1 when it could
// not be run.
inline int RunCaseInChild(const std::string& testCase, const std::vector<std::string>& settings)
{
    const std::string program = "/proc/self/exe";
    const std::string filter = "--gtest_filter=" + testCase;
    const std::string disabled = "--gtest_also_run_disabled_tests";
    std::vector<char*> argv = {const_cast<char*>(program.c_str()), const_cast<char*>(filter.c_str()),
                               const_cast<char*>(disabled.c_str()), nullptr};
    std::vector<char*> env;
    for (char** entry = environ; *entry; ++entry)
        env.push_back(*entry);
    for (const std::string& setting : settings)
        env.push_back(const_cast<char*>(setting.c_str()));
    env.push_back(nullptr);
    std::cout.flush();
    const pid_t child = fork();
    if (child == 0) {
        execve(program.c_str(), argv.data(), env.data());
        _exit(127);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        return -1;
    return status;
}

// The save file as it stands: a save replaces it by another file. Empty
// while there is none.
inline std::string SaveFileStamp()
{
    struct stat info {};
    HOMGameRMS* store = HOMGameRMS::Get();
    if (!store || stat(store->GetSavePath().c_str(), &info) != 0)
        return std::string();
    return std::to_string(info.st_ino) + ":" + std::to_string(info.st_mtim.tv_sec) + "." +
           std::to_string(info.st_mtim.tv_nsec);
}

} // namespace gametest
