// A picked-up item's flight into its inventory slot: the item's picture
// fades into its icon, sparks trace the icon's outline, the icon flies to
// the slot turning twice and cross-fades into the slot's own icon.
#include <algorithm>
#include <cmath>

#include "engine/input/mouse.h"
#include "engine/math/colour.h"
#include "engine/part2d/part2d_cache.h"
#include "engine/part2d/part2d_system.h"
#include "engine/ui/sprites/widget_outline.h"
#include "game/transitions/wyr_item_transitions.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/items/hom_item.h"
#include "hom/rooms/hom_room.h"
#include "hom/sys_opt/icon_policy.h"
#include "hom/tables/items/item_data.h"

namespace {

const math::Vec2 kNoSlot{0.5f, 0.9f};
constexpr float kShownDiagonal = 0.33f;
constexpr float kMaxIconScale = 2.0f;
constexpr float kSlotScale = 1.05f;
constexpr float kEdgeStep = 4.0f;
// The sparks reach the last outline point at 80 % of the hold.
constexpr float kSparkPace = 1.25f;

uint32_t White(float alpha) { return math::MakeARGB(1.0f, 1.0f, 1.0f, std::clamp(alpha, 0.0f, 1.0f)); }

// Draws the sprite around a centre given in scene units. Its natural size is restored at the end,
// so the scales do not add up over several calls.
void Draw(ui::UISprite& sprite, const math::Vec2& centre, float scale, float angle, float alpha,
          const math::Vec2& offset, float viewScale)
{
    if (!sprite.HasImage())
        return;
    const math::Vec2 natural = sprite.size;
    sprite.pos = (centre - offset) * viewScale;
    sprite.size = natural * (scale * viewScale);
    sprite.rotation = angle;
    sprite.colour = White(alpha);
    sprite.RenderRotated();
    sprite.size = natural;
}

} // namespace

WyrItemTransitionGoInv::WyrItemTransitionGoInv(hom::HOMItem* item, hom::HOMRoom* room) : HOMItemTransition(item, room)
{
}

WyrItemTransitionGoInv::WyrItemTransitionGoInv(const hom::ItemInfo* info, hom::HOMRoom* room)
    : HOMItemTransition(info, room)
{
}

WyrItemTransitionGoInv::~WyrItemTransitionGoInv()
{
    part2d::Part2DCache::Get().Release(sparks);
    part2d::Part2DCache::Get().Release(trail);
}

// Enlarges small icons towards a common diagonal, at most twice. Size (0.12, 0.16) has a diagonal
// of 0.2 and gives 1.65; a diagonal of 0.1 would give 3.3 and is held to 2. A zero size returns 1
// before the division.
float WyrItemTransitionGoInv::IconScaleFor(const math::Vec2& size)
{
    const float d = std::hypot(size.x, size.y);
    if (d <= 0.0f || d >= kShownDiagonal)
        return 1.0f;
    return std::min(kShownDiagonal / d, kMaxIconScale);
}

// Each axis is judged alone: a pointer at (0.1, 0.6) gives (0.5, 0.6), so the icon does not start
// near an edge.
math::Vec2 WyrItemTransitionGoInv::PointerStart(const math::Vec2& pointer)
{
    auto inside = [](float v) { return v < 0.25f || v > 0.75f ? 0.5f : v; };
    return {inside(pointer.x), inside(pointer.y)};
}

void WyrItemTransitionGoInv::OnStart()
{
    // Started from a record, source may still lend its place and picture, but item stays null. The
    // room must hold exactly one match, as with several there is no telling which was meant.
    hom::HOMItem* source = item;
    if (!item && info && room) {
        std::vector<hom::HOMItem*> found;
        if (room->FindItemsByInfo(info, found, true) == 1)
            source = found.front();
    }
    if (item) {
        start = item->GetCenter(true);
        if (item->info)
            info = item->info;
    } else if (source) {
        start = source->GetCenter(true);
    } else {
        start = PointerStart(input::Mouse::Instance().GetCursorPos(0));
    }
    target = kNoSlot;

    const hom::ItemInfo* record = GetRecord();
    // The icon may come from another record than the one found, when addInventory names what is
    // really received.
    const hom::ItemInfo* iconRecord = record;
    if (record) {
        entryName = hom::DeliveredName(*record);
        if (!record->addInventory.empty())
            iconRecord = hom::ItemData::Get().Find(record->addInventory);
        if (hom::HOMInventory::HasCurrent()) {
            hom::HOMInventory& inventory = hom::HOMInventory::Current();
            // An item found again while the bar already holds all it may
            // (a scene whose rounds list it each time) is given once: it
            // flies to the slot it has.
            hom::InventoryEntry* held = inventory.FindEntry(entryName);
            // With maxQuantity 1 and a count of 1 the entry is full: nothing is added and the held
            // entry supplies the slot.
            const bool full = held && held->item && held->count >= held->item->maxQuantity;
            // The item is added before the flight so that it has a slot to fly to. If AddItem
            // refuses, entry stays as it was, the icon heads for kNoSlot and OnComplete has
            // nothing to deliver.
            if (full || inventory.AddItem(entryName, false, count)) {
                entry = full ? held : inventory.FindEntry(entryName);
                if (entry)
                    inventory.GetSlotPosForEntry(target, entry, true, nullptr);
            }
        }
    }
    if (source)
        hom::PutItemImageOnSprite(picture, source);

    std::string first;
    std::string second;
    if (hom::HOMIconPolicy* policy = hom::HOMIconPolicy::Get(); policy && iconRecord) {
        first = policy->GetIconForInfo(iconRecord);
        second = policy->GetSmallIconForInfo(iconRecord);
    }
    // The parameters replace the flying icon alone; the slot's icon still comes from the policy.
    if (!params.empty())
        first = params;
    if (!first.empty()) {
        icon.Create(first, {0.0f, 0.0f}, {1.0f, 1.0f}, false);
        if (icon.HasImage())
            icon.size = icon.GetScaledSize(1.0f);
    }
    if (!second.empty()) {
        slotIcon.Create(second, {0.0f, 0.0f}, {1.0f, 1.0f}, false);
        if (slotIcon.HasImage())
            slotIcon.size = slotIcon.GetScaledSize(1.0f);
    }
    if (icon.HasImage()) {
        ui::UIObjectEdge edge;
        edge.BuildFromSprite(icon, kEdgeStep, 0.0f, true, math::ObjectEdge::kEdgeTrace);
        outline = edge.Points();
        iconScale = IconScaleFor(icon.size);
        // Half of the enlarged icon, used to get from its centre to its corner for the sparks and
        // the trail.
        halfSize = icon.size * (0.5f * iconScale);
    }
    if (slotIcon.HasImage())
        endScale = kSlotScale;

    sparks = part2d::Part2DCache::Get().Acquire(kSparksFile);
    trail = part2d::Part2DCache::Get().Acquire(kTrailFile);
    // All three counters are started here, but Tick advances one at a time: hold, then flight,
    // then the timer for settling.
    hold.Start(kHoldSeconds);
    flight.Start(kFlightSeconds);
    timer.Start(kSettleSeconds);
    HideItem();
}

