#pragma once
// One scene of the hidden-object game: the items of its scene file sorted
// by layer (larger layer further back), its view (scroll position and
// scale), the per-pointer hover state, the background scenes its items
// register and the layer overrides of its waypoint sets. Rooms are made by
// the policy object's room factory, so that a game supplies its own class.
// Main thread only.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/counter.h"
#include "engine/math/scrolling.h"
#include "engine/math/vector.h"
#include "hom/actions/core/action_list.h"
#include "hom/items/item_room.h"

namespace background {
class BGScene;
}
namespace luaplus {
class State;
}
namespace cutscene {
class VFXEntry;
}
namespace part2d {
class PartEditor;
}

namespace hom {

class HOMItem;
class HOMItemEffect;
class HOMLayout;
struct InteractiveItemVariant;
struct ItemInfo;
struct ItemListInfo;
struct RoomLayerRecord;
struct RoomInfo;

class HOMRoom : public math::Scrolling, public ItemRoom {
public:
    static constexpr int32_t kPointerCount = 11;
    // Given as a layer, removes the override of a slot.
    static constexpr int32_t kRemoveOverride = -9999;

    HOMRoom();
    ~HOMRoom() override;
    HOMRoom(const HOMRoom&) = delete;
    HOMRoom& operator=(const HOMRoom&) = delete;

    // The item bounds.
    void GetBounds(math::Vec2& min, math::Vec2& max) const override;
    // The record's CanScroll, CanMouseScroll, ScrollThreshold and
    // ScrollSpeed; without a record the room does not scroll.
    bool IsEnabled() const override;
    bool IsEdgeScrollEnabled() const override;
    float GetEdgeMargin() const override;
    float GetEdgeSpeed() const override;

    // --- Load, enter, leave (hom_room_load.cpp) ------------------------------------
    // Empties the room for the pool; the name and record stay until the next load.
    virtual void Clear();
    // Stops and stores what runs in the room.
    virtual void Leave();
    virtual bool Load(const std::string& roomName);
    // Restores killed items and every item's first state.
    virtual void Reset();
    virtual void ResetItemPlacement();
    virtual void OnKeywordsChanged(bool now);
    // The game state comes back to the room.
    virtual void Resume();
    // The room steps back while a screen plays over it (a story): with
    // ambience its ambient sounds stop. Resume brings them back.
    virtual void Suspend(bool withAmbience);
    virtual void Exit();
    virtual void OnRoomAboveReleased(HOMRoom* room);
    virtual void OnRoomAboveLoaded(HOMRoom* /*room*/) {}
    virtual void ReloadLocalizedLayers();
    virtual std::string GetFrameName();
    bool CreateFrame(const std::string& frameName) override;
    virtual void OnEntered();
    virtual void OnLayersLoaded(luaplus::State* /*scene*/) {}
    virtual void OnSubgameChanged() {}
    // Makes the layer's item and adds it, unless its initialisation killed
    // it; placed: an item placed into the room while playing.
    void AddLayer(const RoomLayerRecord& layer, bool placed);
    // The room save data takes what survives the room's release.
    void StoreState();
    // Replaces the room's layout by "layouts/<name>.lua" (none for an empty
    // name) and links the room's items to it.
    void LoadLayout(const std::string& layoutName);
    // The room lets go of its layout, which the caller owns from then on;
    // clear first removes the items the layout placed.
    HOMLayout* DetachLayout(bool clear);
    // Hands the resources the items asked for to the room resource manager.
    void TakeResourceRequests();
    void StartAmbient(bool playEvents, bool replay);
    void StopAmbient(bool resetAudio);
    void ApplyRoomTags(bool on);
    void ApplyEnvironment(bool flag);
    // Keep the name in the room save data (empty: the room's own again)
    // and, while the room is being played, restart the ambient sounds or
    // apply the environment.
    void SetAmbient(const std::string& name);
    void SetEnvironment(const std::string& name);
    // Links the room under a parent (null unlinks); returns the new parent.
    HOMRoom* SetParentRoom(HOMRoom* room);

