// The study's bell pull as a player meets it: a click asks a yes/no
// question over the room; while it is open the room takes no click (the
// lever under it stays up) and the game is held; each answer runs its own
// branch. Nothing on the way logs an error or a warning.
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/items/hom_item_state.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/save/hom_game_rms.h"
#include "tests/game/game_run.h"

namespace {

using namespace gametest;

// The middles of the bell pull and the lever (data/study/study.lua).
const math::Vec2 kBellPull(518.0f / kWidth, 316.0f / kHeight);
const math::Vec2 kStudyBellLever(992.0f / kWidth, 310.0f / kHeight);

class WyrStudyBellTest : public GameRunTest {
protected:
    static std::string LeverState()
    {
        hom::HOMRoom* room = RoomInPlay();
        const hom::HOMItem* lever =
            room && room->GetName() == "study" ? hom::FindItemByName(room->items, "study_lever") : nullptr;
        return lever && lever->state ? lever->state->GetStateName() : std::string();
    }
    static int32_t Keyword(const char* name) { return HOMGameRMS::Get()->GetKeywordLevel(name); }
    // Shown and settled: a button of a box still on its way in takes no click.
    static bool QuestionOpen() { return Shown("Yesno") && HOMPopupManager::Get().IsModalPopupVisible() && Settled(); }
    static bool QuestionGone() { return !Shown("Yesno") && !HOMPopupManager::Get().IsModalPopupVisible() && Settled(); }
    // The centre of one of the question's buttons, clicked.
    static void AddAnswer(Player& player, const std::string& what, const char* button)
    {
        player.Add(what, [&player, button] {
            const ui::UIWidget* widget = Widget(button);
            if (!widget)
                return false;
            player.Click(CentreX(widget), CentreY(widget));
            return true;
        });
    }
};

TEST_F(WyrStudyBellTest, TheQuestionHoldsTheRoomUntilAnsweredAndEachAnswerRunsItsBranch)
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
    AddClick(player, "the door to the study clicked", {kHallDoorX, kHallDoorY});
    AddWait(player, "standing in the study, the lever up",
            [] { return RoomName() == "study" && LeverState() == "study_lever_up" && Settled(); });

    AddClick(player, "the bell pull clicked", kBellPull);
    AddWait(player, "the question over the room", &QuestionOpen);
    bool held = false;
    player.Add("the game held while it is open", [&held] {
        const hom::HOMGameState* state = hom::HOMGameState::GetActive();
        held = state && state->IsBusy();
        return true;
    });
    AddClick(player, "the lever clicked under the question", kStudyBellLever);
    auto frames = std::make_shared<int>(0);
    std::string leverWhileAsked;
    player.Add("some frames later", [frames, &leverWhileAsked] {
        if (++*frames < 30)
            return false;
        leverWhileAsked = LeverState();
        return true;
    });
    AddAnswer(player, "yes pressed", "YesWidget");
    AddWait(player, "the question gone, the bell rung", [] { return QuestionGone() && Keyword("study_bell_rung") > 0; });

    AddClick(player, "the bell pull clicked again", kBellPull);
    AddWait(player, "asked again", &QuestionOpen);
    AddAnswer(player, "no pressed", "NoWidget");
    AddWait(player, "the question gone, the bell left",
            [] { return QuestionGone() && Keyword("study_bell_left") > 0; });
    AddClick(player, "the lever clicked with no question open", kStudyBellLever);
    AddWait(player, "the lever answers again", [] { return LeverState() == "study_lever_down"; });
    int32_t rung = -1;
    player.Add("the keywords", [&rung] {
        rung = Keyword("study_bell_rung");
        return true;
    });
    player.AddQuit();

    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING}), "")
        << "no error or warning from the question";
    EXPECT_TRUE(held) << "the room is held while the question is open";
    EXPECT_EQ(leverWhileAsked, "study_lever_up") << "the room took no click while the question was open";
    EXPECT_EQ(rung, 1) << "yes rang the bell once; no did not ring it again";
}

} // namespace
