// The play screen's heads-up display in the real program: in the hall the
// hint button gives a hint, counts it in the hint variables and drains the
// orbs, which refill and light up again; on the study's desk the inventory
// bar slides down as the memory game opens and comes back once the game's
// back button has closed it. On hard the orbs stay dark and the hint button
// gives nothing. With the locket given, its button opens the locket's
// minigame and a second press closes it. Nothing on the way logs an error
// or a warning. The memory game won without a hint counts for the no-hint
// achievements, and so does the chest's search, a hidden-object scene, under
// its own name. A hint with nothing to hint uses no orb and says so, unless
// a global hint still shows. The locket's, the map's and the help's
// tutorials wait their turn, a quiet scene and, for the locket's, another
// room. A popup holds the HUD's timers and orbs while the panels slide on. A
// chapter played through without a hint earns its keyword (not the first
// chapter), and a teleport hint taken marks its area visited. A frame read
// back with the orbs partly refilled and the bottom bar halfway out matches
// the picture made from two frames of the bar at rest, in and out.
#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "engine/app/achievements.h"
#include "engine/app/game_application.h"
#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/lang/str_man.h"
#include "engine/rms/game_rms.h"
#include "engine/tutorial/tutorial_event.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/log.h"
#include "engine/util/utf.h"
#include "game/states/wyr_game_state.h"
#include "game/data/wyr_game_rms.h"
#include "game/hud/wyr_game_ui.h"
#include "game/data/wyr_map_areas.h"
#include "hom/checkpoint/hom_teleport_hint.h"
#include "hom/map/hom_map_data.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/sys_opt/game_state_services.h"
#include "hom/tables/room_data.h"
#include "hom/tutorial/hom_tutorial.h"
#include "tests/game/steps/chest_lock_steps.h"
#include "tests/game/steps/chest_search_steps.h"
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
    static std::string TutorialStep()
    {
        const hom::HOMTutorial* running = hom::HOMTutorial::Current();
        const tutorial::TutorialEvent* step = running ? running->GetCurrentEvent() : nullptr;
        return step ? step->GetInfo()->Name : "";
    }
    // The running tutorial's message ended, as its close button ends it.
    static void EndTutorial()
    {
        if (auto* game = dynamic_cast<WyrGameState*>(Flow().GetCurrentState()))
            game->StopTutorial();
    }
    static bool Keyword(const std::string& name)
    {
        Achievements* achievements = GameApp::Get()->achievements.get();
        return achievements && achievements->TestKeyword(name);
    }
    static std::string TooltipText() { return util::WideToUtf8(Hud()->Tooltip().text); }
    static std::string Text(const char* key) { return util::WideToUtf8(lang::StrMan::Instance().GetString(key, u"")); }
    static void AddTutorialsOn(Player& player)
    {
        player.Add("tutorials on", [] {
            SetVar(WyrGameUI::kTutorialsOnVar, 1);
            return true;
        });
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
        return Var(WyrGameUI::kTotalHintsVar) == 1 && Var(WyrGameUI::kChapterHintsVar) == 1 &&
               Var(WyrGameUI::kTrackedHintsVar) == 1 && Hud()->Orbs().used;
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
    AddPlay(player, "DIFF_HARD");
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

TEST_F(WyrHudRunTest, TheChestsSearchWonWithoutAHintCountsAsAHiddenObjectSceneWithoutAHint)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    IntoTheStudy(player);
    AddInTheStudy(player);
    AddClick(player, "the chest's lock clicked", 988.0f / kWidth, 548.0f / kHeight);
    AddWorkTheChestLock(player);
    player.Add("the chest's scene runs", [] { return Running("chest_search") != nullptr; });
    auto rounds = std::make_shared<int>(0);
    auto found = std::make_shared<int>(0);
    AddFindListed(player, "every listed item found", LastRoundOver, rounds, found);
    ChestSearchEnd end;
    AddChestSearchEffect(player, end);
    AddChestSearchReward(player, end);
    bool keyword = false;
    int32_t scenes = -1, games = -1;
    player.Add("back in the study, the search counted", [&] {
        if (!Gone("chest_search") || RoomName() != "study" || !Settled())
            return false;
        Achievements* achievements = GameApp::Get()->achievements.get();
        keyword = Keyword("ho_without_hint_chest_search");
        scenes = achievements ? achievements->GetCounter("ho_without_hint") : -1;
        games = achievements ? achievements->GetCounter("complete_without_hint") : -1;
        return true;
    });
    player.AddQuit();
    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "");
    EXPECT_TRUE(keyword);
    EXPECT_EQ(scenes, 1);
    EXPECT_GE(games, 1) << "the lock before it may count as well";
}

