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
// room. A popup holds the HUD's timers, orbs and the NPC hint's voice line
// while the panels slide on. A hint marks every open minigame but a
// close-up as hinted, and the hint button's clip plays once each time the
// orbs are full again. While a story is told the bars stay away, and its
// skip is counted. A chapter played through without a hint earns its
// keyword (not the first chapter), and a teleport hint taken marks its area
// visited. A frame read back with the orbs partly refilled and the bottom
// bar halfway out matches the picture made from two frames of the bar at
// rest, in and out. The pointer on an item in the bar shows the item's name
// over its slot, and the pointer on a button the button's name beside it.
#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "engine/app/achievements.h"
#include "engine/audio/audio_vohelper.h"
#include "engine/app/game_application.h"
#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/lang/str_man.h"
#include "engine/rms/game_rms.h"
#include "engine/tutorial/tutorial_event.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widgets/ui_progress.h"
#include "engine/ui/widgets/ui_videowidget.h"
#include "engine/util/log.h"
#include "engine/util/utf.h"
#include "game/states/wyr_game_state.h"
#include "game/data/wyr_game_rms.h"
#include "game/hud/wyr_elsin_widget.h"
#include "game/hud/wyr_game_ui.h"
#include "game/data/wyr_map_areas.h"
#include "game/journal/wyr_guide.h"
#include "hom/checkpoint/hom_teleport_hint.h"
#include "hom/map/hom_map_data.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/overlays/hom_overlay.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/overlays/hom_popup_container.h"
#include "hom/stories/hom_story.h"
#include "hom/stories/hom_story_summary.h"
#include "hom/sys_opt/game_state_services.h"
#include "hom/tables/room_data.h"
#include "hom/tutorial/hom_tutorial.h"
#include "platform/bass/bass.h"
#include "tests/game/steps/chest_lock_steps.h"
#include "tests/game/steps/chest_search_steps.h"
#include "tests/game/steps/capture_hearing.h"
#include "tests/game/steps/desk_memory_steps.h"
#include "tests/game/steps/scene_spots.h"

namespace {

using namespace gametest;

// The keeper's hint, which has a voice line of its own ("vo_" + the text).
constexpr const char* kKeeperHint = "keeper_hint_txt";

// Counts, frame by frame, the one-shot plays of the hint button's clip
// that greets the orbs full again.
struct GlowCount {
    int plays = 0;
    bool playing = false;
    void Watch()
    {
        const auto* fx = dynamic_cast<const ui::UIVideoWidget*>(Widget("HintBtn_fx"));
        const bool now = fx && fx->playingOnce;
        if (now && !playing)
            ++plays;
        playing = now;
    }
};

// An overlay that hides the display and draws nothing: it stands in for the
// story and the chapter card, which hide the display under a screen of
// their own, so that the room stays in the picture.
class HudHidingOverlay : public hom::HOMOverlay {
public:
    static constexpr const char* kName = "hud_hiding";
    HudHidingOverlay() : hom::HOMOverlay(kName, nullptr) {}
    bool ShowsHUD() override { return false; }
    bool BlocksBelow() override { return false; }
};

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
    static std::string TooltipTextOf(const HudTip& tip) { return util::WideToUtf8(tip.text); }
    static std::string Text(const char* key) { return util::WideToUtf8(lang::StrMan::Instance().GetString(key, u"")); }
    static void AddTutorialsOn(Player& player)
    {
        player.Add("tutorials on", [] {
            SetVar(WyrGameUI::kTutorialsOnVar, 1);
            return true;
        });
    }
};

