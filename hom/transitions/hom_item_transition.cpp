/*
 * Moves an item's picture out of the scene in two timed phases and hands any inventory unit over
 * when it ends. OnStart reserves the unit and remembers its name in inventoryName. Setup fixes the
 * path, the phase times and the sprite. Tick uses up delayTimer (the pop) first and the base timer
 * (the flight) after it, while Render derives position and size from the progress of those two
 * counters. When the base timer expires, Finish runs OnComplete, which settles the reserved unit,
 * then the done callback.
 */
#include "hom/tables/table_enums.h"
#include "hom/transitions/hom_item_transition.h"

#include <algorithm>
#include <cmath>

#include "engine/input/mouse.h"
#include "engine/util/log.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_links.h"
#include "hom/rooms/hom_room.h"
#include "hom/save/item_save_data.h"
#include "hom/sys_opt/icon_policy.h"
#include "hom/sys_opt/inventory_policy.h"
#include "hom/tables/items/item_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_transition";
constexpr float kPi = 3.14159f;
constexpr float kDelay = 0.7f;
constexpr float kMinLayerScale = 0.00001f;
constexpr float kMinArc = 0.001f;
// The item sound event of an item that reached the inventory.

bool HasPicture(const ui::UISprite& sprite) { return sprite.HasImage(); }

} // namespace

// --- Helpers ---------------------------------------------------------------------------------

math::Vec2 ItemCentreOrPointer(const HOMItem* item)
{
    return item ? item->GetCenter(true) : input::Mouse::Instance().GetCursorPos(0);
}

std::string DeliveredName(const ItemInfo& record)
{
    return record.addInventory.empty() ? record.name : record.addInventory;
}

// Does not test for a current inventory itself; OnComplete checks HasCurrent before calling. The
// room may be null, in which case the sound and the settling still happen.
void DeliverToInventory(HOMRoom* room, const std::string& name)
{
    GetItemServices().PlayItemEvent(ItemData::Get().Find(name), ItemEvents::kOnInventory, true);
    HOMInventory::Current().AdjustReserved(name, true, false);
    if (room)
        room->OnInventoryItemFound(name);
}

// --- HOMItemTransition -----------------------------------------------------------------------

HOMItemTransition::HOMItemTransition(HOMItem* item, HOMRoom* room) : item(item), room(room) { timer.Start(1.0f); }

HOMItemTransition::HOMItemTransition(const ItemInfo* info, HOMRoom* room) : room(room), info(info)
{
    timer.Start(1.0f);
}

const ItemInfo* HOMItemTransition::GetRecord() const { return info ? info : (item ? item->info : nullptr); }

// The callback runs while done is still false, and done is written after it returns, so the
// callback must not destroy the transition. Nothing here tests done: once it is set, the owner has
// to stop ticking, or OnComplete and the callback would run again.
void HOMItemTransition::Finish()
{
    OnComplete();
    if (onDone)
        onDone(this, onDoneData);
    done = true;
}

void HOMItemTransition::Tick(float dt)
{
    timer.Advance(dt);
    if (timer.IsExpired())
        Finish();
}

// Expiring the timer first makes the sprite Render draw nothing from here on. OnComplete still
// runs, so a skipped flight delivers its inventory unit too.
void HOMItemTransition::Skip()
{
    timer.remaining = -1.0f;
    Finish();
}

void HOMItemTransition::HideItem()
{
    if (!item || !item->Visible)
        return;
    item->Visible = false;
    item->RefreshVisibility(true);
    // Saved after Visible has changed, so the save data records the hidden state. A second call
    // returns above and saves nothing.
    HOMItemSaveData::Current().UpdateItem(item);
}

// --- HOMItemTransitionGenSprite ----------------------------------------------------------------

HOMItemTransitionGenSprite::HOMItemTransitionGenSprite(HOMItem* item, HOMRoom* room) : HOMItemTransition(item, room)
{
    // A default pop, so a kind that never calls Setup still ends: hasDelay starts true and
    // hasFlight false, which gives 0.7 s of pop and then completion on the next tick.
    delayTimer.Start(kDelay);
}

HOMItemTransitionGenSprite::HOMItemTransitionGenSprite(const ItemInfo* info, HOMRoom* room)
    : HOMItemTransition(info, room)
{
    delayTimer.Start(kDelay);
}

bool HOMItemTransitionGenSprite::SizeToItem() { return sprite.ownsImage && sprite.instance == nullptr; }

bool HOMItemTransitionGenSprite::InFlight() const { return hasFlight && (!hasDelay || delayTimer.IsExpired()); }

void HOMItemTransitionGenSprite::Setup(const std::string& image, const math::Vec2& from, const math::Vec2& to,
                                       float delay, float flight)
{
    start = from;
    target = to;
    hasDelay = delay > 0.0f;
    if (hasDelay)
        delayTimer.Start(delay);
    hasFlight = flight > 0.0f;
    if (hasFlight)
        timer.Start(flight);
    HOMRoom* view = item ? item->room : nullptr;
    // From here start and target are relative to the room's view, and layerScale keeps the zoom
    // that Render multiplies back in. A view scale of 0 or less is left out, which also avoids
    // dividing by zero.
    if (UsesRoomView() && view && view->scale > 0.0f) {
        layerScale = view->scale;
        start -= view->position;
        target -= view->position / view->scale;
    }
    sprite.Create(image, {0.0f, 0.0f}, {1.0f, 1.0f}, false);
    if (!HasPicture(sprite)) {
        LOG_MSG(util::MSG_WARNING, kLog) << "Failed to create sprite '" << image << "' for transition fx!!";
        return;
    }
    const math::Vec2 size = sprite.GetScaledSize(1.0f);
    sprite.size = size;
    if (item && SizeToItem() && size.x > 0.0f && size.y > 0.0f)
        FitSpriteToItem(sprite, item);
    // Keeps the whole picture on screen at the end of the flight, in an unzoomed view only. With a
    // width of 0.2, a target x of 0.95 becomes 0.9, as half the picture needs 0.1 up to the edge
    // at 1.
    if (KeepOnScreen() && layerScale == 1.0f) {
        target.x = std::min(std::max(target.x, size.x * 0.5f), 1.0f - size.x * 0.5f);
        target.y = std::min(std::max(target.y, size.y * 0.5f), 1.0f - size.y * 0.5f);
    }
}