// A hint asked for while the player is on the way to another room finds
// nothing to hint: the button says so and keeps its orbs; while the play
// state's global hint still shows, the hint's text stays in its place.
TEST_F(WyrHudRunTest, AHintWithNothingToHintUsesNoOrbAndGivesWayToAGlobalHint)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    AddPlay(player);
    player.Add("standing in the hall, the orbs charged", [] {
        return RoomName() == "hall" && Settled() && HintButtonReady();
    });
    player.Add("the hall's chest open, as its key would open it", [] {
        return HOMGameRMS::Get()->SetKeywords("hall_chest_open", false, nullptr, true) >= 0;
    });
    AddClick(player, "the door to the study clicked", kHallDoorX, kHallDoorY);
    // The button's click, while the way to the study is taken.
    auto HintOnTheWay = [] {
        hom::HOMGameState* state = hom::HOMGameState::GetActive();
        if (!state || !state->IsRoomChangePending())
            return false;
        Hud()->OnHintButton();
        return true;
    };
    player.Add("the hint button on the way", HintOnTheWay);
    std::string said;
    player.Add("nothing to hint said", [&said] {
        said = TooltipText();
        return true;
    });
    player.Add("standing in the study", [] { return RoomName() == "study" && Settled() && HintButtonReady(); });
    std::string globalHint;
    player.Add("a global hint shown, as the play state shows one", [&globalHint] {
        Hud()->ShowGlobalHint("MAP_TXT");
        globalHint = TooltipText();
        return true;
    });
    AddClick(player, "the way back to the hall clicked", kStudyExitX, kStudyExitY);
    player.Add("the hint button on the way back", HintOnTheWay);
    std::string after;
    int32_t hints = -1;
    bool ready = false;
    player.Add("the hint's answer", [&] {
        after = TooltipText();
        hints = Var(WyrGameUI::kTotalHintsVar);
        ready = Hud()->IsHintReady() && !Hud()->Orbs().used;
        return true;
    });
    player.AddQuit();
    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "");
    EXPECT_EQ(said, Text(WyrGameUI::kNoHintsText));
    EXPECT_EQ(globalHint, Text("MAP_TXT"));
    EXPECT_EQ(after, globalHint) << "the global hint keeps its place";
    EXPECT_TRUE(ready) << "no orb used";
    EXPECT_EQ(hints, 0);
}

