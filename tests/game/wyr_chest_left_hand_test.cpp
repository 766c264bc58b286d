// The study's old chest played with the left mouse button alone, as on a
// touchpad, in the real program by clicks through the window: a click on the
// front of the locked chest opens its lock and not its search; the lock's
// dial is worked through its four numbers by clicks on the arrows beside it
// only, on to 7, back to 2, on to 5, back to 9; solved, the lock leads on
// to the chest's search. Left, the search opens again from the chest's
// front, which now searches the unlocked chest. Nothing on the way logs an
// error or a warning.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/num/combination.h"
#include "engine/util/log.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/kinds/locks/hom_minigame_combi.h"
#include "hom/save/hom_game_rms.h"
#include "tests/game/steps/chest_lock_steps.h"
#include "tests/game/steps/chest_search_steps.h"
#include "tests/game/steps/scene_spots.h"

namespace {

using namespace gametest;

class WyrChestLeftHandTest : public GameRunTest {
protected:
    static bool Exists(const char* name) { return hom::HOMMinigameEventHub::Get().FindByName(name) != nullptr; }

    static int32_t Keyword(const char* name)
    {
        HOMGameRMS* store = HOMGameRMS::Get();
        return store ? store->GetKeywordLevel(name) : 0;
    }

    static void AddFrontClicked(Player& player, const std::string& what)
    {
        player.Add(what, [&player] {
            const hom::HOMGameState* state = hom::HOMGameState::GetActive();
            if (RoomName() != "study" || !state || state->roomTransition || !Settled() || Exists("chest_lock") ||
                Exists("chest_search"))
                return false;
            player.Click(kChestFrontX, kChestFrontY);
            return true;
        });
    }
};

TEST_F(WyrChestLeftHandTest, TheLockedChestRefusesItsSearchAndItsLockOpensByLeftClicksAlone)
{
    Player player;
    ThroughBootToMenu(player);
    AddIntoStudy(player);
    AddInTheStudy(player);
    AddFrontClicked(player, "the locked chest's front clicked");
    bool searchedLocked = false;
    player.Add("the chest's lock runs", [&searchedLocked] {
        searchedLocked = searchedLocked || Exists("chest_search");
        return ChestDial() != nullptr;
    });
    auto clicks = std::make_shared<int>(0);
    AddWorkTheChestLock(player, clicks, DialHand::ArrowsOnly);
    bool unlocked = false;
    player.Add("the chest's search runs", [&unlocked] {
        unlocked = Keyword("chest_unlocked") > 0;
        return Running("chest_search") != nullptr;
    });
    AddLeaveTheChestSearch(player);
    AddFrontClicked(player, "the unlocked chest's front clicked");
    player.Add("the chest's search runs again", [] { return Running("chest_search") != nullptr; });
    AddLeaveTheChestSearch(player);
    player.AddQuit();

    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA, util::MSG_FATAL}),
              "")
        << "no error or warning in the study or the chest";
    EXPECT_FALSE(searchedLocked) << "the locked chest's front opens its lock, not its search";
    EXPECT_EQ(*clicks, 7 + 5 + 3 + 6) << "on to 7, back to 2, on to 5, back to 9, by the arrows";
    EXPECT_TRUE(unlocked);
}

} // namespace
