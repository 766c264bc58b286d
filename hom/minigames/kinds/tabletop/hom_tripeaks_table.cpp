/*
 * Deals, plays and counts a tripeaks game. LoadBoard leads to NewGame, which fills the bag, places
 * the deck and deals values to the layout and the pile. A played or drawn card leaves the cells
 * for the moving list, flies, and in Land takes the place of the pile card it covers. Tick drives
 * the rest in order: flights, a pending deal, the recount, then the deletion of discarded cards.
 * The counts and the playable list are valid only while needsRecount is false.
 */
#include "hom/minigames/kinds/tabletop/hom_tripeaks_table.h"

#include <algorithm>

#include "engine/math/crt_rand.h"
#include "engine/util/log.h"
#include "hom/minigames/delete_owned.h"
#include "hom/minigames/editors/hom_tripeaks_editor.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/kinds/tabletop/hom_tripeaks_tile.h"
#include "hom/minigames/kinds/tabletop/tripeaks_data.h"
#include "hom/tabletop/table_layer.h"

namespace hom {

namespace {

constexpr int32_t kCardValues = 52;

// The running index of the cards of one deal or gathering.
struct Walk {
    // Passed through the void pointer of ForEachTile to GatherVisit and DealVisit.
    HOMTripeaksTable* table;
    int32_t next = 0;
    bool animate = false;
};

} // namespace

// Gives null for a null tile and for a tile of another type, so callers test the result once.
HOMTripeaksTile* AsCard(tabletop::TableTile* tile) { return dynamic_cast<HOMTripeaksTile*>(tile); }
const HOMTripeaksTile* AsCard(const tabletop::TableTile* tile) { return dynamic_cast<const HOMTripeaksTile*>(tile); }

HOMTripeaksTable::HOMTripeaksTable(HOMMinigameBase* tableOwner) : owner(tableOwner) {}

HOMTripeaksTable::~HOMTripeaksTable()
{
    // The editors' brushes take their previews out of the table first.
    retiredEditor.reset();
    editor.reset();
    // Has to run here, while the table's own lists still exist.
    Clear(tabletop::kBoardAll);
}

// --- Tiles -----------------------------------------------------------------------------------

tabletop::TableTile* HOMTripeaksTable::CreateTile(const std::string& name, int32_t value)
{
    // The factory is asked first; a name it makes nothing for becomes a plain card.
    if (tabletop::TableTile* made = TripeaksTileFactory::Create(this, name, value))
        return made;
    return new HOMTripeaksTile(this, name, value);
}

bool HOMTripeaksTable::IsPileCard(const tabletop::TableTile* tile) const
{
    return tile && std::find(pile.begin(), pile.end(), tile) != pile.end();
}

bool HOMTripeaksTable::IsPlayable(tabletop::TableTile* tile)
{
    const HOMTripeaksTile* card = AsCard(tile);
    return card && card->CanPlay() && !card->IsAnimating() && IsTileFree(tile);
}

bool HOMTripeaksTable::Matches(const tabletop::TableTile* a, const tabletop::TableTile* b) const
{
    const HOMTripeaksTile* x = AsCard(a);
    const HOMTripeaksTile* y = AsCard(b);
    // Asked both ways, so it is enough that one of the two cards accepts the other.
    return x && y && (x->Matches(y) || y->Matches(x));
}

tabletop::TableTile* HOMTripeaksTable::GetHintTile()
{
    // An empty list would make the modulo divide by zero. The cards are those found by the last
    // recount.
    if (playable.empty())
        return nullptr;
    return playable[static_cast<size_t>(math::CrtRand()) % playable.size()];
}

void HOMTripeaksTable::Discard(tabletop::TableTile* tile)
{
    // Deletion is put off, because Land can run inside the Tick of the very card being discarded.
    // The search keeps a tile from being listed, and so deleted, twice.
    if (tile && std::find(discarded.begin(), discarded.end(), tile) == discarded.end())
        discarded.push_back(tile);
}

void HOMTripeaksTable::DeleteDiscarded()
{
    DeleteOwned(discarded);
}

void HOMTripeaksTable::ClearPile()
{
    for (HOMTripeaksTile* card : pile) {
        // Out of its cell first, so that the table no longer holds a card that is due for
        // deletion.
        RemoveTile(card);
        Discard(card);
    }
    pile.clear();
    currentPile = nullptr;
}

// --- Games and deals -------------------------------------------------------------------------

bool HOMTripeaksTable::LoadBoard(const std::string& path, int32_t flags)
{
    RetireEditor();
    // The table keeps the larger of the old and new sizes: 20 by 15 before and 24 by 12 from the
    // file gives 24 by 15. This comes before NewGame, which places the deck from the right and
    // bottom edges.
    const int32_t oldWidth = width;
    const int32_t oldHeight = height;
    const bool read = TableBase::LoadBoard(path, flags);
    boardPath = path;
    if (width != oldWidth || height != oldHeight)
        Resize(std::max(width, oldWidth), std::max(height, oldHeight));
    if (read) {
        NewGame();
    } else {
        // No board, no game: an empty deal would count as won at once.
        tilesCounted = layoutLeft = availableMoves = 0;
        needsRecount = false;
        savedLayout.clear();
        reloadPending = false;
    }
    return read;
}

void HOMTripeaksTable::Clear(int32_t flags)
{
    // Moving cards lie in no cell, so clearing the layers would not reach them.
    DeleteOwned(moving);
    DeleteDiscarded();
    ClearPile();
    // A second time, for the cards ClearPile has just discarded.
    DeleteDiscarded();
    playable.clear();
    bag.reset();
    if (deck && (flags & tabletop::kBoardLayers) == 0) {
        // The deck's layer stays: the deck goes now, as it would with it.
        RemoveTile(deck);
        delete deck;
    }
    // When the layers are cleared too, the deck goes with its layer and only the pointer is
    // dropped here.
    deck = nullptr;
    TableBase::Clear(flags);
}

void HOMTripeaksTable::NewGame()
{
    tilesCounted = layoutLeft = availableMoves = 0;
    // The table counts as busy until a later tick finds it at rest.
    busy = wasBusy = true;
    needsRecount = true;
    savedLayout.clear();
    reloadPending = false;
    if (!record)
        return;
    bag = std::make_unique<tabletop::ValueBag>();
    // A DeckC of 0 or less is taken as 1.
    bag->Init(kCardValues, std::max(record->DeckC, 1));
    if (deck) {
        RemoveTile(deck);
        delete deck;
        deck = nullptr;
    }
    tabletop::TableTile* made = CreateTile("deck", 0);
    // The offsets count from the far edges: width 20 with DeckOffsetX 2 gives column 17.
    const int32_t column = width - record->DeckOffsetX - 1;
    const int32_t row = height - record->DeckOffsetY - 1;
    if (PlaceTile(made, 0, column, row)) {
        deck = AsCard(made);
    } else {
        // Kept without a cell it would be drawn nowhere and copied by every draw.
        LOG_MSG(util::MSG_BADDATA, "tripeaks") << record->Name << ": the deck does not fit at (" << column << ", "
                                               << row << ") of " << boardPath << "; the game runs without a deck";
        delete made;
    }
    // savedLayout is empty here, so the values go to the cards the board file has placed.
    Deal(false, true);
}

void HOMTripeaksTable::GatherVisit(tabletop::TableTile*& cell, tabletop::TableBase& base, void* data)
{
    auto& walk = *static_cast<Walk*>(data);
    HOMTripeaksTable& table = *walk.table;
    HOMTripeaksTile* card = AsCard(cell);
    if (!card || card->IsDeck() || !table.deck)
        return;
    // Pile cards fly back too but are not saved, as DealPile makes new ones from the record.
    if (!table.IsPileCard(card))
        table.savedLayout.push_back({card->name, card->value, card->layer ? card->layer->LayerID : 0, card->column,
                                     card->row});
    card->MoveTo("undeal", table.deck, walk.next++);
    table.busy = true;
    (void)base;
}

void HOMTripeaksTable::DealVisit(tabletop::TableTile*& cell, tabletop::TableBase& /*base*/, void* data)
{
    auto& walk = *static_cast<Walk*>(data);
    HOMTripeaksTable& table = *walk.table;
    HOMTripeaksTile* card = AsCard(cell);
    if (!card)
        return;
    // The deck gets no value, so it uses up none of the bag.
    if (!card->IsDeck() && table.bag)
        card->SetValue(table.bag->Draw());
    card->Deselect();
    if (walk.animate && table.deck) {
        card->MoveFrom("deal", table.deck, walk.next++);
        table.busy = true;
    }
}

void HOMTripeaksTable::Deal(bool undeal, bool animate)
{
    // These pointers would outlive the cards that are about to go.
    playable.clear();
    Walk walk{this, 0, animate};
    if (undeal) {
        ForEachTile(&GatherVisit, &walk, tabletop::kWalkTopLayerFirst | tabletop::kWalkRightToLeft |
                                             tabletop::kWalkBottomToTop);
        // Emptied only after the walk, since GatherVisit tells pile cards by this list.
        pile.clear();
        currentPile = nullptr;
        return;
    }
    // Fills the cells that were occupied when the cards were gathered. The saved value is just a
    // start; DealVisit draws a new one.
    for (const SavedTile& saved : savedLayout) {
        tabletop::TableTile* tile = CreateTile(saved.name, saved.value);
        if (!PlaceTile(tile, saved.layer, saved.column, saved.row))
            delete tile;
    }
    savedLayout.clear();
    ForEachTile(&DealVisit, &walk, 0);
    // The pile continues the numbering of the walk. The deck takes a number as well, so 18 layout
    // cards and the deck let the pile start at 19.
    DealPile(animate, animate ? walk.next : 0);
    // The counts of the last deal no longer hold.
    needsRecount = true;
}

void HOMTripeaksTable::DealPile(bool animate, int32_t firstIndex)
{
    if (!bag)
        return;
    ClearPile();
    if (!record)
        return;
    for (int32_t i = 0; i < record->PileC; ++i) {
        const int32_t value = bag->Draw();
        auto* card = AsCard(CreateTile("card", value));
        // PileSpacing 1 and PileOffsetX 4 give the columns 4, 7 and 10.
        const int32_t column = (record->PileSpacing + 2) * i + record->PileOffsetX;
        if (card && PlaceTile(card, 0, column, height - record->PileOffsetY - 1)) {
            pile.push_back(card);
            if (animate && deck)
                card->MoveFrom("deal_stack", deck, firstIndex + i);
        } else {
            // The value goes back, so a card that does not fit takes nothing out of the game.
            bag->Return(value);
            Discard(card);
        }
    }
    if (pile.empty() && record->PileC > 0)
        LOG_MSG(util::MSG_BADDATA, "tripeaks") << record->Name << ": no pile card fits at (" << record->PileOffsetX
                                               << ", " << height - record->PileOffsetY - 1 << ") of " << boardPath
                                               << "; no card can be played";
}

void HOMTripeaksTable::DrawFromDeck()
{
    if (!CanDraw())
        return;
    // One card for each pile place, as long as the bag lasts: with three places and two values
    // left, the third keeps its card.
    for (size_t i = 0; i < pile.size(); ++i) {
        const int32_t value = bag->Draw();
        auto* card = AsCard(CreateTile("card", value));
        if (!card) {
            bag->Return(value);
            continue;
        }
        // The card borrows the deck's position as the start of its flight but is not placed there;
        // the cell still holds the deck.
        card->layer = deck->layer;
        card->column = deck->column;
        card->row = deck->row;
        moving.push_back(card);
        card->MoveTo("deal_stack", pile[i], static_cast<int32_t>(i));
        if (!card->IsAnimating())
            std::erase(moving, card);
        if (bag->Remaining() <= 0)
            break;
    }
    // The selected card may be about to be covered, so the player's next match chooses a pile card
    // afresh.
    if (currentPile)
        currentPile->Deselect();
    currentPile = nullptr;
    busy = true;
    needsRecount = true;
    if (owner)
        HOMMinigameEventHub::Get().Dealt.Notify(owner, nullptr);
}

void HOMTripeaksTable::Redeal(bool reload)
{
    // Refused while cards move and once the layout is empty, so a won game is not dealt again.
    if (!IsIdle() || layoutLeft <= 0)
        return;
    if (!deck) {
        // Nothing can be gathered without a deck: the board is dealt afresh.
        LoadBoard(boardPath, tabletop::kBoardLayers);
        return;
    }
    // Read by Tick once the gathered cards are at rest: true loads the board file again, false
    // deals the saved cells.
    reloadPending = reload;
    Deal(true, true);
}

// --- Play ------------------------------------------------------------------------------------

void HOMTripeaksTable::OnTileClick(tabletop::TableTile* clicked)
{
    HOMTripeaksTile* tile = AsCard(clicked);
    if (!IsIdle() || !tile || tile == currentPile || !IsPlayable(tile))
        return;
    // A tile that deals with the click itself ends it here.
    if (tile->OnClick())
        return;
    // A pile card is not played but becomes the one the next card must match.
    if (IsPileCard(tile)) {
        if (currentPile)
            currentPile->Deselect();
        currentPile = tile;
        tile->Select();
        return;
    }
    if (!currentPile || !Matches(currentPile, tile)) {
        // The selected pile card does not fit, so one that does is picked at random and the player
        // need not select it first.
        std::vector<HOMTripeaksTile*> matching;
        for (HOMTripeaksTile* card : pile)
            if (Matches(card, tile))
                matching.push_back(card);
        if (!matching.empty()) {
            if (currentPile)
                currentPile->Deselect();
            currentPile = matching[static_cast<size_t>(math::CrtRand()) % matching.size()];
            currentPile->Select();
        }
    }
    // Tested again, because the search may have found no matching pile card.
    if (!currentPile || !Matches(currentPile, tile))
        return;
    // Out of its cell, still naming its layer: it flies from where it lay.
    if (tile->layer)
        tile->layer->Cell(tile->column, tile->row) = nullptr;
    // With its cell emptied, the tile is held by this list until it lands; Tick and Render reach
    // it through here.
    moving.push_back(tile);
    busy = true;
    needsRecount = true;
    tile->MoveTo("slide", currentPile, 0);
}

bool HOMTripeaksTable::TakePlace(HOMTripeaksTile* tile, HOMTripeaksTile* target)
{
    // Noted before the target leaves its cell, so the place is still known afterwards.
    tabletop::TableLayer* layer = target->layer;
    const int32_t column = target->column;
    const int32_t row = target->row;
    if (layer)
        layer->TakeTile(target);
    Discard(target);
    if (tile->layer)
        tile->layer->TakeTile(tile);
    tile->layer = nullptr;
    // On failure the place stays empty and both cards end up discarded.
    if (layer && layer->PlaceTile(tile, column, row))
        return true;
    LOG_MSG(util::MSG_BADDATA, "tripeaks") << "A card could not take the place (" << column << ", " << row
                                           << ") it flew to";
    Discard(tile);
    return false;
}

void HOMTripeaksTable::Land(HOMTripeaksTile* tile, HOMTripeaksTile* target)
{
    if (!tile || !target)
        return;
    std::erase(moving, tile);
    // A gathered card: its value returns to the bag for the next deal and the card itself is
    // dropped.
    if (target == deck) {
        if (bag)
            bag->Return(tile->value);
        if (tile->layer)
            tile->layer->TakeTile(tile);
        Discard(tile);
        return;
    }
    // Position and selection are noted before TakePlace discards the target.
    const auto at = std::find(pile.begin(), pile.end(), target);
    const bool wasCurrent = target == currentPile;
    if (!TakePlace(tile, target)) {
        // The pile loses this place, so no pointer to the discarded card stays in it.
        if (at != pile.end())
            pile.erase(at);
        if (wasCurrent)
            currentPile = nullptr;
        return;
    }
    // Replaced in the same slot, so the order of the pile stays as dealt.
    if (at != pile.end())
        *at = tile;
    // A played card inherits the selection of the card it covers. After a draw nothing is
    // selected, so drawn cards land unselected.
    if (wasCurrent) {
        currentPile = tile;
        tile->Select();
    }
}

void HOMTripeaksTable::CountVisit(tabletop::TableTile*& cell, tabletop::TableBase& /*base*/, void* data)
{
    HOMTripeaksTable& table = *static_cast<HOMTripeaksTable*>(data);
    // Counted before the tests below, so the deck and the pile are included; Recount takes them
    // off again.
    ++table.tilesCounted;
    HOMTripeaksTile* card = AsCard(cell);
    if (!card || card == table.deck || table.IsPileCard(card) || !table.IsPlayable(card))
        return;
    for (const HOMTripeaksTile* top : table.pile)
        if (table.Matches(top, card)) {
            table.playable.push_back(card);
            ++table.availableMoves;
            // Leaves at the first match, so a card that fits two pile cards counts as one move.
            return;
        }
}

void HOMTripeaksTable::Recount()
{
    availableMoves = layoutLeft = tilesCounted = 0;
    playable.clear();
    ForEachTile(&CountVisit, this, 0);
    // A card flying to the pile has left the layout and is not counted.
    for (const HOMTripeaksTile* card : moving)
        if (!IsPileCard(card->landingTarget))
            ++tilesCounted;
    // With 18 layout cards, one pile card and the deck, 20 tiles are counted and 20 - 1 - 1 leaves
    // 18.
    layoutLeft = tilesCounted - static_cast<int32_t>(pile.size()) - (deck ? 1 : 0);
    needsRecount = false;
}

// --- Per frame -------------------------------------------------------------------------------

void HOMTripeaksTable::Tick(float dt)
{
    retiredEditor.reset();
    // busy is worked out anew in each tick; wasBusy keeps the previous result.
    wasBusy = busy;
    busy = false;
    TableBase::Tick(dt);
    if (!moving.empty()) {
        // Runs backwards, so removing the current card does not shift those still to come.
        for (size_t i = moving.size(); i-- > 0;) {
            HOMTripeaksTile* card = moving[i];
            card->Tick(dt);
            // A card that landed has left the list already.
            if (i < moving.size() && moving[i] == card) {
                if (card->IsAnimating()) {
                    busy = true;
                } else {
                    moving.erase(moving.begin() + static_cast<std::ptrdiff_t>(i));
                    // A card that stopped without holding a cell belongs to no layer and would be
                    // lost, so it is discarded.
                    if (!card->layer || card->layer->TileAt(card->column, card->row) != card)
                        Discard(card);
                }
            }
        }
        // Dealing and counting wait for a tick that starts its checks with no card in flight.
        return;
    }
    // A filled savedLayout at rest means the gathering is over and the next deal is due.
    if (!savedLayout.empty() && !busy) {
        if (reloadPending) {
            reloadPending = false;
            LoadBoard(boardPath, tabletop::kBoardLayers);
        } else {
            Deal(false, true);
        }
        return;
    }
    if (needsRecount) {
        // While cards still move, needsRecount stays set and the count is tried again on the next
        // tick.
        if (!busy)
            Recount();
        return;
    }
    // Reached with nothing moving, dealing or waiting to be counted, and outside the cards' own
    // ticks.
    if (!busy)
        DeleteDiscarded();
}

void HOMTripeaksTable::Render(bool flag)
{
    TableBase::Render(flag);
    // These cards are in no cell, so they are drawn here, after the table and therefore over it.
    for (HOMTripeaksTile* card : moving) {
        card->Render();
        card->Refresh();
    }
    RenderCardCount();
}

} // namespace hom