    // --- Tick, render, actions, popups (hom_room_tick.cpp) ----------------------------
    virtual void Tick(float dt);
    // Each pointer's hovered item, with its cursor and hover text, while the
    // room is active and takes the pointer; else nothing is hovered and the
    // cursor is the default one (hom_room_hover.cpp).
    void HoverPass(bool active);
    // The room's body: its visible items from the back to the front, drawn
    // under the interface panels.
    void Render(const math::Vec2& position, float scale) override;
    // What the room draws over the panels: the items that their state drags,
    // when the policy draws those apart from the body (the body leaves them
    // out then).
    virtual void RenderOverlay(const math::Vec2& position, float scale);
    // The developer view: the room's file and the items' debug lines.
    virtual void RenderEditInfo(const math::Vec2& position, float scale);
    // "image_popup" with an image, else "basic_popup"; the texts are shown as they are.
    virtual void ShowPopup(const std::string& title, const std::string& body, const std::string& image);
    virtual bool WantsPrecache();
    virtual void GetPrecacheList(std::vector<std::string>& out);
    virtual bool CanPlayAmbient();
    // Queued lists wait for the next active tick; immediate ones run now.
    // Returns the number of action sets handled (immediate) or 1 (queued).
    int32_t RunNamedActions(const std::string& listName, bool queue, const std::string& targetName,
                            bool requeue) override;
    void SaveDelayedActions();
    void LoadDelayedActions();
    void StopActionsNamed(const std::string& actionName);
    // Queues the images of the neighbouring rooms once the game state is idle.
    void TickPrecache();

    // --- Effect items (hom_room_effects.cpp) -------------------------------------------
    // A new effect item of the named effect at the place, bound to the
    // target; null (and nothing added) when the effect cannot be made. It
    // leaves the room once its effect has finished.
    HOMItemEffect* SpawnEffect(const std::string& effectName, const math::Vec2& position, const math::Vec2& size,
                               int32_t layer, HOMItem* target);
    // The same over the item's rectangle, layerOffset in front of it;
    // following the item when the target is the item itself.
    HOMItemEffect* SpawnEffectOnItem(const std::string& effectName, HOMItem* item, HOMItem* target,
                                     int32_t layerOffset);
    // The effect stops (at once, or gently unless it is stopping already)
    // and the item lets go of its target.
    void StopItemEffect(HOMItemEffect* effectItem, bool immediately);
    // Every effect item bound to the owner when one is given, else every one
    // showing the named effect.
    void StopItemEffects(const std::string& effectName, const HOMItem* owner, bool immediately);

