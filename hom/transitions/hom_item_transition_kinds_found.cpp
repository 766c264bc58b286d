// The kinds that carry a found item out of the scene: popping in place,
// flying to the hidden-object list, falling, fading under an effect.
#include <algorithm>
#include <cstdio>

#include "engine/math/angles.h"
#include "engine/util/string_utils.h"
#include "hom/sys_opt/play_view.h"
#include "hom/items/hom_item.h"
#include "hom/items/item_use_links.h"
#include "hom/sys_opt/icon_policy.h"
#include "hom/tables/items/item_data.h"
#include "hom/transitions/hom_item_transition_kinds.h"
#include "hom/transitions/item_transition_links.h"

namespace hom {

namespace {

const math::Vec2 kScreenCentre{0.5f, 0.5f};
constexpr float kPopSeconds = 0.7f;
constexpr float kListPopSeconds = 0.5f;
constexpr float kListFlightSeconds = 0.5f;
constexpr float kShatterSeconds = 1.0f;

// Gives an empty string without an item, and drops the flag that tells a name from a file.
std::string ItemImage(HOMItem* item)
{
    bool isName = false;
    return item ? item->GetImagePath(isName) : std::string();
}

} // namespace

bool FindListEntry(HOMRoom* room, HOMItem* item, const ItemInfo* record, math::Vec2& entry)
{
    HOListTargets& lists = HOListTargets::Current();
    const std::string name = item ? item->name : (record ? record->name : std::string());
    if (lists.GetItemListPos(room, name, entry))
        return true;
    // Only the first group name is tried, and only with an item: a transition made from a bare
    // record is found by the record's name or not at all.
    return item && item->HasGroups() && lists.GetItemListPos(room, item->GetGroupName(0), entry);
}

// --- Found ---------------------------------------------------------------------------------

void HOMItemTransitionFound::OnStart()
{
    // The screen centre is just a filler target here: with a flight time of -1 the picture stays
    // at its start and ends after the 0.7 s pop.
    Setup(params.empty() ? ItemImage(item) : params, ItemCentreOrPointer(item), kScreenCentre, kPopSeconds, -1.0f);
    HideItem();
}

// --- FoundToUI -----------------------------------------------------------------------------

void HOMItemTransitionFoundToUI::OnStart()
{
    const ItemInfo* record = GetRecord();
    std::string image = params;
    // The parameter text wins, then the item's own picture for items of kind "sprite", then the
    // record's icon. Without an icon policy the name stays empty.
    if (image.empty()) {
        HOMIconPolicy* policy = HOMIconPolicy::Get();
        if (item && util::EqualsNoCase(item->GetKindName(), "sprite"))
            image = ItemImage(item);
        else if (policy)
            image = policy->GetIconForInfo(record);
    }
    const math::Vec2 from = PlayView::ScreenToView(ItemCentreOrPointer(item));
    math::Vec2 entry{0.0f, 0.0f};
    // With an entry the whole transition takes about a second, half popping and half flying;
    // without one it is a 0.7 s pop in place.
    if (FindListEntry(room, item, record, entry))
        Setup(image, from, entry, kListPopSeconds, kListFlightSeconds);
    else
        Setup(image, from, kScreenCentre, kPopSeconds, -1.0f);
    HideItem();
}

// --- FoundUIShatter ------------------------------------------------------------------------

void HOMItemTransitionFoundUIShatter::OnComplete()
{
    HOMItemTransitionFoundToUI::OnComplete();
    // Runs after the landing. Half the size is taken off because target is the picture's centre: a
    // target of (0.5, 0.9) with a size of (0.1, 0.1) gives the corner (0.45, 0.85).
    if (sprite.HasImage())
        TransitionEffects::Current().ShatterImage(sprite.GetImageName(), target - sprite.size * 0.5f, sprite.size);
}

// --- FoundShatter --------------------------------------------------------------------------

HOMItemTransitionFoundShatter::HOMItemTransitionFoundShatter(HOMItem* item, HOMRoom* room)
    : HOMItemTransition(item, room)
{
}

// Defined here and not in the header, where TransitionShatter is only declared: unique_ptr needs
// the complete type to delete it.
HOMItemTransitionFoundShatter::~HOMItemTransitionFoundShatter() = default;

void HOMItemTransitionFoundShatter::OnStart()
{
    timer.Start(kShatterSeconds);
    if (!item)
        return;
    // When either step fails, shatter stays null and the timer is expired below; completion then
    // comes from the next Tick, not from inside OnStart.
    if (PutItemImageOnSprite(sprite, item))
        shatter = TransitionEffects::Current().ShatterSprite(sprite, item->GetPos(true));
    // Nothing to show: the item goes at once.
    if (!shatter)
        timer.remaining = -1.0f;
    HideItem();
}

void HOMItemTransitionFoundShatter::Tick(float dt)
{
    HOMItemTransition::Tick(dt);
    if (shatter)
        shatter->Update(dt);
}

void HOMItemTransitionFoundShatter::Render(const math::Vec2& offset, float scale)
{
    if (shatter)
        shatter->Draw(offset, scale);
}

// --- FoundDrop -----------------------------------------------------------------------------

HOMItemTransitionFoundDrop::HOMItemTransitionFoundDrop(HOMItem* item, HOMRoom* room, bool jump)
    : HOMItemTransition(item, room), jump(jump)
{
}

void HOMItemTransitionFoundDrop::OnStart()
{
    // No size has been drawn yet, so the limit in Tick is exactly 1.0. Starting at 1.0, the first
    // tick with a positive dt goes past it and finishes.
    if (!PutItemImageOnSprite(sprite, item)) {
        // Nothing to draw: the fall ends at once.
        position.y = 1.0f;
        return;
    }
    position = item->GetCenter(true);
    // Screen y grows downwards, so a negative speed rises. With gravity 1 the item starts at
    // -0.25, climbs for a quarter of a second by about 0.03 of the screen height, then falls.
    if (jump)
        verticalSpeed = gravity * -0.25f;
    HideItem();
}

// The base Tick is not called, so the base timer plays no part: the fall lasts until the picture
// has left the screen. At 180 degrees per second, a full turn takes two seconds.
void HOMItemTransitionFoundDrop::Tick(float dt)
{
    if (sprite.HasImage())
        sprite.Tick(dt);
    angle += dt * spinSpeed;
    math::NormalizeAngle(angle);
    verticalSpeed += dt * gravity;
    position.y += dt * verticalSpeed;
    // The longer side is used because the picture spins and may have either side upright. With a
    // drawn size of (0.1, 0.2) the fall ends below y = 1.2. The size comes from the last Render
    // and is zero before the first.
    if (position.y > std::max(drawSize.x, drawSize.y) + 1.0f)
        Finish();
}

void HOMItemTransitionFoundDrop::Render(const math::Vec2& offset, float scale)
{
    if (!sprite.HasImage())
        return;
    const math::Vec2 size = sprite.size;
    drawSize = size * scale;
    sprite.pos = (position - offset) * scale;
    sprite.size = drawSize;
    sprite.rotation = angle;
    sprite.RenderRotated();
    // Restores the unscaled size, from which the next frame scales again.
    sprite.size = size;
}

// --- FoundEffect ---------------------------------------------------------------------------

void HOMItemTransitionFoundEffect::OnStart()
{
    if (item && item->room && !params.empty()) {
        ItemUseLinks::Current().SpawnEffect(item->room, params, item);
        // Matches the transition's length to the fade. Without an effect the timer keeps the
        // second set by the base constructor, and the item still fades through HideItem.
        timer.Start(fadeTime);
    }
    HideItem();
}

// Replaces the instant hiding of the base with an item action that takes the fade time; a time of
// 1 gives "HIDE_ITEM[ 1.00]", padded to five characters. The base version is not called, so
// Visible is not changed directly here.
void HOMItemTransitionFoundEffect::HideItem()
{
    if (!item)
        return;
    char action[32];
    std::snprintf(action, sizeof action, "HIDE_ITEM[%5.2f]", fadeTime);
    item->RunAction(action);
}

} // namespace hom
