// The attic's pile of books in the real program, tidied by clicks through
// the window: up through the garden's hatch, the pile opens its close-up
// shuffled; a click on each green book and then on each red book lays it
// on top (each click reaches the book it was aimed at, and its new layer
// goes into the item save data), until each colour lies together and the
// close-up goes. Nothing on the way logs an error.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/items/hom_item.h"
#include "hom/save/item_save_data.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/kinds/layers/hom_minigame_layergroup.h"
#include "hom/save/hom_game_rms.h"
#include "tests/game/steps/attic_steps.h"

namespace {

using namespace gametest;
using LayerRecord = hom::HOMMinigameLayerBase::LayerRecord;

// The middle of the attic's pile of books (data/attic/attic.lua), at the design size.
constexpr float kBooksX = 115.0f / kWidth, kBooksY = 135.0f / kHeight;

class WyrAtticBooksTest : public AtticRun {
protected:
    static hom::HOMMinigameLayerGroup* Books()
    {
        return dynamic_cast<hom::HOMMinigameLayerGroup*>(hom::HOMMinigameEventHub::Get().FindByName("attic_books"));
    }
    static LayerRecord* RecordNamed(hom::HOMMinigameLayerGroup& game, const std::string& name)
    {
        for (LayerRecord* record : game.records)
            if (record->item && record->item->name == "attic_books_" + name)
                return record;
        return nullptr;
    }
    // A click on the middle of the book, which lies clear of the others,
    // while the pile is still untidy: a shuffle may leave the colours
    // together, and then the first click tidies it.
    static void AddClickOn(Player& player, const std::string& name, std::shared_ptr<int> clicks,
                           std::shared_ptr<int> fronted)
    {
        auto frames = std::make_shared<int>(0);
        auto clicked = std::make_shared<bool>(false);
        player.Add(name + " clicked", [&player, name, frames, clicked, clicks] {
            hom::HOMMinigameLayerGroup* game = Books();
            if (!game || game->done)
                return true;
            if (++*frames < 4 || !Settled() || game->IsBusy())
                return false;
            const math::Vec2 centre = RecordNamed(*game, name)->item->GetCenter(true);
            player.Click(centre.x, centre.y);
            *clicked = true;
            ++*clicks;
            return true;
        });
        // A won pile keeps its layers until the close-up goes.
        player.Add(name + " on top", [name, clicked, fronted] {
            hom::HOMMinigameLayerGroup* game = Books();
            if (!game || !*clicked)
                return true;
            if (RecordNamed(*game, name)->item->layer != 0)
                return false;
            ++*fronted;
            return true;
        });
    }
};

TEST_F(WyrAtticBooksTest, APileTidiedByClicksEndsItsCloseUp)
{
    int shuffled = 0;
    auto clicks = std::make_shared<int>(0);
    auto fronted = std::make_shared<int>(0);
    bool tidy = false;
    int saved = 0;
    Player player;
    ThroughBootToMenu(player);
    AddIntoStudy(player);
    AddUpToTheAttic(player);
    AddClick(player, "the pile of books clicked", kBooksX, kBooksY);
    AddWait(player, "its close-up open", [] {
        const hom::HOMMinigameLayerGroup* game = Books();
        return game && game->records.size() == 6 && Settled() && !game->closing;
    });
    player.Add("the pile shuffled", [&shuffled] {
        for (const LayerRecord* record : Books()->records)
            shuffled += record->item->layer != record->initialLayer;
        return true;
    });
    for (const char* name : {"green_1", "green_2", "green_3", "red_1", "red_2", "red_3"})
        AddClickOn(player, name, clicks, fronted);
    player.Add("the books' layers saved", [&saved] {
        const hom::HOMItemSaveData& store = hom::HOMItemSaveData::Current();
        for (const char* name : {"green_1", "green_2", "green_3", "red_1", "red_2", "red_3"}) {
            const hom::ItemSave* record = store.FindRecord("attic_books", std::string("attic_books_") + name);
            saved += record && record->layer != hom::HOMItemSaveData::kNoLayer;
        }
        return true;
    });
    player.Add("the close-up gone", [] { return !Books() && RoomName() == "attic"; });
    player.Add("the pile counted as tidy", [&tidy] {
        HOMGameRMS* store = HOMGameRMS::Get();
        tidy = store && store->GetKeywordLevel("attic_books_tidy") > 0;
        return true;
    });
    player.AddQuit();
    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_FATAL, util::MSG_BADDATA}), "");
    EXPECT_GE(shuffled, 2) << "the pile opens shuffled";
    EXPECT_GE(*clicks, 1);
    EXPECT_EQ(*fronted, *clicks) << "every clicked book came to the top";
    EXPECT_GE(saved, *fronted) << "every book laid on top has its layer in the item save data";
    EXPECT_TRUE(tidy);
}

} // namespace