// The locket's button comes in the hall with tutorials on: its tutorial
// waits for the next room. The map's button coming before that arms
// nothing; once the locket's tutorial has run it arms the map's.
TEST_F(WyrHudRunTest, TheLocketsTutorialWaitsForAnotherRoomAndTheMapsForTheLocketsTurn)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    AddTutorialsOn(player);
    AddPlay(player);
    player.Add("standing in the hall", [] { return RoomName() == "hall" && Settled() && Hud(); });
    bool mapArmedEarly = true, locketArmed = false;
    int32_t locketVar = -1;
    player.Add("the map's and the locket's buttons come, as the story's actions bring them", [&] {
        SetVar(WyrGameUI::kMapVar, 1);
        Hud()->UpdateMapButton(false);
        mapArmedEarly = Hud()->mapTutorialPending || Var(WyrGameUI::kMapTutorialVar) != 0;
        SetVar(WyrGameUI::kLocketVar, 1);
        Hud()->UpdateLocketButton(false);
        locketArmed = Hud()->locketTutorialPending;
        locketVar = Var(WyrGameUI::kLocketTutorialVar);
        return true;
    });
    bool waitedInHall = true;
    auto frames = std::make_shared<int>(0);
    // The HUD retries once a second; the hall stays quiet meanwhile.
    player.Add("the hall a while, the buttons' zoom over", [&, frames] {
        waitedInHall = waitedInHall && TutorialStep() != "tutorial_locket";
        return Settled() && ++*frames > 150;
    });
    player.Add("the hall's chest open, as its key would open it", [] {
        return HOMGameRMS::Get()->SetKeywords("hall_chest_open", false, nullptr, true) >= 0;
    });
    player.Add("the door to the study clicked", [&player, &waitedInHall] {
        waitedInHall = waitedInHall && TutorialStep() != "tutorial_locket";
        player.Click(kHallDoorX, kHallDoorY);
        return true;
    });
    int32_t stageAtLocket = -1, locketDone = -1;
    std::string locketRoom;
    player.Add("the locket's tutorial shows in the study", [&] {
        const std::string step = TutorialStep();
        if (step == "tutorial_locket") {
            stageAtLocket = Var(WyrGameUI::kTutorialStageVar);
            locketDone = Var(WyrGameUI::kLocketTutorialVar);
            locketRoom = RoomName();
            return true;
        }
        waitedInHall = waitedInHall && RoomName() != "hall";
        // Another tutorial of the study's first visit goes first.
        if (!step.empty() && Settled())
            EndTutorial();
        return false;
    });
    player.Add("the locket's tutorial closed", [] {
        EndTutorial();
        hom::GameStateOverlays::Current().CloseAll(false);
        return TutorialStep().empty();
    });
    bool mapArmed = false;
    player.Add("the map's button comes again", [&mapArmed] {
        Hud()->UpdateMapButton(false);
        mapArmed = Hud()->mapTutorialPending && Var(WyrGameUI::kMapTutorialVar) == 1;
        return true;
    });
    int32_t stageAtMap = -1, mapDone = -1;
    player.Add("the map's tutorial shows", [&] {
        if (TutorialStep() != "tutorial_map")
            return false;
        stageAtMap = Var(WyrGameUI::kTutorialStageVar);
        mapDone = Var(WyrGameUI::kMapTutorialVar);
        return true;
    });
    player.Add("the map's tutorial closed", [] {
        EndTutorial();
        hom::GameStateOverlays::Current().CloseAll(false);
        return TutorialStep().empty();
    });
    player.AddQuit();
    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "");
    EXPECT_FALSE(mapArmedEarly) << "the map's tutorial waits for the locket's";
    EXPECT_TRUE(locketArmed);
    EXPECT_EQ(locketVar, 1);
    EXPECT_TRUE(waitedInHall) << "not in the room the locket came in";
    EXPECT_EQ(locketRoom, "study");
    EXPECT_EQ(stageAtLocket, 2);
    EXPECT_EQ(locketDone, 2);
    EXPECT_TRUE(mapArmed);
    EXPECT_EQ(stageAtMap, 3);
    EXPECT_EQ(mapDone, 2);
}

// A minigame shows its help button: with tutorials on and the help's
// tutorial not yet seen, the tutorial points at it while the minigame is
// open; a click on the button then ends the tutorial's pointing and shows
// the help.
TEST_F(WyrHudRunTest, TheHelpsTutorialShowsOverAMinigameWhenItsButtonFirstShows)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    AddTutorialsOn(player);
    IntoTheStudy(player);
    player.Add("standing in the study", [] {
        if (!TutorialStep().empty() && Settled())
            EndTutorial();
        return RoomName() == "study" && Settled() && TutorialStep().empty();
    });
    AddClick(player, "the box of cards clicked", kBoxX, kBoxY);
    player.Add("the memory game open and still", [] { return Memory() && Settled() && !Hud()->IsPanelSliding(); });
    bool armed = false;
    player.Add("its help button shown, as its interface shows it", [&armed] {
        Hud()->ShowInstructionsButton(true);
        armed = Hud()->helpTutorialPending;
        return true;
    });
    int32_t seen = -1;
    bool active = false;
    player.Add("the help's tutorial shows", [&] {
        if (TutorialStep() != "tutorial_help")
            return false;
        seen = Var(WyrGameUI::kHelpTutorialVar);
        active = Hud()->helpTutorialActive;
        return true;
    });
    player.Add("the tutorial's message closed", [] {
        EndTutorial();
        return TutorialStep().empty() && Settled();
    });
    AddButtonClick(player, "the help button clicked", WyrGameUI::kInstructionsButton);
    bool stillActive = true;
    std::string help;
    player.Add("the help shown", [&] {
        stillActive = Hud()->helpTutorialActive;
        const ui::UIWidget* text = Widget(WyrGameUI::kInstructionsText);
        help = text ? text->GetText() : "";
        return Hud()->GetPanelState(WyrGameUI::kInstructionsPanel) == HudPanel::kShown;
    });
    player.AddQuit();
    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "");
    EXPECT_TRUE(armed);
    EXPECT_EQ(seen, 1);
    EXPECT_TRUE(active);
    EXPECT_FALSE(stillActive) << "the click ends the tutorial's pointing";
    EXPECT_FALSE(help.empty());
}