// Each of the play screen's buttons names itself while the pointer rests
// on it: the tip shows the button's name on the screen, beside a button of
// the right edge and above one of the bottom bar, clear of the button, the
// panel fitted to the whole text, whatever tip came before.
TEST_F(WyrHudRunTest, EachButtonNamesItselfUnderThePointer)
{
    struct Case {
        const char* button;
        const char* key;
    };
    static const Case cases[] = {{WyrGameUI::kMenuButton, WyrGameUI::kMenuTip},
                                 {WyrGameUI::kJournalButton, WyrGameUI::kJournalTip},
                                 {WyrGameUI::kGoalsButton, WyrGameUI::kGoalsTip},
                                 {WyrGuide::kGuideButton, WyrGameUI::kGuideTip},
                                 {WyrGuide::kHelpButton, WyrGameUI::kHelpTip},
                                 {WyrGameUI::kMapButton, WyrGameUI::kMapTip}};
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    player.Add("the map found", [] {
        SetVar(WyrGameUI::kMapVar, 1);
        return true;
    });
    AddPlay(player);
    player.Add("standing in the hall, the HUD at rest", [] {
        return RoomName() == "hall" && Settled() && Hud() && !Hud()->IsPanelSliding() &&
               Shown(WyrGameUI::kMapButton);
    });
    std::vector<std::string> seen, misplaced;
    for (const Case& c : cases) {
        player.Add(std::string("the pointer on ") + c.button, [c] {
            MoveTo(CentreX(Widget(c.button)), CentreY(Widget(c.button)));
            return true;
        });
        player.Add(std::string("the tip of ") + c.button, [&seen, &misplaced, c] {
            const ui::UIWidget* tip = Widget(WyrGameUI::kTipPanel);
            if (Hud()->WidgetTipKey() != c.key || Hud()->InventoryTip().alpha < 1.0f || !tip->IsVisibleInTree())
                return false;
            seen.push_back(TooltipTextOf(Hud()->InventoryTip()));
            const ui::UIWidget* button = Widget(c.button);
            const math::Vec2 at = tip->GetPos(), size = tip->GetSize();
            const math::Vec2 b = button->GetPos(), bs = button->GetSize();
            const bool onScreen = at.x >= 0.0f && at.y >= 0.0f && at.x + size.x <= 1.0f && at.y + size.y <= 1.0f;
            const bool clear = at.x >= b.x + bs.x || at.x + size.x <= b.x || at.y >= b.y + bs.y || at.y + size.y <= b.y;
            const bool near = std::abs(at.x + size.x * 0.5f - CentreX(button)) < 0.25f &&
                              std::abs(at.y + size.y * 0.5f - CentreY(button)) < 0.25f;
            // The whole text in one line inside the fitted panel.
            const ui::UIWidget* text = Widget(WyrGameUI::kTipText);
            const bool fits = !text->text.wraps && text->text.textSize.x > 0.0f &&
                              text->text.textSize.x <= size.x + 0.0001f;
            if (!onScreen || !clear || !near || !fits)
                misplaced.push_back(c.button);
            return true;
        });
    }
    player.AddQuit();
    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "");
    std::vector<std::string> expected;
    for (const Case& c : cases)
        expected.push_back(Text(c.key));
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(misplaced, std::vector<std::string>());
}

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

// The pointer resting on the oil can in the bar shows the can's name on the
// tip panel over its slot, not on the message line; moved onto the hall,
// the name goes.
TEST_F(WyrHudRunTest, ThePointerOnAnItemInTheBarShowsItsNameOverItsSlot)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    AddPlay(player);
    player.Add("standing in the hall", [] { return RoomName() == "hall" && Settled(); });
    AddPickUp(player, "hall_oil_can", kOilCanX, kOilCanY);
    // The can's name said on the message line while the pointer was on it
    // in the hall runs out first.
    player.Add("the message line empty", [] { return !Hud()->IsTooltipShown(); });
    player.Add("the pointer on the can's slot", [] {
        const hom::InventorySlot* slot = SlotOf("hall_oil_can");
        MoveTo(CentreX(slot->mainWidget), CentreY(slot->mainWidget));
        return true;
    });
    std::string shown, name, message;
    float tipCentre = -1.0f, slotCentre = -2.0f;
    player.Add("the can's name over its slot", [&] {
        const ui::UIWidget* panel = Widget(WyrGameUI::kTipPanel);
        if (!Hud()->TipItem() || !panel->IsVisibleInTree() || Hud()->InventoryTip().alpha < 1.0f)
            return false;
        shown = Widget(WyrGameUI::kTipText)->GetDisplayText();
        name = Text("ITEM_OIL_CAN");
        message = TooltipText();
        tipCentre = CentreX(panel);
        slotCentre = CentreX(SlotOf("hall_oil_can")->mainWidget);
        return true;
    });
    player.Add("the pointer on the hall", [] {
        MoveTo(0.5f, 0.4f);
        return true;
    });
    player.Add("the name gone", [] { return !Hud()->TipItem() && Hud()->InventoryTip().text.empty(); });
    player.AddQuit();
    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "");
    ASSERT_FALSE(player.failed) << player.failedStep;
    EXPECT_FALSE(name.empty());
    EXPECT_EQ(shown, name);
    EXPECT_EQ(message, "") << "the name is not on the message line";
    EXPECT_NEAR(tipCentre, slotCentre, 0.005f) << "centred over the slot";
}