    // --- Hints and glints (hom_room_hints.cpp) -----------------------------------------
    // What can be done next with a room item: a second item stands for the
    // pair combined, none for moving the first item into an area.
    struct UseRecord {
        HOMItem* first = nullptr;
        HOMItem* second = nullptr;
        const ItemInfo* source = nullptr; // the record the uses were collected for
        math::Vec2 position{0.0f, 0.0f};  // the area, in screen fractions
        math::Vec2 size{0.0f, 0.0f};
    };
    // Points at the next item: the current checkpoint's items first, then
    // the best-scored hintable items, rotating away from the one hinted
    // last; with combination hints a use of it. False when nothing can be hinted.
    virtual bool ShowHint(int32_t mode);
    // A random use of the room; with out, copied there instead of shown.
    virtual bool ShowRandomUseHint(int32_t mode, UseRecord* out);
    virtual void ApplyUseRecord(const UseRecord& record, UseRecord* out);
    // interactableOnly: the items answering CanInteract, else the visible,
    // active ones whose prerequisites hold.
    virtual bool CollectUseRecords(std::vector<UseRecord>& out, bool interactableOnly);
    // The uses of an item (or a record, when no item is given): its
    // combinations with room items and the areas its state wants it in.
    // Without out, true at the first use found.
    virtual bool CollectUses(const ItemInfo* source, HOMItem* item, std::vector<UseRecord>* out);
    virtual bool CollectUsesOfRecord(const ItemInfo* source, std::vector<UseRecord>* out);
    virtual bool CollectUsesOfItem(HOMItem* item, std::vector<UseRecord>* out);
    // The item's hint sound, its hint action and, unless that action says
    // otherwise, its HintFX.
    virtual void HintItem(HOMItem* item, int32_t mode);
    virtual void HintItems(const std::vector<HOMItem*>& list);
    virtual void HintArea(const math::Vec2& /*position*/, const math::Vec2& /*size*/, int32_t /*mode*/) {}
    virtual void HintItemAndArea(HOMItem* item, const math::Vec2& position, const math::Vec2& size);
    virtual void HintPair(HOMItem* first, HOMItem* second);
    virtual void HintItemsAlt(const std::vector<HOMItem*>& list) { HintItems(list); }
    virtual void HintItemAlt(HOMItem* item);
    // A random glintable item not held by the interaction locks glints.
    virtual void GlintRandomItem();
    // Has a record, its Sparkle flag, is visible and active, prerequisites hold.
    virtual bool IsItemGlintable(HOMItem* item);
    // The record's SparkleFX, one layer in front of the item.
    virtual void GlintItem(HOMItem* item);
    void HintSingleItem(HOMItem* item);
    // The hint text of a name (the hint table's text for this room), shown
    // with the item name when one is given.
    void ShowHintText(const std::string& key, const std::string& item, float seconds, int32_t priority,
                      int32_t mode);
    // Whether combination hints are on: the record's EnableCombiHints or the policy.
    bool UsesCombinationHints();

    // --- Clicks, item use and texts (hom_room_clicks*.cpp) ----------------------------------
    virtual void OnKeyDown(int32_t key);
    virtual void OnKeyHeld(int32_t key);
    virtual void OnPointerMove(int32_t pointer, const math::Vec2& position);
    // The button's first value is non-zero while it is down.
    virtual void OnPointerButton(int32_t down, const math::Vec2& position);
    virtual void OnPointerButtonAt(int32_t pointer, int32_t down, const math::Vec2& position);
    // A button event over the user interface.
    virtual void OnUIPointerButton(int32_t down, const math::Vec2& position);
    virtual void OnPointerDrag(const math::Vec2& from, const math::Vec2& to);
    virtual void OnWheel(int32_t delta, const math::Vec2& position);
    void OnPrimaryClick(const math::Vec2& position, bool down) { OnClick(0, position, down); }
    virtual void OnClick(int32_t pointer, const math::Vec2& position, bool down);
    virtual void OnInventoryClick(const math::Vec2& position, bool down);
    virtual bool RunInteraction(const InteractiveItemVariant* interaction, const ItemInfo* carried, bool flag);
    virtual bool UseCarriedItem(HOMItem* target, const ItemInfo* carried, bool clickThrough);
    // A carried item that the inventory no longer holds (a combination used
    // it up) leaves the pointer with its drop sound.
    void DropUsedUpCarried();
    virtual bool CanCombine(HOMItem* item, const std::string& otherName);
    // Asked before a combination of one room item happens, and before a
    // refused one is answered; false stops it.
    bool BeforeCombination(const ItemInfo* /*used*/, const ItemInfo* /*target*/) override { return true; }
    bool BeforeWrongCombination(const ItemInfo* /*used*/, const ItemInfo* /*target*/) override { return true; }
    // After the player moved a room item with its item state.
    virtual void DropMovedItem(HOMItem* item);
    virtual void ShowHoverInfo(const ItemInfo* record, HOMItem* item);
    virtual void ShowCombineFailed(const ItemInfo* carried, const ItemInfo* target);
    void OnInventoryItemFound(const std::string& itemName) override;
    // A journal entry came with an item (its name, may be empty) and the
    // transition that carries the page (empty: the room's choice). The
    // framework's room shows nothing; a game's room flies the page.
    virtual void StartJournalTransition(const std::string& /*itemName*/, const std::string& /*transitionName*/) {}
    // Items that give the inventory item (its AddInventory, else an
    // inventory record of that name; an empty name matches any), killed ones
    // skipped, and with liveOnly hidden, inactive and busy ones too.
    int32_t CountCollectibles(const std::string& inventoryName, std::vector<HOMItem*>* out, bool liveOnly);
    // A text or a text key, through the rooms' text display; mode 0 and
    // above is a message, below 0 a hover text.
    void ShowText(const std::string& text, float seconds, int32_t mode) override;
    void ShowTextWide(const std::u16string& text, float seconds, int32_t mode);
    virtual bool IsShowingText();
    // The hint-table text of the key, else the key.
    virtual std::string GetMessageText(const std::string& key);
    virtual void ShowMessageKey(const std::string& key, float seconds, int32_t mode, int32_t explicitKey);
    std::string GetCombineFailedKey() override { return "DEFAULT_COMBINE_FAILED"; }
    virtual std::string GetNeedCompleteSetKey() { return "NEED_COMPLETE_SET"; }
    virtual std::string GetClickToContinueKey() { return "CLICK_TO_CONTINUE"; }
    virtual std::string GetCombineItemKey() { return "COMBINE_ITEM_MSG"; }
    // Whether the string table has the combine-item key: asked once per run.
    int32_t combineKeyKnown = -1;

