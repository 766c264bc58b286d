#pragma once
// The hidden-object scene ("ho_normal"): a list of things to find in a
// painted room. Its rows of the item list are chosen for the round, items
// are drawn against the row's ItemC by difficulty, drawn items of one group
// become one group entry; a click on a listed item finds it and its found
// transition carries it to the list, hints point at what is left (single
// items before combinations before the activators of slave scenes), and
// the scene keeps its entries in the hidden-object save record. Every other
// hidden-object kind derives from it. Main thread only.
//
// Sources: hom_minigame_ho.cpp (settings, set-up, the item list and
// groups, opening, validation, queries, the save source),
// hom_minigame_ho_play.cpp (clicks, found transitions, the list shown,
// completion, hints), hom_minigame_ho_debug.cpp (the developer menu's
// reveal commands and cheat copy, Ctrl+A).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "hom/minigames/hom_minigame_base.h"
#include "hom/minigames/kinds/ho/ho_hint_info.h"
#include "hom/minigames/save/minigame_save_sources.h"

namespace hom {

class HOMItemTransition;
struct ItemGroupInfo;
struct ItemListEntry;

class HOMMinigameHO : public HOMMinigameBase, public HOSaveSource {
public:
    using HO_ITEM = HOItemEntry;
    using HO_GROUP = HOGroupEntry;
    using Rows = std::vector<const ItemListEntry*>;

    // Family code of every hidden-object scene.
    static constexpr int32_t kFamily = 1;
    // The colour of list entries that cannot be found now: red 0.75,
    // green 0.75, blue 0, opaque.
    static constexpr int32_t kUnavailableColour = static_cast<int32_t>(0xFFBFBF00u);

    explicit HOMMinigameHO(HOMRoom* room);
    ~HOMMinigameHO() override;

    // --- Base operations -----------------------------------------------------------------
    bool SetData(const MinigameInfo* row) override;
    void ReadSettings() override;
    void Open() override;
    void Close() override;
    void Tick(float dt) override;
    bool IsRoundComplete() override;
    bool AllFound() override;
    void UpdateProgress() override;
    void OnComplete() override;
    int32_t OnItemClick(HOMGameItem* clicked) override;
    int32_t ShowHint(int32_t value) override;
    bool GetItemState(HOMItem* item, int32_t& flags) override;
    // While a cheat copy is open, Ctrl+A stops it.
    bool OnKey(const input::KeyState& key) override;
    // After the base's entries: "Reveal Items", "Reveal Everything", and
    // "Start cheat ho" (on the cheat copy "Stop cheat ho").
    void AddDebugMenu() override;
    // With FindHidden the listed items show only while the scene is played.
    void OnActivate() override;
    void OnDeactivate() override;

    // --- The scene's own operations, overridden by the variants ---------------------------
    // The difficulty level that replaces the store's; -1 for none.
    virtual int32_t GetDifficultyOverride() { return -1; }
    // Rebuilds every entry from the room items.
    virtual void BuildItemList(const std::vector<HOMItem*>& items);
    virtual void AddExternalItems(const Rows& rows);
    // Group entries within what ItemC leaves after the single entries: one
    // pass over the rows, each at most once, until the budget is used up.
    virtual void AddGroups(const Rows& rows);
    virtual void AddExternalGroups(const Rows& rows);
    // A single entry (skipping found ones with openOnly) of the record, else
    // with searchGroups a group entry that takes it; its group to outGroup.
    virtual bool FindEntryForInfo(const ItemInfo* info, bool openOnly, bool searchGroups,
                                  const ItemGroupInfo** outGroup);
    virtual bool IsListedItem(HOMItem* item, bool openOnly);
    virtual bool FindGroupOfItem(HOMItem* item, bool openOnly, const ItemGroupInfo** outGroup);
    virtual bool IsSlaveScene() { return false; }
    virtual bool SupportsSlaveScenes() { return true; }
    virtual bool SupportsGroups() { return true; }
    virtual bool SupportsExternals() { return true; }
    // True: a slave scene passes its hint requests on to this scene.
    virtual bool HintsForSlaves() { return false; }
    virtual void OnSlaveOpened(HOMMinigameHO* /*slave*/) {}
    virtual void OnSlaveClosed(HOMMinigameHO* /*slave*/) {}
    // True: a slave scene resets its items at set-up.
    virtual bool ResetsSlave(HOMMinigameHO* /*slave*/) { return false; }
    virtual void DetectCombinations();
    virtual void SelectListRows();
    virtual void SetupItems();
    virtual void OnListBuilt(int32_t& /*count*/) {}
    virtual void ShowListedItem(HOMItem* item);
    virtual void HideFoundItem(HOMItem* item);
    virtual void PlayFoundTransition(HOMItem* item, const ItemGroupInfo* group);
    // A found item's transition has started and takes the item away.
    virtual void OnFoundTransitionStarted(HOMItemTransition* /*transition*/) {}
    virtual bool ValidateItem(HOMItem* item);
    // Not busy; a null item is ready.
    virtual bool IsItemReady(HOMItem* item);
    virtual bool CanHintItem(HOMItem* item);
    // A combination is hinted with the item only while the list still shows
    // the entry the hint prerequisites tie the item to.
    virtual bool CanHintCombinationItem(HOMItem* item);
    virtual bool IsItemUnavailable(HOMItem* item, bool findHidden);
    virtual bool ShowsEntry(const HO_ITEM* /*single*/, const HO_GROUP* /*group*/) { return true; }
    // True: the single entry counts as found when the scene starts afresh.
    virtual bool StartsFound(const HO_ITEM& /*single*/) { return false; }
    virtual bool EndsRoundWithoutEffect() { return false; }
    // True: a wrong click passes the clicked item to OnItemWrong.
    virtual bool PassesWrongItem() { return false; }
    virtual bool HidesAllUnusedRows() { return false; }
    virtual bool CountsOnlyOpenEntries() { return true; }
    virtual std::string GetFoundTransitionName() { return foundTransition; }
    virtual bool AllowsRewardItem() { return true; }
    // True without an interface; else whether it lists the name.
    virtual bool IsListedInUI(const std::string& name);
    virtual bool SkipListRow(const ItemListEntry* /*row*/) { return false; }
    virtual void OnItemsDrawn(std::vector<HOMItem*>& /*pool*/, std::vector<HOMItem*>& /*statics*/,
                              Rows& /*externals*/, Rows& /*groupRows*/, Rows& /*externalGroups*/,
                              int32_t& /*remaining*/, HOMItem*& /*reward*/)
    {
    }
    virtual bool SkipRow(const ItemListEntry* /*row*/) { return false; }
    virtual bool SkipUniqueSet(const Rows& /*rows*/) { return false; }
    virtual void CollectHintTargets(HOHintList& list);
    virtual void ScoreHints(HOHintList& list);
    virtual const HOHintInfo* PickHint(const HOHintList& list);
    virtual int32_t HintPriority(int32_t kind);
    virtual void OnHintTargetsCollected(std::vector<HOMItem*>& /*items*/) {}
    virtual void RunSingleHint(HOMItem* item);
    virtual void RunCombinationHint(HOMItem* item);
    virtual void RunSlaveHint(HOMItem* activator, const std::string& minigameName);
    // A hint of a kind a variant adds (kinds above the slave hint).
    virtual void RunVariantHint(const HOHintInfo& /*hint*/) {}

