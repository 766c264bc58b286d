// The data test in the real program over the demo data: every room loaded
// and every minigame opened once, the report written to "test_room.log"
// beside the game's log, with no finding at all. The player's game, out of
// developer mode, shows none of the developer's tools meanwhile.
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/console/console.h"
#include "engine/dd/debug_menu.h"
#include "hom/dev_tests/hom_room_test.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "tests/game/game_run.h"

namespace {

using namespace gametest;

class WyrRoomTestReportTest : public GameRunTest {};

TEST_F(WyrRoomTestReportTest, TheDemoDataGivesNoFinding)
{
    std::set<std::string> categories;
    bool anyEditor = false;
    bool console = false;
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Tester");
    AddPlay(player);
    player.Add("standing in the hall", [] { return RoomName() == "hall" && Settled(); });
    // A player's game, without developer mode: the configuration's menu has
    // none of the developer's entries, and no editor key or console opens.
    player.Add("the menu opened with Ctrl+D", [] {
        SDL_SetModState(KMOD_LCTRL);
        Key(SDLK_d, true);
        Key(SDLK_d, false);
        return true;
    });
    player.Add("its categories", [&categories] {
        SDL_SetModState(KMOD_NONE);
        if (!dd::DebugMenu::Instance().IsOpen())
            return false;
        for (const auto& item : dd::DebugMenu::Instance().Items())
            categories.insert(item->category);
        SDL_SetModState(KMOD_LCTRL);
        Key(SDLK_d, true);
        Key(SDLK_d, false);
        return true;
    });
    player.Add("the editor keys and the console's pressed", [] {
        SDL_SetModState(KMOD_NONE);
        if (dd::DebugMenu::Instance().IsOpen())
            return false;
        for (const SDL_Keycode key : {SDLK_F1, SDLK_F2, SDLK_F3, SDLK_F5, SDLK_F6, SDLK_F11}) {
            Key(key, true);
            Key(key, false);
        }
        return true;
    });
    AddWait(player, "no editor and no console", [&anyEditor, &console] {
        const hom::HOMGameState* state = hom::HOMGameState::GetActive();
        hom::HOMRoom* room = RoomInPlay();
        anyEditor = !state || state->layoutEditor || state->gridEditor || !room || room->IsEditing();
        console = console::Console::Instance().open;
        return true;
    });
    player.Add("the data test run as the developer menu runs it", [] {
        std::unique_ptr<hom::HOMRoomTest> test(hom::HOMSysOpt::Get()->CreateRoomTest());
        test->Run();
        return true;
    });
    player.Add("still playing in the hall", [] { return RoomName() == "hall"; });
    player.AddQuit();
    Play(player);
    for (const char* developerOnly : {"Data Tests", "Room Debugging", "Achievements"})
        EXPECT_FALSE(categories.count(developerOnly)) << developerOnly;
    EXPECT_TRUE(categories.count("System")) << "the configuration's menu";
    EXPECT_FALSE(anyEditor);
    EXPECT_FALSE(console);

    const std::string report = dir_.ReadFile(kSaveFolder + "test_room.log");
    // The report's own lines only: no log banner first, no blank at a line's end.
    ASSERT_EQ(report.rfind(std::string(65, '-') + "\n", 0), 0u) << report;
    EXPECT_EQ(report.find(" \n"), std::string::npos) << report;
    // The report's findings by heading.
    std::map<std::string, std::vector<std::string>> findings;
    std::istringstream lines(report);
    std::string heading;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(" *  * ", 0) == 0)
            findings[heading].push_back(line.substr(6));
        else if (line.rfind(" * ", 0) == 0)
            heading = line.substr(3);
    }
    for (const auto& [kind, texts] : findings)
        for (const std::string& text : texts)
            ADD_FAILURE() << kind << " " << text;
    EXPECT_NE(report.find("-----------------------Testing finished--------------------------"), std::string::npos);
}

} // namespace