    // The room's own answer whether an item may be hinted and used.
    bool IsItemInteractive(HOMItem*) override { return true; }

    // True while the particle editor or the selected background scene's
    // editor is open.
    bool IsEditing() override;

    // --- The particle editor (hom_room_part_editor.cpp) ---------------------------------
    // F3 while the policy allows editors: a particle editor on a new empty
    // system opens, or the open one goes.
    void TogglePartEditor();
    // The developer keys that reach the room's editors: F3, the open
    // particle editor, and the puzzles of the room's puzzle items (whose F4
    // opens their own editor).
    void ForwardEditorKey(int32_t key);
    // Owned; null while closed.
    part2d::PartEditor* partEditor = nullptr;

    // --- The editors of the cutscene entries (hom_room_entry_editor.cpp) -----------------
    // F6 while the policy allows editors: the open entry editor closes and
    // the next cutscene entry item of the room, in item order, that has an
    // editor opens it; after the last one none is open.
    static constexpr int32_t kEntryEditorKey = 117;
    void ToggleEntryEditor();
    void CloseEntryEditor();
    // The entry whose editor the room opened, while it is open; it hears
    // the room's keys and pointer.
    cutscene::VFXEntry* GetEditedEntry() const;
    HOMItem* editedEntryItem = nullptr; // of items; the item whose entry is edited

    std::string GetName() const override { return name; }
    bool IsLoading() const override { return loading; }
    // Actions started while the room is being left run to their end at once.
    bool IsLeaving() const override { return instantMode; }
    std::vector<HOMItem*>& RoomItems() override { return items; }
    const RoomInfo* RoomRecord() const override { return info; }
    const std::string& RoomFolder() const override { return folder; }
    HOMLayout* RoomLayout() const override { return layout; }
    const math::Scrolling& RoomView() const override { return *this; }
    bool HasFrame() const override { return hasFrame; }
    bool IsRendering() const override { return rendering; }
    void SetCapturing(bool on) override { capturing = on; }
    void MarkChanged() override { changedThisFrame = true; }
    void RequestRefresh() override { refreshRequested = true; }
    HOMItem* DebugItem() const override { return debugItem; }

    // Takes ownership.
    void AddItem(HOMItem* item) override;
    // Out of the room's item lists; deleted when asked, else the caller owns it.
    void RemoveItem(HOMItem* item, bool deleteItem) override;
    // The room's item of that name; with linked search the parent and then
    // the child room are searched too, never the excluded room.
    HOMItem* FindItem(const std::string& itemName, bool searchLinked, const HOMRoom* excluded) const override;
    // Without now only marks the list for sorting at the next tick.
    int32_t SortItems(bool now) override;
    // Runs the named action list (macros expanded) for the room, on the item
    // when one is given; the actions stay with their items or the room.
    int32_t RunNamedActions(const std::string& listName, HOMItem* item) override;
    // Ticks the room's own running actions.
    void TickActions(float dt);

