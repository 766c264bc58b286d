#pragma once
// The player's item bag for one subgame of one profile, and the bar that
// shows it: a row of slot widgets with scroll arrows, a back button that
// leaves an opened container, and optional group tabs. Entries name item
// records and hold counts, multi-use progress and container membership.
// An inventory may mirror another one (its parent): it then shows the
// root's entries and forwards changes to it. Saved as one block of the
// profile record (record form or Lua text form).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/num/notify_event.h"
#include "hom/save/profile_data.h"

namespace luaplus {
class Value;
}
namespace script {
class WriteLua;
}
namespace ui {
class UIWidget;
}

namespace hom {

struct ItemInfo;
struct InventoryGroupInfo;
struct InteractiveItemVariant;
class InventorySlot;

struct InventoryEntry {
    const ItemInfo* item = nullptr;
    InventoryEntry* container = nullptr;
    int32_t count = 0;
    int32_t uses = 0;
    // Units held but not shown yet (flying into the bar).
    int32_t reserved = 0;
    bool onCursor = false;
    // The last temporary use, so that it can be undone: its count and uses changes.
    std::unique_ptr<std::pair<int32_t, int32_t>> temporary;
    // The item has a slot of its own in the bar.
    bool isStatic = false;

    bool IsComplete() const;
    bool IsContainer() const;
    // The count without the unit on the cursor and the reserved units.
    int32_t ShownCount() const;
};

struct InventoryGroupTab {
    ui::UIWidget* widget = nullptr;
    std::string group;
    std::string alternative;
};

// What the inventory asks of the carried item and the item transitions,
// which are installed by those subsystems; unset answers are false.
struct InventoryBusyLinks {
    std::function<bool()> carrying;
    std::function<bool()> returning;
    std::function<bool()> transitionRunning;

    static InventoryBusyLinks& Get();
};

class HOMInventory : public SubgameBlock {
public:
    static bool s_locked;
    static bool s_barShown;
    // Whether the slots show their items' counts (off while a bonus
    // minigame is replayed).
    static bool s_countShown;
    static constexpr uint32_t kRecordTag = 0x494E5601u;
    static constexpr uint32_t kTextTag = 0x49564C00u;
    static constexpr const char* kUnknownItem = "_UNKNOWN_ITEM";

    HOMInventory(bool textForm, HOMInventory* parent);
    ~HOMInventory() override;
    HOMInventory(const HOMInventory&) = delete;
    HOMInventory& operator=(const HOMInventory&) = delete;

    virtual void CreateSlots(ui::UIWidget* panel, int32_t count);
    virtual void Clear(bool freeSlots);
    virtual void Broadcast(int32_t value, float amount);
    virtual void Tick(float dt);
    virtual InventoryEntry* EntryAtPoint(const math::Vec2& point);
    virtual void OnSlotFx(InventorySlot*, int32_t) {}
    virtual bool AddItem(const std::string& name, bool immediate, int32_t count);
    virtual bool ReplaceItem(const std::string& oldName, const std::string& newName, int32_t count);
    virtual bool CanInteract(InventoryEntry*) { return true; }
    virtual bool GetSlotPosForItem(math::Vec2& pos, const ItemInfo* item, bool centre, math::Vec2* size);
    virtual bool GetSlotPosForEntry(math::Vec2& pos, const InventoryEntry* entry, bool centre, math::Vec2* size);
    virtual ui::UIWidget* GetSlotWidgetForEntry(const InventoryEntry* entry);
    virtual bool AcceptsInSlot(const ItemInfo*, InventorySlot*, int32_t) { return true; }
    virtual bool IsEntryShown(const InventoryEntry* entry);
    virtual void ScrollLeft();
    virtual void ScrollRight();
    virtual void CloseContainer();
    virtual void ShowEntry(const std::string& name);
    virtual void UpdateSlots(bool notifyShown, bool now);
    virtual void SelectGroupForItem(const ItemInfo* item, bool notifyShown);
    virtual std::string GetDefaultGroup() { return ""; }
    virtual bool IsBusy(int32_t reason);
    virtual void SyncFromParent();
    bool WriteBlob(util::AbstractFile& file) const override;
    bool ReadBlob(vfs::FileData& buffer) override;
    virtual bool WriteLua(script::WriteLua& writer);
    virtual bool ReadLua(const luaplus::Value& table);
    virtual std::string GetChunkName() { return "Inventory"; }
    virtual InventorySlot* CreateSlotArray(int32_t count);
    virtual int32_t CountSlotWidgets(ui::UIWidget* panel);
    virtual void BindBarButtons(ui::UIWidget* panel);
    virtual void OnEntryChanged(InventoryEntry*) {}
    virtual void OnEntryUsed(InventoryEntry*) {}
    virtual void OnListsBuilt() {}
    virtual void OnSlotsFilled() {}
    virtual void OnGroupChanged() {}
    virtual void OnContainerChanged() {}
    virtual bool CanScroll(int32_t direction);
    virtual void SetArrowVisible(ui::UIWidget* widget, bool visible);
    virtual bool FilterWriteEntry(InventoryEntry*, script::WriteLua&) { return true; }
    virtual bool FilterReadEntry(InventoryEntry*, const luaplus::Value&) { return true; }

    // The current profile's current subgame's inventory (its active child
    // when it has one); an empty inventory without a profile or subgame.
    static HOMInventory& Current();
    // Whether a profile's subgame has an inventory for Current to give.
    static bool HasCurrent();

