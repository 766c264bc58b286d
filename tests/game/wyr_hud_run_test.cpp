// The play screen's heads-up display in the real program: in the hall the
// hint button gives a hint, counts it in the hint variables and drains the
// orbs, which refill and light up again; on the study's desk the inventory
// bar slides down as the memory game opens and comes back once the game's
// back button has closed it. Nothing on the way logs an error or a warning.
#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "engine/app/game_application.h"
#include "engine/rms/game_rms.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/log.h"
#include "game/wyr_game_ui.h"
#include "tests/game/steps/desk_memory_steps.h"

namespace {

using namespace gametest;

class WyrHudRunTest : public GameRunTest {
protected:
    static WyrGameUI* Hud() { return WyrGameUI::Get(); }
    static int32_t Var(int32_t index)
    {
        GameRMS* store = GameApp::GetRMS();
        return store && store->GetCurrentProfile() ? store->GetIntVar(index) : -1;
    }
    static int32_t InventoryState()
    {
        return Hud() ? Hud()->GetPanelState(WyrGameUI::kInventoryPanel) : -1;
    }
};

TEST_F(WyrHudRunTest, TheHallsHintButtonDrainsTheOrbsWhichRefill)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    AddPlay(player);
    player.Add("standing in the hall, the orbs charged", [] {
        return RoomName() == "hall" && Settled() && Hud() && Hud()->IsHintReady() && !Hud()->IsPanelSliding() &&
               Hud()->Orbs().Orbs().size() == 3 && Hud()->Orbs().GetOrbAlpha(2) == 1.0f;
    });
    player.Add("the hint button clicked", [&player] {
        ui::UIWidget* button = Widget(WyrGameUI::kHintButton);
        if (!button || !button->IsVisibleInTree())
            return false;
        player.Click(button);
        return true;
    });
    player.Add("the hint counted and the orbs draining", [] {
        return Var(WyrGameUI::kTotalHintsVar) == 1 && Var(WyrGameUI::kChapterHintsVar) == 1 && Hud()->Orbs().used;
    });
    player.Add("the orbs empty, refilling", [] {
        return !Hud()->Orbs().used && !Hud()->IsHintReady() && Hud()->Orbs().GetOrbAlpha(2) == 0.0f;
    });
    player.Add("the orbs full again", [] { return Hud()->IsHintReady() && Hud()->Orbs().GetOrbAlpha(2) == 1.0f; });
    player.AddQuit();
    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "");
}

TEST_F(WyrHudRunTest, TheInventoryBarSlidesDownForTheDesksMemoryGameAndBack)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    IntoTheStudy(player);
    player.Add("standing in the study, the bar shown", [] {
        return RoomName() == "study" && Settled() && InventoryState() == HudPanel::kShown;
    });
    AddClick(player, "the box of cards clicked", kBoxX, kBoxY);
    auto lowest = std::make_shared<float>(0.0f);
    player.Add("the bar slid down", [lowest] {
        if (Memory())
            *lowest = std::max(*lowest, Hud()->GetPanelOffset(WyrGameUI::kInventoryPanel).y);
        return Memory() && InventoryState() == HudPanel::kHidden;
    });
    player.Add("the back button clicked", [&player] {
        const ui::UIWidget* back = DeskPanelChild("minigame_close");
        if (!back || !back->IsVisibleInTree() || !Settled())
            return false;
        player.Click(CentreX(back), CentreY(back));
        return true;
    });
    player.Add("the bar back in place", [] {
        return !Memory() && InventoryState() == HudPanel::kShown &&
               Hud()->GetPanelOffset(WyrGameUI::kInventoryPanel).y == 0.0f;
    });
    player.AddQuit();
    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "");
    EXPECT_GT(*lowest, 0.1f) << "the bar went down by its height";
}

} // namespace
