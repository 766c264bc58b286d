// The garden's gate in the real program, played by clicks through the window:
// on the first step into the garden chapter 2's card and its opening clip
// are clicked away; a click on the shut gate opens its lamps' lock over the
// garden, its two levers drawn below the lamps; each lever flips its two
// lamps; with all three lamps lit the lock closes and the gate stands open
// in the garden; a click on the open gate plays a glimpse of what lies beyond over the garden, with a caption
// strip that slides up from below, until it ends. The scarecrow beside
// the gate talks in a panel with two options: walking on ends the talk,
// asking leads to its hint, whose one option ends it (the empty second
// slot shows no button), and hands over the
// oil lamp, which brings the goal of lighting it, a found message in words
// and the lamp's use button in the bar, drawn. Nothing on the way logs an
// error or a warning.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "game/hud/wyr_game_ui.h"
#include "hom/checkpoint/hom_goal_manager.h"
#include "hom/dialogs/hom_interaction_ui.h"
#include "hom/inventory/inventory_slot.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/holder/hom_minigame_holder.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/kinds/locks/hom_minigame_combi_switch.h"
#include "hom/rooms/hom_room.h"
#include "hom/save/hom_game_rms.h"
#include "hom/tables/items/interactive_data.h"
#include "hom/tables/story/story_data.h"
#include "hom/video/hom_video_overlay.h"
#include "tests/game/steps/garden_steps.h"

