// Damaged program and user folders, each started for real in a process of
// its own with a deadline: the built program folder copied as links, one
// file damaged, and this test program run again as the game. Each case must
// end with a log line naming what was wrong, and with a running game or a
// message and a clean exit; none may hang or write outside the user folder.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "game/states/wyr_main_menu_state.h"
#include "tests/game/game_run.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

extern char** environ;

namespace {

using namespace gametest;
namespace fs = std::filesystem;

constexpr auto kDeadline = std::chrono::seconds(120);
const char* const kGoalVar = "QUILLFEN_BAD_CONTENT_GOAL";
const char* const kFolderVar = "QUILLFEN_BAD_CONTENT_FOLDER";
const char* const kResultVar = "QUILLFEN_BAD_CONTENT_RESULT";
const char* const kHomeVar = "QUILLFEN_BAD_CONTENT_HOME";
const char* const kLoop = "while true do end\n";
// In place of a content: the file's own first half, as a cut-off copy.
const char* const kFirstHalf = "";

// The game as the case's child process runs it: to the menu and out, or on
// with a new profile into the hall. The result file gets how far it came,
// the exit code and every log line.
class WyrDamagedFolderChild : public GameRunTest {};

TEST_F(WyrDamagedFolderChild, Run)
{
    const char* goal = std::getenv(kGoalVar);
    if (!goal)
        GTEST_SKIP() << "only run as a damaged-content case's game";
    testkit::WorkingFolder folder(std::getenv(kFolderVar));
    // The case's user folder, in place of the fixture's own.
    testkit::ScopedEnv home("XDG_DATA_HOME", std::getenv(kHomeVar));
    std::string reached = "none";
    Player player;
    player.Add("the menu", [&] {
        if (!OnMenu() || !Widget("PLAY_GAME"))
            return false;
        reached = "menu";
        return true;
    });
    auto leftMenu = std::make_shared<bool>(false);
    if (std::string(goal) == "hall") {
        AddProfileSteps(player, "Ada");
        // The new game's way into the hall, up to the story it opens with.
        player.Add("the play button", [&player] {
            player.Click(Widget("PLAY_GAME"));
            return true;
        });
        AddDifficultyChosen(player, "DIFF_EASY");
        player.Add("the hall, or back on the menu", [&reached, leftMenu] {
            if (Flow().GetCurrentStateName() != WyrMainMenuState::kName)
                *leftMenu = true;
            if (RoomName() == "hall")
                reached = "hall";
            else if (*leftMenu && OnMenu())
                reached = "back on the menu";
            return reached != "menu";
        });
    }
    player.AddQuit();
    testkit::LogCapture capture;
    app::FlowLink::Install(&player);
    const int code = WyrMain(RunArguments());
    app::FlowLink::Install(nullptr);
    std::ofstream out(std::getenv(kResultVar));
    out << "reached " << reached << "\ncode " << code << "\n" << capture.All();
}

enum class Goal { Menu, Hall };
enum class FolderOutcome { Runs, BackOnMenu, MessageAndExit };

struct Case {
    const char* what;
    const char* file;     // the damaged file in the program folder (loose when not "wy.arc")
    const char* content;  // its new content (or kFirstHalf); null removes it
    Goal goal;
    FolderOutcome outcome;
    const char* logged;   // a warning or error line of the log holds this
    const char* message;  // the message box names this (null: no box asked for)
};

class WyrDamagedFolderTest : public ::testing::Test {
protected:
    // Links to every file of `from` below `to`, folders made for real so
    // that a case can replace one file.
    static void LinkTree(const fs::path& from, const fs::path& to, const std::set<std::string>& skip)
    {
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

    // A line of the log at warning level or worse holds the fragment.
    static bool Warned(const std::string& log, const std::string& fragment)
    {
        std::istringstream lines(log);
        for (std::string line; std::getline(lines, line);) {
            if (line.find(fragment) == std::string::npos)
                continue;
            for (const char* level : {"[MSG_BADDATA]", "[MSG_FATAL]", "[MSG_ERROR]", "[MSG_WARNING]"})
                if (line.find(level) != std::string::npos)
                    return true;
        }
        return false;
    }

    // The save file the shipped configuration names, the default one when
    // it names none: where the player's profiles are.
    static std::string ShippedSaveName(const fs::path& program)
    {
        std::ifstream file(program / "config.ini");
        const std::string text(std::istreambuf_iterator<char>(file), {});
        std::smatch found;
        if (!std::regex_search(text, found, std::regex("SaveFile\\s*=\\s*\"([^\"]*)\"")))
            return "emberlorn3_quillfen.rms";
        return "emberlorn3_" + found[1].str() + ".rms";
    }

    static std::set<std::string> Listing(const fs::path& root)
    {
        std::set<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(root))
            names.insert(fs::relative(entry.path(), root).string());
        return names;
    }

