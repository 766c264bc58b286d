// A room whose row names a subgame takes the player's profile into that
// subgame's progress as the player walks in, and the play screen is set up
// for it (the bonus subgame's map is closed): the real program, in a
// program folder of its own whose study is given the subgame "ce".
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hom/save/profile_data.h"
#include "tests/game/game_run.h"
#include "tests/game/program_folder.h"

namespace {

using namespace gametest;
namespace fs = std::filesystem;

class WyrSubgameSwitchTest : public GameRunTest {};

TEST_F(WyrSubgameSwitchTest, WalkingIntoARoomOfAnotherSubgameSwitchesTheProfile)
{
    const fs::path bin = QUILLFEN_BIN_DIR;
    const fs::path stage = bin.parent_path() / "demo-stage";
    std::ifstream shipped(stage / "infos/room.lua");
    const std::string rooms(std::istreambuf_iterator<char>(shipped), {});
    const std::regex study("\\{ Name = \"study\",");
    ASSERT_TRUE(std::regex_search(rooms, study)) << "the demo's study row";

    // The game's archive packed by our archive tool from the demo content
    // with that row changed, as a release is made.
    testkit::TempDir folder;
    const fs::path content = folder.Join("content");
    const fs::path program = folder.Join("program");
    fs::create_directories(content);
    fs::create_directories(program);
    LinkTree(stage, content, {"infos/room.lua"});
    ASSERT_TRUE((std::ofstream(content / "infos/room.lua")
                 << std::regex_replace(rooms, study, "{ Name = \"study\", Subgame = \"ce\","))
                    .good());
    ASSERT_TRUE(PackWithArcTool(content.string(), (program / "wy.arc").string()));
    LinkTree(bin, program, {"wy.arc"});

    std::string before;
    std::string after;
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    player.Add("the subgame before play, its map open", [&before] {
        const hom::ProfileInfo* profile = hom::HOMProfileData::Get().GetCurrent();
        before = profile && profile->currentSubgame ? profile->currentSubgame->name : "";
        GameApp::GetRMS()->SetIntVar(WyrGameUI::kMapVar, 1);
        return true;
    });
    bool mapInHall = false;
    bool mapInStudy = true;
    AddPlay(player);
    player.Add("standing in the hall", [&mapInHall] {
        mapInHall = Shown(WyrGameUI::kMapButton);
        return RoomName() == "hall";
    });
    player.Add("the hall's chest is open, as its key would open it", [] {
        return HOMGameRMS::Get()->SetKeywords("hall_chest_open", false, nullptr, true) >= 0;
    });
    AddClick(player, "the door to the study clicked", kHallDoorX, kHallDoorY);
    player.Add("standing in the study", [&after, &mapInStudy] {
        if (RoomName() != "study")
            return false;
        const hom::ProfileInfo* profile = hom::HOMProfileData::Get().GetCurrent();
        after = profile && profile->currentSubgame ? profile->currentSubgame->name : "";
        // The bonus subgame's own map variable is not set.
        mapInStudy = Shown(WyrGameUI::kMapButton);
        return true;
    });
    player.AddQuit();
    std::vector<testkit::LogCapture::Line> lines;
    {
        testkit::WorkingFolder inProgram(program.string());
        lines = PlayLogged(player);
    }
    EXPECT_EQ(before, "main");
    EXPECT_EQ(after, "ce");
    EXPECT_TRUE(mapInHall);
    EXPECT_FALSE(mapInStudy) << "the play screen was set up again for the new subgame";
    int switched = 0;
    for (const testkit::LogCapture::Line& line : lines) {
        EXPECT_GT(line.level, util::MSG_ERROR) << line.text;
        if (line.text.find("Changing profile mode from 'main' to 'ce' when entering room 'study'") != std::string::npos)
            ++switched;
    }
    EXPECT_EQ(switched, 1);
}

} // namespace
