#pragma once
// The story's end as a player plays it, by clicks through the window: in
// the garden the scarecrow's talk, whose hint hands over the oil lamp; then
// the lamp lit from its slot in the bar, which ends the story into the end
// scene, whose story is skipped, the credits with the play time, and back
// to the menu.
#include <functional>
#include <memory>
#include <string>

#include "engine/gameflow/credit_state.h"
#include "engine/rms/game_rms.h"
#include "game/hud/hud_panel.h"
#include "game/hud/wyr_game_ui.h"
#include "game/states/wyr_credit_state.h"
#include "game/states/wyr_end_scene_state.h"
#include "game/states/wyr_game_state.h"
#include "hom/save/hom_game_rms.h"
#include "hom/stories/hom_story.h"
#include "tests/game/steps/garden_steps.h"

namespace gametest {

// The keyword's level; -1 without a save store.
inline int32_t Keyword(const char* name)
{
    HOMGameRMS* store = HOMGameRMS::Get();
    return store ? store->GetKeywordLevel(name) : -1;
}

// Shown, still, and the screen settled: a click on it is taken.
inline bool ReadyToClick(const ui::UIWidget* widget)
{
    return widget && widget->IsVisibleInTree() && !widget->HasMoversInTree() && Settled();
}

// A step: the widget `find` answers clicked once it is ready.
inline void AddClickWhenReady(Player& player, const std::string& what, std::function<ui::UIWidget*()> find)
{
    player.Add(what, [&player, find] {
        ui::UIWidget* widget = find();
        if (!ReadyToClick(widget))
            return false;
        player.Click(widget);
        return true;
    });
}

// What the end of the story showed.
struct StoryEndSeen {
    int32_t lit = -1;       // the keyword of the lit garden, as the end scene begins
    Shot endScene;          // a picture of the end scene's story
    std::string shownTime;  // the credits' play time
    std::string expectedTime; // the profile's play time, formatted as the credits do
    Shot credits;           // a picture of the credits
};

class StoryEndRun : public GardenPuzzleRun {
protected:
    // Standing in the garden: the scarecrow's talk opened, its hint asked
    // for, and the talk over with the hint on the play screen and the oil
    // lamp in the bar. `whileOpen`, when given, adds steps while the talk
    // first shows.
    static void AddTheScarecrowsLamp(Player& player, std::function<void(Player&)> whileOpen = {})
    {
        player.Add("standing in the garden", [] { return RoomName() == "garden" && Settled(); });
        auto options = std::make_shared<std::string>();
        AddTalkOpened(player, options);
        if (whileOpen)
            whileOpen(player);
        AddOptionClicked(player, 0);
        player.Add("asked: the scarecrow's hint", [] {
            const hom::HOMInteractionUI* open = Talk();
            return open && open->scene->name == "garden_scarecrow_hint";
        });
        AddOptionClicked(player, 0);
        player.Add("the talk over, the hint on the play screen, the lamp in the bar", [] {
            return TalkGone() && Asked() && SlotOf("oil_lamp") &&
                   WyrGameUI::Get()->GetPanelState(WyrGameUI::kNpcHintPanel) == HudPanel::kShown;
        });
    }

    // The oil lamp lit from the bar: the story ends into the end scene,
    // whose story is skipped, then the credits, whose return button leads
    // back to the menu.
    static void AddTheLampLitToTheCredits(Player& player, StoryEndSeen& seen)
    {
        player.Add("the oil lamp's use clicked in the bar", [&player] {
            const hom::InventorySlot* slot = SlotOf("oil_lamp");
            if (!slot || !ReadyToClick(slot->interactWidget) || !Carried().empty())
                return false;
            player.Click(slot->interactWidget);
            return true;
        });
        player.Add("the end scene's story plays", [&seen] {
            const hom::HOMStory* story = hom::HOMStory::Find();
            if (Flow().GetCurrentStateName() != WyrEndSceneState::kName || !story || !story->IsActive() ||
                !ReadyToClick(story->skipButton))
                return false;
            seen.lit = Keyword("garden_lit");
            return true;
        });
        player.AddShotUntil("a picture of the end scene", seen.endScene, [](const Shot&) { return true; });
        AddClickWhenReady(player, "the end scene's story skipped", [] {
            hom::HOMStory* story = hom::HOMStory::Find();
            return story && story->IsActive() ? story->skipButton : nullptr;
        });
        player.Add("the credits show the play time", [&seen] {
            auto* credits = dynamic_cast<gameflow::CreditState*>(Flow().GetCurrentState());
            if (Flow().GetCurrentStateName() != WyrCreditState::kName || !credits ||
                !ReadyToClick(credits->returnWidget))
                return false;
            const ui::UIWidget* time = credits->returnWidget->GetRoot()->FindChild("TimePlayed");
            seen.shownTime = time ? time->GetText() : std::string("(none)");
            seen.expectedTime =
                WyrCreditState::FormatPlayTime(GameApp::GetRMS()->GetIntVar(WyrGameState::kPlayTimeVariable));
            return true;
        });
        player.AddShotUntil("a picture of the credits", seen.credits, [](const Shot&) { return true; });
        AddClickWhenReady(player, "the credits' return button clicked", [] {
            auto* state = dynamic_cast<gameflow::CreditState*>(Flow().GetCurrentState());
            return state ? state->returnWidget : nullptr;
        });
        player.Add("back on the menu", [] { return OnMenu(); });
    }
};

} // namespace gametest