// In the hall the locket's note, a close-up, is open: a hint (through the
// hall) does not mark the close-up as hinted. In the study a hint in the
// memory game marks the memory game. Each time the orbs are full again the
// hint button's clip plays once, and the meter on the button shows the
// recharge meanwhile.
TEST_F(WyrHudRunTest, AHintMarksEveryOpenMinigameButCloseUpsAndTheFullOrbsGlowOnceEachTime)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    player.Add("easy chosen, the locket given", [] {
        SetVar(WyrGameRMS::kDifficultyVariable, WyrGameRMS::kEasyDifficulty);
        SetVar(WyrGameUI::kLocketVar, 1);
        return true;
    });
    AddPlay(player);
    GlowCount glow;
    auto watching = [&glow](std::function<bool()> done) {
        return [&glow, done] {
            glow.Watch();
            return done();
        };
    };
    player.Add("standing in the hall, the orbs charged",
               watching([] { return RoomName() == "hall" && Settled() && HintButtonReady(); }));
    AddButtonClick(player, "the locket's button clicked", WyrGameUI::kLocketButton);
    player.Add("the locket's note open", watching([] { return LocketOpen() && Settled(); }));
    AddButtonClick(player, "the hint button clicked", WyrGameUI::kHintButton);
    bool noteHinted = true;
    int32_t glowsBeforeFull = -1;
    player.Add("the hint given", watching([&] {
        noteHinted = Keyword("hint_" + std::string(WyrGameUI::kLocketGame));
        glowsBeforeFull = glow.plays;
        return Var(WyrGameUI::kTotalHintsVar) == 1;
    }));
    float lowest = 2.0f, highest = -1.0f;
    bool meterShown = true;
    player.Add("the orbs full again", watching([&] {
        const auto* meter = dynamic_cast<const ui::UIProgress*>(Widget(WyrGameUI::kHintProgress));
        if (!meter)
            return false;
        if (!Hud()->IsHintReady() && !Hud()->Orbs().used) {
            meterShown = meterShown && meter->IsVisible();
            lowest = std::min(lowest, meter->GetValue(true));
            highest = std::max(highest, meter->GetValue(true));
        }
        return Hud()->IsHintReady();
    }));
    int32_t glowsAtFull = -1;
    bool meterHiddenAtFull = false;
    auto frames = std::make_shared<int>(0);
    player.Add("a second on", watching([&, frames] {
        if (glowsAtFull < 0) {
            glowsAtFull = glow.plays;
            meterHiddenAtFull = !Widget(WyrGameUI::kHintProgress)->IsVisible();
        }
        return ++*frames > 60;
    }));
    AddButtonClick(player, "the locket's button clicked again", WyrGameUI::kLocketButton);
    int32_t glowsAfterFirst = -1;
    player.Add("the note closed", watching([&] {
        glowsAfterFirst = glow.plays;
        return !LocketOpen() && Settled();
    }));
    player.Add("the hall's chest open, as its key would open it", watching([] {
        return HOMGameRMS::Get()->SetKeywords("hall_chest_open", false, nullptr, true) >= 0;
    }));
    AddClick(player, "the door to the study clicked", kHallDoorX, kHallDoorY);
    player.Add("standing in the study, the orbs charged",
               watching([] { return RoomName() == "study" && Settled() && HintButtonReady(); }));
    AddClick(player, "the box of cards clicked", kBoxX, kBoxY);
    // Dealt and quiet: a hint asked for while the cards are dealt finds none.
    player.Add("the memory game open, its cards dealt", watching([] {
        hom::HOMMinigameColMemory* memory = Memory();
        return memory && !memory->IsBusy() && !Animating() && memory->swapAnims.empty() && Settled() &&
               HintButtonReady();
    }));
    AddButtonClick(player, "the hint button clicked again", WyrGameUI::kHintButton);
    bool memoryHinted = false;
    player.Add("the second hint given", watching([&memoryHinted] {
        memoryHinted = Keyword("hint_desk_memory");
        return Var(WyrGameUI::kTotalHintsVar) == 2;
    }));
    player.Add("the orbs full once more", watching([] { return Hud()->IsHintReady(); }));
    auto more = std::make_shared<int>(0);
    player.Add("another second on", watching([more] { return ++*more > 60; }));
    player.AddQuit();
    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "");
    ASSERT_FALSE(player.failed);
    EXPECT_FALSE(noteHinted) << "a close-up never counts as hinted";
    EXPECT_TRUE(memoryHinted) << "the memory game does";
    EXPECT_EQ(glowsBeforeFull, 0) << "no glow while the orbs were charged";
    EXPECT_EQ(glowsAtFull, 1) << "the glow as the orbs are full";
    EXPECT_EQ(glowsAfterFirst, 1) << "once only";
    EXPECT_EQ(glow.plays, 2) << "and once again after the second hint";
    EXPECT_TRUE(meterShown) << "the meter shows while the orbs refill";
    EXPECT_LT(lowest, 0.2f);
    EXPECT_GT(highest, 0.8f);
    EXPECT_TRUE(meterHiddenAtFull);
}