    InventoryEntry* FindEntry(const std::string& name) const;
    InventoryEntry* GetEntry(int32_t index) const;
    int32_t GetEntryCount() const { return static_cast<int32_t>(entries_.size()); }
    bool HasItem(const std::string& name, bool positiveOnly, bool completeOnly);
    bool CanAddMore(const std::string& name);
    int32_t GetCount(const std::string& name, bool spareOnly) const;
    bool IsEntryCompleteAt(int32_t index) const;
    // True when the item is used up.
    bool UseItem(const std::string& name, bool consumeAll, bool completeUses);
    bool UseItemTemporarily(const std::string& name, bool consumeAll);
    void RestoreTemporaryUses();
    void AdjustReserved(const std::string& name, bool release, bool all);
    bool ClearOnCursor(const std::string& name);
    // 1 pushed, -1 closed, 0 nothing changed.
    int32_t OpenContainer(InventoryEntry* entry, bool now);
    void CloseAllContainers(bool now);
    InventoryEntry* GetOpenContainer() const;
    bool MoveIntoContainer(InventoryEntry* entry, InventoryEntry* container, bool now);
    bool MoveIntoContainerByName(const std::string& name, InventoryEntry* container, bool now);
    void EjectContents(InventoryEntry* container, std::vector<InventoryEntry*>* moved, bool now);
    int32_t GetCapacity(const InventoryEntry* entry) const;
    // -1 for an entry that is not a container.
    int32_t CountContained(const InventoryEntry* entry) const;
    void SetGroup(const std::string& name, bool notify, bool fireHook);
    void OnGroupTabClicked(ui::UIWidget* widget);
    bool ShowsItemInfo(const ItemInfo* item);
    bool ShowsItem(const std::string& name);
    const InteractiveItemVariant* GetInteractionAt(const InventoryEntry* entry, const math::Vec2& point);
    void SetBarShown(bool shown);
    // The slots are filled again at the next tick.
    void SetCountShown(bool shown);
    void AddChild(HOMInventory* child);
    void RemoveChild(HOMInventory* child);
    void SetActiveChild(HOMInventory* child);
    HOMInventory* GetActive();
    HOMInventory* GetRoot();

    HOMInventory* GetParent() const { return parent_; }
    bool IsDirty() const { return dirty_; }
    bool IsTextLoaded() const { return textLoaded_; }
    int32_t GetSlotCount() const { return slotCount_; }
    InventorySlot* GetSlot(int32_t index) const;
    int32_t GetScrollPos() const { return scrollPos_; }
    const std::string& GetGroupName() const { return groupName_; }
    const std::vector<InventoryEntry*>& GetScrollList() const { return scrollList_; }

    num::NotifyEvent<ItemInfo> added;
    num::NotifyEvent<ItemInfo> used;
    num::NotifyEvent<ItemInfo> shown;
    num::NotifyEvent<ItemInfo> combined;
    num::NotifyEvent<ItemInfo> refused;

protected:
    // The bar's buttons belong to its panel; each is forgotten when the
    // interface destroys it, since a profile's inventory outlives the
    // interface that showed it.
    std::vector<InventoryGroupTab> groupTabs_;
    ui::UIWidget* leftArrow_ = nullptr;
    ui::UIWidget* rightArrow_ = nullptr;
    ui::UIWidget* backButton_ = nullptr;

private:
    static void OnWidgetDestroyed(ui::UIWidget* widget, void* self, void* user);
    int32_t ScrollingSlotCount() const;
    bool PassesGroup(const ItemInfo* item) const;
    void SetGroupRecord(const std::string& name);
    void AppendShown(InventoryEntry* entry);
    void ReserveOne(InventoryEntry& entry);
    void FinishChange(InventoryEntry* entry, const std::string& name);
    void FreeEntries();
    void ForgetSharedEntries();
    void FreeSlots();
    void BindClicks();
    InventorySlot* SlotShowing(const std::function<bool(const InventoryEntry*)>& match) const;
    bool WriteRecords(util::AbstractFile& file) const;
    bool WriteText(util::AbstractFile& file);
    bool ReadRecords(vfs::FileData& buffer);
    bool ReadText(vfs::FileData& buffer);
    static void OnArrowClick(void* self, int32_t event, ui::UIWidget* widget);

    int32_t slotCount_ = 0;
    std::unique_ptr<InventorySlot[]> slots_;
    std::vector<InventorySlot*> staticSlots_;
    std::vector<InventoryEntry*> entries_;
    std::vector<InventoryEntry*> scrollList_;
    std::vector<InventoryEntry*> staticList_;
    int32_t scrollPos_ = 0;
    std::string groupName_;
    const InventoryGroupInfo* group_ = nullptr;
    std::vector<InventoryEntry*> containerStack_;
    HOMInventory* parent_ = nullptr;
    HOMInventory* activeChild_ = nullptr;
    std::vector<HOMInventory*> children_;
    bool shared_ = false;
    bool textForm_ = false;
    bool textLoaded_ = false;
    bool dirty_ = false;
};

// Every live inventory, and the adds and uses of all of them (each with the
// root inventory and the item record).
class InventoryRegistry {
public:
    static InventoryRegistry& Get();

    std::vector<HOMInventory*> inventories;
    num::NotifyEventEx<HOMInventory, ItemInfo> added;
    num::NotifyEventEx<HOMInventory, ItemInfo> used;
    // An add that brought the item's entry to its maximum quantity, before
    // the entry's change is shown and the adds above are told.
    num::NotifyEventEx<HOMInventory, ItemInfo> filled;
};

// Makes every new subgame's inventory through the policy object.
void InstallInventoryMaker();

} // namespace hom