// With a popup open the orbs, the tooltip and the instructions', NPC's and
// goals' timers stand still, while a panel asked to slide slides on.
TEST_F(WyrHudRunTest, APopupHoldsTheHudsTimersAndOrbsWhileItsPanelsSlide)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    AddPlay(player);
    player.Add("standing in the hall, the orbs charged", [] {
        return RoomName() == "hall" && Settled() && HintButtonReady();
    });
    AddButtonClick(player, "the hint button clicked", WyrGameUI::kHintButton);
    player.Add("the orbs refilling", [] { return !Hud()->Orbs().used && !Hud()->IsHintReady(); });
    AddButtonClick(player, "the goals' button clicked", WyrGameUI::kGoalsButton);
    struct Times {
        float orbs, help, npc, goals;
    };
    auto Now = [] {
        return Times{Hud()->Orbs().counter.remaining, Hud()->HelpCounter().remaining, Hud()->NpcCounter().remaining,
                     Hud()->GoalsCounter().remaining};
    };
    Times before{};
    player.Add("the help and an NPC's word shown, then a popup opened", [&] {
        Hud()->ShowInstructionsKey(WyrGameUI::kNoHelpText);
        Hud()->ShowNpcHint("NO_HINTS_HERE", "");
        hom::ShowPrompt("", "OK_TXT", "OK_TXT", {}, true, true);
        return true;
    });
    player.Add("the popup open", [&] {
        before = Now();
        return gameflow::UIPopupManager::Get().CountOpen() >= 1;
    });
    bool slidUnderPopup = false;
    player.Add("the top bar asked out, as a story asks it", [] {
        Hud()->HidePanel(WyrGameUI::kTopPanel);
        return true;
    });
    Times during{};
    player.Add("the top bar gone under the popup", [&] {
        during = Now();
        slidUnderPopup = gameflow::UIPopupManager::Get().CountOpen() >= 1;
        return Hud()->GetPanelState(WyrGameUI::kTopPanel) == HudPanel::kHidden &&
               Hud()->GetPanelState(WyrGameUI::kInstructionsPanel) == HudPanel::kShown &&
               Hud()->GetPanelState(WyrGameUI::kNpcHintPanel) == HudPanel::kShown;
    });
    player.Add("the popup closed", [] {
        gameflow::UIPopupManager::Get().HideAll(false, {});
        Hud()->ShowPanel(WyrGameUI::kTopPanel);
        return true;
    });
    Times after{};
    player.Add("the timers running again", [&] {
        after = Now();
        return gameflow::UIPopupManager::Get().CountOpen() == 0 && after.orbs < during.orbs &&
               after.help < during.help && after.npc < during.npc && after.goals < during.goals;
    });
    player.AddQuit();
    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "");
    EXPECT_TRUE(slidUnderPopup) << "the top bar slid out while the popup was open";
    EXPECT_EQ(during.orbs, before.orbs);
    EXPECT_EQ(during.help, before.help);
    EXPECT_EQ(during.npc, before.npc);
    EXPECT_EQ(during.goals, before.goals);
}

