// Bad content the game must not take in silence, met at a real start in a
// program folder of its own: the built one linked file by file without its
// archive, the staged demo files loose in its place, and one file replaced.
// A main-menu screen without the buttons that start and end the game is a
// damaged file: the player is told which, the menu never opens and the
// program fails, as for a damaged archive. A SaveFolder the game cannot
// honour says so once, and the saves stay where they always are.
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "game/states/wyr_main_menu_state.h"
#include "tests/game/game_run.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace gametest;
namespace fs = std::filesystem;

class WyrSilentContentTest : public GameRunTest {
protected:
    struct Run {
        int code = 0;
        std::string message; // what the message box said
    };

    // Links to every file below `from` at the same place below `to`, but
    // for the names in `skip` and files already there.
    static void LinkTree(const fs::path& from, const fs::path& to, const std::set<std::string>& skip)
    {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from)) {
            const fs::path rel = fs::relative(entry.path(), from);
            if (skip.count(rel.string()))
                continue;
            if (entry.is_directory())
                fs::create_directories(to / rel);
            else if (!fs::exists(to / rel))
                fs::create_symlink(entry.path(), to / rel);
        }
    }

    // The program folder with `content` as the file at `path`.
    void BuildFolder(const std::string& path, const std::string& content)
    {
        const fs::path bin = QUILLFEN_BIN_DIR;
        LinkTree(bin, folder_.Path(), {WyrApp::kMainArchive, path});
        LinkTree(bin.parent_path() / "demo-stage", folder_.Path(), {path});
        ASSERT_TRUE(folder_.WriteFile(path, content));
    }

    // The game started in the program folder and played by `player`.
    Run Start(Player& player)
    {
        testkit::WorkingFolder cwd(folder_.Path());
        Run run;
        app::FlowLink::Install(&player);
        ::testing::internal::CaptureStderr();
        run.code = WyrMain(RunArguments());
        run.message = ::testing::internal::GetCapturedStderr();
        app::FlowLink::Install(nullptr);
        return run;
    }

    testkit::TempDir folder_;
};

TEST_F(WyrSilentContentTest, AMenuWithoutItsButtonsIsADamagedFileAndTheStartFails)
{
    const struct {
        const char* what;
        const char* menu;
    } cases[] = {
        {"wrong-typed fields", "Panel = { Name = 7, Pos = \"abc\", Size = {}, Children = 5 }\n"},
        {"no play or quit button",
         "Panel = { Name = \"main_menu\", Pos = { 0, 0 }, Size = { 1, 1 },\n"
         "  Children = { { Name = \"SETTINGS\", Pos = { 0.4, 0.35 }, Size = { 0.2, 0.07 } } } }\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BuildFolder(WyrApp::kMainMenuFile, c.menu);
        // A menu that opens all the same is left by the window's close.
        auto opened = std::make_shared<bool>(false);
        Player player;
        player.Add("the menu opens", [opened] {
            if (Flow().GetCurrentStateName() != WyrMainMenuState::kName)
                return false;
            *opened = true;
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
            return true;
        });
        testkit::LogCapture capture;
        const Run run = Start(player);

        EXPECT_NE(run.code, 0) << "the start ends as one that failed";
        EXPECT_FALSE(*opened) << "no menu the player could only close";
        EXPECT_TRUE(capture.Contains("ui/main_menu.ui is missing or damaged", util::MSG_FATAL)) << capture.All();
        EXPECT_NE(run.message.find("ui/main_menu.ui"), std::string::npos) << "the message box names the file:\n"
                                                                          << run.message;
    }
}

TEST_F(WyrSilentContentTest, ASaveFolderTheGameCannotHonourIsLoggedOnce)
{
    BuildFolder(GameApp::kConfigFile, "Config = { SaveFolder = \"Elsewhere\", SaveFile = \"profiles.sav\" }\n");
    Player player;
    ThroughBootToMenu(player);
    player.AddQuit();
    testkit::LogCapture capture;
    EXPECT_EQ(Start(player).code, 0);
    EXPECT_TRUE(player.Finished()) << "stuck at: " << player.failedStep;
    EXPECT_EQ(capture.Count("config.ini: SaveFolder \"Elsewhere\" is ignored; the game keeps its saves in "
                            "Emberlorn_Veils_of_Amber_CE",
                            util::MSG_WARNING),
              1)
        << capture.All();
    EXPECT_TRUE(fs::exists(dir_.Join(kSaveFolder + "emberlorn3_profiles.sav.rms")))
        << "the save where the game always keeps it";
}

} // namespace
