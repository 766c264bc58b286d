// The hall tour in the game: a new game opens with its question; accepted,
// a bubble beside the oil can while the highlight points at it; only the
// can may be taken, and taking it brings the bubble beside the study door.
// Quit and played again, the tour resumes at the door's step and goes on
// into the welcome. Declined, the offer leaves the tutorials off: no
// tutorial follows in the hall or the study, and the locket arms none.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/app/game_application.h"
#include "engine/rms/game_rms.h"
#include "engine/tutorial/tutorial_data.h"
#include "engine/tutorial/tutorial_event.h"
#include "engine/ui/ui_widget.h"
#include "game/hud/wyr_game_ui.h"
#include "game/journal/wyr_tutorial.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/items/hom_item.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/save/hom_game_rms.h"
#include "hom/transitions/hom_item_transition_manager.h"
#include "hom/tutorial/hom_tutorial.h"
#include "hom/tutorial/hom_tutorial_fx.h"
#include "hom/tutorial/hom_tutorial_ui.h"
#include "tests/game/game_run.h"
#include "tests/game/steps/tutorial_lookups.h"
#include "tests/game/steps/scene_spots.h"

namespace {

using namespace gametest;

// The study's locket (data/study/study.lua), its middle.
constexpr float kLocketX = 582.0f / kWidth, kLocketY = 262.0f / kHeight;

// The open tutorial message of that record; null when none.
hom::HOMTutorialUI* TutorialMessagesMessage(const std::string& record)
{
    hom::HOMOverlay* shown = HOMPopupManager::Get().FindOverlay(record, hom::HOMOverlay::kTutorial, nullptr);
    return shown && shown->opened ? static_cast<hom::HOMTutorialUI*>(shown) : nullptr;
}

// Pixels of the rectangle (screen fractions) whose three channels are all
// light.
int BrightPixels(const Shot& shot, float left, float top, float width, float height)
{
    const uint32_t pitch = static_cast<uint32_t>(shot.pixels.size() / shot.height);
    int bright = 0;
    for (auto y = static_cast<uint32_t>(top * shot.height); y < static_cast<uint32_t>((top + height) * shot.height); ++y)
        for (auto x = static_cast<uint32_t>(left * shot.width); x < static_cast<uint32_t>((left + width) * shot.width);
             ++x) {
            const size_t at = y * pitch + x * shot.bytesPerPixel;
            bright += shot.pixels[at] > 170 && shot.pixels[at + 1] > 170 && shot.pixels[at + 2] > 170 ? 1 : 0;
        }
    return bright;
}

class WyrTutorialMessagesTest : public GameRunTest {
protected:
    // The bubble of the record's message, beside the room item as the view
    // shows it now (zoomed by the highlight): its near edge the record's gap
    // away, on the side with more room.
    static bool BesideItem(const std::string& record, const char* item)
    {
        hom::HOMTutorialUI* shown = TutorialMessagesMessage(record);
        hom::HOMRoom* room = RoomInPlay();
        const hom::HOMItem* target = room ? hom::FindItemByName(room->items, item) : nullptr;
        const hom::HOMGameState* state = hom::HOMGameState::GetActive();
        if (!shown || !shown->GetBubble() || !target || !state)
            return false;
        const math::Vec2 at = shown->GetBubble()->GetPos(), size = shown->GetBubble()->GetSize();
        const math::Vec2 itemAt = (target->GetPos(true) - state->position) * state->scale;
        const math::Vec2 itemSize = target->size * state->scale;
        const float gapX = 16.0f / kWidth, gapY = 8.0f / kHeight;
        const bool left = itemAt.x > 1.0f - itemAt.x - itemSize.x;
        const bool above = itemAt.y > 1.0f - itemAt.y - itemSize.y;
        const float x = left ? itemAt.x - gapX - size.x : itemAt.x + itemSize.x + gapX;
        const float y = above ? itemAt.y - gapY - size.y : itemAt.y + itemSize.y + gapY;
        return std::abs(at.x - x) < 1e-4f && std::abs(at.y - y) < 1e-4f;
    }
    // The new game's first tutorial step, the tour's offer, asked on its own
    // once play begins; its button clicked.
    static void AddOfferAnswered(Player& player, const char* button)
    {
        player.Add("in the hall, the tour offered", [] { return RoomName() == "hall" && TutorialStep() == "hall_tour"; });
        player.Add(std::string("the offer's ") + button, [&player, button] {
            if (!Shown(button) || !Settled())
                return false;
            player.Click(Widget(button));
            return true;
        });
    }
    // A click where the view, zoomed by the highlight, shows the point
    // (x, y: its place in the unzoomed hall).
    static void AddZoomedClick(Player& player, const std::string& what, float x, float y)
    {
        player.Add(what, [&player, x, y] {
            const hom::HOMGameState* state = hom::HOMGameState::GetActive();
            if (!state || !Settled())
                return false;
            player.Click((x - state->position.x) * state->scale, (y - state->position.y) * state->scale);
            return true;
        });
    }
};

TEST_F(WyrTutorialMessagesTest, TheHallTourPointsAtTheCanLetsOnlyItBeTakenAndResumesAtTheDoor)
{
    Shot shown;
    int32_t tutorialsOn = 0;
    math::Vec2 bubbleAt{0.0f, 0.0f};
    {
        Player player;
        ThroughBootToMenu(player);
        AddNewProfile(player, "Ada");
        AddPlay(player);
        AddOfferAnswered(player, "YesWidget");
        player.Add("the bubble beside the oil can as the zoomed view shows it, the highlight on it",
                   [&tutorialsOn, &bubbleAt] {
                       tutorialsOn = GameApp::GetRMS()->GetIntVar(WyrTutorial::kTutorialsOnVar);
                       const hom::HOMTutorial* running = hom::HOMTutorial::Current();
                       const auto* fx = running ? dynamic_cast<const hom::HOMTutorialFX*>(running->GetFX()) : nullptr;
                       if (!(TutorialStep() == "hall_tour_can" && BesideItem("hall_tour_can", "hall_oil_can") && fx &&
                             fx->GetAlpha() >= 0.8f - 1e-4f && fx->GetZoom() >= 1.1f - 1e-4f && Settled()))
                           return false;
                       bubbleAt = TutorialMessagesMessage("hall_tour_can")->GetBubble()->GetPos();
                       return true;
                   });
        player.AddShotUntil("the bubble shown", shown, [](const Shot&) { return true; });
        AddZoomedClick(player, "a key half clicked instead", kBowMiddleX, kBowMiddleY);
        player.Add("its release delivered", [] { return true; });
        player.Add("the click blocked: the key half stays, the bubble too", [] {
            hom::HOMRoom* room = RoomInPlay();
            const hom::HOMItem* bow = room ? hom::FindItemByName(room->items, "hall_key_bow") : nullptr;
            return bow && bow->IsVisible() && !HasFind("hall_key_bow") && !hom::HOMItemTransitionManager::Get().IsBusy() &&
                   TutorialMessagesMessage("hall_tour_can") && TutorialStep() == "hall_tour_can";
        });
        AddZoomedClick(player, "the oil can clicked", kOilCanX, kOilCanY);
        player.Add("the oil can in its slot", [] { return SlotOf("hall_oil_can") && Settled(); });
        player.Add("the bubble beside the study door", [] {
            return TutorialStep() == "hall_tour_door" && BesideItem("hall_tour_door", "hall_door") && !TutorialMessagesMessage("hall_tour_can");
        });
        player.AddQuit();
        const auto lines = PlayLogged(player);
        ASSERT_FALSE(player.failed);
        EXPECT_EQ(TextsAt(lines, {util::MSG_ERROR, util::MSG_FATAL, util::MSG_BADDATA}), "");
    }
    EXPECT_EQ(tutorialsOn, 1) << "accepting turns the tutorials on";
    // Left of and above the can, far from the highlight's hole, the dimmed
    // hall has nothing bright: the bubble's text has.
    EXPECT_GT(BrightPixels(shown, bubbleAt.x + 0.07f, bubbleAt.y + 0.015f, 0.15f, 0.07f), 20) << "the bubble's text drawn";
    EXPECT_EQ(BrightPixels(shown, 0.02f, 0.3f, 0.15f, 0.07f), 0) << "the hall dimmed";

    Player player;
    ThroughBootToMenu(player);
    AddPlay(player);
    player.Add("in the hall, the tour back at the door's step", [] {
        return RoomName() == "hall" && TutorialStep() == "hall_tour_door" && BesideItem("hall_tour_door", "hall_door");
    });
    player.Add("the door's bubble clicked", [&player] {
        const hom::HOMTutorialUI* shown = TutorialMessagesMessage("hall_tour_door");
        if (!shown || !Settled())
            return false;
        player.Click(shown->GetBubble());
        return true;
    });
    player.Add("the welcome follows", [] { return TutorialStep() == "hall_welcome" && TutorialMessagesMessage("hall_welcome"); });
    player.AddQuit();
    const auto lines = PlayLogged(player);
    ASSERT_FALSE(player.failed);
    EXPECT_EQ(TextsAt(lines, {util::MSG_ERROR, util::MSG_FATAL, util::MSG_BADDATA}), "");
}

// Declined, the new game's offer leaves the tutorials off: the welcome does
// not follow, nothing keeps the player from the oil can, the study's own
// message does not start, and the locket that comes arms no tutorial.
TEST_F(WyrTutorialMessagesTest, DecliningTheOfferLeavesTutorialsOffAndNoTutorialFollows)
{
    // Any tutorial step or message seen after the offer went.
    auto seen = std::make_shared<std::string>();
    const auto quiet = [seen] {
        if (TutorialStep() != "-" || AnyMessage())
            *seen += TutorialStep() + " ";
    };
    Player player;
    ThroughBootToMenu(player);
    AddNewProfile(player, "Ada");
    AddPlay(player);
    AddOfferAnswered(player, "NoWidget");
    int32_t tutorialsOn = -1;
    player.Add("the offer gone", [&tutorialsOn] {
        if (Shown("NoWidget") || !Settled() || TutorialStep() == "hall_tour")
            return false;
        tutorialsOn = GameApp::GetRMS()->GetIntVar(WyrTutorial::kTutorialsOnVar);
        return true;
    });
    player.Add("the oil can clicked", [&player, quiet] {
        quiet();
        player.Click(kOilCanX, kOilCanY);
        return true;
    });
    player.Add("the oil can in its slot", [quiet] {
        quiet();
        return SlotOf("hall_oil_can") && Settled();
    });
    player.Add("the hall's chest open, as its key would open it", [quiet] {
        quiet();
        return HOMGameRMS::Get()->SetKeywords("hall_chest_open", false, nullptr, true) >= 0;
    });
    AddClick(player, "the door to the study clicked", kHallDoorX, kHallDoorY);
    AddStudyAtRest(player);
    AddClick(player, "the locket clicked", kLocketX, kLocketY);
    bool armed = true;
    int32_t locketTutorial = -1;
    player.Add("the locket's button come", [&] {
        WyrGameUI* hud = WyrGameUI::Get();
        quiet();
        if (!hud || !Shown(WyrGameUI::kLocketButton) || !Settled())
            return false;
        armed = hud->locketTutorialPending;
        locketTutorial = GameApp::GetRMS()->GetIntVar(WyrGameUI::kLocketTutorialVar);
        return true;
    });
    player.AddQuit();
    const auto lines = PlayLogged(player);
    ASSERT_FALSE(player.failed);
    EXPECT_EQ(TextsAt(lines, {util::MSG_ERROR, util::MSG_FATAL, util::MSG_BADDATA}), "");
    EXPECT_EQ(tutorialsOn, 0);
    EXPECT_EQ(*seen, "") << "no tutorial after the offer was declined";
    EXPECT_FALSE(armed);
    EXPECT_EQ(locketTutorial, 0);
}

} // namespace