void WyrItemTransitionGoInv::Tick(float dt)
{
    if (!hold.IsExpired()) {
        hold.Advance(dt);
        if (sparks && !outline.empty()) {
            // With 11 outline points, a hold progress of 0.4 gives q = 0.5 and last = 5. nextPoint
            // is kept between ticks, so a point is emitted once and a long tick catches up on
            // those it passed.
            const float q = std::clamp(hold.GetProgress() * kSparkPace, 0.0f, 1.0f);
            const size_t last = static_cast<size_t>(std::lround(static_cast<float>(outline.size() - 1) * q));
            for (; nextPoint <= last && nextPoint < outline.size(); ++nextPoint)
                sparks->EmitAt(start - halfSize + outline[nextPoint] * iconScale);
        }
    } else if (!flight.IsExpired()) {
        flight.Advance(dt);
        const float f = flight.GetProgress();
        if (trail)
            trail->Generate(dt, start + (target - start) * f - halfSize, halfSize * 2.0f, true);
        // The slot's position is read again on each flight tick, so the icon follows a slot that
        // moves.
        if (entry && hom::HOMInventory::HasCurrent())
            hom::HOMInventory::Current().GetSlotPosForEntry(target, entry, true, nullptr);
    } else {
        // The base tick waits until hold and flight are over, so the settling time is not used up
        // during them.
        HOMItemTransition::Tick(dt);
    }
    if (sparks)
        sparks->Update(dt);
    if (trail)
        trail->Update(dt);
}

void WyrItemTransitionGoInv::Render(const math::Vec2& offset, float scale)
{
    if (trail)
        trail->Render(offset, scale);
    if (!hold.IsExpired()) {
        const float h = hold.GetProgress();
        // The picture fades from 1 to 0 over the first half of the hold, while the icon's alpha
        // rises over the whole of it.
        if (h < 0.5f)
            Draw(picture, start, 1.0f, 0.0f, (0.5f - h) * 2.0f, offset, scale);
        Draw(icon, start, iconScale, 0.0f, h, offset, scale);
        if (h > 0.5f) {
            // A second, additive pass brightens the icon in the later half. The flag is cleared at
            // once because the same sprite is drawn normally elsewhere.
            icon.additive = true;
            Draw(icon, start, iconScale, 0.0f, h, offset, scale);
            icon.additive = false;
        }
    } else if (!done) {
        const float f = flight.IsExpired() ? 1.0f : flight.GetProgress();
        // The cross-fade fills the second half of the flight: at f = 0.75, g is 0.5 and both icons
        // are drawn at half alpha. After the flight f is held at 1, leaving the slot icon over a
        // fully faded one.
        const float g = f <= 0.5f ? 0.0f : (f - 0.5f) * 2.0f;
        const math::Vec2 at = start + (target - start) * f;
        const float s = iconScale + (endScale - iconScale) * f;
        const float angle = 720.0f * f;
        Draw(icon, at, s, angle, 1.0f - g, offset, scale);
        if (g > 0.0f)
            Draw(slotIcon, at, s, angle, g, offset, scale);
    }
    if (sparks)
        sparks->Render(offset, scale);
}

void WyrItemTransitionGoInv::OnComplete()
{
    // The inventory is checked again, since it may have gone since OnStart. An already full entry
    // is delivered too, as entry is set for it as well.
    if (entry && hom::HOMInventory::HasCurrent())
        hom::DeliverToInventory(room, entryName);
}