namespace {

using namespace gametest;

class WyrGardenPuzzlesTest : public GardenPuzzleRun {
protected:
    // From the menu into the garden, chapter 2's card and clip clicked away.
    void AddIntoGarden(Player& player)
    {
        ThroughBootToMenu(player);
        AddIntoStudy(player);
        player.Add("standing in the study", [] { return RoomName() == "study"; });
        AddClick(player, "the study's garden door clicked", kGardenDoorX, kGardenDoorY);
        player.Add("in the garden", [] { return RoomName() == "garden"; });
        AddChapterCardAway(player);
    }
};

TEST_F(WyrGardenPuzzlesTest, TheLeversLightTheLampsAndTheGateOpens)
{
    Player player;
    AddIntoGarden(player);
    Shot shut, open;
    player.Add("the gate shut", [&player, &shut] {
        const hom::HOMItem* gate = GardenItem("garden_gate");
        if (shut.pixels.empty() && gate && gate->Visible && Settled())
            player.RequestShot(&shut);
        return !shut.pixels.empty();
    });
    player.Add("the gate clicked", [&player] {
        const hom::HOMItem* gate = GardenItem("garden_gate");
        if (!gate)
            return false;
        ClickItem(player, *gate);
        return true;
    });
    auto lit = std::make_shared<std::string>();
    auto start = std::make_shared<std::string>();
    player.Add("the lamps' lock runs", [lit, start] {
        *lit = *start = LitLamps();
        return !lit->empty();
    });
    Shot lock;
    player.Add("the lock on screen", [&player, &lock] {
        if (lock.pixels.empty() && Lock())
            player.RequestShot(&lock);
        return !lock.pixels.empty();
    });
    auto afterLeft = std::make_shared<std::string>();
    AddPull(player, "the left lever", kLeftLeverX, lit);
    player.Add("the lamps noted", [lit, afterLeft] {
        *afterLeft = *lit;
        return true;
    });
    AddPull(player, "the right lever", kRightLeverX, lit);
    player.Add("the lock closed, the gate open in the garden", [&player, &open] {
        const hom::HOMItem* gate = GardenItem("garden_gate");
        const hom::HOMItem* opened = GardenItem("garden_gate_open");
        const bool closed = hom::HOMMinigameEventHub::Get().FindByName("garden_lamps") == nullptr;
        if (open.pixels.empty() && closed && gate && opened && !gate->Visible && opened->Visible && Settled())
            player.RequestShot(&open);
        return !open.pixels.empty();
    });
    player.Add("the open gate clicked", [&player] {
        const hom::HOMItem* opened = GardenItem("garden_gate_open");
        if (!opened)
            return false;
        ClickItem(player, *opened);
        return true;
    });
    Shot glimpse;
    auto caption = std::make_shared<std::string>();
    player.Add("the glimpse plays over the garden with its caption", [&player, &glimpse, caption] {
        const auto* overlay = static_cast<hom::HOMVideoOverlay*>(
            HOMPopupManager::Get().FindOverlay("", hom::HOMOverlay::kVideo, nullptr));
        ui::UIWidget* screen = Widget("garden_glimpse");
        const ui::UIWidget* strip = screen ? screen->FindChild("panel_bottom") : nullptr;
        if (glimpse.pixels.empty() && overlay && overlay->videoName == "garden_glimpse" && overlay->stream &&
            strip && strip->IsVisibleInTree() && RoomInPlay()) {
            *caption = Widget("glimpse_caption")->GetDisplayText();
            player.RequestShot(&glimpse);
        }
        return !glimpse.pixels.empty();
    });
    player.Add("the glimpse over, the garden again", [] {
        return HOMPopupManager::Get().FindOverlay("", hom::HOMOverlay::kVideo, nullptr) == nullptr &&
               RoomName() == "garden";
    });
    player.AddQuit();

    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "")
        << "no error or warning in the garden, its lock or the glimpse";
    EXPECT_EQ(*caption, "Beyond the gate the old orchard waits.");
    ASSERT_EQ(glimpse.width, open.width);
    // Most of the view: the clip over the whole screen.
    EXPECT_GT(Changed(open, glimpse, 0.1f, 0.1f, 0.8f, 0.6f), 250000) << "the glimpse covers the garden";
    ASSERT_EQ(lock.width, static_cast<uint32_t>(kWidth));
    // The levers stand out from the bare plate between them, at their height
    // (data/garden/gate_lock.lua).
    const std::vector<double> plate = lock.Mean(620.0f / kWidth, 432.0f / kHeight, 120.0f / kWidth, 128.0f / kHeight);
    for (const float left : {516.0f, 786.0f})
        EXPECT_GT(Distance(lock.Mean(left / kWidth, 432.0f / kHeight, 64.0f / kWidth, 128.0f / kHeight), plate), 60.0)
            << "the lever at x " << left << " is drawn";
    EXPECT_EQ(*start, "010") << "the middle lamp alone starts lit";
    EXPECT_EQ(*afterLeft, "100") << "the left lever flips the left and the middle lamp";
    EXPECT_EQ(*lit, "111") << "the right lever then lights the other two";
    ASSERT_EQ(shut.width, static_cast<uint32_t>(kWidth));
    ASSERT_EQ(open.width, shut.width);
    // Where the gate stands (data/garden/garden.lua), with the view unscrolled.
    EXPECT_GT(Changed(shut, open, 160.0f / kWidth, 320.0f / kHeight, 108.0f / kWidth, 216.0f / kHeight), 200);
}

