// The study's old chest as a player opens it, by clicks through the window:
// a click on the shut chest primes its trigger and opens its lock, whose
// dial is worked through its numbers by clicks and middle clicks while the
// number windows fill; solved, the lock unlocks the chest and leads on to
// the chest's hidden-object scene. Meanwhile the trigger fires in the study
// and shows the coin with its sound, the chest's picture opens, and the
// checkpoint of the opened chest runs its actions in the study, which set
// the keyword study_done. The search left, the study shows no panel of the
// lock. Nothing on the way logs an error or a warning.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/actions/hom_action_trigger_manager.h"
#include "hom/checkpoint/hom_checkpoint_manager.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/save/hom_game_rms.h"
#include "hom/minigames/kinds/ho/hom_minigame_ho.h"
#include "tests/game/steps/chest_lock_steps.h"
#include "tests/game/game_run.h"
#include "tests/game/steps/scene_spots.h"

namespace {

using namespace gametest;

// The chest's middle and the coin's, in screen fractions (data/study/study.lua).
constexpr float kStudyChestCoinX = 988.0f / kWidth;
constexpr float kStudyChestCoinY = 524.0f / kHeight;

class WyrStudyChestTest : public GameRunTest {
protected:
    static hom::HOMItem* StudyItem(const char* name)
    {
        hom::HOMRoom* room = RoomInPlay();
        return room && room->GetName() == "study" ? hom::FindItemByName(room->items, name) : nullptr;
    }
    static int32_t Keyword(const char* name)
    {
        HOMGameRMS* store = HOMGameRMS::Get();
        return store ? store->GetKeywordLevel(name) : 0;
    }
    // The colours around the coin's place.
    static std::vector<double> AtCoin(const Shot& shot)
    {
        return shot.Mean(kStudyChestCoinX - 0.015f, kStudyChestCoinY - 0.02f, 0.03f, 0.04f);
    }
};

TEST_F(WyrStudyChestTest, TheChestsLockSolvedOpensTheChestAndThenItsSearch)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    IntoTheStudy(player);
    auto frames = std::make_shared<int>(0);
    Shot shut;
    bool coinHidden = false;
    player.Add("standing in the study", [&, frames] {
        if (RoomName() != "study")
            return false;
        if (*frames == 0)
            MoveTo(0.6f, 0.05f);
        if (++*frames == 10) {
            const hom::HOMItem* coin = StudyItem("study_chest_coin");
            coinHidden = coin && !coin->IsVisible();
            player.RequestShot(&shut);
        }
        return !shut.pixels.empty();
    });
    // Once the pan from the hall is over: mid-pan the hall may still cover the chest.
    player.Add("the chest clicked", [&player] {
        const hom::HOMGameState* state = hom::HOMGameState::GetActive();
        if (!state || state->roomTransition || !Settled())
            return false;
        player.Click(kChestLockX, kChestLockY);
        return true;
    });
    bool lockedBefore = false;
    player.Add("the lock shows its empty number windows", [&] {
        hom::HOMMinigameCombi* lock = ChestLock();
        if (!lock)
            return false;
        const hom::HOMItem* first = hom::FindItemByName(lock->room->items, "dial1");
        const hom::HOMItem* last = hom::FindItemByName(lock->room->items, "dial4");
        lockedBefore = Keyword("chest_unlocked") < 1 && first && first->image == "dial_base0" && last &&
                       last->image == "dial_empty";
        return true;
    });
    auto turns = std::make_shared<int>(0);
    AddWorkTheChestLock(player, turns);
    bool searchRuns = false;
    player.Add("the chest's search runs", [&] {
        auto* scene =
            dynamic_cast<hom::HOMMinigameHO*>(hom::HOMMinigameEventHub::Get().FindByName("chest_search"));
        searchRuns = scene && scene->holder && scene->holder->started;
        return searchRuns;
    });
    AddLeaveTheChestSearch(player);
    bool lockPanelGone = false;
    player.Add("the study without the lock's panel", [&] {
        lockPanelGone = !Shown("chest_lock");
        return true;
    });
    Shot open;
    auto settled = std::make_shared<int>(0);
    player.Add("the coin shows and the study is done", [&, settled] {
        const hom::HOMItem* coin = StudyItem("study_chest_coin");
        // Once its fade in is over.
        if (!coin || !coin->IsVisible() || !coin->actions.Empty() || Keyword("study_done") < 1)
            return false;
        if (++*settled == 10)
            player.RequestShot(&open);
        return !open.pixels.empty();
    });
    std::string chestState;
    bool checkpointDone = false;
    bool triggerGone = false;
    player.Add("what the study keeps", [&] {
        const hom::HOMItem* chest = StudyItem("study_old_chest");
        chestState = chest && chest->state ? chest->state->GetStateName() : "";
        checkpointDone = hom::HOMCheckpointManager::Get().IsDone("open_chest", false, false);
        triggerGone =
            hom::HOMActionTriggerManager::Get().Primed(GameApp::GetRMS()->GetCurrentProfileIndex()).empty();
        return true;
    });
    player.AddQuit();

    const auto lines = PlayLogged(player);
    EXPECT_EQ(TextsAt(lines, {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA, util::MSG_FATAL}), "")
        << "no error or warning in the study";
    EXPECT_TRUE(coinHidden) << "the coin lies hidden in the shut chest";
    EXPECT_TRUE(lockedBefore) << "the lock opens on the dial at 0 and no number entered";
    EXPECT_EQ(*turns, 7 + 5 + 3 + 6) << "on to 7, back to 2, on to 5, back to 9, each reversal entering a number";
    EXPECT_TRUE(searchRuns) << "the solved lock leads on to the chest's search";
    EXPECT_TRUE(lockPanelGone) << "the search left, the closed lock's panel does not come back over the study";
    EXPECT_NE(TextsAt(lines, {util::MSG_COMMENT}).find("Action trigger chest_opened is to be activated"),
              std::string::npos)
        << "the chest opened through its trigger";
    EXPECT_TRUE(triggerGone) << "a trigger fires once";
    EXPECT_TRUE(checkpointDone);
    EXPECT_EQ(chestState, "old_chest_open");
    ASSERT_EQ(open.width, shut.width);
    ASSERT_GT(open.width, 0u);
    EXPECT_GT(Distance(AtCoin(open), AtCoin(shut)), 30.0) << "the coin is drawn where the shut chest was";
}

} // namespace
