#pragma once
// The first steps of a find in the study seen through its flight: the item
// standing in the study, pictured, then clicked until its flight starts.
#include <functional>
#include <memory>
#include <string>

#include "hom/items/hom_item.h"
#include "tests/game/game_run.h"

namespace gametest {

class FoundFlightTest : public GameRunTest {
protected:
    // The item of that name standing visible in the study at rest, in a
    // picture; then clicked at its centre now and then, until the room
    // takes clicks and the item's flight starts, which `started` is shown.
    static void AddFlightStarted(Player& player, const char* name, const math::Vec2& centre, Shot& before,
                                 std::function<void(hom::HOMItemTransition*)> started)
    {
        AddStudyAtRest(player);
        player.AddShotUntil(std::string("the ") + name + " stands in the study", before, [name](const Shot&) {
            const hom::HOMItem* item = ItemInPlay(name);
            return item && item->Visible;
        });
        auto frames = std::make_shared<int>(0);
        player.Add(std::string("the ") + name + " clicked", [&player, name, centre, started, frames] {
            if (hom::HOMItemTransition* flight = FlightOf(ItemInPlay(name))) {
                started(flight);
                return true;
            }
            if (++*frames % 8 == 0)
                player.Click(centre.x, centre.y);
            return false;
        });
    }
};

} // namespace gametest
