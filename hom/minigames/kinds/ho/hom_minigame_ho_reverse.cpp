/*
 * Runs a scene in which the listed items sit hidden at their places until the player puts them
 * back. A choice comes in through OnUIItemSelected and SetCurrentItem, or from the drag item, and
 * CurrentItem merges the two. A click that reaches OnMisclick is tested against the open entries,
 * and a hit goes on to OnItemClick. TempInvisible is the state the methods share: it is set while
 * a place is open, lifted for a draw or a hit test, and cleared for good in PlayFoundTransition.
 */
#include "hom/minigames/kinds/ho/hom_minigame_ho_reverse.h"

#include <cmath>

#include "engine/input/mouse.h"
#include "engine/math/screen_metrics.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/audio/hom_audio_manager.h"
#include "hom/drag/hom_drag_item.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_minigame_ui.h"
#include "hom/rooms/hom_room.h"
#include "hom/sys_opt/icon_policy.h"
#include "hom/sys_opt/input_policy.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/items/prerequisite_data.h"
#include "hom/transitions/hom_item_transition.h"
#include "hom/transitions/hom_item_transition_manager.h"

namespace hom {

namespace {

// How far, in pixels on each axis, the item's own picture may be dropped
// from its place.
constexpr float kPlaceTolerance = 10.0f;

constexpr const char* kLog = "hom_ho_reverse";

} // namespace

void HOMMinigameHOReverse::ReadSettings()
{
    HOMMinigameHO::ReadSettings();
    returnOnFail = GetCustomFlag("ReturnOnFail");
    iconClickOffset = GetCustomFlag("IconClickOffset");
    useIcons = GetCustomFlag("UseIcons");
}

const ItemInfo* HOMMinigameHOReverse::CurrentItem() const
{
    return currentRecord ? currentRecord : HOMDragItem::Get().GetItem();
}

// The warning is only logged. The scene still opens, though without list clicks the player has no
// way to choose an item there.
void HOMMinigameHOReverse::Open()
{
    HOMMinigameHO::Open();
    if (ui && NeedsCurrentItem() && !ui->AcceptsListClicks())
        LOG_MSG(util::MSG_WARNING, kLog)
            << "Minigame '" << GetName()
            << "' requires current item selection, but UI does not provide list item clicks!!";
}

int32_t HOMMinigameHOReverse::RenderOverlay(const math::Vec2& offset, float scale)
{
    // The places still to fill, as faint green ghosts.
    for (const HO_ITEM& entry : items) {
        HOMItem* item = entry.item;
        if (entry.found || !item)
            continue;
        // The ghost is drawn by changing the item's own colour and flag, so the colour is kept and
        // put back. Without that the item would stay a faint green after it was placed.
        const math::Vec4 kept = item->colour;
        item->TempInvisible = false;
        item->colour = math::Vec4(0.0f, 1.0f, 0.0f, 0.33f);
        item->RenderBody(item->GetPos(true), offset, scale);
        item->colour = kept;
        item->TempInvisible = true;
    }
    return HOMMinigameHO::RenderOverlay(offset, scale);
}

void HOMMinigameHOReverse::Close()
{
    HOMMinigameHO::Close();
    // Clearing the choice also releases the icon, so no picture stays on the pointer after the
    // scene closes.
    SetCurrentItem(nullptr, nullptr);
}

// completedUnplaced makes the scene count as finished although its entries are still open.
bool HOMMinigameHOReverse::AllFound() { return completedUnplaced || HOMMinigameHO::AllFound(); }

void HOMMinigameHOReverse::OnComplete()
{
    SetCurrentItem(nullptr, nullptr);
    // A scene that needs a choice skips the base completion: its entries stay as they are and only
    // the flag makes AllFound true.
    if (NeedsCurrentItem()) {
        completedUnplaced = true;
        return;
    }
    HOMMinigameHO::OnComplete();
}

void HOMMinigameHOReverse::ShowListedItem(HOMItem* item)
{
    HOMMinigameHO::ShowListedItem(item);
    if (!item)
        return;
    // The flag is set after the base call, so the item ends up hidden whatever the base did to
    // show it.
    item->TempInvisible = true;
    item->RefreshVisibility(false);
}

// Despite the name, the found item is made visible: found means put back here, so it has to stay
// in the picture.
void HOMMinigameHOReverse::HideFoundItem(HOMItem* item)
{
    if (!item)
        return;
    item->SetVisible(true);
    item->MinigameControlled = true;
}

// Reveals the item where it lies instead of playing the base transition, which is not called. The
// UI hears of the find first, while the choice still stands.
void HOMMinigameHOReverse::PlayFoundTransition(HOMItem* item, const ItemGroupInfo* /*group*/)
{
    if (!item)
        return;
    if (ui)
        ui->OnItemFound(item, nullptr);
    item->MinigameControlled = true;
    item->TempInvisible = false;
    item->SetVisible(true);
    item->RefreshVisibility(false);
    item->SetActive(false);
    // The check on info keeps an item without a record from matching an empty choice, as both
    // pointers would be null.
    if (item->info && item->info == currentRecord)
        DropCurrentItem();
}

// Only the record's pointer is kept, so the record must outlive the choice. A null record clears
// the choice and the icon. iconIsItemImage is reset first, so it is true only when the item's own
// picture was put on the sprite, which is what IsOverTarget relies on.
void HOMMinigameHOReverse::SetCurrentItem(const ItemInfo* record, HOMItem* item)
{
    iconIsItemImage = false;
    currentRecord = record;
    if (!record) {
        icon.Release();
        return;
    }
    if (!item || useIcons) {
        HOMIconPolicy* policy = HOMIconPolicy::Get();
        // Without a policy the record's name serves as the icon name.
        icon.Load(policy ? policy->GetIconForInfo(record) : record->name);
    } else {
        iconIsItemImage = PutItemImageOnSprite(icon, item);
    }
}

void HOMMinigameHOReverse::OnActivate()
{
    const ItemInfo* current = CurrentItem();
    if (!findHidden || !current)
        return;
    HOMInputPolicy* policy = HOMInputPolicy::Get();
    const bool prepare = policy && policy->UsesTouchScroll() && room;
    for (const HO_ITEM& entry : items) {
        if (entry.info != current)
            continue;
        // A found entry of the chosen record ends the search, while a revealed one does not, so
        // several open entries of one record can be shown together.
        if (entry.found)
            break;
        if (!entry.item)
            continue;
        entry.item->TempInvisible = false;
        entry.item->RefreshVisibility(false);
        // With touch scrolling the revealed item is pre-rendered at the room's last draw position
        // and scale.
        if (prepare)
            entry.item->PreRender(room->lastDrawPos, room->lastDrawScale);
    }
}

// Hides the open places again. With a current item only its own entries are touched; with none,
// all the open ones are.
void HOMMinigameHOReverse::OnDeactivate()
{
    if (!findHidden)
        return;
    const ItemInfo* current = CurrentItem();
    for (const HO_ITEM& entry : items) {
        if (entry.found || !entry.item || (current && entry.info != current))
            continue;
        entry.item->TempInvisible = true;
        entry.item->RefreshVisibility(false);
    }
}

void HOMMinigameHOReverse::DropCurrentItem()
{
    HOMDragItem& drag = HOMDragItem::Get();
    // The pointer's item is released only if it is the chosen record. This must come before
    // SetCurrentItem, which clears the record compared here.
    if (currentRecord && drag.GetItem() == currentRecord)
        drag.Release(true, true);
    SetCurrentItem(nullptr, nullptr);
}

// Takes the first entry whose record name matches, ignoring case. Choosing the current entry again
// can drop it, and a name that matches nothing clears the choice and returns false.
bool HOMMinigameHOReverse::OnUIItemSelected(const std::string& name, int32_t /*value*/)
{
    for (const HO_ITEM& entry : items) {
        if (!entry.info || !util::EqualsNoCase(entry.info->name, name))
            continue;
        if (entry.info == currentRecord && DeselectOnReclick()) {
            SetCurrentItem(nullptr, nullptr);
        } else {
            SetCurrentItem(entry.info, entry.item);
            HOMAudioManager::Get().PlayItemInfoEvent(entry.info, 0);
        }
        return true;
    }
    SetCurrentItem(nullptr, nullptr);
    return false;
}

void HOMMinigameHOReverse::RenderTop(const math::Vec2& offset, float scale)
{
    HOMMinigameHO::RenderTop(offset, scale);
    // While the pointer carries an item the chosen icon is not drawn, so two pictures never
    // overlap there.
    if (currentRecord && !HOMDragItem::Get().GetItem())
        DrawCurrentIcon(offset, scale);
}

void HOMMinigameHOReverse::DrawCurrentIcon(const math::Vec2& /*offset*/, float scale)
{
    if (!icon.HasImage())
        return;
    const math::Vec2 size = icon.GetScaledSize(1.0f) * scale;
    const math::Vec2 centre = input::Mouse::Instance().GetCursorPos(0) + HOMDragItem::Get().GetDragOffset();
    // The transform takes the top left corner, so half the size is taken off the centre: a centre
    // at 0.5 with a size of 0.1 starts at 0.45.
    icon.SetTransform(centre - size * 0.5f, size, 0.0f, 0xFFFFFFFFu);
    icon.Render();
}

bool HOMMinigameHOReverse::IsOverTarget(HOMItem* item, const math::Vec2& point)
{
    if (!item)
        return false;
    if (item->HitTest(point))
        return true;
    if (!iconIsItemImage)
        return false;
    const math::ScreenMetrics screen = math::GetScreenMetrics();
    // Positions are fractions of the screen, so the pixel tolerance is divided by its size. On a
    // 1000 by 500 screen it becomes 0.01 across and 0.02 down.
    const float toleranceX = kPlaceTolerance / static_cast<float>(screen.width);
    const float toleranceY = kPlaceTolerance / static_cast<float>(screen.height);
    const math::Vec2 at = point + HOMDragItem::Get().GetDragOffset();
    const math::Vec2 place = item->GetPos(true);
    return std::fabs(at.x - place.x) < toleranceX && std::fabs(at.y - place.y) < toleranceY;
}

// Tries to place the current item at the click, or, with none chosen or carried, whichever open
// item lies there. Each tested item is unhidden first, and every attempt that fails hides it again
// before the loop goes on or stops.
void HOMMinigameHOReverse::OnMisclick()
{
    HOMMinigameHO::OnMisclick();
    const ItemInfo* current = CurrentItem();
    if (!current && NeedsCurrentItem())
        return;
    math::Vec2 point = input::Mouse::Instance().GetCursorPos(0);
    if (iconClickOffset && current) {
        HOMDragItem& drag = HOMDragItem::Get();
        point = point + drag.GetDragOffset() - drag.GetIconOffset(current);
    }
    bool placed = false;
    for (HO_ITEM& entry : items) {
        HOMItem* item = entry.item;
        if (entry.found || !item || (current && entry.info != current))
            continue;
        item->TempInvisible = false;
        if (!IsOverTarget(item, point)) {
            item->TempInvisible = true;
            continue;
        }
        if (!PrerequisiteData::CheckItem(item, nullptr, true, false)) {
            item->TempInvisible = true;
            // An unmet prerequisite stops the search, and since nothing was placed it counts as a
            // failure for ReturnOnFail.
            break;
        }
        HOMGameItem click(item);
        const int32_t result = OnItemClick(&click);
        if (result == 1) {
            placed = true;
            break;
        }
        item->TempInvisible = true;
        // A swallowed click ends the search; other results short of a find let the next entry be
        // tried.
        if (result == kClickSwallowed)
            break;
    }
    if (placed || !returnOnFail || !current)
        return;
    StartGoInvTransition(room, current, "found_item_ui", 1);
    DropCurrentItem();
}

void HOMMinigameHOReverse::CollectHintTargets(HOHintList& list)
{
    for (const HO_ITEM& entry : items) {
        if (entry.found || !entry.item || !CanHintItem(entry.item) || !entry.info ||
            !IsListedInUI(entry.info->name))
            continue;
        // Only a record chosen in the list narrows the hints, and then its first open entry is
        // enough. An item that is merely carried does not narrow them.
        if (currentRecord && entry.info != currentRecord)
            continue;
        list.push_back({HOHintInfo::kSingle, entry.item, {}, {}, 0});
        if (currentRecord)
            return;
    }
}

void HOMMinigameHOReverse::RunSingleHint(HOMItem* item)
{
    PlayPlaceEffect(item);
    if (ui && item)
        ui->OnHint(item);
}

void HOMMinigameHOReverse::PlayPlaceEffect(HOMItem* item)
{
    const std::string name = GetPlaceEffectName();
    // An empty effect name turns the effect off, which lets a subclass opt out through
    // GetPlaceEffectName.
    if (item && room && !name.empty())
        room->SpawnEffect(name, item->GetPos(true), math::Vec2(-1.0f, -1.0f), item->layer, item);
}

} // namespace hom
