#pragma once
// The base of the drop minigames: the player picks up a source item, which
// carries a value (a colour name, an ingredient), and drops it on target
// items until every target shows its goal value. The base keeps one record
// per usable item-list entry and does what the kinds share: reading the
// entries' CustomData, the selection, the drop and its report, the start
// values, hints played through the click automator, the reset, completion
// and the save record's view. A kind finds each record's room item, shows
// a value on a target and draws the source the player holds; the game may
// derive kinds of its own, so the family's operations stay virtual.
//
// Sources: hom_minigame_dropbase.cpp (settings, records, start values,
// saving), hom_minigame_dropbase_play.cpp (clicks, drops, hints, reset,
// completion, drawing). Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/minigames/save/minigame_save_sources.h"

namespace hom {

class HOMMinigameFactory;
struct ItemListEntry;

class HOMMinigameDropBase : public HOMMinigameBase, public DropSaveSource {
public:
    static constexpr int32_t kFamily = 7;

    // One usable item-list entry; owned by the minigame.
    struct DROP_ITEMSET {
        // Owned by the room; may stay null when the kind finds none.
        HOMItem* item = nullptr;
        const ItemListEntry* entry = nullptr;
        // A source's carried value; a target's goal.
        std::string value;
        // The value last shown on a target.
        std::string current;
        // A target's start value; empty: a random source value is dealt.
        std::string initial;
        bool isSource = false;
        bool correct = false;
    };

    explicit HOMMinigameDropBase(HOMRoom* room);
    ~HOMMinigameDropBase() override;

    // --- Operations of the minigame base ------------------------------------------------
    bool SupportsReset() override { return true; }
    bool SetData(const MinigameInfo* row) override;
    void ReadSettings() override;
    void Open() override;
    void Close() override;
    void Tick(float dt) override;
    bool IsRoundComplete() override;
    void UpdateProgress() override;
    void OnComplete() override;
    void Reset(const MinigameResetItem* record) override;
    void RenderMain(const math::Vec2& offset, float scale) override;
    int32_t OnItemClick(HOMGameItem* clicked) override;
    int32_t ShowHint(int32_t value) override;
    // A click on no usable item: with HideSelected, a click on the hidden
    // source's place puts it back.
    void OnMisclick() override;
    // The button let go over an item at the end of a drag: the selection
    // goes unless KeepCursor.
    int32_t OnItemDrop(HOMGameItem* dropped) override;
    bool GetItemState(HOMItem* item, int32_t& flags) override;

    // --- The family's operations, in this order ----------------------------------------
    virtual void SetupItems();
    // Value, initial and isSource from an entry's CustomData.
    virtual bool ParseCustomData(DROP_ITEMSET* record, const std::string& text);
    // The value against the record's value, case ignored.
    virtual bool MatchesValue(DROP_ITEMSET* record, const std::string& value);
    // Judges a drop and reports it.
    virtual void DropOnTarget(DROP_ITEMSET* target, const std::string& value);
    // A target clicked with no source selected.
    virtual void OnTargetClicked(DROP_ITEMSET* /*target*/) {}
    // Every target's start value at a fresh start.
    virtual void AssignInitialValues();
    virtual bool ResolveItem(DROP_ITEMSET* record) = 0;
    // Makes the value the target's current one and shows it.
    virtual void ApplyValue(DROP_ITEMSET* target, const std::string& value) = 0;
    // The selected source at the pointer, every frame while there is one.
    virtual void RenderSelected(DROP_ITEMSET* source, const math::Vec2& offset, float scale) = 0;
    virtual void SelectSource(DROP_ITEMSET* record);

    // --- Further operations -------------------------------------------------------------------
    // The first record of the item; none for no item.
    DROP_ITEMSET* RecordOf(const HOMItem* item) const;
    void DeleteRecords();

    // --- The save record's view -------------------------------------------------------------------
    std::vector<DropEntry> SavedDrops() override;
    void RebuildDrops() override { SetupItems(); }
    bool RestoreDrop(const std::string& itemName, const std::string& value) override;

    // --- State -------------------------------------------------------------------------------------
    std::vector<DROP_ITEMSET*> records;
    DROP_ITEMSET* selected = nullptr;
    bool lockCorrect = false;
    bool keepCursor = false;
    bool highlightHint = false;
    bool enableFX = false;
    bool hideSelected = false;

protected:
    // The source's item hidden for the while it is held, or shown again.
    static void SetHeldHidden(DROP_ITEMSET* source, bool hidden);
};

// The drop kinds of the framework, registered from their own sources.
void RegisterDropKinds(HOMMinigameFactory& factory);

} // namespace hom
