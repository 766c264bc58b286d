// The program started from another working folder, as a launcher or a
// shell elsewhere starts it: the built program finds its own folder from
// its executable, reads its data from there, reaches the main menu with no
// error, and ends cleanly on SIGTERM. A copy of the program in a folder
// without the game's archive ends with a message that names the archive
// and the folder it looked in, not the working folder it was started from.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/game/program_folder.h"
#include "tests/support/temp_dir.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr auto kDeadline = std::chrono::seconds(120);
constexpr const char* kLogInUserFolder = "Quillfen/Emberlorn_Veils_of_Amber_CE/emberlorn3.log";

class WyrProgramFolderTest : public ::testing::Test {
protected:
    WyrProgramFolderTest()
    {
        fs::create_directories(Elsewhere());
        fs::create_directories(User());
    }

    std::string Elsewhere() const { return scratch_.Join("elsewhere"); }
    std::string User() const { return scratch_.Join("user"); }
    std::string Read(const std::string& path) const
    {
        std::ifstream file(path);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
    std::string Log() const { return Read(User() + "/" + kLogInUserFolder); }

    struct Run {
        int status = -1;
        bool menu = false; // the log showed the menu before the end
        std::string errors;
    };

    // Starts `program` in the folder "elsewhere" with this test's user
    // folder. Once the log shows the main menu the game is asked to end by
    // SIGTERM; a run past the deadline is killed.
    Run Start(const std::string& program)
    {
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            if (entry.rfind("XDG_DATA_HOME=", 0) != 0 && entry.rfind("XDG_RUNTIME_DIR=", 0) != 0)
                env.push_back(entry);
        }
        env.push_back("XDG_DATA_HOME=" + User());
        env.push_back("XDG_RUNTIME_DIR=" + scratch_.Path());
        std::vector<char*> envp;
        for (std::string& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string path = program;
        char* argv[] = {path.data(), nullptr};
        const std::string errorsPath = scratch_.Join("stderr.txt");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, Elsewhere().c_str());
        posix_spawn_file_actions_addopen(&actions, 1, scratch_.Join("stdout.txt").c_str(), O_WRONLY | O_CREAT, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, errorsPath.c_str(), O_WRONLY | O_CREAT, 0600);
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data());
        posix_spawn_file_actions_destroy(&actions);
        Run run;
        if (spawned != 0)
            return run;
        const auto start = std::chrono::steady_clock::now();
        bool asked = false;
        while (waitpid(pid, &run.status, WNOHANG) == 0) {
            if (!asked && Log().find("Entering game state mainmenu") != std::string::npos) {
                run.menu = true;
                kill(pid, SIGTERM);
                asked = true;
            }
            if (std::chrono::steady_clock::now() - start > kDeadline) {
                kill(pid, SIGKILL);
                waitpid(pid, &run.status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        run.errors = Read(errorsPath);
        return run;
    }

    testkit::TempDir scratch_;
};

TEST_F(WyrProgramFolderTest, StartedFromAnotherFolderTheGameReachesItsMenuAndEnds)
{
    const Run run = Start(std::string(QUILLFEN_BIN_DIR) + "/wyr");
    const std::string log = Log();
    EXPECT_TRUE(run.menu) << log.substr(log.size() > 3000 ? log.size() - 3000 : 0) << run.errors;
    EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << "status " << run.status;
    EXPECT_EQ(log.find("missing or damaged"), std::string::npos) << log;
    EXPECT_EQ(log.find("[MSG_FATAL]"), std::string::npos) << log;
    EXPECT_TRUE(fs::is_empty(Elsewhere())) << "nothing written into the folder it was started from";
}

TEST_F(WyrProgramFolderTest, WithoutItsArchiveTheMessageNamesTheProgramsFolder)
{
    // The program folder as built, but for the archive; the program itself
    // a copy, so that its own folder is this one.
    const fs::path program = scratch_.Join("program");
    fs::create_directories(program);
    gametest::LinkTree(QUILLFEN_BIN_DIR, program, {"wy.arc", "wyr"});
    fs::copy_file(fs::path(QUILLFEN_BIN_DIR) / "wyr", program / "wyr");
    const Run run = Start((program / "wyr").string());
    EXPECT_FALSE(run.menu);
    EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 1) << "status " << run.status;
    const std::string named = "wy.arc is missing from the folder " + fs::canonical(program).string() + ".";
    EXPECT_NE(run.errors.find(named), std::string::npos) << run.errors;
    EXPECT_NE(Log().find(named), std::string::npos) << Log();
}

} // namespace
