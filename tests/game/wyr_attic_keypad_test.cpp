// The attic's travelling trunk in the real program, unlocked by clicks
// through the window: up through the garden's hatch, the trunk opens the
// keypad of its lock; a wrong code typed and entered empties the windows,
// the right one opens the trunk and the keypad goes. Nothing on the way
// logs an error.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/kinds/sequencer/hom_minigame_password.h"
#include "hom/save/hom_game_rms.h"
#include "tests/game/steps/attic_steps.h"

namespace {

using namespace gametest;

// The upper part of the trunk in the attic's file (screen pixels at the
// design size), clear of the band back down at the bottom.
constexpr float kTrunkX = 845.0f / kWidth, kTrunkY = 560.0f / kHeight;

class WyrAtticKeypadTest : public AtticRun {
protected:
    static hom::HOMMinigamePassword* Keypad()
    {
        return dynamic_cast<hom::HOMMinigamePassword*>(hom::HOMMinigameEventHub::Get().FindByName("attic_keypad"));
    }
    // The windows' pictures, left to right.
    static std::vector<std::string> Windows()
    {
        std::vector<std::string> images;
        if (hom::HOMMinigamePassword* game = Keypad())
            for (const auto* node : game->nodes)
                if (node->type == hom::HOMMinigameSequencerBase::kDisplay)
                    images.push_back(node->item->image);
        return images;
    }
    // A click on the middle of the keypad's item, once the one before is dealt with.
    static void AddPress(Player& player, const std::string& name)
    {
        auto frames = std::make_shared<int>(0);
        player.Add(name + " pressed", [&player, name, frames] {
            hom::HOMMinigamePassword* game = Keypad();
            if (!game || ++*frames < 4 || !Settled() || game->IsBusy())
                return false;
            const auto* node = game->FindNodeByItemName(name);
            if (!node)
                return false;
            const math::Vec2 centre = node->item->GetCenter(true);
            player.Click(centre.x, centre.y);
            return true;
        });
    }
    static void AddCode(Player& player, const std::vector<int>& keys)
    {
        for (int key : keys)
            AddPress(player, "attic_keypad_key_" + std::to_string(key));
        AddPress(player, "attic_keypad_enter");
    }
};

TEST_F(WyrAtticKeypadTest, AWrongCodeEmptiesTheWindowsAndTheRightOneOpensTheTrunk)
{
    std::vector<std::string> typed;
    std::vector<std::string> cleared;
    bool open = false;
    Player player;
    ThroughBootToMenu(player);
    AddIntoStudy(player);
    AddUpToTheAttic(player);
    AddClick(player, "the trunk clicked", kTrunkX, kTrunkY);
    AddWait(player, "its keypad open", [] {
        const hom::HOMMinigamePassword* game = Keypad();
        return game && game->nodes.size() == 12 && Settled() && !game->closing;
    });
    for (int key : {1, 2, 3})
        AddPress(player, "attic_keypad_key_" + std::to_string(key));
    AddWait(player, "three colours in the windows", [&typed] {
        const hom::HOMMinigamePassword* game = Keypad();
        if (!game || game->sequence.size() != 3)
            return false;
        typed = Windows();
        return true;
    });
    AddCode(player, {6});
    AddWait(player, "the wrong code cleared", [&cleared] {
        const hom::HOMMinigamePassword* game = Keypad();
        if (!game || game->checkPending || !game->sequence.empty())
            return false;
        cleared = Windows();
        return true;
    });
    AddCode(player, {4, 2, 6, 1});
    player.Add("the keypad gone", [] { return !Keypad() && RoomName() == "attic"; });
    player.Add("the trunk open", [&open] {
        HOMGameRMS* store = HOMGameRMS::Get();
        open = store && store->GetKeywordLevel("attic_trunk_open") > 0;
        return true;
    });
    player.AddQuit();
    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_FATAL, util::MSG_BADDATA}), "");
    EXPECT_EQ(typed, (std::vector<std::string>{"key_1.png", "key_2.png", "key_3.png", "blank.png"}));
    EXPECT_EQ(cleared, (std::vector<std::string>(4, "blank.png")));
    EXPECT_TRUE(open) << "the right code opened the trunk";
}

} // namespace
