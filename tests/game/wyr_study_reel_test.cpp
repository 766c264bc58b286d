// The study's reel in the real program, played through the window: a click
// on the wall left of the door back shows the reel, which plays its clip
// once to the end; the sequence waiting for it then puts it away. Nothing
// on the way logs an error or a warning.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/theora_stream.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/save/hom_game_rms.h"
#include "tests/game/game_run.h"

namespace {

using namespace gametest;

// The reel and the wall strip that starts it (data/study/study.lua).
constexpr float kReelX = 48.0f / kWidth;
constexpr float kReelY = 280.0f / kHeight;

class WyrStudyReelTest : public GameRunTest {
protected:
    static hom::HOMItem* Reel()
    {
        hom::HOMRoom* room = RoomInPlay();
        return room && room->GetName() == "study" ? hom::FindItemByName(room->items, "study_reel") : nullptr;
    }
    static TheoraStream* ReelClip()
    {
        hom::HOMItem* reel = Reel();
        return reel ? static_cast<TheoraStream*>(reel->GetKindData()) : nullptr;
    }
    static void CountEnd(hom::HOMItem* item, void* self, void*)
    {
        if (item == Reel())
            ++*static_cast<int*>(self);
    }
};

TEST_F(WyrStudyReelTest, AClickPlaysTheReelToItsEndAndItsSequenceGoesOn)
{
    int ends = 0;
    hom::HOMItemRegistry::Get().Event(hom::HOMItemRegistry::kAnimationSignal).Subscribe(&ends, &CountEnd, nullptr);
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    IntoTheStudy(player);
    bool hiddenAtFirst = false;
    Shot before;
    // Only once the pan from the hall and the lamp's lighting are over:
    // while the pan runs, the study's items are live but the screen there
    // still shows the hall, and the wall brightens when the lamp lights.
    AddStudyAtRest(player);
    player.AddShotUntil("the wall left of the door seen", before, [&hiddenAtFirst](const Shot&) {
        hiddenAtFirst = Reel() && !Reel()->IsVisible();
        return Reel() != nullptr;
    });
    AddClick(player, "the wall left of the door clicked", kReelX, kReelY);
    // Pictures until one is of the clip playing: the state looked at when
    // a picture comes is the one it shows.
    Shot playing;
    float positionWhilePlaying = 0.0f;
    player.AddShotUntil("the reel shown and playing", playing, [&positionWhilePlaying](const Shot&) {
        TheoraStream* clip = ReelClip();
        hom::HOMItem* reel = Reel();
        if (!reel || !reel->IsVisible() || !clip || !clip->HasFrame() || clip->IsPaused() || clip->position <= 0.2f)
            return false;
        positionWhilePlaying = clip->position;
        return true;
    });
    float endPosition = 0.0f, duration = 0.0f;
    player.Add("the reel put away by its sequence", [&] {
        HOMGameRMS* store = HOMGameRMS::Get();
        hom::HOMItem* reel = Reel();
        if (!store || store->GetKeywordLevel("study_reel_seen") == 0 || !reel)
            return false;
        if (TheoraStream* clip = ReelClip()) {
            endPosition = clip->position;
            duration = clip->duration;
        }
        return !reel->IsVisible();
    });
    player.AddQuit();
    const auto lines = PlayLogged(player);
    hom::HOMItemRegistry::Get().Event(hom::HOMItemRegistry::kAnimationSignal).Unsubscribe(&ends);
    EXPECT_EQ(TextsAt(lines, {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA, util::MSG_FATAL}), "");
    EXPECT_TRUE(hiddenAtFirst) << "the reel waits for the click";
    EXPECT_LT(positionWhilePlaying, 1.8f) << "seen before its end";
    EXPECT_EQ(ends, 1) << "its end is reported once";
    EXPECT_GT(duration, 1.5f);
    EXPECT_GE(endPosition, duration - 0.1f) << "the sequence went on only at the clip's end";
    // The clip's colours, not the wall, show where the reel stands (the
    // study is dim until its lamp is lit).
    ASSERT_EQ(playing.width, static_cast<uint32_t>(kWidth));
    ASSERT_EQ(before.width, static_cast<uint32_t>(kWidth));
    const auto reelArea = [](const Shot& shot) {
        return shot.Mean(20.0f / kWidth, 260.0f / kHeight, 56.0f / kWidth, 80.0f / kHeight);
    };
    EXPECT_GT(Distance(reelArea(playing), reelArea(before)), 15.0) << "the clip's picture shows";
}

} // namespace
