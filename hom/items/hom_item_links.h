#pragma once
// What a room item asks of subsystems that are built after it: its state
// machine, its highlight objects, the item sounds, the prerequisite check,
// the combinations that change its cursor, the inventory, the interaction
// locks, the drag sessions and the game state's view. Each subsystem
// installs its side when it exists; until then the item runs with the
// defaults noted here (no state, no highlight object, silence, every
// prerequisite met, no combination, no inventory, nothing locked, no loaded
// room known, no sparkle, nothing dragged, no game-state zoom).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace hom {

class HOMItem;
class HOMRoom;
struct ItemInfo;

// The per-item state machine of the item-state subsystem.
class ItemStateMachine {
public:
    virtual ~ItemStateMachine() = default;
    virtual void SetState(const std::string& name, bool now) = 0;
    virtual std::string GetStateName() const = 0;
    // What the item save data stores, and its way back.
    virtual std::string GetSaveText() const = 0;
    virtual void Restore(const std::string& text) = 0;
    // The item re-evaluated its keywords: the state's keyword pairs are
    // tested again at the next tick.
    virtual void RecheckKeywords() = 0;
    virtual bool IsPassive() const = 0;
    virtual bool CanHint() const = 0;
    virtual bool IsHintDisabled() const = 0;
    // Mode 0 asks about the right button, any other the left.
    virtual bool IsClickable(int32_t mode) const = 0;
    virtual void OnClick(const math::Vec2& point, bool left) = 0;
    // A named signal of the data (actions and scripts) for the current state.
    virtual void OnSignal(const std::string&) {}
    // May replace the pointer the hover passes on.
    virtual int32_t FilterHover(int32_t pointer) { return pointer; }
    virtual void SetRotation(float degrees) = 0;
    // Whether one of its pointers drags the item now.
    virtual bool IsDragging() const = 0;
    virtual void FinishWork() = 0;
    virtual void Tick(float dt) = 0;
    // Drawn after the item, with its view offset and scale.
    virtual void Render(const math::Vec2& offset, float scale) = 0;
    // Developer output drawn with the item's debug information.
    virtual void RenderDebug(const math::Vec2& /*offset*/, float /*scale*/) {}
};

// One highlight object of an item; the item owns it.
class ItemHighlight {
public:
    virtual ~ItemHighlight() = default;
    virtual std::string GetName() const = 0;
    virtual void TurnOn() = 0;
    virtual void TurnOff() = 0;
    virtual void TurnOffNow() = 0;
    virtual bool IsOn() const = 0;
    virtual bool IsFading() const = 0;
    virtual void Tick(float dt) = 0;
    virtual void HoverTick() {}
    virtual void OnClick() {}
    // Before the body is drawn, while on.
    virtual void PreRender(const math::Vec2& /*topLeft*/, const math::Vec2& /*offset*/, float /*scale*/) {}
    // Drawn before the body; true when it drew (or hid) the body itself.
    virtual bool RenderUnder(const math::Vec2&, const math::Vec2&, float) { return false; }
    // True when it drew the highlight pass itself.
    virtual bool RenderOver(const math::Vec2&, const math::Vec2&, float) { return false; }
    virtual std::string GetImage() const { return std::string(); }
    // Packed ARGB; all ones is no tint.
    virtual uint32_t GetColour() const { return 0xFFFFFFFFu; }
    virtual bool IsAdditive() const { return true; }
    virtual bool AcceptsHandoverFrom(const ItemHighlight*) const { return true; }
    virtual bool CanHandOverTo(const ItemHighlight*) const { return true; }
    // Called before the item deletes it.
    virtual void Shutdown() {}
};

// The services an item reports to; every operation has a neutral answer.
class ItemServices {
public:
    virtual ~ItemServices() = default;

    // Null: the item stays without a state (logged once per item).
    virtual ItemStateMachine* CreateState(HOMItem*) { return nullptr; }
    // The highlight for a name (the default one for an empty name), or null.
    virtual ItemHighlight* CreateHighlight(const std::string&, HOMItem*) { return nullptr; }
    // An item sound event of the record: one of ItemEvents, the columns of
    // the sound table (table_enums.h).
    virtual void PlayItemEvent(const ItemInfo*, int32_t /*event*/, bool /*genericFallback*/) {}
    virtual bool CheckPrerequisites(const HOMItem*) { return true; }
    // The same check for a record alone, without a room.
    virtual bool CheckRecordPrerequisites(const ItemInfo*) { return true; }
    // The combinations of the record whose row switches the cursor: the
    // other side's record and the row's cursor text.
    struct ComboLink {
        const ItemInfo* other = nullptr;
        std::string cursor;
    };
    virtual std::vector<ComboLink> CursorCombinations(const ItemInfo*) { return {}; }
    // Whether the carried record would combine with the item (a query that
    // changes nothing); false without an inventory holding it.
    virtual bool WouldCombine(const ItemInfo*, HOMItem*) { return false; }
    // Whether some entry of the current inventory combines with the item.
    virtual bool InventoryCombinesWith(HOMItem*) { return false; }
    virtual void RefreshInventory() {}
    virtual bool InteractionBlocked(const HOMItem*) { return false; }
    // The loaded room of that name, else null.
    virtual HOMRoom* FindLoadedRoom(const std::string&) { return nullptr; }
    // The room's sparkle effect over the item, started and stopped.
    virtual void StartSparkle(HOMItem*) {}
    virtual void StopSparkle(HOMItem*, const std::string& /*effect*/) {}
    // A named sound at full volume.
    virtual void PlaySound(const std::string&) {}
    // The drag sessions' drawing offset of the item; zero when not dragged.
    virtual math::Vec2 DragRenderOffset(const HOMItem*) { return {0.0f, 0.0f}; }
    // The game state's zoom and offset for room-space conversion.
    virtual bool GameStateView(float& /*zoom*/, math::Vec2& /*offset*/) { return false; }
};

// The installed services, else the neutral ones.
ItemServices& GetItemServices();
// Null puts the neutral ones back; the installer keeps ownership.
void SetItemServices(ItemServices* services);

// Set while a minigame searches its pieces: inactive items are hit too.
inline bool HitTestIncludesInactive = false;

} // namespace hom
