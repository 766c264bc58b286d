// Carrying an item on the pointer, giving it back or dropping it, the
// fly-back animations that take a returned icon to its slot in the bar, and
// the room's hit tests run from the carried icon's point.
#include "hom/drag/hom_drag_item.h"

#include <algorithm>
#include <cmath>

#include "engine/input/mouse.h"
#include "engine/math/screen_metrics.h"
#include "engine/render/graphics.h"
#include "engine/render/screen_vertex.h"
#include "engine/render/theora_stream.h"
#include "engine/util/log.h"
#include "engine/util/scoped_restore.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/items/hom_item_links.h"
#include "hom/rooms/trigger_item_queue.h"
#include "hom/sys_opt/factory_policy.h"
#include "hom/sys_opt/icon_policy.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/table_enums.h"

namespace hom {

namespace {


// Handed out by reference so that Get can fill the holder and Destroy can empty it.
std::unique_ptr<HOMDragItem>& Instance()
{
    static std::unique_ptr<HOMDragItem> instance;
    return instance;
}

math::Vec2 PointerPosition()
{
    return input::Mouse::Alive() ? input::Mouse::Instance().GetCursorPos(0) : math::Vec2{0.0f, 0.0f};
}

// Clamps and rounds to the nearest step: 0.5 gives 0.5 * 255 + 0.5 = 128, so the colour is
// 0x80FFFFFF.
uint32_t WhiteWithAlpha(float alpha)
{
    const auto a = static_cast<uint32_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f + 0.5f);
    return (a << 24) | 0x00FFFFFFu;
}

// The extent of a biped's box.
math::Vec2 BipedSize(const bones::Biped& biped)
{
    math::Vec2 min, max;
    biped.GetBounds(min, max);
    return max - min;
}

// A biped icon flying back: its own biped with the same animation, centred
// where the icon's centre is (a biped does not turn).
struct RETURN_ITEM_BIPED : HOMDragItem::RETURN_ITEM {
    void Render(const math::Vec2& position, const math::Vec2& viewOffset, float /*zoom*/, float /*rotation*/,
                float scale, uint32_t colour) override
    {
        icon.scale = scale;
        icon.colour = colour;
        math::Vec2 min, max;
        icon.GetBounds(min, max);
        // Puts the middle of the biped's box on the middle of the unscaled icon. With position
        // (0.4, 0.4), size (0.2, 0.1) and a box from (-0.1, -0.1) to (0.1, 0), the box's middle is
        // (0, -0.05) and the biped goes to (0.5, 0.5).
        icon.position = position + size * 0.5f - (min + max) * 0.5f;
        icon.Render(viewOffset);
    }
    bones::Biped icon;
};

} // namespace

// Made on first use. When there is no policy object, or it makes nothing, a plain HOMDragItem
// serves instead. The instance is stored before Init, so a call to Get from within Init finds the
// same object.
HOMDragItem& HOMDragItem::Get()
{
    std::unique_ptr<HOMDragItem>& instance = Instance();
    if (!instance) {
        HOMFactoryPolicy* policy = HOMFactoryPolicy::Get();
        instance.reset(policy ? policy->CreateDragItem() : nullptr);
        if (!instance)
            instance = std::make_unique<HOMDragItem>();
        instance->Init();
    }
    return *instance;
}

// The destructor lands the icons still in flight, which calls the item services and the inventory,
// so this belongs before those are taken down.
void HOMDragItem::Destroy() { Instance().reset(); }

bool HOMDragItem::Exists() { return Instance() != nullptr; }

HOMDragItem::~HOMDragItem() { ClearReturnAnims(); }

void HOMDragItem::Init() { hitTester.reset(CreateHitTester()); }

// Flights are not just dropped: each one lands at once, or its inventory entry would stay marked
// as being on the cursor.
void HOMDragItem::ClearReturnAnims()
{
    for (std::unique_ptr<RETURN_ITEM>& anim : returnAnims)
        OnReturnDone(anim.get());
    returnAnims.clear();
    stickyInMinigame = false;
}

void HOMDragItem::Tick(float dt)
{
    // Flights go on whether or not something is carried.
    TickReturnAnims(dt);
    if (!item)
        stickyInMinigame = false;
    else if (sprite.HasImage())
        sprite.Tick(dt);
    else if (!biped.Parts().empty())
        biped.Update(dt);
    else if (videoIcon)
        videoIcon->IsReady();
}

