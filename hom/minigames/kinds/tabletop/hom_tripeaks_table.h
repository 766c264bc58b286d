#pragma once
// The card table of the tripeaks solitaire. The board file gives only where
// the cards lie; every deal gives them new values from a bag of the 52 card
// values. A row of face-up pile cards lies along the bottom edge and a deck
// at the bottom right. A free layout card one rank above or below a pile
// card (ace and king are neighbours) slides onto it and takes its place; a
// click on a pile card makes it the current one; the deck deals a fresh row
// of pile cards while it lasts. The game is won when no layout card is
// left. The host minigame decides when the game is over, draws for a stuck
// player and gathers the cards for a new deal.
//
// Play waits for the table to be idle: no card flew in this tick nor in the
// one before. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hom/tabletop/table_base.h"
#include "hom/tabletop/value_bag.h"

namespace hom {

class HOMMinigameBase;
class HOMTripeaksEditor;
class HOMTripeaksTile;
struct TripeaksInfo;

class HOMTripeaksTable : public tabletop::TableBase {
public:
    // Where a gathered card lay, to deal it there again.
    struct SavedTile {
        std::string name;
        int32_t value = 0;
        int32_t layer = 0;
        int32_t column = 0;
        int32_t row = 0;
    };

    // The owner is told when the deck deals (may be null).
    explicit HOMTripeaksTable(HOMMinigameBase* owner);
    ~HOMTripeaksTable() override;

    // --- Operations of the table base ------------------------------------------------------
    void Tick(float dt) override;
    // The layers, then the cards in flight over them.
    void Render(bool flag) override;
    // Reads the board and starts a new game on it; a board never shrinks
    // the table. A board that cannot be read starts no game.
    bool LoadBoard(const std::string& path, int32_t flags) override;
    void Clear(int32_t flags) override;
    // A tile of the registered kind, else a plain card of that name.
    tabletop::TableTile* CreateTile(const std::string& name, int32_t value) override;
    // A random playable card; none when there is none.
    tabletop::TableTile* GetHintTile() override;

    // --- The table's operations, in slot order -----------------------------------------------
    // What a click on the tile does: plays it, makes it the current pile
    // card or, for the deck, deals.
    virtual void OnTileClick(tabletop::TableTile* tile);
    virtual void Recount();
    // Gathers every card into the deck for a new deal: of the same layout,
    // or, with reload, of the board file.
    virtual void Redeal(bool reload);
    virtual bool IsPlayable(tabletop::TableTile* tile);
    virtual bool Matches(const tabletop::TableTile* a, const tabletop::TableTile* b) const;

    // New pile cards fly from the deck onto the old ones while the bag lasts.
    void DrawFromDeck();
    // A card's flight with a landing target ended: it takes the target's place.
    void Land(HOMTripeaksTile* tile, HOMTripeaksTile* target);
    // Neither busy now nor in the tick before.
    bool IsIdle() const { return !busy && !wasBusy; }
    // A deck, draws left in its bag and pile cards for them to land on.
    bool CanDraw() const { return bag && deck && !pile.empty() && bag->Remaining() > 0; }
    bool IsPileCard(const tabletop::TableTile* tile) const;

    // --- State -------------------------------------------------------------------------------
    HOMMinigameBase* owner;
    // The game's record, which the owner sets before loading the board; the
    // cards take their pictures from it.
    const TripeaksInfo* record = nullptr;
    std::unique_ptr<tabletop::ValueBag> bag;
    HOMTripeaksTile* deck = nullptr;
    HOMTripeaksTile* currentPile = nullptr;
    std::vector<HOMTripeaksTile*> pile;
    std::vector<HOMTripeaksTile*> moving; // owned: flying outside any cell
    std::vector<tabletop::TableTile*> discarded; // owned: deleted when idle
    std::vector<HOMTripeaksTile*> playable;
    int32_t tilesCounted = 0;
    int32_t layoutLeft = 0;
    int32_t availableMoves = 0;
    bool busy = false;
    bool wasBusy = false;
    bool needsRecount = false;
    std::vector<SavedTile> savedLayout;
    bool reloadPending = false;

    // --- The table's editor ------------------------------------------------------------------
    // Made when there is none and the request is forced or no deal runs;
    // making it ends the running game. The table's editor, or null.
    HOMTripeaksEditor* StartEditor(bool forced);
    // The editor goes and a new game is dealt on the board as it stands.
    void EndEditor();
    std::unique_ptr<HOMTripeaksEditor> editor;
    // The editor a board load replaced while its own key handler ran: it
    // goes once that handler has returned (the next StartEditor or Tick).
    std::unique_ptr<HOMTripeaksEditor> retiredEditor;

private:
    void NewGame();
    // The deck, the pile and the game's counts go; the layout stays.
    void EndGameForEditor();
    // A load while the editor exists and no deal runs retires the editor.
    void RetireEditor();
    // "Cards: <tiles of every layer>" while the editor exists.
    void RenderCardCount();
    void Deal(bool undeal, bool animate);
    void DealPile(bool animate, int32_t firstIndex);
    void ClearPile();
    void Discard(tabletop::TableTile* tile);
    void DeleteDiscarded();
    // Takes the target's cell; false (the tile discarded) when it does not fit.
    bool TakePlace(HOMTripeaksTile* tile, HOMTripeaksTile* target);

    static void DealVisit(tabletop::TableTile*& cell, tabletop::TableBase& table, void* data);
    static void GatherVisit(tabletop::TableTile*& cell, tabletop::TableBase& table, void* data);
    static void CountVisit(tabletop::TableTile*& cell, tabletop::TableBase& table, void* data);
};

// The tripeaks tile behind a table tile, or null.
HOMTripeaksTile* AsCard(tabletop::TableTile* tile);
const HOMTripeaksTile* AsCard(const tabletop::TableTile* tile);

} // namespace hom
