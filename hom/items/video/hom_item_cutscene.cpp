/*
 * Plays an actor cutscene inside a room item and lets its actors stand for items of the room.
 * SetImage loads the script, the first visible, unpaused Tick after that binds the elements
 * through BindElements, and further ticks advance the cutscene, whose cues come back through Cue
 * to OnCue. The elements enter themselves in a shared list, which is how the cutscene item finds
 * its own. They hold plain pointers to room and item, which events from the registry and the room
 * cache clear and Update checks again.
 */
#include "hom/items/video/hom_item_cutscene.h"

#include <algorithm>

#include "engine/util/string_utils.h"
#include "hom/items/engine_kinds/engine_kind_links.h"
#include "hom/items/hom_item_registry.h"
#include "hom/items/hom_item_spec.h"
#include "hom/rooms/hom_room_cache.h"

namespace hom {

namespace {

constexpr HOMItemRegistry::Channel kItemGoneChannels[] = {HOMItemRegistry::kRemoved, HOMItemRegistry::kDestroyed};

// The live "roomitem" elements, in the order they were made.
std::vector<HOMCutsceneItem*>& LiveElements()
{
    static std::vector<HOMCutsceneItem*> elements;
    return elements;
}

ui::CutsceneElement* MakeRoomItem(ui::ActorCutscene* owner) { return new HOMCutsceneItem(owner); }

} // namespace

// --- The cutscene item ---------------------------------------------------------------------

HOMItemCutscene::HOMItemCutscene(HOMRoom* room)
    : HOMItem(room), cutscene(ui::EffectEntrySource::Current().CreateCutscene())
{
    if (cutscene)
        cutscene->SetCueHandler(&Cue, this);
}

// OfCutscene returns a copy, so an element can take itself off the live list while the loop runs.
// The cutscene goes last because the elements are matched by its address.
HOMItemCutscene::~HOMItemCutscene()
{
    // Its "roomitem" elements are left to it: the cutscene deletes only the
    // elements it updates.
    for (HOMCutsceneItem* element : HOMCutsceneItem::OfCutscene(cutscene.get()))
        delete element;
    cutscene.reset();
}

void HOMItemCutscene::Init(const std::string& itemName, const std::string& itemImage, int32_t x, int32_t y,
                           int32_t w, int32_t h, int32_t itemLayer, const std::string& itemParam)
{
    if (!RoomTestLoadsNoAssets)
        SetImage(SourceName(itemParam, itemImage, itemName));
    HOMItem::Init(itemName, itemImage, x, y, w, h, itemLayer, itemParam);
}

void HOMItemCutscene::SetImage(const std::string& fileName)
{
    HOMItem::SetImage(fileName);
    if (cutscene) {
        // The name "intro" loads "cutscenes/intro.lua". A new script may bring new elements, so
        // the binding is done again on the next playing tick.
        cutscene->Load("cutscenes/" + fileName + ".lua");
        elementsBound_ = false;
    }
}

void HOMItemCutscene::BindElements()
{
    // Set even if a name finds no item, so the search is not repeated each tick; the next load
    // allows another.
    elementsBound_ = true;
    for (HOMCutsceneItem* element : HOMCutsceneItem::OfCutscene(cutscene.get())) {
        if (element->item)
            continue;
        // SetTarget falls back to the active room, which need not be this item's, so the room is
        // filled in first.
        if (!element->room)
            element->room = room;
        element->SetTarget(cutscene->ActorName(element));
    }
}

void HOMItemCutscene::Tick(float dt)
{
    // A hidden item skips the base tick too, while a paused one skips only the cutscene's.
    if (!IsVisible())
        return;
    if (cutscene && !Paused) {
        if (!elementsBound_)
            BindElements();
        cutscene->Update(dt);
    }
    HOMItem::Tick(dt);
}

void HOMItemCutscene::RenderBody(const math::Vec2&, const math::Vec2& offset, float viewScale)
{
    if (cutscene)
        cutscene->Render(offset, viewScale);
}

void HOMItemCutscene::RenderHighlight(const math::Vec2& topLeft, const math::Vec2& offset, float viewScale)
{
    HOMItem::RenderHighlight(topLeft, offset, viewScale);
    if (cutscene)
        cutscene->Render(offset, viewScale);
}

void HOMItemCutscene::Cue(const std::string& action, const std::string& target, void* self)
{
    static_cast<HOMItemCutscene*>(self)->OnCue(action, target);
}

void HOMItemCutscene::OnCue(const std::string& action, const std::string& target)
{
    if (target.empty()) {
        RunAction(action);
        return;
    }
    if (!room)
        return;
    // The room's name is tried before the items, so a cue cannot reach an item that shares it.
    if (util::EqualsNoCase(target, Site()->GetName())) {
        Site()->RunNamedActions(action, false, "", false);
        return;
    }
    if (HOMItem* targetItem = FindItemByName(Site()->RoomItems(), target))
        targetItem->RunAction(action);
}

// --- The room-item element ----------------------------------------------------------------

HOMCutsceneItem::HOMCutsceneItem(ui::ActorCutscene* owner) : ui::CutsceneElement(owner)
{
    LiveElements().push_back(this);
    HOMRoomCache::Get().Event(HOMRoomCache::kReleased).Subscribe(this, &OnRoomReleased, nullptr);
    for (const HOMItemRegistry::Channel channel : kItemGoneChannels)
        HOMItemRegistry::Get().Event(channel).Subscribe(this, &OnItemGone, nullptr);
}

HOMCutsceneItem::~HOMCutsceneItem()
{
    HOMRoomCache::Get().Event(HOMRoomCache::kReleased).Unsubscribe(this);
    for (const HOMItemRegistry::Channel channel : kItemGoneChannels)
        HOMItemRegistry::Get().Event(channel).Unsubscribe(this);
    std::vector<HOMCutsceneItem*>& live = LiveElements();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

std::vector<HOMCutsceneItem*> HOMCutsceneItem::OfCutscene(const ui::ActorCutscene* cutscene)
{
    std::vector<HOMCutsceneItem*> found;
    if (!cutscene)
        return found;
    for (HOMCutsceneItem* element : LiveElements())
        if (element->owner == cutscene)
            found.push_back(element);
    return found;
}

void HOMCutsceneItem::OnRoomReleased(HOMRoom* released, void* self, void*)
{
    auto* element = static_cast<HOMCutsceneItem*>(self);
    // The item belonged to the released room, so both pointers go together and a later SetTarget
    // looks for a room afresh.
    if (released && released == element->room) {
        element->room = nullptr;
        element->item = nullptr;
    }
}

void HOMCutsceneItem::OnItemGone(HOMItem* gone, void* self, void*)
{
    auto* element = static_cast<HOMCutsceneItem*>(self);
    if (gone && gone == element->item)
        element->item = nullptr;
}

void HOMCutsceneItem::Update(float)
{
    if (!item)
        return;
    // The pointer is only compared with the room's list, not followed, so the check works even if
    // the item no longer exists. Without a room the binding is dropped as well.
    const std::vector<HOMItem*>* items = room ? &ItemRoom::Of(room)->RoomItems() : nullptr;
    if (!items || std::find(items->begin(), items->end(), item) == items->end())
        item = nullptr;
}

void HOMCutsceneItem::SetTarget(const std::string& name)
{
    if (!room)
        room = HOMRoomCache::Get().GetActiveRoom(nullptr);
    // A name that is not found unbinds the previous item. The position is then assigned directly,
    // since SetPosition would move the item.
    item = room ? FindItemByName(ItemRoom::Of(room)->RoomItems(), name) : nullptr;
    // Moves start from where the item stands.
    if (item)
        position = item->GetPos(true);
}

void HOMCutsceneItem::SetPosition(const math::Vec2& value)
{
    ui::CutsceneElement::SetPosition(value);
    if (item)
        item->SetPos(value, true);
}

bool HOMCutsceneItem::HitTest(const math::Vec2& point) { return item && item->HitTest(point); }

void HOMCutsceneItem::SetAnimation(const std::string& name)
{
    if (item)
        item->SetImage(name);
}

void RegisterRoomItemElement() { ui::CutsceneElementKinds::Get().Add("roomitem", &MakeRoomItem); }

} // namespace hom
