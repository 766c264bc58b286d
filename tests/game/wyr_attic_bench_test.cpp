// The attic's workbench in the real program, crafted by clicks through the
// window: up through the garden's hatch, the workbench opens its close-up
// with the oily rag and the freed hinge hidden; the oil is taken up and
// dropped on the rag, which becomes the oily rag; the oily rag is taken up
// and dropped on the rusted hinge, and the freed hinge lies on the hinge's
// board; a click on it confirms it, the close-up goes and the hinge counts
// as freed. Nothing on the way logs an error.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/kinds/drop/hom_minigame_drop_combi.h"
#include "hom/save/hom_game_rms.h"
#include "tests/game/steps/attic_steps.h"

namespace {

using namespace gametest;
using Record = hom::HOMMinigameDropBase::DROP_ITEMSET;

// The middle of the attic's workbench (data/attic/attic.lua), at the design size.
constexpr float kBenchX = 1205.0f / kWidth, kBenchY = 335.0f / kHeight;

class WyrAtticBenchTest : public AtticRun {
protected:
    static hom::HOMMinigameDropCombi* Bench()
    {
        return dynamic_cast<hom::HOMMinigameDropCombi*>(hom::HOMMinigameEventHub::Get().FindByName("attic_bench"));
    }
    static Record* RecordNamed(hom::HOMMinigameDropCombi& game, const std::string& name)
    {
        for (Record* record : game.records)
            if (record->item && record->item->name == "attic_bench_" + name)
                return record;
        return nullptr;
    }
    static bool Shown(const std::string& name)
    {
        hom::HOMMinigameDropCombi* game = Bench();
        const Record* record = game ? RecordNamed(*game, name) : nullptr;
        return record && record->item->IsVisible();
    }
    // A click on the close-up's item, once the one before is dealt with.
    static void AddClickOn(Player& player, const std::string& name)
    {
        auto frames = std::make_shared<int>(0);
        player.Add(name + " clicked", [&player, name, frames] {
            hom::HOMMinigameDropCombi* game = Bench();
            if (!game || ++*frames < 4 || !Settled() || game->IsBusy())
                return false;
            const Record* record = RecordNamed(*game, name);
            if (!record || !record->item->IsVisible())
                return false;
            const math::Vec2 centre = record->item->GetCenter(true);
            player.Click(centre.x, centre.y);
            return true;
        });
    }
};

TEST_F(WyrAtticBenchTest, OilAndARagMakeAnOilyRagThatFreesTheHinge)
{
    bool startedHidden = false;
    bool onTheBoard = false;
    bool freed = false;
    Player player;
    ThroughBootToMenu(player);
    AddIntoStudy(player);
    AddUpToTheAttic(player);
    AddClick(player, "the workbench clicked", kBenchX, kBenchY);
    AddWait(player, "its close-up open", [] {
        const hom::HOMMinigameDropCombi* game = Bench();
        return game && game->records.size() == 5 && Settled() && !game->closing;
    });
    player.Add("the made things hidden", [&startedHidden] {
        startedHidden = Shown("rag") && Shown("hinge") && !Shown("oily_rag") && !Shown("hinge_free");
        return true;
    });
    AddClickOn(player, "oil");
    AddClickOn(player, "rag");
    AddWait(player, "the oily rag made", [] { return Shown("oily_rag") && !Shown("rag"); });
    AddClickOn(player, "oily_rag");
    AddClickOn(player, "hinge");
    AddWait(player, "the hinge freed", [] { return Shown("hinge_free"); });
    player.Add("the freed hinge on the hinge's board", [&onTheBoard] {
        hom::HOMMinigameDropCombi* game = Bench();
        const hom::HOMMinigameDropCombi::DropSurface* board = game->surfaces.Find("attic_bench_hinge");
        onTheBoard = board && board->items.Find("attic_bench_hinge_free") == RecordNamed(*game, "hinge_free");
        return true;
    });
    AddClickOn(player, "hinge_free");
    player.Add("the close-up gone", [] { return !Bench() && RoomName() == "attic"; });
    player.Add("the hinge counted as freed", [&freed] {
        HOMGameRMS* store = HOMGameRMS::Get();
        freed = store && store->GetKeywordLevel("attic_hinge_freed") > 0;
        return true;
    });
    player.AddQuit();
    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_FATAL, util::MSG_BADDATA}), "");
    EXPECT_TRUE(startedHidden) << "the oily rag and the freed hinge appear only when made";
    EXPECT_TRUE(onTheBoard);
    EXPECT_TRUE(freed);
}

} // namespace