// The hall's painting tells its story: the top and bottom bars and the help
// and NPC panels leave while it plays, the skip is counted, and the bars
// come back once it has closed.
TEST_F(WyrHudRunTest, WhileAStoryIsToldTheBarsStayAwayAndASkipIsCounted)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    AddPlay(player);
    player.Add("standing in the hall", [] { return RoomName() == "hall" && Settled() && !Hud()->IsPanelSliding(); });
    player.Add("the help and an NPC's word shown", [] {
        Hud()->ShowInstructionsKey(WyrGameUI::kNoHelpText);
        Hud()->ShowNpcHint("NO_HINTS_HERE", "");
        return true;
    });
    player.Add("both in", [] {
        return Hud()->GetPanelState(WyrGameUI::kInstructionsPanel) == HudPanel::kShown &&
               Hud()->GetPanelState(WyrGameUI::kNpcHintPanel) == HudPanel::kShown;
    });
    AddClick(player, "the painting clicked", kPaintingX, kPaintingY);
    int32_t skippedBefore = -1;
    player.Add("the story plays, the HUD's panels gone", [&skippedBefore] {
        const hom::HOMStory* story = hom::HOMStory::Find();
        skippedBefore = Var(WyrGameUI::kSkippedStoriesVar);
        for (int32_t panel : {WyrGameUI::kTopPanel, WyrGameUI::kBottomPanel, WyrGameUI::kInstructionsPanel,
                              WyrGameUI::kNpcHintPanel})
            if (Hud()->GetPanelState(panel) != HudPanel::kHidden)
                return false;
        return story && story->IsActive() && story->skipButton && story->skipButton->IsVisibleInTree() &&
               !story->skipButton->HasMoversInTree() && Settled();
    });
    player.Add("the story's skip button clicked", [&player] {
        player.Click(hom::HOMStory::Find()->skipButton);
        return true;
    });
    int32_t skippedAfter = -1;
    bool awayDuringSummary = false;
    player.Add("the summary up", [&] {
        const hom::HOMStorySummary* summary = StorySummary();
        const ui::UIWidget* close = summary && summary->open ? summary->closeButton : nullptr;
        skippedAfter = Var(WyrGameUI::kSkippedStoriesVar);
        awayDuringSummary = Hud()->GetPanelState(WyrGameUI::kBottomPanel) == HudPanel::kHidden;
        return close && close->IsVisibleInTree() && !close->HasMoversInTree() && Settled();
    });
    player.Add("the summary closed", [&player] {
        player.Click(StorySummary()->closeButton);
        return true;
    });
    player.Add("the story gone, the bars back", [] {
        const hom::HOMStory* story = hom::HOMStory::Find();
        return (!story || !story->IsActive()) && RoomName() == "hall" &&
               Hud()->GetPanelState(WyrGameUI::kTopPanel) == HudPanel::kShown &&
               Hud()->GetPanelState(WyrGameUI::kBottomPanel) == HudPanel::kShown;
    });
    player.AddQuit();
    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "");
    ASSERT_FALSE(player.failed);
    EXPECT_EQ(skippedBefore, 1) << "the story the new game opened with, skipped";
    EXPECT_EQ(skippedAfter, 2) << "the skipped story counted";
    EXPECT_TRUE(awayDuringSummary);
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
    ChestSearchEnd end;
    AddChestSearchPlayedOut(player, end);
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

