// The hall's items on their way back to the inventory bar, as a player
// meets them by clicks through the window only. An item that a use
// consumes (the key halves put together, the chest's key on the chest, the
// oil can on the lamp) is gone from the pointer at once: nothing flies back
// to a slot. A window closed while a refused item flies back ends the game
// cleanly: the item has landed in its slot before the screens go away.
#include <functional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "hom/drag/hom_drag_item.h"
#include "tests/game/game_run.h"
#include "tests/game/steps/scene_spots.h"

namespace {

using namespace gametest;

bool Flying() { return hom::HOMDragItem::Get().HasReturnAnims(); }

class WyrHallFlightTest : public GameRunTest {
protected:
    // The menu's play button and the hall entered.
    void AddIntoTheHall(Player& player)
    {
        AddPlay(player);
        player.Add("in the hall", [] { return RoomInPlay() != nullptr; });
    }

    // The item used by a click on the target; the step after the one in
    // which the use took the item from the inventory records whether
    // anything then flies back to the bar.
    static void AddUseUp(Player& player, const char* item, std::function<void()> click, bool& flying)
    {
        AddUse(player, item, std::move(click));
        player.Add(std::string("the ") + item + " used up", [item, &flying] {
            if (HasFind(item))
                return false;
            flying = Flying() || !Carried().empty();
            return true;
        });
    }
};

TEST_F(WyrHallFlightTest, AnItemThatAUseConsumesDoesNotFlyBack)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    AddIntoTheHall(player);
    AddPickUp(player, "hall_key_bow", kBowX, kBowY);
    AddPickUp(player, "hall_key_blade", kBladeX, kBladeY);
    AddPickUp(player, "hall_oil_can", kOilCanX, kOilCanY);

    bool bowFlies = true, keyFlies = true, canFlies = true;
    AddUseUp(player, "hall_key_bow", [&player] { player.Click(SlotOf("hall_key_blade")->mainWidget); }, bowFlies);
    player.Add("the chest's key in the bar", [] { return SlotOf("chest_key") && Settled(); });
    AddUseUp(player, "chest_key", [&player] { player.Click(kHallChestX, kHallChestY); }, keyFlies);
    AddUseUp(player, "hall_oil_can", [&player] { player.Click(kHallLampX, kHallLampY); }, canFlies);
    player.AddQuit();

    EXPECT_EQ(Play(player), 0);
    EXPECT_FALSE(bowFlies) << "the bow, put together with the blade, is gone from the pointer";
    EXPECT_FALSE(keyFlies) << "the chest's key, used on the chest, is gone from the pointer";
    EXPECT_FALSE(canFlies) << "the oil can, used on the lamp, is gone from the pointer";
}

// Looks at the game when its states have shut down, just before its
// screens do.
class ShutdownWatcher : public Player {
public:
    void Shutdown() override
    {
        Player::Shutdown();
        flyingAtStatesEnd = Flying();
        landedAtStatesEnd = SlotOf("hall_oil_can") != nullptr;
    }

    bool flyingAtStatesEnd = true;
    bool landedAtStatesEnd = false;
};

TEST_F(WyrHallFlightTest, ClosingTheWindowWhileAnItemFliesBackLandsItFirst)
{
    ShutdownWatcher player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    AddIntoTheHall(player);
    AddPickUp(player, "hall_oil_can", kOilCanX, kOilCanY);
    AddTakeFromSlot(player, "hall_oil_can");
    // The oil can is no use on the chest: it goes back to the bar.
    player.Add("the oil can tried on the chest", [&player] {
        player.Click(kHallChestX, kHallChestY);
        return true;
    });
    player.Add("the window closed while the oil can flies back", [] {
        if (!Carried().empty() || !Flying())
            return false;
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        return true;
    });

    EXPECT_EQ(Play(player), 0);
    EXPECT_FALSE(player.flyingAtStatesEnd) << "no flight outlives the game's states";
    EXPECT_TRUE(player.landedAtStatesEnd) << "the oil can is back in its slot";
}

} // namespace
