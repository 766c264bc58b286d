// The study's lever and dial as a player works them, by clicks and a drag
// through the window: a click tilts the lever over, its timer tilts it back
// three seconds later; the dial, dragged round by its edge, turns in steps
// and, once set, holds the lever over through the keyword it sets. Nothing
// on the way logs an error or a warning.
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/angles.h"
#include "engine/util/log.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/save/hom_game_rms.h"
#include "tests/game/game_run.h"

namespace {

using namespace gametest;

// The middles of the lever and the dial, in screen fractions (data/study/study.lua).
const math::Vec2 kStudyDevicesLever(992.0f / kWidth, 310.0f / kHeight);
const math::Vec2 kDial(1082.0f / kWidth, 310.0f / kHeight);
// Where the pointer rests for a picture, out of the way.
const math::Vec2 kAside(0.6f, 0.05f);

class WyrStudyDevicesTest : public GameRunTest {
protected:
    static hom::HOMItem* StudyItem(const char* name)
    {
        hom::HOMRoom* room = RoomInPlay();
        return room && room->GetName() == "study" ? hom::FindItemByName(room->items, name) : nullptr;
    }
    static std::string StateOf(const char* name)
    {
        const hom::HOMItem* item = StudyItem(name);
        return item && item->state ? item->state->GetStateName() : std::string();
    }
    static bool Turned(const char* name, float degrees)
    {
        const hom::HOMItem* item = StudyItem(name);
        return item && std::fabs(item->rotation - degrees) < 0.01f;
    }
    // A point r pixels from the dial's middle in the direction of the angle.
    static math::Vec2 AroundDial(float degrees, float pixels)
    {
        return kDial + math::AngleToScreenDirectionH(degrees) * (pixels / kHeight);
    }
    // One step per frame: the pointer moved there, the button pressed or
    // released there when asked.
    static void AddPointer(Player& player, const std::string& what, const math::Vec2& at, int button)
    {
        player.Add(what, [at, button] {
            MoveTo(at.x, at.y);
            if (button != 0)
                Button(at.x, at.y, button > 0);
            return true;
        });
    }
    // How far the 60 x 60 pixels about the point differ between the two
    // pictures: the mean over the pixels of the summed channel differences.
    static double Change(const Shot& a, const Shot& b, const math::Vec2& at)
    {
        const int32_t x0 = static_cast<int32_t>(at.x * kWidth) - 30;
        const int32_t y0 = static_cast<int32_t>(at.y * kHeight) - 30;
        const size_t pitch = a.pixels.size() / a.height;
        double sum = 0.0;
        for (int32_t y = y0; y < y0 + 60; ++y)
            for (int32_t x = x0; x < x0 + 60; ++x)
                for (uint32_t c = 0; c < a.bytesPerPixel; ++c) {
                    const size_t i = static_cast<size_t>(y) * pitch + static_cast<size_t>(x) * a.bytesPerPixel + c;
                    sum += std::abs(static_cast<int>(a.pixels[i]) - static_cast<int>(b.pixels[i]));
                }
        return sum / (60.0 * 60.0);
    }
};

TEST_F(WyrStudyDevicesTest, TheLeverAnswersClicksItsTimerAndTheDialTurnedInSteps)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    AddPlay(player);
    player.Add("standing in the hall", [] { return RoomName() == "hall"; });
    player.Add("the hall's chest is open, as its key would open it", [] {
        HOMGameRMS* store = HOMGameRMS::Get();
        return store && store->SetKeywords("hall_chest_open", false, nullptr, true) >= 0;
    });
    player.Add("the door to the study clicked", [&player] {
        player.Click(kHallDoorX, kHallDoorY);
        return true;
    });
    AddWait(player, "standing in the study, the lever up and the dial upright", [] {
        return RoomName() == "study" && StateOf("study_lever") == "study_lever_up" && Turned("study_lever", 330.0f) &&
               Turned("study_dial", 0.0f);
    });
    Shot before;
    AddShot(player, "the study as it was", kAside, before);

    player.Add("the lever clicked", [&player] {
        player.Click(kStudyDevicesLever.x, kStudyDevicesLever.y);
        return true;
    });
    AddWait(player, "the lever tilted over",
            [] { return StateOf("study_lever") == "study_lever_down" && Turned("study_lever", 30.0f); });
    AddWait(player, "its timer tilted it back",
            [] { return StateOf("study_lever") == "study_lever_up" && Turned("study_lever", 330.0f); });

    // Grabbed near the middle, pulled out to the edge, then led round.
    AddPointer(player, "over the dial", AroundDial(0.0f, 12.0f), 0);
    AddWait(player, "the dial under the pointer", [] { return true; });
    AddPointer(player, "the dial pressed", AroundDial(0.0f, 12.0f), 1);
    AddPointer(player, "pulled out to its edge", AroundDial(0.0f, 60.0f), 0);
    float dialAt40 = -1.0f;
    for (float angle = 20.0f; angle <= 140.0f; angle += 20.0f) {
        AddPointer(player, "led round to " + std::to_string(angle), AroundDial(angle, 60.0f), 0);
        if (angle == 40.0f)
            player.Add("the dial's turn so far", [&dialAt40] {
                dialAt40 = StudyItem("study_dial")->rotation;
                return true;
            });
    }
    AddWait(player, "the last move taken", [] { return true; });
    AddPointer(player, "the dial let go", AroundDial(140.0f, 60.0f), -1);
    AddWait(player, "the dial set holds the lever over",
            [] { return StateOf("study_lever") == "study_lever_held" && Turned("study_lever", 30.0f); });
    Shot after;
    AddShot(player, "the study with the lever over and the dial turned", kAside, after);
    float dialAtEnd = -1.0f;
    int32_t dialSet = -1;
    player.Add("the dial's place", [&] {
        dialAtEnd = StudyItem("study_dial")->rotation;
        dialSet = HOMGameRMS::Get()->GetKeywordLevel("study_dial_set");
        return true;
    });
    player.AddQuit();

    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING}), "")
        << "no error or warning from the lever or the dial";
    EXPECT_NEAR(dialAt40, 60.0f, 0.01f) << "40 degrees of the pointer: the nearest step";
    EXPECT_NEAR(dialAtEnd, 120.0f, 0.01f) << "140 degrees: the third of its steps";
    EXPECT_EQ(dialSet, 1);
    ASSERT_EQ(before.width, static_cast<uint32_t>(kWidth));
    ASSERT_EQ(after.width, before.width);
    EXPECT_GT(Change(before, after, kStudyDevicesLever), 10.0) << "the lever is drawn tilted over";
    EXPECT_GT(Change(before, after, kDial), 10.0) << "the dial is drawn turned";
    EXPECT_LT(Change(before, after, {1040.0f / kWidth, 180.0f / kHeight}), 1.0) << "the wall above them stays as it was";
}

} // namespace
