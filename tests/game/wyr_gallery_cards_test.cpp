// The gallery's card table in the real program, played through the window:
// the table opens its close-up, the three peaks are dealt from the deck,
// and once a card can be played (the game draws from the deck for a player
// who has none) the pointer rests on it and clicks; the card flies onto
// the pile and takes the pile card's place. Nothing on the way logs an
// error.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/kinds/tabletop/hom_item_tabletop.h"
#include "hom/minigames/kinds/tabletop/hom_minigame_tripeaks.h"
#include "hom/minigames/kinds/tabletop/hom_tripeaks_table.h"
#include "hom/minigames/kinds/tabletop/hom_tripeaks_tile.h"
#include "hom/tabletop/table_layer.h"
#include "tests/game/steps/gallery_steps.h"

namespace {

using namespace gametest;

// The card table's middle in the gallery (data/gallery/gallery.lua), pixels.
constexpr float kTableX = 705.0f / kWidth;
constexpr float kTableY = 645.0f / kHeight;
// Layout cards of the board (gallery_cards/peaks.lua).
constexpr int32_t kLayoutCards = 28;

class WyrGalleryCardsTest : public GalleryRun {
protected:
    static hom::HOMMinigameTripeaks* Cards()
    {
        return dynamic_cast<hom::HOMMinigameTripeaks*>(hom::HOMMinigameEventHub::Get().FindByName("gallery_cards"));
    }
    static hom::HOMTripeaksTable* Table()
    {
        hom::HOMMinigameTripeaks* game = Cards();
        return game ? game->GetTripeaksTable() : nullptr;
    }
};

TEST_F(WyrGalleryCardsTest, ADealtCardIsPlayedOntoThePile)
{
    int32_t dealt = 0;
    size_t pileCards = 0;
    auto played = std::make_shared<hom::HOMTripeaksTile*>(nullptr);
    bool landed = false;
    {
        Player player;
        ThroughBootToMenu(player);
        AddProfileSteps(player, "Ada");
        AddPlay(player);
        AddIntoGallery(player);
        AddGalleryClick(player, "the card table clicked", kTableX, kTableY);
        AddWait(player, "the peaks dealt", [&dealt, &pileCards] {
            const hom::HOMTripeaksTable* table = Table();
            if (!table || !Settled() || !table->IsIdle() || table->needsRecount || !table->deck)
                return false;
            dealt = table->layoutLeft;
            pileCards = table->pile.size();
            return true;
        });
        // A dealt game may have no move at first: the game draws for the
        // player until one is there.
        AddWait(player, "a card that can be played", [played] {
            hom::HOMTripeaksTable* table = Table();
            if (!table || !table->IsIdle() || table->needsRecount || table->playable.empty())
                return false;
            *played = table->playable.front();
            return true;
        });
        player.Add("the pointer on it", [played] {
            const hom::HOMTripeaksTile* card = *played;
            const math::Vec2 at = card->GetScreenPosition() + card->table->CellsToSize(1, 1) * 0.5f;
            MoveTo(at.x, at.y);
            return true;
        });
        player.Add("the card clicked", [&player, played] {
            hom::HOMMinigameTripeaks* game = Cards();
            if (!game || game->tableItem->hovered != *played)
                return false;
            const hom::HOMTripeaksTile* card = *played;
            const math::Vec2 at = card->GetScreenPosition() + card->table->CellsToSize(1, 1) * 0.5f;
            player.Click(at.x, at.y);
            return true;
        });
        // Counted once it lies there; a stuck game may draw onto it soon after.
        AddWait(player, "the card on the pile", [played, &landed] {
            const hom::HOMTripeaksTable* table = Table();
            if (!table || table->pile.empty() || table->pile.front() != *played || table->needsRecount)
                return false;
            const hom::HOMTripeaksTile* card = *played;
            landed = card->layer && card->layer->LayerID == 0 && card->layer->TileAt(card->column, card->row) == card &&
                     table->layoutLeft == kLayoutCards - 1;
            return true;
        });
        player.AddQuit();
        EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_FATAL, util::MSG_BADDATA}), "");
    }
    EXPECT_EQ(dealt, kLayoutCards);
    EXPECT_EQ(pileCards, 1u);
    EXPECT_TRUE(landed) << "the played card took the pile card's place";
}

} // namespace
