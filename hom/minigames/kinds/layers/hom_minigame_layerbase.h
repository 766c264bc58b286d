#pragma once
// The base of the stacking minigames: overlapping room items have their
// stacking order scrambled, and a click brings an item to the front while
// the items that lay in front of it move one step back. Stacking is the
// room items' layer numbers: a lower number lies in front. The item under
// the pointer glows while it can be moved. The layering the room layout
// gives is the solved state; a game starts afresh whenever it opens, and
// each layer change goes into the player's item save data. The game may
// derive kinds of its own, so the family's operations stay virtual.
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "hom/minigames/hom_minigame_base.h"

namespace hom {

class HOMMinigameFactory;
struct ItemListEntry;

class HOMMinigameLayerBase : public HOMMinigameBase {
public:
    static constexpr int32_t kFamily = 11;

    // One stacked item; owned by the minigame.
    struct LayerRecord {
        // Owned by the room.
        HOMItem* item = nullptr;
        const ItemListEntry* entry = nullptr;
        // The layer the room layout gave: the solved state.
        int32_t initialLayer = 0;
    };

    explicit HOMMinigameLayerBase(HOMRoom* room);
    ~HOMMinigameLayerBase() override;

    // --- Operations of the minigame base ------------------------------------------------
    bool SetData(const MinigameInfo* row) override;
    void Open() override;
    void Close() override;
    void Tick(float dt) override;
    bool IsRoundComplete() override;
    void UpdateProgress() override;
    int32_t OnItemClick(HOMGameItem* clicked) override;
    bool GetItemState(HOMItem* item, int32_t& flags) override;

    // --- The family's operations, in this order ----------------------------------------
    virtual void SetupItems() = 0;
    // Scrambles the layering at a fresh start.
    virtual void ShuffleLayers() = 0;
    virtual bool IsMovable(LayerRecord* record) = 0;
    virtual bool IsLayerCorrect(LayerRecord* record) = 0;
    virtual bool CheckSolved() = 0;
    // The lowest and highest layers of the records now.
    virtual void CheckLayering();
    // A record for the room item of that name, made active; none when the
    // room lacks it.
    virtual LayerRecord* AddRecord(const std::string& itemName, const ItemListEntry* entry);
    // Where a clicked record goes: the stored lowest layer.
    virtual int32_t TargetLayer(LayerRecord* record);
    // The record to the layer; the records between its old layer and the
    // target each move one step back.
    virtual void MoveToLayer(LayerRecord* record, int32_t target);

    // --- Further operations -------------------------------------------------------------------
    // The first record of the item; none for no item.
    LayerRecord* RecordOf(const HOMItem* item) const;
    void DeleteRecords();
    // The records sorted by their items' current layers, highest first.
    void SortRecords();

    // --- State -------------------------------------------------------------------------------------
    // Item-list order until the first move, then by current layer, highest first.
    std::vector<LayerRecord*> records;
    LayerRecord* hovered = nullptr;
    int32_t lowestLayer = 0;
    int32_t highestLayer = 1;

protected:
    // Switches the hovered record's glow off and forgets it.
    void DropHover();
    // A layer change that the player's item save data takes.
    static void SetSavedLayer(HOMItem* item, int32_t layer);
};

// The layer kinds of the framework.
void RegisterLayerKinds(HOMMinigameFactory& factory);

} // namespace hom
