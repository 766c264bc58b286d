// The data test in the real program over the demo data: every room loaded
// and every minigame opened once, the report written to "test_room.log"
// beside the game's log, with no finding at all.
#include <map>
#include <memory>
#include <sstream>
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
    // The report's findings by heading.
    std::map<std::string, std::vector<std::string>> findings;
    std::istringstream lines(report.substr(start));
    std::string heading;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(" *  * ", 0) == 0)
            findings[heading].push_back(line.substr(6, line.size() - 7));
        else if (line.rfind(" * ", 0) == 0)
            heading = line.substr(3, line.size() - 4);
    }
    for (const auto& [kind, texts] : findings)
        for (const std::string& text : texts)
            ADD_FAILURE() << kind << " " << text;
    EXPECT_NE(report.find("-----------------------Testing finished--------------------------"), std::string::npos);
}

} // namespace
