// The game's own actions as the demo's story plays them in the real
// program, by clicks through the window: the companion wags its tail once
// the hall's painting has told its story; the study's map opens the garden
// with a notice whose button leads to the map; the attic's tin star bursts
// into the collectible's icon, earns its achievement and stands on the
// collectibles room's shelf; and the garden, its chapter done (the chest
// searched and the lamp lit), ends the game into the end scene, the credits
// and the menu. Nothing on the way logs an error, a warning or bad data.
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/app/achievements.h"
#include "engine/app/game_application.h"
#include "engine/gameflow/credit_state.h"
#include "engine/gameflow/popups/ui_popup.h"
#include "engine/pet/pet.h"
#include "engine/rms/game_rms.h"
#include "engine/util/log.h"
#include "game/hud/wyr_elsin_widget.h"
#include "game/hud/wyr_game_ui.h"
#include "game/popups/map_unlock_popup.h"
#include "game/states/wyr_collectibles_state.h"
#include "game/states/wyr_credit_state.h"
#include "game/states/wyr_end_scene_state.h"
#include "game/states/wyr_game_state.h"
#include "game/states/wyr_map_state.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/items/hom_item.h"
#include "hom/map/hom_map_data.h"
#include "hom/overlays/hom_overlay.h"
#include "hom/overlays/hom_popup_container.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/rooms/hom_room.h"
#include "hom/save/hom_game_rms.h"
#include "hom/stories/hom_story.h"
#include "hom/stories/hom_story_summary.h"
#include "tests/game/game_run.h"
#include "tests/game/steps/attic_steps.h"

namespace {

using namespace gametest;

// The middles of the study's folded map (data/study/study.lua) and the
// attic's tin star (data/attic/attic.lua), at the design size.
constexpr float kMapX = (24.0f + 32.0f) / kWidth, kMapY = (590.0f + 32.0f) / kHeight;
// The star's corner at (440, 340) plus 32 on each axis gives the point (472, 372), and dividing by
// the design size turns it into a fraction of the window.
constexpr float kGameActionsRunStarX = (440.0f + 32.0f) / kWidth, kGameActionsRunStarY = (340.0f + 32.0f) / kHeight;

// The store's integer variable that must read 1 once the end scene's story is up.
constexpr int32_t kEndedVar = 14;

// The tests queue steps on a Player and nothing is played until PlayLogged. A step that returns
// false is tried again later, so conditions here double as waits, and locals captured by reference
// must live until PlayLogged returns.
class WyrGameActionsRunTest : public AtticRun {
protected:
    // A widget that still has movers may not yet be where a click would aim, so it does not count
    // as ready. Null is accepted and means not ready.
    static bool Ready(const ui::UIWidget* widget)
    {
        return widget && widget->IsVisibleInTree() && !widget->HasMoversInTree() && Settled();
    }
    // Reads the store without a null check, so call it only from steps that run once a game is in
    // play.
    static int32_t Keyword(const char* name) { return HOMGameRMS::Get()->GetKeywordLevel(name); }
    // Gives an empty string while the companion's widget or its pet is not there, which lets a
    // caller tell "not there yet" from an animation's name.
    static std::string CompanionPlaying()
    {
        const WyrElsinWidget* widget = WyrElsinWidget::Get();
        return widget && widget->GetPet() ? widget->GetPet()->body.GetAnimationName() : std::string();
    }
    // A summary that still exists but is no longer open counts as over, so both the overlay and
    // the summary's open flag are looked at.
    static bool StoryOver() { return !StoryOverlay() && (!StorySummary() || !StorySummary()->open); }
    static void AddClickOn(Player& player, const std::string& what, std::function<ui::UIWidget*()> find)
    {
        // The finder is copied into the step and asked again on each try, because the widget may
        // not exist when the step is queued. It may return null until its screen is up.
        player.Add(what, [&player, find] {
            ui::UIWidget* widget = find();
            if (!Ready(widget))
                return false;
            player.Click(widget);
            return true;
        });
    }
};

TEST_F(WyrGameActionsRunTest, TheCompanionWagsOnceThePaintingHasToldItsStory)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    // The new game opens with the painting's story.
    player.Add("the play button", [this, &player] {
        MarkLog();
        player.Click(Widget("PLAY_GAME"));
        return true;
    });
    AddDifficultyChosen(player, "DIFF_EASY");
    std::string before;
    player.Add("the story over the hall, the companion by the hint button", [&before] {
        // Waiting for a non-empty animation name matters: an empty one would make the closing
        // comparison with "pet_wag" pass without showing anything.
        if (!StoryOverlay() || !WyrElsinWidget::Get() || CompanionPlaying().empty())
            return false;
        before = CompanionPlaying();
        return true;
    });
    AddClickOn(player, "the story's skip button clicked", [] {
        hom::HOMStory* story = hom::HOMStory::Find();
        // Null until the story is active, so the click is held back even if the story object can
        // already be found.
        return story && story->IsActive() ? story->skipButton : nullptr;
    });
    AddClickOn(player, "the summary closed", [] {
        hom::HOMStorySummary* summary = StorySummary();
        return summary && summary->open ? summary->closeButton : nullptr;
    });
    AddWait(player, "the story told, the companion wagging", [] {
        // All three must hold on the same try: a wag seen while the summary is still open, or
        // before the keyword is set, does not finish the step.
        return StoryOver() && Keyword("painting_story_told") == 1 && CompanionPlaying() == "pet_wag";
    });
    player.AddQuit();
    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "");
    EXPECT_NE(before, "pet_wag") << "the wag comes with the story's end";
}

