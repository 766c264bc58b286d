/*
 * Drives indicator items from two kinds of evidence: the list of active pieces that the events
 * keep, and the places where pieces stand when a refresh runs. Start looks up the table entry and
 * SetUp turns its rows into instances. The event handlers only edit activeItems and set dirty, so
 * any number of events between two ticks costs one Refresh. Tick runs that Refresh, which works
 * out each instance's wanted state from scratch, and then starts fades on idle indicators. The
 * busy queries read the same action queues that Tick fills.
 */
#include "hom/minigames/itemanim/recipes/hom_minigame_indicatoranim.h"

#include <algorithm>
#include <cstdio>

#include "engine/util/log.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/minigames/itemanim/hom_minigame_itemanim_factory.h"
#include "hom/rooms/hom_layout.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/itemanim/indicator_anim_data.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "indicator_anim";
// How close (squared) a piece's corner must be to the place a waypoint
// gives it to count as standing on the waypoint.
constexpr float kOnWaypoint = 0.001f;

float Duration(float seconds) { return seconds > 0.0f ? seconds : 1.0f; }

void LogMissingItem(const std::string& item, const std::string& entry)
{
    LOG_MSG(util::MSG_BADDATA, kLog) << "Could not find item '" << item << "' for indicator anim '" << entry
                                     << "' !!";
}

} // namespace

void RegisterIndicatorItemAnim(HOMMinigameItemAnimFactory& factory)
{
    factory.Register("indicatoranim", &MakeItemAnim<HOMMinigameIndicatorAnim>, false);
}

void HOMMinigameIndicatorAnim::Start()
{
    if (!owner || !owner->data) {
        finished = true;
        return;
    }
    entry = IndicatorAnimData::Get().Find(owner->data->Name);
    if (!entry || entry->indicators.empty()) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Indicator anim data for minigame '"
                                         << (entry ? entry->Name : std::string("unknown")) << "' does not exist!!";
        finished = true;
        return;
    }
    SetUp();
}

// A row whose indicator is not in the room is logged and dropped, so an instance always starts
// with a real indicator, which Tick and Fading use without a check. A missing set item is only
// kept by name in pending and looked up again by the first Refresh; a missing waypoint is dropped
// at once.
void HOMMinigameIndicatorAnim::SetUp()
{
    HOMRoom* room = owner->room;
    if (!room) {
        LOG_MSG(util::MSG_FATAL, kLog) << "--- PROGRAMMER ASSERT!!! ---";
        return;
    }
    for (const IndicatorAnimRow& row : entry->indicators) {
        HOMItem* indicator = FindItemByName(room->items, row.Item);
        if (!indicator) {
            LogMissingItem(row.Item, entry->Name);
            continue;
        }
        Instance instance{indicator, &row, false, {}, {}, {}};
        for (const std::string& name : row.items) {
            if (HOMItem* item = FindItemByName(room->items, name))
                instance.items.push_back(item);
            else
                instance.pending.push_back(name);
        }
        if (owner->layout)
            for (const std::string& tag : row.waypoints) {
                if (WaypointInfo* waypoint = owner->layout->FindWaypoint(tag, true))
                    instance.waypoints.push_back(waypoint);
                else
                    LOG_MSG(util::MSG_BADDATA, kLog) << "Could not find waypoint " << tag << " for indicator anim '"
                                                     << entry->Name << "' !!";
            }
        indicator->SetVisible(false);
        instances.push_back(std::move(instance));
    }
    // The wait flag holds the first refresh back until a tick in which time passes, so a Tick(0)
    // right after Start changes nothing.
    dirty = true;
    wait = true;
}

std::string HOMMinigameIndicatorAnim::FadeAction(bool show) const
{
    const float seconds = entry ? Duration(show ? entry->ShowDuration : entry->HideDuration) : 1.0f;
    char text[48];
    // The width of 5 pads short numbers with a blank: a ShowDuration of 0.5 gives "show_item[
    // 0.50]", and a HideDuration of 0 gives "hide_item[ 1.00]".
    std::snprintf(text, sizeof text, show ? "show_item[%5.2f]" : "hide_item[%5.2f]", seconds);
    return text;
}

void HOMMinigameIndicatorAnim::Tick(float dt)
{
    // After an event alone, even a tick of 0 seconds refreshes; with wait set, time must pass
    // first. Both flags are cleared before Refresh because Refresh sets them again while pieces
    // are busy.
    if (dirty && (dt > 0.0f || !wait)) {
        dirty = false;
        wait = false;
        Refresh();
    }
    for (Instance& instance : instances) {
        // A running fade is not cut short. If wanted turns false halfway through a show of 1
        // second, the hide starts on the first tick that finds the queue empty.
        if (!instance.indicator->actions.Empty())
            continue;
        if (instance.wanted != instance.indicator->IsVisible())
            instance.indicator->RunAction(FadeAction(instance.wanted));
    }
}

// With ProximityOnly the waypoint's point just has to hit the piece. Otherwise the piece's corner
// must match the corner that the waypoint's alignment gives for the piece's size. The limit is on
// the squared distance: an offset of (0.02, 0.02) gives 0.0008 and counts, (0.03, 0.02) gives
// 0.0013 and does not.
bool HOMMinigameIndicatorAnim::OnWaypoint(const WaypointInfo& waypoint, HOMItem& piece) const
{
    const math::Vec2 point = waypoint.GetPos();
    if (entry->ProximityOnly)
        return piece.HitTest(point);
    const math::Vec2 apart = GetAlignedTopLeft(waypoint.Alignment, point, piece.size) - piece.GetPos(false);
    return apart.x * apart.x + apart.y * apart.y <= kOnWaypoint;
}