void HOMDragItem::Render(const math::Vec2& viewOffset, float zoom)
{
    // Drawn first, so that the carried icon lies over the ones flying back.
    RenderReturnAnims(viewOffset, zoom);
    if (!item)
        return;
    math::Vec2 corner;
    PositionForMode(corner, PointerPosition(), size, dragMode);
    corner += GetIconOffset();
    if (sprite.HasImage()) {
        sprite.SetTransform(corner, size, 0.0f, 0xFFFFFFFFu);
        sprite.Render();
    } else if (!biped.Parts().empty()) {
        // Placed so that its box starts at the corner.
        math::Vec2 min, max;
        biped.GetBounds(min, max);
        biped.position = corner - min;
        biped.Render(viewOffset);
    } else if (videoIcon && videoIcon->HasFrame()) {
        if (Graphics* graphics = Graphics::Get()) {
            ScreenVertex quad[Graphics::kQuadVertexCount];
            Graphics::BuildQuad(corner, size, {0.0f, 0.0f}, {videoIcon->uExtent, videoIcon->vExtent}, 0xFFFFFFFFu,
                                quad);
            graphics->SetTexture(0, videoIcon.get());
            graphics->DrawArray(quad, Graphics::kQuadVertexCount, 3);
        }
    }
}

void HOMDragItem::Start(const ItemInfo* record)
{
    HOMInventory& inventory = HOMInventory::Current();
    // Starting the item that is already carried changes nothing and fires no event.
    if (!record || !HOMInventory::HasCurrent() || record == item)
        return;
    // Cleared first, because Release refuses to let go of a sticky item that the inventory still
    // holds.
    stickyInMinigame = false;
    // Has to come before the icon is replaced: StartReturn takes the picture and the size of the
    // old icon for its flight.
    Release(true, true);
    item = record;
    HOMIconPolicy* policy = HOMIconPolicy::Get();
    // Without a policy object the name is built from the record: "key" gives "icon_key_lg".
    const std::string icon = policy ? policy->GetIconForInfo(record) : "icon_" + record->name + "_lg";
    sprite.Release();
    biped.Clear();
    videoIcon.reset();
    // Stays zero when the icon cannot be loaded. The item is carried all the same, just without a
    // picture.
    size = {0.0f, 0.0f};
    if (record->iconKind == ItemInfo::kIconBiped) {
        if (biped.SetAnimation(icon, true)) {
            biped.LoadPartImages();
            size = BipedSize(biped);
        } else {
            LOG_MSG(util::MSG_BADDATA, "hom_drag_item") << "No biped animation " << icon << " for the icon of "
                                                        << record->name;
        }
    } else if (record->iconKind == ItemInfo::kIconVideo) {
        // The clip the inventory bar shows for the item, looping.
        Graphics* graphics = Graphics::Get();
        videoIcon.reset(graphics && !icon.empty() ? graphics->CreateVideoImage(icon) : nullptr);
        if (videoIcon && videoIcon->HoldsClip()) {
            videoIcon->SetLooping(true);
            videoIcon->GetSize(size);
        } else {
            videoIcon.reset();
            LOG_MSG(util::MSG_BADDATA, "hom_drag_item") << "No video " << icon << " for the icon of " << record->name;
        }
    } else if (record->iconKind == ItemInfo::kIconPlain && !icon.empty()) {
        sprite.Create(icon, {0.0f, 0.0f}, {1.0f, 1.0f}, false);
        size = sprite.GetSize();
    }
    if (InventoryEntry* entry = inventory.FindEntry(record->name)) {
        // The mark is set before the slots are updated. It stays on during a return flight and
        // comes off on landing.
        entry->onCursor = true;
        inventory.UpdateSlots(false, true);
    }
    // The item, its icon and the inventory mark are all in place by now, so listeners to kPicked
    // find the carried state complete.
    OnStarted();
    Fire(kPicked, record);
}

// Does nothing when no item is carried. toInventory chooses between a flight back to the bar and a
// plain drop, and primary chooses which of the two events for that case is fired.
void HOMDragItem::Release(bool toInventory, bool primary)
{
    if (!item)
        return;
    // A sticky item stays on the pointer as long as the inventory has it. Once it is gone from
    // there, the stickiness ends and the release goes ahead.
    if (stickyInMinigame) {
        if (HOMInventory::Current().HasItem(item->name, true, true))
            return;
        stickyInMinigame = false;
    }
    const ItemInfo* released = item;
    if (toInventory) {
        StartReturn(primary);
        Fire(primary ? kReturnedPrimary : kReturnedSecondary, released);
    } else {
        Fire(primary ? kDroppedPrimary : kDroppedSecondary, released);
    }
    // Cleared last, because StartReturn reads item and the icon that goes with it.
    item = nullptr;
    videoIcon.reset();
}

