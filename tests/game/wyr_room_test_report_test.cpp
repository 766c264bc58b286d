// The data test in the real program over the demo data: every room loaded
// and every minigame opened once, the report written to "test_room.log"
// beside the game's log, and the demo data gives it no finding.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "hom/dev_tests/hom_room_test.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "tests/game/game_run.h"

namespace {

using namespace gametest;

class WyrRoomTestReportTest : public GameRunTest {};

TEST_F(WyrRoomTestReportTest, TheDemoDataGivesNoFinding)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Tester");
    AddPlay(player);
    player.Add("standing in the hall", [] { return RoomName() == "hall"; });
    player.Add("the data test run as the developer menu runs it", [] {
        std::unique_ptr<hom::HOMRoomTest> test(hom::HOMSysOpt::Get()->CreateRoomTest());
        test->Run();
        return true;
    });
    player.Add("still playing in the hall", [] { return RoomName() == "hall"; });
    player.AddQuit();
    Play(player);

    const std::string report = dir_.ReadFile(kSaveFolder + "test_room.log");
    const size_t start = report.find(std::string(65, '-'));
    ASSERT_NE(start, std::string::npos) << report;
    const std::string rule = std::string(65, '-') + " \n";
    EXPECT_EQ(report.substr(start), rule + "-----------------------Testing started--------------------------- \n" + rule +
                                        rule + "-----------------------Testing finished-------------------------- \n" +
                                        rule + "  \n  \n");
}

} // namespace