    // The first row of the item list that accepts the name (in list order,
    // by the row's name test); false, and out untouched, when none does.
    bool FindListRow(const std::string& name, const ItemListEntry** out, bool useGroups) const;
    // Makes items of the room glow with the policy's hint glow: the open
    // entries (hidden items of FindHidden shown first), or with all every
    // row of the item list.
    void HighlightItems(bool all, HOMRoom* in);
    // The scene is the cheat copy: its menu stops the cheat instead of
    // starting one.
    void SwitchCheatMenu();
    // The room of a slave scene open over this scene's room, or null.
    HOMRoom* FindOpenSlaveRoom(HOMMinigameHO** slave = nullptr) const;
    // Whether the item counts for the group (first group only unless Multigroup).
    bool InGroup(const HOMItem* item, const ItemGroupInfo* group) const;
    bool RecordInGroup(const ItemInfo* info, const ItemGroupInfo* group) const;
    // The room's visible items of the group.
    int32_t CountGroupItems(const ItemGroupInfo* group, std::vector<HOMItem*>* out) const;

    // --- Save source -----------------------------------------------------------------------
    std::vector<HOItemEntry>& SavedItems() override { return items; }
    std::vector<HOGroupEntry>& SavedGroups() override { return groups; }
    std::array<int32_t, 4>& SavedCounters() override { return counters; }
    void RestoreFound(HOMItem* item) override { HideFoundItem(item); }
    void RestoreToFind(HOMItem* item) override { ShowListedItem(item); }

    // --- Fields ----------------------------------------------------------------------------
    Rows selectedRows;
    std::vector<HO_ITEM> items;
    std::vector<HO_GROUP> groups;
    // Saved with the entries: reset counter, external count, groups used,
    // group rows.
    std::array<int32_t, 4> counters{};
    int32_t& resetCounter = counters[0];
    int32_t& externalCount = counters[1];
    int32_t& groupsUsed = counters[2];
    int32_t& groupRows = counters[3];
    std::string foundTransition;
    bool alwaysReset = false;
    bool multigroup = false;
    bool randomExternal = false;
    bool hintSlaveHO = true;
    bool findHidden = false;
    bool hasCombinations = false;
    bool listDirty = false;
    // Slots of the base's list-entry array.
    int32_t listSlots = 0;
    // Set by SwitchCheatMenu.
    bool cheatCopy = false;

protected:
    // The difficulty level the draw uses: the override, else the store's;
    // above 3 counts as 2.
    int32_t DifficultyLevel();
    // Shows, or hides, the listed findable items that FindHidden keeps
    // hidden while the scene is not played.
    void ShowFindHiddenItems(bool show);
    // Some item of the group in the room can be found now (hidden counts
    // the items FindHidden keeps hidden).
    bool GroupReachable(const ItemGroupInfo* group, const HOMRoom* in, bool hidden);
    // Hides the unused rows' items when the scene opens.
    void HideUnusedItems(bool openOnly);
    // Every group entry counted complete, its found records those of its
    // room items that have one.
    void CompleteGroups();
    // A group entry takes the item: an open one with openOnly.
    HO_GROUP* GroupEntryOf(HOMItem* item, bool openOnly);
    // The checks a click goes through before the scene looks for the item
    // among its entries (no item, the base's checks, an item without a
    // record): the click's result when they settle it.
    std::optional<int32_t> SettleClick(HOMItem* item, const ClickGuards& guards);

private:
    static void KeywordChanged(void* self, const char* name, int32_t userValue);
    static void ItemStateChanged(HOMItem* item, void* self, void* user);
};

} // namespace hom