// The sound device is the capture device, which mixes only when asked: a
// voice line moves on only as far as the test mixes it.
class WyrHudVoiceTest : public WyrHudRunTest {
protected:
    WyrHudVoiceTest() { bass::SetCaptureDefault(true); }
    ~WyrHudVoiceTest() override { bass::SetCaptureDefault(false); }
    static const audio::VOHelper* Voice() { return Hud() ? Hud()->VoiceLine() : nullptr; }
    static bool VoicePlays() { return Voice() && Voice()->IsPlaying() && !Voice()->IsPaused(); }
};

// With a popup open the orbs, the tooltip and the instructions', NPC's and
// goals' timers stand still and the keeper's voice line beside his hint
// pauses, while a panel asked to slide slides on; once the popup has closed
// the line goes on from where it paused.
TEST_F(WyrHudVoiceTest, APopupHoldsTheHudsTimersOrbsAndVoiceLineWhileItsPanelsSlide)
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
    player.Add("the help and the keeper's word shown", [&] {
        Hud()->ShowInstructionsKey(WyrGameUI::kNoHelpText);
        Hud()->ShowNpcHint(kKeeperHint, "");
        return true;
    });
    // The line starts once the hint's panel is in.
    float heard = 0.0f;
    player.Add("the keeper's line heard a while", [&heard] {
        Hear(1.0 / 30);
        heard = Voice() ? Voice()->GetPosition() : 0.0f;
        return VoicePlays() && heard > 0.3f;
    });
    player.Add("a popup opened", [] {
        hom::ShowPrompt("", "OK_TXT", "OK_TXT", {}, true, true);
        return true;
    });
    Times before{};
    float pausedAt = -1.0f;
    player.Add("the popup open, the line paused", [&] {
        before = Now();
        pausedAt = Voice() ? Voice()->GetPosition() : -1.0f;
        return gameflow::UIPopupManager::Get().CountOpen() >= 1 && Voice() && Voice()->IsPaused();
    });
    bool slidUnderPopup = false;
    player.Add("the inventory bar asked out", [] {
        Hud()->HidePanel(WyrGameUI::kInventoryPanel);
        return true;
    });
    Times during{};
    bool silent = true;
    float positionDuring = -1.0f;
    player.Add("the inventory bar gone under the popup", [&] {
        Hear(1.0 / 30);
        during = Now();
        slidUnderPopup = gameflow::UIPopupManager::Get().CountOpen() >= 1;
        silent = silent && Voice() && Voice()->IsPaused() && !audio::VOHelper::Current();
        positionDuring = Voice() ? Voice()->GetPosition() : -1.0f;
        return Hud()->GetPanelState(WyrGameUI::kInventoryPanel) == HudPanel::kHidden &&
               Hud()->GetPanelState(WyrGameUI::kInstructionsPanel) == HudPanel::kShown &&
               Hud()->GetPanelState(WyrGameUI::kNpcHintPanel) == HudPanel::kShown;
    });
    player.Add("the popup closed", [] {
        gameflow::UIPopupManager::Get().HideAll(false, {});
        Hud()->ShowPanel(WyrGameUI::kInventoryPanel);
        return true;
    });
    Times after{};
    float resumedAt = -1.0f, laterAt = -1.0f;
    player.Add("the timers and the line running again", [&] {
        if (resumedAt < 0.0f && VoicePlays())
            resumedAt = Voice()->GetPosition();
        Hear(1.0 / 30);
        after = Now();
        laterAt = Voice() ? Voice()->GetPosition() : -1.0f;
        return gameflow::UIPopupManager::Get().CountOpen() == 0 && after.orbs < during.orbs &&
               after.help < during.help && after.npc < during.npc && after.goals < during.goals &&
               resumedAt >= 0.0f && laterAt > pausedAt + 0.1f;
    });
    player.AddQuit();
    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "");
    EXPECT_TRUE(slidUnderPopup) << "the inventory bar slid out while the popup was open";
    EXPECT_EQ(during.orbs, before.orbs);
    EXPECT_EQ(during.help, before.help);
    EXPECT_EQ(during.npc, before.npc);
    EXPECT_EQ(during.goals, before.goals);
    EXPECT_GT(heard, 0.3f) << "the keeper's line played beside his hint";
    EXPECT_TRUE(silent) << "no line sounds while the popup is open";
    EXPECT_NEAR(positionDuring, pausedAt, 1e-4f) << "the paused line stands still however long the device plays";
    EXPECT_GE(resumedAt, pausedAt - 0.05f) << "resumed where it paused, not from its start";
    EXPECT_GT(laterAt, pausedAt);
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