// Chapter two starts with the first step into the garden: without a hint
// since chapter one it earns the keyword, which the first chapter's start
// never gives; with one it does not. Either way the count starts again.
class WyrHudChapterTest : public WyrHudRunTest {
protected:
    void PlayIntoTheGarden(bool hinted)
    {
        Player player;
        ThroughBootToMenu(player);
        AddProfileSteps(player, "Ada");
        AddPlay(player);
        bool earlyKeyword = true;
        player.Add("the first chapter begun in the hall", [&earlyKeyword] {
            earlyKeyword = Keyword(WyrGameUI::kNoHintChapter);
            return RoomName() == "hall" && Settled() && HintButtonReady();
        });
        if (hinted) {
            AddButtonClick(player, "the hint button clicked", WyrGameUI::kHintButton);
            player.Add("the hint counted", [] { return Var(WyrGameUI::kChapterHintsVar) == 1; });
        }
        player.Add("the hall's chest open, as its key would open it", [] {
            return HOMGameRMS::Get()->SetKeywords("hall_chest_open", false, nullptr, true) >= 0;
        });
        AddClick(player, "the door to the study clicked", kHallDoorX, kHallDoorY);
        AddInTheStudy(player);
        AddClick(player, "the study's garden door clicked", kGardenDoorX, kGardenDoorY);
        AddChapterCardAway(player);
        bool keyword = false;
        int32_t hints = -1, total = -1;
        player.Add("in the garden", [&] {
            keyword = Keyword(WyrGameUI::kNoHintChapter);
            hints = Var(WyrGameUI::kChapterHintsVar);
            total = Var(WyrGameUI::kTotalHintsVar);
            return RoomName() == "garden";
        });
        player.AddQuit();
        EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "");
        EXPECT_FALSE(earlyKeyword) << "not for the first chapter";
        EXPECT_EQ(keyword, !hinted);
        EXPECT_EQ(hints, 0) << "the chapter's count starts again";
        EXPECT_EQ(total, hinted ? 1 : 0);
    }
};

TEST_F(WyrHudChapterTest, WithoutAHintTheChapterEarnsItsKeyword) { PlayIntoTheGarden(false); }

TEST_F(WyrHudChapterTest, WithAHintTheChapterEarnsNone) { PlayIntoTheGarden(true); }

// The teleport hint taken for the study, as the framework reports it: the
// study's map area counts as visited.
TEST_F(WyrHudRunTest, ATeleportHintTakenMarksItsAreaVisited)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    AddPlay(player);
    player.Add("standing in the hall", [] { return RoomName() == "hall" && Settled() && Hud(); });
    bool newBefore = false, visited = false;
    player.Add("the study's area opened, then a teleport hint to the study taken", [&] {
        WyrMapAreas::SetAreaState("Study", true, false);
        newBefore = WyrMapAreas::IsAreaNew("Study");
        hom::TeleportHintInfo hint;
        hint.room = hom::RoomData::Get().Find("cabinet");
        hom::TeleportHintNotifier::Get().accepted.Notify(&hint);
        visited = WyrMapAreas::IsAreaOpen("Study") && !WyrMapAreas::IsAreaNew("Study");
        return true;
    });
    player.AddQuit();
    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "");
    EXPECT_TRUE(newBefore);
    EXPECT_TRUE(visited);
}

// The mean colour of a few pixels around a point (screen fractions).
std::vector<double> Around(const Shot& shot, math::Vec2 at)
{
    const float w = 2.0f / static_cast<float>(shot.width), h = 2.0f / static_cast<float>(shot.height);
    return shot.Mean(at.x - w, at.y - h, 2.0f * w, 2.0f * h);
}

math::Vec2 Centre(const ui::UIWidget* widget) { return widget->GetPos() + widget->GetSize() * 0.5f; }