TEST_F(WyrGardenPuzzlesTest, TheScarecrowTalksWithTwoOptions)
{
    Player player;
    AddIntoGarden(player);
    Shot before, talking;
    player.Add("the garden before the talk", [&player, &before] {
        if (before.pixels.empty() && Settled())
            player.RequestShot(&before);
        return !before.pixels.empty();
    });
    auto lampGoalBefore = std::make_shared<int32_t>(-1);
    player.Add("the goal of lighting the lamp looked at", [lampGoalBefore] {
        const hom::HOMGoalManager* goals = hom::HOMGoalManager::Get();
        *lampGoalBefore = goals ? goals->GetState(hom::GoalData::Get().FindGoal("light_lamp")) : -1;
        return goals != nullptr;
    });
    auto firstOptions = std::make_shared<std::string>();
    AddTalkOpened(player, firstOptions);
    player.Add("the talk on screen", [&player, &talking] {
        if (talking.pixels.empty() && Talk())
            player.RequestShot(&talking);
        return !talking.pixels.empty();
    });
    AddOptionClicked(player, 1);
    auto askedAfterWalking = std::make_shared<bool>(true);
    player.Add("walked on: the talk over", [askedAfterWalking] {
        *askedAfterWalking = Asked();
        return TalkGone();
    });
    auto secondOptions = std::make_shared<std::string>();
    AddTalkOpened(player, secondOptions);
    AddOptionClicked(player, 0);
    auto hintOptions = std::make_shared<std::string>();
    player.Add("asked: the scarecrow's hint", [hintOptions] {
        const hom::HOMInteractionUI* talk = Talk();
        if (!talk || talk->scene->name != "garden_scarecrow_hint")
            return false;
        for (const auto& slot : talk->slots)
            *hintOptions += (slot.option ? slot.option->option : std::string("-")) +
                            (slot.widget->IsVisibleInTree() ? "" : " hidden") + ";";
        return true;
    });
    AddOptionClicked(player, 0);
    auto askedAtEnd = std::make_shared<bool>(false);
    player.Add("thanked: the talk over", [askedAtEnd] {
        *askedAtEnd = Asked();
        return TalkGone();
    });
    // The scarecrow's oil lamp in the bar brings the goal of lighting it,
    // a found message in words and the lamp's use button, drawn.
    auto foundMessage = std::make_shared<std::string>();
    auto useButton = std::make_shared<std::string>();
    player.Add("the oil lamp in the bar, the goal of lighting it in play", [foundMessage, useButton] {
        const hom::HOMGoalManager* goals = hom::HOMGoalManager::Get();
        const hom::InventorySlot* slot = SlotOf("oil_lamp");
        const ui::UIWidget* message = Widget(WyrGameUI::kTooltipText);
        if (!slot || !goals || !message ||
            goals->GetState(hom::GoalData::Get().FindGoal("light_lamp")) != hom::HOMGoalManager::kActive)
            return false;
        *foundMessage = message->GetText();
        const ui::UIWidget* use = slot->interactWidget;
        if (!use || !use->IsVisibleInTree())
            *useButton = "hidden";
        else
            for (const int32_t state : {ui::UIWidget::kSpriteOff, ui::UIWidget::kSpriteOver})
                *useButton += use->stateSprites[state].name + (use->stateSprites[state].HasImage() ? ";" : " (none);");
        return true;
    });
    player.AddQuit();

    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "")
        << "no error or warning in the garden or the talk";
    EXPECT_EQ(*firstOptions, "TALK_SCARECROW_ASK;TALK_SCARECROW_LEAVE;");
    EXPECT_EQ(*secondOptions, *firstOptions);
    EXPECT_FALSE(*askedAfterWalking) << "walking on asks nothing";
    EXPECT_EQ(*hintOptions, "TALK_SCARECROW_THANKS;- hidden;")
        << "the hint has one option; the second slot, empty, shows no button";
    EXPECT_TRUE(*askedAtEnd) << "asking is remembered";
    EXPECT_NE(*lampGoalBefore, hom::HOMGoalManager::kActive) << "no lamp yet, no goal of lighting it";
    EXPECT_EQ(*foundMessage, "The oil lamp is yours: light it where the dark keeps its secrets.");
    EXPECT_EQ(*useButton, "icon_oil_lamp_use;icon_oil_lamp_use_on;") << "the use button has its pictures";
    ASSERT_EQ(talking.width, static_cast<uint32_t>(kWidth));
    ASSERT_EQ(before.width, talking.width);
    // The panel over the middle of the screen.
    EXPECT_GT(Changed(before, talking, 0.3f, 0.2f, 0.4f, 0.4f), 200);
}

} // namespace