void HOMMinigameIndicatorAnim::Refresh()
{
    std::vector<HOMItem*> pieces;
    owner->GetItems(pieces, -1, true, HOMMinigameBase::kItemLeftOut);
    for (Instance& instance : instances) {
        instance.wanted = false;
        // Names that SetUp could not find get this one further lookup. Those still missing are
        // logged and forgotten, as pending is cleared afterwards.
        for (const std::string& name : instance.pending) {
            if (HOMItem* item = owner->room ? FindItemByName(owner->room->items, name) : nullptr)
                instance.items.push_back(item);
            else
                LogMissingItem(name, entry->Name);
        }
        instance.pending.clear();
        // One active piece of the set is enough, and so is one piece on one waypoint; that piece
        // need not belong to the item set.
        for (HOMItem* item : instance.items)
            if (std::find(activeItems.begin(), activeItems.end(), item) != activeItems.end())
                instance.wanted = true;
        for (const WaypointInfo* waypoint : instance.waypoints) {
            for (HOMItem* piece : pieces)
                if (!instance.wanted && OnWaypoint(*waypoint, *piece))
                    instance.wanted = true;
        }
    }
    // While refreshing is set, IsBusy and IsAnimatingItem answer false, so this object's own fades
    // cannot make a piece look busy if the owner asks back. A busy piece may still change its
    // place, so another refresh is planned for the next tick with time in it, and so on until no
    // piece is busy.
    refreshing = true;
    for (HOMItem* piece : pieces)
        if (owner->IsItemBusy(piece, 3)) {
            dirty = true;
            wait = true;
            break;
        }
    refreshing = false;
}

bool HOMMinigameIndicatorAnim::Fading() const
{
    for (const Instance& instance : instances)
        if (!instance.indicator->actions.Empty())
            return true;
    return false;
}

bool HOMMinigameIndicatorAnim::IsBusy() { return !refreshing && entry && entry->BlockAll && Fading(); }

// BlockAll comes first and answers alike for every item. With BlockItems alone, an item is held
// only by a fading indicator whose set contains it, so other pieces stay free.
bool HOMMinigameIndicatorAnim::IsAnimatingItem(HOMItem* item, int32_t)
{
    if (refreshing || !entry)
        return false;
    if (entry->BlockAll)
        return Fading();
    if (!entry->BlockItems)
        return false;
    for (const Instance& instance : instances)
        if (!instance.indicator->actions.Empty() &&
            std::find(instance.items.begin(), instance.items.end(), item) != instance.items.end())
            return true;
    return false;
}

// Keeps activeItems free of null and duplicates, which is why a single erase is enough to take a
// piece out.
void HOMMinigameIndicatorAnim::Join(HOMItem* item, bool in)
{
    if (!item)
        return;
    const auto found = std::find(activeItems.begin(), activeItems.end(), item);
    if (in && found == activeItems.end())
        activeItems.push_back(item);
    else if (!in && found != activeItems.end())
        activeItems.erase(found);
}

bool HOMMinigameIndicatorAnim::OnStart(HOMItem* item, bool inPlace, int32_t)
{
    Join(item, inPlace);
    return Mark();
}

// The flag given here replaces the one from OnStart: a piece that started with true and ends with
// false is no longer active.
bool HOMMinigameIndicatorAnim::OnEnd(HOMItem* item, bool inPlace, int32_t)
{
    Join(item, inPlace);
    return Mark();
}

bool HOMMinigameIndicatorAnim::OnReveal(HOMItem*, int32_t) { return Mark(); }

bool HOMMinigameIndicatorAnim::OnRemove(HOMItem* item, int32_t)
{
    Join(item, false);
    return Mark();
}

// A move leaves activeItems alone; the refresh is needed because the piece may have reached or
// left a waypoint.
bool HOMMinigameIndicatorAnim::OnMove(HOMItem*, math::Vec2, HOMItem*, WaypointInfo*) { return Mark(); }

bool HOMMinigameIndicatorAnim::OnCorrect(HOMItem* item, int32_t)
{
    Join(item, true);
    return Mark();
}

bool HOMMinigameIndicatorAnim::OnWrong(HOMItem* item, int32_t)
{
    Join(item, false);
    return Mark();
}

bool HOMMinigameIndicatorAnim::OnSwap(HOMItem* a, HOMItem* b, bool inPlaceA, bool inPlaceB, math::Vec2, math::Vec2,
                                      int32_t, int32_t)
{
    Join(a, inPlaceA);
    Join(b, inPlaceB);
    return Mark();
}

void HOMMinigameIndicatorAnim::OnDeselect(HOMItem* item, int32_t)
{
    Join(item, false);
    Mark();
}

// The item may be an active piece, an indicator or a member of item sets, so its pointer is taken
// out of all three places. An instance that loses its indicator goes as a whole, since Tick would
// use the pointer.
void HOMMinigameIndicatorAnim::ForgetItem(HOMItem* item, int32_t)
{
    Join(item, false);
    std::erase_if(instances, [item](const Instance& instance) { return instance.indicator == item; });
    for (Instance& instance : instances)
        std::erase(instance.items, item);
    Mark();
}

// No piece counts as active until later events report it again; waypoints still count at the next
// refresh.
void HOMMinigameIndicatorAnim::RestoreItems(std::vector<HOMItem*>&)
{
    activeItems.clear();
    Mark();
}

} // namespace hom