void HOMItemTransitionGenSprite::Tick(float dt)
{
    // The tick that ends the pop only calls OnDelayEnd; the flight starts counting on the next
    // tick, and time left over is not carried across.
    if (hasDelay && !delayTimer.IsExpired()) {
        delayTimer.Advance(dt);
        if (delayTimer.IsExpired())
            OnDelayEnd();
    } else {
        // Without a flight the base timer still holds the second given by the constructor, so it
        // is expired by hand to finish right after the pop.
        if (!hasFlight)
            timer.remaining = -1.0f;
        else if (followSlot && !inventoryName.empty())
            UpdateTargetFromInventory(dt);
        timer.Advance(dt);
        if (timer.IsExpired())
            Finish();
    }
    if (HasPicture(sprite))
        sprite.Tick(dt);
}

void HOMItemTransitionGenSprite::Render(const math::Vec2& offset, float scale)
{
    if (!HasPicture(sprite) || timer.IsExpired() || layerScale < kMinLayerScale)
        return;
    math::Vec2 p = start;
    math::Vec2 arc{0.0f, 0.0f};
    float angle = 0.0f;
    float s = 0.0f;
    if (InFlight()) {
        const float t = timer.GetProgress();
        p = start + (target - start) * t;
        // Rises from 0 to 1 at mid-phase and falls back to 0, so both the swelling and the arc
        // vanish at the ends of the path.
        s = std::sin(kPi * t);
        const int32_t spins = GetSpinCount();
        if (spins >= 1)
            angle = static_cast<float>(spins) * t * 360.0f;
        const float height = GetArcHeight();
        if (std::fabs(height) > kMinArc) {
            const math::Vec2 d = target - start;
            const float length = std::sqrt(d.x * d.x + d.y * d.y);
            // Perpendicular to the path, with the arc height as a fraction of its length. For a
            // path of (0.6, 0) and a height of 0.5, the arc at mid-flight is (0, -0.3); it is
            // subtracted below, so the picture passes 0.3 lower on the screen.
            math::Vec2 normal{d.y, -d.x};
            if (length > 0.0f)
                normal = normal / length;
            arc = normal * (height * length * s);
        }
    } else {
        s = std::sin(kPi * delayTimer.GetProgress());
    }
    const math::Vec2 natural = sprite.size;
    // The pop is added to the scale, not multiplied by it: at scale 1 with a pop of 0.6 the
    // picture peaks at 1.6 times its natural size, at scale 2 at 2.6 times. The natural size is
    // put back after drawing, or the next frame would scale an already scaled size.
    sprite.size = natural * (GetSizeScale() * (scale + GetPopScale() * s));
    sprite.pos = (p - arc - offset) * (layerScale * scale);
    sprite.rotation = angle;
    sprite.colour = GetColor();
    sprite.RenderRotated();
    sprite.size = natural;
}

void HOMItemTransitionGenSprite::OnStart()
{
    if (!AddsToInventory())
        return;
    const ItemInfo* record = GetRecord();
    if (!record)
        return;
    if (!record->isInventory) {
        LOG_MSG(util::MSG_WARNING, kLog) << "Item " << record->name
                                         << " does not have IsInventory flag!! Not adding to inventory...";
        return;
    }
    if (!HOMInventory::HasCurrent())
        return;
    inventoryName = DeliveredName(*record);
    // An empty name marks that nothing was reserved; OnComplete then settles nothing and Tick does
    // not follow a slot.
    if (!HOMInventory::Current().AddItem(inventoryName, false, GetInventoryCount()))
        inventoryName.clear();
}

void HOMItemTransitionGenSprite::OnComplete()
{
    if (AddsToInventory() && !inventoryName.empty() && HOMInventory::HasCurrent())
        DeliverToInventory(room, inventoryName);
}

std::string HOMItemTransitionGenSprite::GetIconName(bool* isIcon)
{
    HOMInventoryPolicy* flights = HOMInventoryPolicy::Get();
    HOMIconPolicy* icons = HOMIconPolicy::Get();
    if (room && item && !(flights && flights->TransitionUsesRecordIcon())) {
        bool isName = false;
        const std::string picture = item->GetImagePath(isName);
        if (isIcon)
            *isIcon = isName;
        return picture;
    }
    if (isIcon)
        *isIcon = true;
    const ItemInfo* record = GetRecord();
    if (!record || !icons)
        return std::string();
    if (!record->addInventory.empty() && flights->TransitionUsesTargetIcon()) {
        const ItemInfo* becomes = ItemData::Get().Find(record->addInventory);
        return becomes ? icons->GetIconForInfo(becomes) : icons->GetLargeIconName(record->addInventory);
    }
    return icons->GetIconForInfo(record);
}

// Overwrites target while the flight's progress runs on, so the picture bends towards a slot that
// moves and still lands on time.
void HOMItemTransitionGenSprite::UpdateTargetFromInventory(float /*dt*/)
{
    if (!HOMInventory::HasCurrent())
        return;
    if (const ItemInfo* record = ItemData::Get().Find(inventoryName))
        HOMInventory::Current().GetSlotPosForItem(target, record, true, nullptr);
}

} // namespace hom
