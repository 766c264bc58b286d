// The hint button as a player meets it across rooms: in the study, while
// the next thing to do lies in the hall (the key's halves are still on the
// hall's floor), the hint leads through the study's door, which glows; once
// the player goes through it, the hint ends on the key's bow in the hall,
// which glows in turn. Nothing logs an error or a warning on the way.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/checkpoint/hom_active_hint.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/rooms/hom_room.h"
#include "hom/save/hom_game_rms.h"
#include "tests/game/game_run.h"
#include "tests/game/steps/scene_spots.h"

namespace {

using namespace gametest;

// Colours this far apart (summed over the channels) are different pictures.
constexpr double kHintWayChanged = 10.0;

std::vector<double> HintWayAround(const Shot& shot, float x, float y) { return shot.Mean(x - 0.03f, y - 0.03f, 0.06f, 0.06f); }

class WyrHintWayTest : public GameRunTest {
protected:
    static WyrGameState* Play() { return dynamic_cast<WyrGameState*>(Flow().GetCurrentState()); }

    static const hom::HOMActiveHint* ActiveHint()
    {
        const WyrGameState* play = Play();
        return play ? dynamic_cast<const hom::HOMActiveHint*>(play->activeHint.get()) : nullptr;
    }

    static bool Glows(const char* name)
    {
        hom::HOMRoom* room = RoomInPlay();
        const hom::HOMItem* item = room ? hom::FindItemByName(room->items, name) : nullptr;
        return item && item->glowForced;
    }

    // The player stands in the room, the pointer resting on the wall clear
    // of every item; the room is shot once the pointer has settled.
    static void AddArrival(Player& player, const std::string& room, Shot& shot)
    {
        player.Add("standing in the " + room, [room] {
            if (RoomName() != room)
                return false;
            MoveTo(0.6f, 0.05f);
            return true;
        });
        auto shots = std::make_shared<int>(0);
        player.AddShotUntil("a shot of the " + room, shot, [shots](const Shot&) { return ++*shots >= 5; });
    }
};

TEST_F(WyrHintWayTest, InTheStudyTheHintLeadsThroughItsDoorToTheHall)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    AddPlay(player);
    Shot hall;
    AddArrival(player, "hall", hall);
    // The chest opened as its key would open it: the hall's door leads on,
    // while the key is still to be made from its halves.
    player.Add("the chest is open", [] {
        HOMGameRMS* store = HOMGameRMS::Get();
        return store && store->SetKeywords("hall_chest_open", false, nullptr, true) >= 0;
    });
    player.Add("the hall's door clicked", [&player] {
        player.Click(kHallDoorX, kHallDoorY);
        return true;
    });
    Shot study;
    AddArrival(player, "study", study);

    // Once the study's first visit has lit its lamp, the room is quiet.
    player.Add("the hint button", [&player] {
        hom::HOMRoom* room = RoomInPlay();
        if (!room || room->IsBusy(false))
            return false;
        player.Click(Widget("hintbtn"));
        return true;
    });
    std::vector<std::string> way;
    player.Add("the way shown", [&way] {
        const hom::HOMActiveHint* hint = ActiveHint();
        way = hint ? hint->DebugLines() : std::vector<std::string>();
        return !way.empty() && Glows("study_exit");
    });
    Shot doorHinted;
    player.AddShotUntil("a shot of the glowing door", doorHinted, [&study](const Shot& shot) {
        return Distance(HintWayAround(shot, kStudyExitX, kStudyExitY), HintWayAround(study, kStudyExitX, kStudyExitY)) > kHintWayChanged;
    });

    player.Add("the study's door clicked", [&player] {
        player.Click(kStudyExitX, kStudyExitY);
        return true;
    });
    player.Add("back in the hall, the hint ends on the key's bow", [] {
        return RoomName() == "hall" && Glows("hall_key_bow") && !ActiveHint();
    });
    Shot bowHinted;
    player.AddShotUntil("a shot of the glowing bow", bowHinted, [&hall](const Shot& shot) {
        return Distance(HintWayAround(shot, kBowMiddleX, kBowMiddleY), HintWayAround(hall, kBowMiddleX, kBowMiddleY)) > kHintWayChanged;
    });
    player.AddQuit();

    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING}), "")
        << "no error or warning in the hall or the study";
    ASSERT_FALSE(player.failed);
    EXPECT_EQ(way, (std::vector<std::string>{"GO TO ROOM: hall", "VIA ITEM: study_exit"}));
    ASSERT_EQ(doorHinted.width, study.width);
    ASSERT_EQ(bowHinted.width, hall.width);
}

} // namespace