    // --- Queries on the items (hom_room_queries.cpp) ------------------------------------
    // The items in the group (with firstGroupOnly, by their first group),
    // appended to out when one is given. visibleOnly leaves out hidden items
    // except, with hiddenForNow, those only hidden for the moment.
    int32_t FindItemsMatching(const std::string& group, std::vector<HOMItem*>* out, bool visibleOnly,
                              bool firstGroupOnly, bool hiddenForNow) const;
    // count of the matching items, chosen at random, each at most once;
    // all of them when fewer match. Returns how many were appended.
    int32_t PickRandomItems(const std::string& group, std::vector<HOMItem*>& out, int32_t count, bool visibleOnly,
                            bool hiddenForNow) const;
    // Items of that factory kind key (case ignored) appended to out.
    int32_t FindItemsByKind(const std::string& kind, std::vector<HOMItem*>& out, bool visibleOnly) const override;
    // Items made from that record appended to out.
    int32_t FindItemsByInfo(const ItemInfo* record, std::vector<HOMItem*>& out, bool visibleOnly) const;
    // The hovered item: with several pointers the first pointer's that has
    // one, else the mouse's.
    HOMItem* GetHoveredItem() const override;
    // Null for a pointer out of range.
    HOMItem* GetPointerItem(int32_t pointer) const;
    // A pointer out of range counts as the nearest one.
    HOMItem* GetPressedItem(int32_t pointer) const;
    // Whether some item's state drags its item with the pointer, and the drag
    // has moved it.
    bool StateDragsPointer(int32_t pointer) const;
    // As the last tick found the pointers.
    bool IsAnyPointerDragging() const;
    // The item list of that name takes its items out of the room for good;
    // an empty or unknown name leaves the room without a list.
    virtual void SetItemList(const std::string& listName);
    // Whether an entry of the room's item list takes the item out.
    bool MatchesItemList(const std::string& itemName) const override;
    void GetBackgroundBounds(math::Vec2& min, math::Vec2& max) const override;
    // The items whose forced hit test holds the point, front first, to the log.
    virtual void DumpItems(const math::Vec2& point);
    // Item and background bounds, from the items that count for them.
    void ComputeBounds();
    void GetContentBounds(math::Vec2& min, math::Vec2& max) const;
    void ReevaluateItems();
    void RefreshItems();
    // Moves killed items to the killed list; true when any moved.
    bool CollectRemovedItems(bool notify);
    // Busy queries, asked before input or a change of room is allowed.
    // Without strict: any sequence exists; with strict: one is not idle.
    bool SequencesBusy(bool strict);
    // Without strict: actions run or wait, or a sequence exists; with
    // strict: an action runs (no action kind lets the room settle while
    // it runs).
    bool HasPendingWork(bool strict);
    // A sequence runs or a running action blocks.
    bool ActionsBusy();
    // Strict: the actions are busy or an item transition blocks input;
    // lenient: pending work or any item transition.
    bool IsBusy(bool strict) override;
    void ClearHovered() override;
    // No child room, embedding, running sequence or lock keeps the pointer from the items.
    bool MayHover();
    // The room's record and every item's own lines, to the log.
    virtual void DumpDebug();

    bool IsHovered(const HOMItem* item) const override;
    bool HasRoomTag(const std::string& tag) const override;

    void AddBackground(background::BGScene* scene) override { backgrounds.push_back(scene); }
    // The scene the developer keys select; null without scenes.
    background::BGScene* GetCurrentBackground() const;
    // The selected scene while the policy allows editors: it hears the
    // room's pointer and key events.
    background::BGScene* EditableBackground() const;
    // Every occurrence.
    void RemoveBackground(background::BGScene* scene) override;

