// The program's own data checks in the real program, over the demo content
// as the game mounts it (its archives, the collector's edition's among them,
// and the loose folders beside them): the asset check and the keyword check,
// each built and reported as the developer menu builds and reports it, find
// nothing, and the game plays on.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/vfs/vfs.h"
#include "hom/dev_tests/hom_asset_check.h"
#include "hom/dev_tests/hom_keywords_check.h"
#include "hom/tables/room_data.h"
#include "tests/game/game_run.h"

namespace {

using namespace gametest;

using Findings = std::vector<std::pair<std::string, std::string>>;

class WyrDataChecksTest : public GameRunTest {};

TEST_F(WyrDataChecksTest, TheShippedContentPassesTheAssetAndKeywordChecks)
{
    Findings assets, keywords;
    int32_t assetsReported = -1, keywordsReported = -1;
    size_t archives = 0, languages = 0;
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Tester");
    AddPlay(player);
    player.Add("standing in the hall", [] { return RoomName() == "hall"; });
    player.Add("both checks run as the developer menu runs them", [&] {
        archives = vfs::VFS::Instance().Archives().size();
        {
            hom::HOMAssetCheck check;
            languages = check.Languages().size();
            for (const hom::HOMAssetCheck::Error& error : check.Errors())
                assets.emplace_back(error.room ? error.room->name : std::string(), error.text);
            assetsReported = check.ReportErrors(false);
        }
        {
            hom::HOMKeywordsCheck check;
            for (const hom::HOMKeywordsCheck::Error& error : check.Errors())
                keywords.emplace_back(error.keyword, error.message);
            keywordsReported = check.ReportErrors(false);
        }
        return true;
    });
    player.Add("still playing in the hall", [] { return RoomName() == "hall"; });
    player.AddQuit();
    Play(player);

    EXPECT_GE(archives, 2u) << "the game's archive and the collector's edition's";
    EXPECT_GE(languages, 2u) << "each language the game ships";
    EXPECT_EQ(assets, Findings{});
    EXPECT_EQ(keywords, Findings{});
    EXPECT_EQ(assetsReported, 0);
    EXPECT_EQ(keywordsReported, 0);
}

} // namespace
