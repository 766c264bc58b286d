// The garden's gate in the real program, played by clicks through the window:
// on the first step into the garden chapter 2's card and its opening clip
// are clicked away; a click on the shut gate opens its lamps' lock over the
// garden, where each lever flips its two lamps; with all three lamps lit the
// lock closes and the gate stands open in the garden. Nothing on the way
// logs an error or a warning.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/holder/hom_minigame_holder.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/kinds/locks/hom_minigame_combi_switch.h"
#include "hom/rooms/hom_room.h"
#include "tests/game/game_run.h"

namespace {

using namespace gametest;

// The study's garden door's centre (data/study/study.lua), and the levers'
// centres in the lock's close-up (data/garden/gate_lock.lua).
constexpr float kGardenDoorX = 1250.0f / kWidth;
constexpr float kGardenDoorY = 376.0f / kHeight;
constexpr float kLeftLeverX = 548.0f / kWidth;
constexpr float kRightLeverX = 818.0f / kWidth;
constexpr float kLeverY = 496.0f / kHeight;

class WyrGardenPuzzlesTest : public GameRunTest {
protected:
    // The lamps' lock once it runs and is still; null before and after.
    static hom::HOMMinigameCombiSwitch* Lock()
    {
        auto* lock =
            dynamic_cast<hom::HOMMinigameCombiSwitch*>(hom::HOMMinigameEventHub::Get().FindByName("garden_lamps"));
        return lock && lock->holder && lock->holder->started && Settled() && !lock->IsBusy() ? lock : nullptr;
    }

    // Which lamps are lit, left to right, as "101"; empty while the lock
    // does not run.
    static std::string LitLamps()
    {
        const hom::HOMMinigameCombiSwitch* lock = Lock();
        if (!lock)
            return std::string();
        std::string lit;
        for (const auto& lamp : lock->switches)
            lit += lamp->current == 0 ? '1' : '0';
        return lit;
    }

    // A garden item, where the player sees it.
    static hom::HOMItem* GardenItem(const char* name)
    {
        hom::HOMRoom* room = RoomName() == "garden" ? RoomInPlay() : nullptr;
        return room ? room->FindItem(name, false, nullptr) : nullptr;
    }

    // A click on the middle of a garden item, in the view as it stands.
    static void ClickItem(Player& player, const hom::HOMItem& item)
    {
        const math::Vec2 origin = item.ToRoomSpace(math::Vec2(0.0f, 0.0f));
        const math::Vec2 unit = item.ToRoomSpace(math::Vec2(1.0f, 1.0f)) - origin;
        player.Click((item.pos.x + item.size.x * 0.5f - origin.x) / unit.x,
                     (item.pos.y + item.size.y * 0.5f - origin.y) / unit.y);
    }

    // A lever pulled once the lock is still, and the lamps as they then stand.
    static void AddPull(Player& player, const std::string& what, float x, std::shared_ptr<std::string> lit)
    {
        player.Add(what + " pulled", [&player, x] {
            if (!Lock())
                return false;
            player.Click(x, kLeverY);
            return true;
        });
        player.Add(what + "'s lamps flipped", [lit] {
            const hom::HOMMinigameCombiSwitch* running =
                dynamic_cast<hom::HOMMinigameCombiSwitch*>(hom::HOMMinigameEventHub::Get().FindByName("garden_lamps"));
            if (running && running->done) {
                *lit = "111";
                return true;
            }
            const std::string now = LitLamps();
            if (now.empty() || now == *lit)
                return false;
            *lit = now;
            return true;
        });
    }
};

TEST_F(WyrGardenPuzzlesTest, TheLeversLightTheLampsAndTheGateOpens)
{
    Player player;
    ThroughBootToMenu(player);
    AddIntoStudy(player);
    player.Add("standing in the study", [] { return RoomName() == "study"; });
    AddClick(player, "the study's garden door clicked", kGardenDoorX, kGardenDoorY);
    player.Add("in the garden", [] { return RoomName() == "garden"; });
    AddChapterCardAway(player);
    Shot shut, open;
    player.Add("the gate shut", [&player, &shut] {
        const hom::HOMItem* gate = GardenItem("garden_gate");
        if (shut.pixels.empty() && gate && gate->Visible && Settled())
            player.RequestShot(&shut);
        return !shut.pixels.empty();
    });
    player.Add("the gate clicked", [&player] {
        const hom::HOMItem* gate = GardenItem("garden_gate");
        if (!gate)
            return false;
        ClickItem(player, *gate);
        return true;
    });
    auto lit = std::make_shared<std::string>();
    auto start = std::make_shared<std::string>();
    player.Add("the lamps' lock runs", [lit, start] {
        *lit = *start = LitLamps();
        return !lit->empty();
    });
    auto afterLeft = std::make_shared<std::string>();
    AddPull(player, "the left lever", kLeftLeverX, lit);
    player.Add("the lamps noted", [lit, afterLeft] {
        *afterLeft = *lit;
        return true;
    });
    AddPull(player, "the right lever", kRightLeverX, lit);
    player.Add("the lock closed, the gate open in the garden", [&player, &open] {
        const hom::HOMItem* gate = GardenItem("garden_gate");
        const hom::HOMItem* opened = GardenItem("garden_gate_open");
        const bool closed = hom::HOMMinigameEventHub::Get().FindByName("garden_lamps") == nullptr;
        if (open.pixels.empty() && closed && gate && opened && !gate->Visible && opened->Visible && Settled())
            player.RequestShot(&open);
        return !open.pixels.empty();
    });
    player.AddQuit();

    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "")
        << "no error or warning in the garden or its lock";
    EXPECT_EQ(*start, "010") << "the middle lamp alone starts lit";
    EXPECT_EQ(*afterLeft, "100") << "the left lever flips the left and the middle lamp";
    EXPECT_EQ(*lit, "111") << "the right lever then lights the other two";
    ASSERT_EQ(shut.width, static_cast<uint32_t>(kWidth));
    ASSERT_EQ(open.width, shut.width);
    // Where the gate stands (data/garden/garden.lua), with the view unscrolled.
    EXPECT_GT(Changed(shut, open, 160.0f / kWidth, 320.0f / kHeight, 108.0f / kWidth, 216.0f / kHeight), 200);
}

} // namespace