TEST_F(WyrGameActionsRunTest, TheStudysMapOpensTheGardenWithANoticeThatLeadsToTheMap)
{
    Player player;
    ThroughBootToMenu(player);
    AddIntoStudy(player);
    AddInTheStudy(player);
    AddClick(player, "the map clicked", kMapX, kMapY);
    std::string message, icon;
    player.Add("the garden's notice shown", [&message, &icon] {
        gameflow::UIPopup* notice = MapUnlockPopup::Get();
        if (!notice || !notice->IsVisible() || !Settled())
            return false;
        // The text and the picture's name are copied out while the notice is up, since the
        // expectations run after the game has quit.
        message = notice->FindChild("message_txt")->GetDisplayText();
        icon = notice->FindChild("map_icon")->stateSprites[0].GetImageName();
        return true;
    });
    AddClickOn(player, "its button to the map clicked", [] { return MapUnlockPopup::Get()->FindChild("gomap_btn"); });
    bool gardenOpen = false;
    player.Add("the map open, the garden on it", [&gardenOpen] {
        auto* map = dynamic_cast<WyrMapState*>(Flow().GetCurrentState());
        const auto* state = dynamic_cast<hom::HOMGameState*>(map);
        // The map is tested before the state is used: when the current state is not the map, both
        // pointers are null and the test stops at the first.
        if (!map || !state->currentRoom || Flow().IsChanging() || !Settled())
            return false;
        const hom::MapAreaInfo* garden = hom::HOMMapAreaData::Get().Find("Garden");
        gardenOpen = garden && map->IsAreaUnlocked(garden);
        // The step also waits for the notice to go away. The garden's answer is taken again on
        // each try, so the last one counts.
        return !MapUnlockPopup::Get()->IsVisible();
    });
    player.AddQuit();
    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "");
    EXPECT_EQ(message, "The garden is open on your map.");
    const hom::MapAreaInfo* garden = hom::HOMMapAreaData::Get().Find("Garden");
    // Ends the test here when the area is missing, because the lines below read through the
    // pointer.
    ASSERT_NE(garden, nullptr);
    // Searching for an empty name succeeds at position 0 in any string, so without this check the
    // next expectation would accept any picture.
    EXPECT_FALSE(garden->Icon.empty());
    EXPECT_NE(icon.find(garden->Icon), std::string::npos) << icon;
    EXPECT_TRUE(gardenOpen);
}