void HOMDragItem::StartReturn(bool primary)
{
    HOMInventory& inventory = HOMInventory::Current();
    if (!item || !HOMInventory::HasCurrent())
        return;
    std::unique_ptr<RETURN_ITEM> anim;
    if (sprite.HasImage()) {
        auto icon = std::make_unique<RETURN_ITEM_SPRITE>();
        // A copy, since the next Start releases the carried sprite while this one may still be
        // flying.
        icon->icon = sprite;
        anim = std::move(icon);
    } else if (!biped.Parts().empty()) {
        auto icon = std::make_unique<RETURN_ITEM_BIPED>();
        // The flight gets a biped of its own, set up again from the animation's name, so clearing
        // the carried one does not touch it.
        icon->icon.SetAnimation(biped.GetAnimationName(), true);
        icon->icon.LoadPartImages();
        anim = std::move(icon);
    } else {
        // There is no flight for a video icon or for an icon that failed to load. The item lands
        // at once, with the same event and the same clearing of the mark as in OnReturnDone.
        GetItemServices().PlayItemEvent(item, ItemEvents::kOnInventory, true);
        inventory.ClearOnCursor(item->name);
        return;
    }
    anim->size = size;
    anim->item = item;
    math::Vec2 slot;
    const bool found = inventory.GetSlotPosForItem(slot, item, true, nullptr);
    const math::Vec2 offset = GetIconOffset();
    // Both ends go through the same placement as the drawn icon, so the flight starts where the
    // icon was seen, whatever the drag mode.
    PositionForMode(anim->start, PointerPosition() + offset, anim->size * anim->scaleFrom, dragMode);
    PositionForMode(anim->target, slot + offset, anim->size * anim->scaleTo, dragMode);
    anim->timer.Start(GetReturnDuration());
    // Kept because anim is empty after the move. The pointer stays valid when the vector grows,
    // since the vector moves the owners and not the animation.
    RETURN_ITEM* started = anim.get();
    returnAnims.push_back(std::move(anim));
    const math::Vec2 flight = started->target - started->start;
    // A flight shorter than half the icon's width is not worth showing. For a width of 0.1 the
    // limit is 0.05: a way of (0.03, 0.04) is just long enough, while (0.03, 0.03), about 0.042,
    // is not. Without a slot there is no place to fly to.
    if (found && std::hypot(flight.x, flight.y) >= started->size.x * 0.5f)
        OnReturnStarted(started, primary);
    else
        started->timer.remaining = -1.0f; // lands on the next tick without being seen to move
}

void HOMDragItem::OnReturnDone(RETURN_ITEM* anim)
{
    GetItemServices().PlayItemEvent(anim->item, ItemEvents::kOnInventory, true);
    if (anim->item)
        HOMInventory::Current().ClearOnCursor(anim->item->name);
}

void HOMDragItem::TickReturnAnims(float dt)
{
    // Runs backwards, so erasing one entry does not shift those still to be visited.
    for (size_t i = returnAnims.size(); i-- > 0;) {
        TickReturnAnim(returnAnims[i].get(), dt);
        if (returnAnims[i]->timer.remaining < 0.0f) {
            // Taken out first: the landing may start or release another item.
            std::unique_ptr<RETURN_ITEM> done = std::move(returnAnims[i]);
            returnAnims.erase(returnAnims.begin() + static_cast<std::ptrdiff_t>(i));
            OnReturnDone(done.get());
        }
    }
}

void HOMDragItem::RenderReturnAnims(const math::Vec2& viewOffset, float zoom)
{
    for (std::unique_ptr<RETURN_ITEM>& anim : returnAnims)
        RenderReturnAnim(anim.get(), viewOffset, zoom);
}

void HOMDragItem::RenderReturnAnim(RETURN_ITEM* anim, const math::Vec2& viewOffset, float zoom)
{
    const float duration = anim->timer.duration;
    // The share of the way covered: with a duration of 0.5 and 0.2 remaining it is 1 - 0.4 = 0.6,
    // and a scale going from 1 to 0.5 stands at 0.7. A duration near zero gives 0 instead of a
    // division by zero, and an overrun timer stays at 1.
    const float p = duration < 0.00001f ? 0.0f : std::clamp(1.0f - anim->timer.remaining / duration, 0.0f, 1.0f);
    const math::Vec2 position = anim->start + (anim->target - anim->start) * p;
    const float rotation = p * GetReturnSpin() * static_cast<float>(anim->turns);
    const float scale = anim->scaleFrom + p * (anim->scaleTo - anim->scaleFrom);
    const float alpha = anim->alphaFrom + p * (anim->alphaTo - anim->alphaFrom);
    anim->Render(position, viewOffset, zoom, rotation, scale, WhiteWithAlpha(alpha));
}

void HOMDragItem::RETURN_ITEM_SPRITE::Render(const math::Vec2& position, const math::Vec2& /*viewOffset*/,
                                             float /*zoom*/, float rotation, float scale, uint32_t colour)
{
    // Centred on the unscaled icon's centre, turned and scaled about it.
    icon.SetTransform(position + size * 0.5f, size * scale, rotation, colour);
    icon.RenderRotated();
}