    // Slot -1 is every slot; kRemoveOverride removes; slots below -1 are refused.
    void SetLayerOverride(int32_t slot, int32_t overrideLayer) override;
    int32_t GetLayerOverride(int32_t slot, int32_t fallback) const;

    // Asks for a resource ("name" with its "[param]" text) to be loaded for
    // the room; the room's resource manager takes the requests.
    void PreloadResource(const std::string& resource, const std::string& resourceParam) override
    {
        requestedResources.emplace_back(resource, resourceParam);
    }

    // The room's layout size in pixels.
    bool GetLayoutSize(int32_t& w, int32_t& h) const override;

    std::vector<HOMItem*> items;
    std::string name;
    std::string folder;
    const RoomInfo* info = nullptr;
    HOMRoom* parentRoom = nullptr;
    HOMRoom* childRoom = nullptr;
    HOMItem* hoveredItems[kPointerCount] = {};
    HOMItem* pressedItems[kPointerCount] = {};
    const ItemListInfo* itemList = nullptr;
    uint32_t backgroundIndex = 0;
    std::vector<background::BGScene*> backgrounds;
    std::vector<HOMItem*> killedItems;
    bool keywordsChanged = false;
    bool managedAssets = true;
    bool needsSort = false;
    bool pointerDragging[kPointerCount] = {};
    bool embedded = false;
    std::map<std::string, std::string> lastHinted;
    float messageDuration = 4.0f;
    ActionList runningActions;
    int32_t width = 0;
    int32_t height = 0;
    float invWidth = 0.0f;
    float invHeight = 0.0f;
    float aspect = 1.0f;
    math::Vec2 itemMin{0.0f, 0.0f};
    math::Vec2 itemMax{1.0f, 1.0f};
    math::Vec2 backgroundMin{0.0f, 0.0f};
    math::Vec2 backgroundMax{1.0f, 1.0f};
    math::Counter idleTimer;
    bool idleTimerOn = false;
    std::vector<std::pair<int32_t, int32_t>> layerOverrides;
    HOMItem* debugItem = nullptr;
    bool loading = false;
    bool capturing = false;
    bool tickedOnce = false;
    math::Vec2 lastDrawPos{0.0f, 0.0f};
    float lastDrawScale = 1.0f;
    bool reevaluating = false;
    bool refreshing = false;
    bool refreshRequested = false;
    bool rendering = false;
    bool visibilityChanged = false;
    bool instantMode = false;
    bool changedThisFrame = false;
    bool precachePending = false;
    struct DelayedAction {
        std::string listName;
        std::string target;
        bool requeue = false;
    };
    std::vector<DelayedAction> delayedActions;
    // Action text that brings back, at the room's next entry, what a stop
    // of the game cut off while the player stood in the room (the minigame
    // the player was in, which its holder notes here). Saved with the
    // delayed actions; empty when nothing was cut off.
    std::string resumeActions;
    bool setAside = false;
    bool hoverWhenEmbedded = false;
    bool passesInputToParent = false;
    bool ambientStopped = false;
    // Owned; null without one.
    HOMLayout* layout = nullptr;
    bool hasFrame = false;
    // Names of the items placed into the room while playing.
    std::vector<std::string> placedItems;
    // The room change the room's own actions asked for; the game state takes it.
    std::string pendingRoom;
    // The save store's keyword listener.
    static void OnKeywordHeard(void* owner, const char* keyword, int32_t userValue);
    // Resource requests not yet taken by the resource manager.
    std::vector<std::pair<std::string, std::string>> requestedResources;
};

// The item an action row names: the room's item, else one of its linked rooms'.
HOMItem* FindActionTarget(HOMRoom* room, const std::string& itemName);

// The room's item passes the checks asked for (visible with its parents,
// active, its prerequisites): tested on the item when the room is open,
// else on its saved state, else on its record.
bool IsSceneItemUsable(const std::string& roomName, const std::string& itemName, bool visible, bool active,
                       bool prerequisites);

} // namespace hom
