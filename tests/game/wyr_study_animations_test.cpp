// The study's animations in the real program, played by clicks through
// the window: the scholar (a biped) breathes between two shots while the
// wall beside him stays as it is, a click on him plays his wave, which
// ends on its own and gives him back his idle animation, and nothing on
// the way logs an error or a warning.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/bones/biped.h"
#include "engine/util/log.h"
#include "hom/items/hom_item.h"
#include "hom/rooms/hom_room.h"
#include "hom/save/hom_game_rms.h"
#include "tests/game/game_run.h"

namespace {

using namespace gametest;

// Where the scholar stands (data/study/study.lua): his box, and a point on
// his robe.
constexpr float kScholarLeft = 500.0f / kWidth;
constexpr float kScholarTop = 430.0f / kHeight;
constexpr float kScholarWidth = 120.0f / kWidth;
constexpr float kScholarHeight = 220.0f / kHeight;
constexpr float kRobeX = 560.0f / kWidth;
constexpr float kRobeY = 600.0f / kHeight;

std::vector<double> Scholar(const Shot& shot)
{
    return shot.Mean(kScholarLeft, kScholarTop, kScholarWidth, kScholarHeight);
}

// The wall between the door and the scholar.
std::vector<double> Wall(const Shot& shot) { return shot.Mean(0.227f, 0.3f, 0.1f, 0.15f); }

class WyrStudyAnimationsTest : public GameRunTest {
protected:
    // The scholar's biped, once the play state stands in the study.
    static const bones::Biped* ScholarBiped()
    {
        hom::HOMRoom* room = RoomInPlay();
        hom::HOMItem* scholar = room ? room->FindItem("scholar", false, nullptr) : nullptr;
        return scholar ? static_cast<const bones::Biped*>(scholar->GetKindData()) : nullptr;
    }
};

TEST_F(WyrStudyAnimationsTest, TheScholarBreathesAndWavesWhenClicked)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    AddPlay(player);
    player.Add("the chest is open", [] {
        HOMGameRMS* store = HOMGameRMS::Get();
        return RoomName() == "hall" && store && store->SetKeywords("hall_chest_open", false, nullptr, true) >= 0;
    });
    player.Add("the hall's door clicked", [&player] {
        player.Click(kHallDoorX, kHallDoorY);
        return true;
    });

    // Two shots of him breathing, the pointer resting on the wall above.
    Shot first, second;
    std::string idleBefore;
    auto frames = std::make_shared<int>(0);
    player.Add("the first shot of the study", [&player, &first, frames] {
        if (RoomName() != "study" || !ScholarBiped())
            return false;
        if (*frames == 0)
            MoveTo(0.6f, 0.05f);
        if (++*frames == 10)
            player.RequestShot(&first);
        return !first.pixels.empty();
    });
    // Shots of the next frames until one shows him moved in his breath:
    // waiting on his pose, not on time, holds on a slow machine too.
    player.AddShotUntil("a later shot, the scholar moved", second,
                        [&first](const Shot& shot) { return Distance(Scholar(first), Scholar(shot)) > 0.5; });
    player.Add("still breathing idly", [&idleBefore] {
        idleBefore = ScholarBiped()->GetAnimationName();
        return true;
    });

    // A click plays the wave, which gives way to the idle animation again.
    std::string waving, after;
    player.Add("the scholar clicked", [&player] {
        player.Click(kRobeX, kRobeY);
        return true;
    });
    player.Add("he waves", [&waving] {
        waving = ScholarBiped()->GetAnimationName();
        return waving == "scholar_wave";
    });
    player.Add("his wave ends", [&after] {
        after = ScholarBiped()->GetAnimationName();
        return after == "scholar_idle";
    });
    player.AddQuit();

    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING}), "")
        << "no error or warning on the way";
    ASSERT_EQ(first.width, static_cast<uint32_t>(kWidth));
    ASSERT_EQ(second.width, first.width);
    EXPECT_EQ(idleBefore, "scholar_idle");
    EXPECT_GT(Distance(Scholar(first), Scholar(second)), 0.5) << "the scholar moves";
    EXPECT_LT(Distance(Wall(first), Wall(second)), 0.01) << "the wall does not";
    EXPECT_EQ(waving, "scholar_wave");
    EXPECT_EQ(after, "scholar_idle");
}

} // namespace