TEST_F(WyrGameActionsRunTest, TheAtticsTinStarEarnsItsAchievementAndStandsOnTheCollectiblesShelf)
{
    Player player;
    ThroughBootToMenu(player);
    AddIntoStudy(player);
    AddUpToTheAttic(player);
    player.Add("the attic at rest, the star not found", [] {
        const hom::HOMItem* star = ItemInPlay("attic_tin_star");
        // The achievement must still be unearned here, so that finding it earned later can be put
        // down to the click.
        return star && star->IsVisible() && Settled() && !GameApp::Get()->achievements->IsTriggered("attic_star", 1);
    });
    AddClick(player, "the star clicked", kGameActionsRunStarX, kGameActionsRunStarY);
    bool flew = false;
    player.Add("the star bursts into the collectible's icon", [&flew] {
        // One sighting of the flight is enough to finish the step. It shows that the effect
        // played, which the star's later absence alone would not.
        flew = flew || FlightOf(ItemInPlay("attic_tin_star")) != nullptr;
        return flew;
    });
    player.Add("its achievement earned, the star gone from the floor", [] {
        const hom::HOMItem* star = ItemInPlay("attic_tin_star");
        return GameApp::Get()->achievements->IsTriggered("attic_star", 1) && star && !star->IsVisible() &&
               !FlightOf(ItemInPlay("attic_tin_star"));
    });
    player.Add("the collectibles opened from play", [] {
        if (RoomName() != "attic" || !Settled())
            return false;
        OpenCollectibles();
        return true;
    });
    bool onShelf = false;
    player.Add("the collectibles room at rest", [&onShelf] {
        auto* state = dynamic_cast<WyrCollectiblesState*>(Flow().GetCurrentState());
        if (!state || !state->currentRoom || !Settled() || state->IsChangingState(true))
            return false;
        // The shelf's star is an item of its own, with another name than the attic's. If it is
        // missing the step still finishes with onShelf false, so the expectation at the end
        // reports it.
        const hom::HOMItem* star = state->currentRoom->FindItem("achievements_scene_tin_star", false, nullptr);
        onShelf = star && star->IsVisible();
        return true;
    });
    player.Add("its back button clicked", [&player] {
        player.Click(Widget(WyrCollectiblesState::kBackButton));
        return true;
    });
    player.Add("back in the attic", [] { return RoomName() == "attic" && Settled(); });
    player.AddQuit();
    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "");
    EXPECT_TRUE(onShelf);
}

TEST_F(WyrGameActionsRunTest, TheGardenItsChapterDoneEndsTheGameIntoTheEndSceneTheCreditsAndTheMenu)
{
    Player player;
    ThroughBootToMenu(player);
    AddIntoStudy(player);
    player.Add("standing in the study", [] { return RoomName() == "study"; });
    AddClick(player, "the study's garden door clicked", kGardenDoorX, kGardenDoorY);
    AddChapterCardAway(player);
    // The chest's search, done before the garden is, does not end the game.
    player.Add("in the garden, the chest searched", [] {
        if (RoomName() != "garden" || !Settled() || Flow().GetCurrentStateName() != WyrGameState::kName)
            return false;
        // Sets the keyword straight in the store instead of playing the search. A negative result
        // makes the step try again.
        return HOMGameRMS::Get()->SetKeywords("garden_done", false, nullptr, true) >= 0;
    });
    auto frames = std::make_shared<int>(0);
    player.Add("still in play a while after", [frames] {
        // The counter grows only on tries that find the play screen in the garden, and the step
        // ends on the 31st of them. Were the game to end on the chest alone, the count would stop
        // and the step would never finish.
        return Flow().GetCurrentStateName() == WyrGameState::kName && RoomName() == "garden" && ++*frames > 30;
    });
    // As the lamp's checkpoint, the chapter's other step, would leave it.
    player.Add("the garden's lamp lit", [] {
        // With the chest's keyword already set, this one completes the pair, and the next step
        // expects the end scene.
        return HOMGameRMS::Get()->SetKeywords("garden_lit", false, nullptr, true) >= 0;
    });
    // Neither -1 is a value the test expects, so a step that never ran cannot look like a pass.
    int32_t farewell = -1, ended = -1;
    bool finished = false;
    AddClickOn(player, "the end scene's story skipped", [&] {
        hom::HOMStory* story = hom::HOMStory::Find();
        // The cast gives the lambda a single return type. A bare nullptr would have a type of its
        // own and clash with the widget pointer returned below.
        if (Flow().GetCurrentStateName() != WyrEndSceneState::kName || !story || !story->IsActive())
            return static_cast<ui::UIWidget*>(nullptr);
        // The results are read before the story is skipped, while the end scene is still up. The
        // finder can run several times before the button is ready, and the last reading stands.
        farewell = Keyword("farewell_chimed");
        ended = GameApp::GetRMS()->GetIntVar(kEndedVar);
        finished = GameApp::Get()->achievements->TestKeyword("achiev_endgame");
        return story->skipButton;
    });
    AddClickOn(player, "the credits' return button clicked", [] {
        auto* credits = dynamic_cast<gameflow::CreditState*>(Flow().GetCurrentState());
        // Both the state's name and its type are checked, because the return widget belongs to the
        // engine's credit class and can be reached only through the cast.
        return Flow().GetCurrentStateName() == WyrCreditState::kName && credits ? credits->returnWidget : nullptr;
    });
    player.Add("back on the menu", [] { return OnMenu(); });
    player.AddQuit();
    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "");
    EXPECT_EQ(farewell, 1) << "the closing list ran";
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(finished);
}

} // namespace
