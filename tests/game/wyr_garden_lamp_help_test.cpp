// The garden gate's lamps' lock helped as a player asks for help, in the
// real program by clicks through the window, from the lamps' start that the
// data's rows give (the middle lamp alone lit): the lock's skip button pulls
// levers until every lamp burns and the gate opens; the hint button, asked
// again and again from the start, each time pulls a lever that brings the
// lamps a step nearer to all lit, never one that undoes the last, until the
// gate opens. Nothing on the way logs an error or a warning.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/kinds/locks/hom_minigame_combi_switch.h"
#include "hom/save/hom_game_rms.h"
#include "tests/game/steps/garden_steps.h"

namespace {

using namespace gametest;

class WyrGardenLampHelpTest : public GardenPuzzleRun {
protected:
    // The lock while it exists, busy or not.
    static hom::HOMMinigameCombiSwitch* AnyLock()
    {
        return dynamic_cast<hom::HOMMinigameCombiSwitch*>(
            hom::HOMMinigameEventHub::Get().FindByName("garden_lamps"));
    }

    // The lamps as "101", lit ones 1, whatever the lock is doing; empty
    // without the lock.
    static std::string Lamps()
    {
        const hom::HOMMinigameCombiSwitch* lock = AnyLock();
        std::string lit;
        if (lock)
            for (const auto& lamp : lock->switches)
                lit += lamp->current == 0 ? '1' : '0';
        return lit;
    }

    static bool GateOpen()
    {
        HOMGameRMS* store = HOMGameRMS::Get();
        return store && store->GetKeywordLevel("garden_gate_open") > 0 && !AnyLock() && RoomName() == "garden" &&
               Settled();
    }

    // From the menu into the garden, its card and clip away, the gate
    // clicked and its lock running; the lamps it starts with noted.
    void AddLockOpened(Player& player, std::shared_ptr<std::string> start)
    {
        ThroughBootToMenu(player);
        AddIntoStudy(player);
        player.Add("standing in the study", [] { return RoomName() == "study"; });
        AddClick(player, "the study's garden door clicked", kGardenDoorX, kGardenDoorY);
        player.Add("in the garden", [] { return RoomName() == "garden"; });
        AddChapterCardAway(player);
        player.Add("the gate clicked", [&player] {
            const hom::HOMItem* gate = GardenItem("garden_gate");
            if (!gate || !Settled())
                return false;
            ClickItem(player, *gate);
            return true;
        });
        player.Add("the lamps' lock runs", [start] {
            *start = LitLamps();
            return !start->empty();
        });
    }
};

TEST_F(WyrGardenLampHelpTest, TheSkipLightsEveryLampFromTheDataStart)
{
    Player player;
    auto start = std::make_shared<std::string>();
    AddLockOpened(player, start);
    player.Add("the skip clicked", [&player] {
        if (!Lock() || !Shown("minigame_skip"))
            return false;
        player.Click(Widget("minigame_skip"));
        return true;
    });
    auto last = std::make_shared<std::string>();
    player.Add("the lock closed, the gate open", [last] {
        if (const std::string now = Lamps(); !now.empty())
            *last = now;
        return GateOpen();
    });
    player.AddQuit();

    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "")
        << "no error or warning in the garden or its lock";
    EXPECT_EQ(*start, "010") << "the middle lamp alone starts lit";
    EXPECT_EQ(*last, "111") << "the skip lit every lamp before the lock closed";
}

TEST_F(WyrGardenLampHelpTest, HintsFromTheStartEachPullALeverTowardsAllLit)
{
    Player player;
    auto start = std::make_shared<std::string>();
    AddLockOpened(player, start);
    // Each hint's lamps, as they stand once its lever has been pulled.
    auto seen = std::make_shared<std::vector<std::string>>();
    auto before = std::make_shared<std::string>();
    for (int hint = 1; hint <= 2; ++hint) {
        const std::string n = std::to_string(hint);
        player.Add("hint " + n + " asked", [&player, before] {
            if (!Lock() || !HintButtonReady())
                return false;
            *before = LitLamps();
            player.Click(Widget("hintbtn"));
            return true;
        });
        player.Add("hint " + n + "'s lever pulled", [before, seen] {
            const std::string now = Lamps();
            if (!now.empty() && now == *before)
                return false;
            seen->push_back(now.empty() ? std::string("closed") : now);
            return true;
        });
    }
    player.Add("the lock closed, the gate open", [] { return GateOpen(); });
    player.AddQuit();

    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "")
        << "no error or warning in the garden or its lock";
    EXPECT_EQ(*start, "010");
    // The left lever first (the left and middle lamps), then the right one
    // (the middle and right lamps): a lamp more lit each time.
    ASSERT_EQ(seen->size(), 2u);
    EXPECT_EQ((*seen)[0], "100") << "the first hint pulled the left lever";
    EXPECT_TRUE((*seen)[1] == "111" || (*seen)[1] == "closed") << (*seen)[1];
}

} // namespace
