// The keyword check in the real program over the demo data, built and
// reported as the developer menu does: nothing found but what the data
// really lacks.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "hom/dev_tests/hom_keywords_check.h"
#include "tests/game/game_run.h"

namespace {

using namespace gametest;

class WyrKeywordCheckTest : public GameRunTest {};

TEST_F(WyrKeywordCheckTest, TheDemoDataLacksOnlyTheKnownKeywords)
{
    std::vector<std::pair<std::string, std::string>> findings;
    int32_t reported = -1;
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Tester");
    AddPlay(player);
    player.Add("standing in the hall", [] { return RoomName() == "hall"; });
    player.Add("the keyword check run as the developer menu runs it", [&] {
        hom::HOMKeywordsCheck check;
        for (const hom::HOMKeywordsCheck::Error& error : check.Errors())
            findings.emplace_back(error.keyword, error.message);
        reported = check.ReportErrors(false);
        return true;
    });
    player.Add("still playing in the hall", [] { return RoomName() == "hall"; });
    player.AddQuit();
    Play(player);

    // Left in the data: the ink recipe's done keyword and the study chest
    // trigger's removal keyword, which nothing sets, and two keyword
    // definitions that nothing uses.
    const std::vector<std::pair<std::string, std::string>> known = {
        {"ink_made", "Unused keyword being tested"},
        {"chest_empty", "Unused keyword being tested"},
        {"intro_seen", "Keyword exists in data but never mentioned"},
        {"attic_done", "Keyword exists in data but never mentioned"},
    };
    EXPECT_EQ(findings, known);
    EXPECT_EQ(reported, static_cast<int32_t>(findings.size()));
}

} // namespace
