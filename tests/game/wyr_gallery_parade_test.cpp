// The gallery's parade in the real program: the cutscene item plays its
// actor cutscene (data/cutscenes/gallery_parade.lua), which walks the charm
// at the foot of the wall to the left and back, and then runs the room's
// action that sets a keyword. Nothing on the way logs an error or a warning.
#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/items/hom_item.h"
#include "hom/items/video/hom_item_cutscene.h"
#include "hom/save/hom_game_rms.h"
#include "tests/game/steps/gallery_steps.h"

namespace {

using namespace gametest;

// The charm's place in the room (data/gallery/gallery.lua) and the left end
// of its walk, in room pixels.
constexpr float kHome = 1240.0f;
constexpr float kTurn = 1040.0f;

class WyrGalleryParadeTest : public GalleryRun {};

TEST_F(WyrGalleryParadeTest, TheCutsceneWalksTheCharmAndTellsTheRoom)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    AddPlay(player);
    AddIntoGallery(player);
    // The walk is watched from the moment the room is asked for: on a
    // loaded machine the room may come up with the charm already walking.
    bool played = false;
    auto leftmost = std::make_shared<float>(kWidth);
    auto seen = std::make_shared<int32_t>(0);
    player.Add("the charm walks to the left and back, and the room hears that the parade is done", [&, leftmost, seen] {
        auto* parade = RoomItem<hom::HOMItemCutscene>("gallery", "gallery_parade");
        played = played || (parade && parade->cutscene);
        if (const hom::HOMItem* walker = RoomItem("gallery", "gallery_walker"))
            *leftmost = std::min(*leftmost, walker->GetPos(true).x * kWidth);
        HOMGameRMS* store = HOMGameRMS::Get();
        *seen = store ? store->GetKeywordLevel("gallery_parade_seen") : 0;
        return RoomName() == "gallery" && *seen > 0;
    });
    float back = 0.0f;
    player.Add("the charm stands near its place again", [&] {
        const hom::HOMItem* walker = RoomItem("gallery", "gallery_walker");
        back = walker ? walker->GetPos(true).x * kWidth : 0.0f;
        return true;
    });
    player.AddQuit();

    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_BADDATA, util::MSG_FATAL, util::MSG_ERROR, util::MSG_WARNING}), "");
    EXPECT_TRUE(played) << "the cutscene item has its cutscene";
    EXPECT_LT(*leftmost, kTurn + 20.0f) << "the charm walked to the left";
    EXPECT_GE(*leftmost, kTurn - 1.0f) << "the walk ends where the cutscene says";
    EXPECT_GT(*seen, 0);
    // The last step of the way back may fall short of the end by one frame.
    EXPECT_GT(back, kTurn + 150.0f);
    EXPECT_LE(back, kHome + 1.0f);
}

} // namespace