    struct Run {
        bool ended = false;
        std::string result, errors;
    };

    // Starts this program as the game in `program`, and waits up to the
    // deadline; a game still running then is killed.
    static Run Start(const std::string& program, const std::string& user, Goal goal, const std::string& scratch)
    {
        const std::string resultPath = scratch + "/result.txt";
        const std::string errorsPath = scratch + "/stderr.txt";
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            if (entry.rfind("XDG_DATA_HOME=", 0) != 0 && entry.rfind("XDG_RUNTIME_DIR=", 0) != 0)
                env.push_back(entry);
        }
        env.push_back("XDG_DATA_HOME=" + user);
        env.push_back("XDG_RUNTIME_DIR=" + scratch);
        env.push_back(std::string(kGoalVar) + "=" + (goal == Goal::Hall ? "hall" : "menu"));
        env.push_back(std::string(kFolderVar) + "=" + program);
        env.push_back(std::string(kHomeVar) + "=" + user);
        env.push_back(std::string(kResultVar) + "=" + resultPath);
        std::vector<char*> envp;
        for (std::string& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string self = fs::read_symlink("/proc/self/exe").string();
        std::string filter = "--gtest_filter=WyrDamagedFolderChild.Run";
        char* argv[] = {self.data(), filter.data(), nullptr};

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, (scratch + "/stdout.txt").c_str(), O_WRONLY | O_CREAT, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, errorsPath.c_str(), O_WRONLY | O_CREAT, 0600);
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv, envp.data());
        posix_spawn_file_actions_destroy(&actions);
        Run run;
        if (spawned != 0)
            return run;
        const auto start = std::chrono::steady_clock::now();
        int status = 0;
        while (waitpid(pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() - start > kDeadline) {
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        run.ended = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        std::ifstream result(resultPath);
        run.result.assign(std::istreambuf_iterator<char>(result), {});
        std::ifstream errors(errorsPath);
        run.errors.assign(std::istreambuf_iterator<char>(errors), {});
        return run;
    }
};

TEST_F(WyrDamagedFolderTest, EachDamageEndsInALogLineAndARunningGameOrAMessage)
{
    const fs::path bin = QUILLFEN_BIN_DIR;
    const fs::path stage = bin.parent_path() / "demo-stage";
    const std::string arc = "wy.arc";
    const std::string saveName = ShippedSaveName(bin);
    const Case cases[] = {
        {"endless config", "config.ini", kLoop, Goal::Menu, FolderOutcome::Runs, "config.ini", nullptr},
        {"endless console script", "scripts/console.lua", kLoop, Goal::Menu, FolderOutcome::Runs, "scripts/console.lua",
         nullptr},
        {"endless cursor script", "scripts/cursors.lua", kLoop, Goal::Menu, FolderOutcome::Runs, "scripts/cursors.lua",
         nullptr},
        {"endless swear list", "scripts/swear.lua", kLoop, Goal::Menu, FolderOutcome::Runs, "scripts/swear.lua", nullptr},
        {"endless font script", "fonts/fonts.lua", kLoop, Goal::Menu, FolderOutcome::Runs, "fonts/fonts.lua", nullptr},
        {"endless sound bank", "sounds/soundbank.lua", kLoop, Goal::Menu, FolderOutcome::Runs, "sounds/soundbank.lua",
         nullptr},
        {"endless sound map", "infos/soundmap.lua", kLoop, Goal::Menu, FolderOutcome::Runs, "infos/soundmap.lua", nullptr},
        {"endless room scene", "hall/hall.lua", kLoop, Goal::Hall, FolderOutcome::BackOnMenu, "hall/hall.lua",
         "hall/hall.lua"},
        // The room shows and plays without its construction marks (only
        // actions that name a mark use them, and the hall's name none), so
        // it stays, with an error naming the layout.
        {"endless room layout", "layouts/hall.lua", kLoop, Goal::Hall, FolderOutcome::Runs, "layouts/hall.lua", nullptr},
        {"broken main menu", "ui/main_menu.ui", "Root = { Children = ", Goal::Menu, FolderOutcome::MessageAndExit,
         "ui/main_menu.ui", "ui/main_menu.ui"},
        {"truncated archive", "wy.arc", "QARC", Goal::Menu, FolderOutcome::MessageAndExit, "wy.arc", "wy.arc"},
        {"missing archive", "wy.arc", nullptr, Goal::Menu, FolderOutcome::MessageAndExit, "wy.arc", "wy.arc"},
        {"wrong-typed config key", "config.ini", "Config = { SaveFolder = \"Quillfen\", SaveFile = 5 }\n", Goal::Menu,
         FolderOutcome::Runs, "config.ini: SaveFile", nullptr},
        {"items without a record", "infos/items.lua", "Items = { 5, \"key\" }\n", Goal::Menu, FolderOutcome::Runs,
         "infos/items.lua", nullptr},
        {"garbage program font", "fonts/DejaVuSans.ttf", "not a font", Goal::Menu, FolderOutcome::Runs,
         "fonts/DejaVuSans.ttf", nullptr},
        {"truncated intro clip", "distro/intro.ogv", kFirstHalf, Goal::Menu, FolderOutcome::Runs, "distro/intro.ogv",
         nullptr},
        {"oversized save", "", nullptr, Goal::Menu, FolderOutcome::Runs, "Savegame too large", "corrupted"},
        {"data folder is a file", "", nullptr, Goal::Menu, FolderOutcome::Runs, "without saving", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testkit::TempDir scratch;
        const fs::path program = scratch.Join("program");
        const std::string user = scratch.Join("user");
        fs::create_directories(program);
        fs::create_directories(user);
        const std::string file = c.file;
        // Damaged content loose in the folder replaces the archive's copy
        // only while there is no archive: the archive's files go loose too.
        const bool loose = !file.empty() && file != arc && file != "config.ini" && file.rfind("fonts/D", 0) != 0 &&
                           file.rfind("distro/", 0) != 0;
        LinkTree(bin, program, loose ? std::set<std::string>{arc} : std::set<std::string>{});
        if (loose)
            LinkTree(stage, program, {});
        if (!file.empty()) {
            std::string content = c.content ? c.content : "";
            if (c.content == kFirstHalf) {
                std::ifstream whole(program / file, std::ios::binary);
                content.assign(std::istreambuf_iterator<char>(whole), {});
                content.resize(content.size() / 2);
            }
            fs::remove(program / file);
            if (c.content) {
                ASSERT_TRUE((std::ofstream(program / file, std::ios::binary) << content).good());
            }
        }
        const fs::path saves = fs::path(user) / "Quillfen/Emberlorn_Veils_of_Amber_CE";
        if (std::string(c.what) == "oversized save") {
            fs::create_directories(saves);
            std::ofstream(saves / saveName).put('x');
            fs::resize_file(saves / saveName, 100u << 20);
        }
        std::string home = user;
        if (std::string(c.what) == "data folder is a file") {
            home = user + "/not_a_folder";
            std::ofstream(home) << "a file";
        }
        const std::set<std::string> before = Listing(program);

        const Run run = Start(program.string(), home, c.goal, scratch.Path());

        EXPECT_TRUE(run.ended) << "did not end by itself within the deadline, or crashed\n"
                               << run.errors << run.result.substr(0, 300)
                               << (run.result.size() > 3000 ? run.result.substr(run.result.size() - 3000) : "");
        EXPECT_TRUE(Warned(run.result, c.logged)) << "no warning or error naming " << c.logged << "\n" << run.result;
        const std::string reached = run.result.substr(0, run.result.find('\n'));
        if (c.outcome == FolderOutcome::Runs) {
            EXPECT_EQ(reached, c.goal == Goal::Hall ? "reached hall" : "reached menu") << run.errors;
        } else if (c.outcome == FolderOutcome::BackOnMenu) {
            EXPECT_EQ(reached, "reached back on the menu") << run.errors;
        } else {
            EXPECT_EQ(reached, "reached none") << run.errors;
        }
        if (c.message) {
            EXPECT_NE(run.errors.find(c.message), std::string::npos) << "no message box naming it:\n" << run.errors;
        }
        EXPECT_EQ(Listing(program), before) << "the game wrote into its program folder";
        // Whatever else is damaged, a game that runs keeps the player's
        // profiles where the shipped configuration keeps them. A damaged
        // config.ini falls back to the engine's defaults, the save file's
        // name among them, and its warning says so.
        if (c.outcome != FolderOutcome::MessageAndExit && home == user && file != "config.ini") {
            EXPECT_TRUE(fs::exists(saves / saveName)) << "no " << saveName << " among " << ::testing::PrintToString(Listing(user));
        }
    }
}

} // namespace
