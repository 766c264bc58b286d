// The play screen's heads-up display in the real program: in the hall the
// hint button gives a hint, counts it in the hint variables and drains the
// orbs, which refill and light up again; on the study's desk the inventory
// bar slides down as the memory game opens and comes back once the game's
// back button has closed it. On hard the orbs stay dark and the hint button
// gives nothing. With the locket given, its button opens the locket's
// minigame and a second press closes it. Nothing on the way logs an error
// or a warning. The memory game won without a hint counts for the no-hint
// achievements.
#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "engine/app/achievements.h"
#include "engine/app/game_application.h"
#include "engine/rms/game_rms.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/log.h"
#include "game/wyr_game_rms.h"
#include "game/wyr_game_ui.h"
#include "hom/minigames/hom_minigame_event_hub.h"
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
    static void SetVar(int32_t index, int32_t value) { GameApp::GetRMS()->SetIntVar(index, value); }
    static bool LocketOpen() { return hom::HOMMinigameEventHub::Get().FindByName(WyrGameUI::kLocketGame) != nullptr; }
    static void AddButtonClick(Player& player, const std::string& what, const char* name)
    {
        player.Add(what, [&player, name] {
            ui::UIWidget* button = Widget(name);
            if (!button || !button->IsVisibleInTree() || !Settled() || !Hud() || Hud()->IsPanelSliding())
                return false;
            player.Click(button);
            return true;
        });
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

TEST_F(WyrHudRunTest, OnHardTheOrbsStayDarkAndTheHintButtonGivesNothing)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    player.Add("hard chosen", [] {
        SetVar(WyrGameRMS::kDifficultyVariable, WyrGameRMS::kHardDifficulty);
        return true;
    });
    AddPlay(player);
    player.Add("standing in the hall", [] { return RoomName() == "hall" && Settled() && Hud(); });
    AddButtonClick(player, "the hint button clicked", WyrGameUI::kHintButton);
    auto frames = std::make_shared<int>(0);
    bool dark = true;
    player.Add("a while later", [frames, &dark] {
        for (int32_t orb = 0; orb < 3; ++orb)
            dark = dark && Hud()->Orbs().GetOrbAlpha(orb) == 0.0f;
        return ++*frames > 60;
    });
    int32_t hints = -1;
    player.Add("the hints counted", [&hints] {
        hints = Var(WyrGameUI::kTotalHintsVar);
        return true;
    });
    player.AddQuit();
    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "");
    EXPECT_TRUE(dark) << "no orb lights on hard";
    EXPECT_EQ(hints, 0) << "the button gave no hint";
}

TEST_F(WyrHudRunTest, TheLocketButtonOpensTheLocketsGameAndASecondPressClosesIt)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    player.Add("the locket given", [] {
        SetVar(WyrGameUI::kLocketVar, 1);
        return true;
    });
    AddPlay(player);
    player.Add("standing in the hall, the locket's button shown", [] {
        return RoomName() == "hall" && Settled() && Shown(WyrGameUI::kLocketButton);
    });
    AddButtonClick(player, "the locket's button clicked", WyrGameUI::kLocketButton);
    player.Add("the locket's game open", [] { return LocketOpen(); });
    int32_t tutorial = -1;
    player.Add("its tutorial marked done", [&tutorial] {
        tutorial = Var(WyrGameUI::kLocketTutorialVar);
        return true;
    });
    AddButtonClick(player, "the locket's button clicked again", WyrGameUI::kLocketButton);
    player.Add("the locket's game closed", [] { return !LocketOpen() && Settled(); });
    player.AddQuit();
    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "");
    EXPECT_EQ(tutorial, 2);
}

TEST_F(WyrHudRunTest, TheMemoryGameWonWithoutAHintCountsForTheNoHintAchievements)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    IntoTheStudy(player);
    player.Add("standing in the study", [] { return RoomName() == "study" && Settled(); });
    AddClick(player, "the box of cards clicked", kBoxX, kBoxY);
    int32_t tracked = 0;
    player.Add("the game started and tracked", [&tracked] {
        tracked = Var(WyrGameUI::kTrackedMinigameVar);
        return Memory() && tracked != 0 && Memory()->pieces.size() == 6;
    });
    AddMatchEveryPair(player);
    int32_t counted = -1, trackedAfter = -1;
    player.Add("back in the study, the win counted", [&] {
        if (Memory() || RoomName() != "study" || !Settled())
            return false;
        Achievements* achievements = GameApp::Get()->achievements.get();
        counted = achievements ? achievements->GetCounter("complete_without_hint") : -1;
        trackedAfter = Var(WyrGameUI::kTrackedMinigameVar);
        return true;
    });
    player.AddQuit();
    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "");
    EXPECT_EQ(counted, 1);
    EXPECT_EQ(trackedAfter, 0) << "the tracked game let go";
}

} // namespace