// The frame read back while the orbs refill and the bottom bar slides out
// under an overlay that hides the display:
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
    // The companion on the button moves as it likes (and casts the hint):
    // the frames compare the bar and what it carries without it.
    player.Add("the companion sent off the button", [] {
        ui::UIWidget* companion = Widget(WyrElsinWidget::kWidgetName);
        if (!companion)
            return false;
        companion->SetVisible(false);
        return true;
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
    player.Add("an overlay hiding the display opened", [] {
        HOMPopupManager::Get().PushOverlay(new HudHidingOverlay, false, "", "", "");
        return true;
    });
    Shot out;
    player.AddShotUntil("a frame with the bar out", out, [](const Shot&) {
        return Hud()->GetPanelState(WyrGameUI::kBottomPanel) == HudPanel::kHidden;
    });
    player.Add("the overlay closed, the bar back", [] {
        if (hom::HOMOverlay* overlay = HOMPopupManager::Get().FindOverlay(HudHidingOverlay::kName, -1, nullptr))
            overlay->Close("");
        return true;
    });
    AddButtonClick(player, "the hint button clicked", WyrGameUI::kHintButton);
    player.Add("the orbs a third refilled, the pointer away", [away] {
        MoveTo(away.x, away.y);
        const HintOrbs& orbs = Hud()->Orbs();
        return !orbs.used && orbs.GetOrbAlpha(0) == 1.0f && orbs.GetOrbAlpha(1) > 0.2f && orbs.GetOrbAlpha(1) < 0.7f;
    });
    player.Add("an overlay hiding the display opened again", [] {
        HOMPopupManager::Get().PushOverlay(new HudHidingOverlay, false, "", "", "");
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