void HOMDragItem::PositionForMode(math::Vec2& corner, const math::Vec2& point, const math::Vec2& iconSize,
                                  int32_t mode)
{
    if (mode == 1)
        corner = point;
    else if (mode == 2 || mode == 3)
        corner = point - iconSize * 0.5f + GetDragOffset();
    else
        corner = point - iconSize * 0.5f;
}

// Compares record pointers and not names. PickableEntryAt uses it to refuse an item whose icon is
// still on its way back.
bool HOMDragItem::IsReturning(const ItemInfo* record) const
{
    return std::any_of(returnAnims.begin(), returnAnims.end(),
                       [record](const std::unique_ptr<RETURN_ITEM>& anim) { return anim->item == record; });
}

math::Vec2 HOMDragItem::GetDragOffset() const
{
    if (dragMode == 2)
        return {-dragDistance, -dragDistance};
    if (dragMode == 3)
        return {dragDistance, -dragDistance};
    return {0.0f, 0.0f};
}

// The record's offsets are scaled by the inverse screen size to match the other positions here: an
// iconOffsetX of 20 with an invWidth of 0.001 gives 0.02.
math::Vec2 HOMDragItem::GetIconOffset(const ItemInfo* record) const
{
    if (!record)
        return {0.0f, 0.0f};
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    return {record->iconOffsetX * screen.invWidth, record->iconOffsetY * screen.invHeight};
}

// --- Hit tests: the room's, from the carried icon's point -------------------------------

HOMItem* HOMDragItem::FindTop(const math::Vec2& point, HOMRoom* room) const { return FindTopRoomItem(point, room); }

HOMItem* HOMDragItem::FindItemAt(const math::Vec2& point, HOMRoom* room, bool click)
{
    // A queued trigger item goes before anything under the pointer, and the point is then not
    // tested at all.
    if (HOMItem* queued = TriggerItemQueue::Get().TakeCurrent(click))
        return queued;
    // In modes 2 and 3 the icon sits beside the pointer, so the test moves to the icon's centre,
    // leaving out the record's own icon offset. With a dragDistance of 0.02 in mode 2, the pointer
    // at (0.5, 0.5) tests (0.48, 0.48).
    const math::Vec2 at = applyDragOffset ? point + GetDragOffset() : point;
    HOMItem* found = FindTop(at, room);
    // The tolerant pass of touch input widens the sprites' minimum hit
    // size, which this engine's sprites do not have: nothing to retry.
    if (!found)
        return nullptr;
    // Refined for clicks only; a mere hover takes the topmost item as it is.
    return click ? RefineHit(at, found) : found;
}

HOMItem* HOMDragItem::RefineHit(const math::Vec2& point, HOMItem* found) { return RefineRoomHit(point, found); }

HOMItem* HOMDragItem::HitTestAt(const math::Vec2& point, HOMRoom* room, bool click, bool applyOffset)
{
    // FindItemAt reads the offset choice from the member, so it is set for this one call and put
    // back on return.
    const util::ScopedRestore<bool> keep(applyDragOffset, applyOffset);
    return FindItemAt(point, room, click);
}

HOMItem* HOMDragItem::FindItemInArea(const std::vector<math::Vec2>& points, HOMRoom* room, HOMItem* reference,
                                     bool click)
{
    if (HOMItem* queued = TriggerItemQueue::Get().TakeCurrent(click))
        return queued;
    // The tester is made in Init; without it an area cannot be judged and nothing is found.
    if (!hitTester)
        return nullptr;
    hitTester->Begin(reference, static_cast<int32_t>(points.size()));
    const util::ScopedRestore<bool> keepTolerant(tolerantRetry, false);
    // The points are tested exactly where the caller put them, without the shift for the carried
    // icon.
    const util::ScopedRestore<bool> keepOffset(applyDragOffset, false);
    for (const math::Vec2& point : points) {
        // Misses are handed over too, as null, so the tester hears of each point tested until it
        // says that it is done.
        hitTester->Add(FindItemAt(point, room, click));
        if (hitTester->IsDone())
            break;
    }
    return hitTester->Result();
}

const ItemInfo* HOMDragItem::PickableEntryAt(const math::Vec2& point, InventoryEntry** outEntry)
{
    InventoryEntry* entry = HOMInventory::Current().EntryAtPoint(point);
    // At least one piece has to be neither on the pointer nor reserved. A count of 2 with one on
    // the cursor and none reserved can be picked again; a count of 2 with 2 reserved cannot. An
    // item still flying back is refused whatever its count.
    if (!entry || !entry->item || entry->count <= 0 || (entry->onCursor && entry->count <= 1) ||
        entry->count - entry->reserved <= 0 || IsReturning(entry->item))
        return nullptr;
    // Written on success only; on a refusal the caller's pointer keeps its old value.
    if (outEntry)
        *outEntry = entry;
    return entry->item;
}

} // namespace hom