// The frame read back while the orbs refill and the bottom bar slides out:
// each orb is its lit colour (from a frame with the bar in and the orbs
// charged) laid over the room (from a frame with the bar out) at the orb's
// alpha, and the hint button shows where the bar has taken it. The picture
// expected is made from the frame's own bar position and orb alphas, so
// that the frame the renderer happened to show is compared exactly.
TEST_F(WyrHudRunTest, AFrameWithTheOrbsPartlyFilledAndTheBarHalfwayOutMatchesItsPicture)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    AddPlay(player);
    const math::Vec2 away{27.0f / kWidth, 15.0f / kHeight};
    player.Add("standing in the hall, the orbs charged, the pointer away", [away] {
        MoveTo(away.x, away.y);
        return RoomName() == "hall" && Settled() && HintButtonReady();
    });
    // Where the orbs and the button stand with the bar in.
    std::vector<math::Vec2> shownAt;
    Shot in;
    player.AddShotUntil("a frame with the bar in", in, [&shownAt](const Shot&) {
        shownAt.clear();
        for (const ui::UIWidget* orb : Hud()->Orbs().Orbs())
            shownAt.push_back(Centre(orb));
        shownAt.push_back(Centre(Widget(WyrGameUI::kHintButton)));
        return Hud()->GetPanelState(WyrGameUI::kBottomPanel) == HudPanel::kShown && Hud()->IsHintReady();
    });
    player.Add("the bar sent out", [] {
        Hud()->HidePanel(WyrGameUI::kBottomPanel);
        return true;
    });
    Shot out;
    player.AddShotUntil("a frame with the bar out", out, [](const Shot&) {
        return Hud()->GetPanelState(WyrGameUI::kBottomPanel) == HudPanel::kHidden;
    });
    player.Add("the bar back", [] {
        Hud()->ShowPanel(WyrGameUI::kBottomPanel);
        return true;
    });
    AddButtonClick(player, "the hint button clicked", WyrGameUI::kHintButton);
    player.Add("the orbs a third refilled, the pointer away", [away] {
        MoveTo(away.x, away.y);
        const HintOrbs& orbs = Hud()->Orbs();
        return !orbs.used && orbs.GetOrbAlpha(0) == 1.0f && orbs.GetOrbAlpha(1) > 0.2f && orbs.GetOrbAlpha(1) < 0.7f;
    });
    player.Add("the bar sent out again", [] {
        Hud()->HidePanel(WyrGameUI::kBottomPanel);
        return true;
    });
    struct Sample {
        std::string what;
        std::vector<double> seen, expected;
    };
    std::vector<Sample> samples;
    float offset = 0.0f;
    Shot mid;
    player.AddShotUntil("a frame with the bar halfway out", mid, [&](const Shot& shot) {
        const math::Vec2 moved = Hud()->GetPanelOffset(WyrGameUI::kBottomPanel);
        if (Hud()->GetPanelState(WyrGameUI::kBottomPanel) != HudPanel::kSlidingOut || moved.y < 0.03f ||
            moved.y > 0.1f)
            return false;
        offset = moved.y;
        samples.clear();
        const std::vector<ui::UIWidget*>& orbs = Hud()->Orbs().Orbs();
        for (size_t i = 0; i < orbs.size(); ++i) {
            const double alpha = Hud()->Orbs().GetOrbAlpha(static_cast<int32_t>(i));
            const std::vector<double> lit = Around(in, shownAt[i]);
            const std::vector<double> room = Around(out, Centre(orbs[i]));
            std::vector<double> expected(lit.size());
            for (size_t c = 0; c < lit.size(); ++c)
                expected[c] = alpha * lit[c] + (1.0 - alpha) * room[c];
            samples.push_back({"orb " + std::to_string(i + 1), Around(shot, Centre(orbs[i])), expected});
        }
        samples.push_back({"the hint button", Around(shot, Centre(Widget(WyrGameUI::kHintButton))),
                           Around(in, shownAt.back())});
        return true;
    });
    player.AddQuit();
    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "");
    ASSERT_FALSE(player.failed);
    ASSERT_EQ(samples.size(), 4u);
    EXPECT_GT(offset, 0.03f) << "the bar on its way out";
    for (const Sample& sample : samples)
        for (size_t c = 0; c < 3 && c < sample.seen.size(); ++c)
            EXPECT_NEAR(sample.seen[c], sample.expected[c], 12.0) << sample.what << " channel " << c;
    // The partly lit orb lies between the room and the lit colour.
    EXPECT_GT(Distance(samples[1].seen, samples[0].seen), 20.0) << "the second orb is not fully lit";
}

} // namespace
