/*
 * Moves items by coordinates or to waypoints, places them at another item, or ties them to an
 * object inside a video. The movers share one path: Execute works out startPos and endPos and sets
 * moving, Tick interpolates by the timer's progress, and OnComplete lands on the end point. The
 * waypoint kind reuses that path with absolute positions and can blend the layer too. Following a
 * video has no end point; it first waits for the video's entry and then copies a fresh sample each
 * tick until the object or the video item is gone.
 */
#include "hom/actions/kinds/item_motion_actions.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/screen_metrics.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/tables/action_info.h"
#include "hom/actions/core/hom_action_factory.h"
#include "hom/actions/kinds/action_args.h"
#include "hom/actions/kinds/item_action_links.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/rooms/hom_layout.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/table_enums.h"

namespace hom {

namespace {

// What a coordinate that cannot be read counts as.
constexpr float kNoCoordinate = -9999.0f;

// strtof leaves end at begin when it reads no number, which keeps unreadable text apart from a
// real 0. Text such as "12px" still counts as 12.
float ReadCoordinate(const std::string& text)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    const float value = std::strtof(begin, &end);
    return end == begin ? kNoCoordinate : value;
}

// Floats near 9999 lie about 0.001 apart, so this tolerance amounts to an exact match. A row that
// really asks for -9999 is refused as unreadable too.
bool IsNoCoordinate(float value) { return std::fabs(value - kNoCoordinate) <= 0.00001f; }

// The pieces of a comma list, trimmed, without the empty ones.
std::vector<std::string> SplitList(const std::string& text)
{
    std::vector<std::string> pieces;
    size_t from = 0;
    // A missing comma is clipped to the text's length, and stepping past that ends the loop. "3,
    // ,5" yields "3", drops the blank piece, and yields "5" with from ending at 6, beyond the size
    // of 5.
    while (from <= text.size()) {
        const size_t comma = std::min(text.find(',', from), text.size());
        std::string piece = util::Trim(text.substr(from, comma - from));
        if (!piece.empty())
            pieces.push_back(std::move(piece));
        from = comma + 1;
    }
    return pieces;
}

} // namespace

// --- Point and offset moves ------------------------------------------------------------

math::Vec2 HOMActionMover::ItemPos() const { return item->GetPos(absolute_); }

// Reading and writing go through the same absolute_ flag, so startPos and every step lie in one
// frame. Changing one side alone would make the item jump.
void HOMActionMover::MoveItem(const math::Vec2& to) { item->SetPos(to, absolute_); }

void HOMActionMover::Execute()
{
    if (!item) {
        ReportRow(*row, " Mover action needs a valid item!");
        done = true;
        return;
    }
    if (row->Var1.empty() || row->Var2.empty()) {
        ReportRow(*row, " Mover action need at least Var1 and Var2 set!");
        done = true;
        return;
    }
    const float x = ReadCoordinate(row->Var1);
    const float y = ReadCoordinate(row->Var2);
    if (IsNoCoordinate(x) || IsNoCoordinate(y)) {
        LOG_MSG(util::MSG_BADDATA, "action") << row->Name
                                             << " Mover action needs valid coordinates in Var1 and Var2!!!";
        done = true;
        return;
    }
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    // Row coordinates are turned into fractions of the screen: 512 and 384 on a 1024 by 768 screen
    // become 0.5 and 0.5.
    const math::Vec2 v(x / static_cast<float>(screen.width), y / static_cast<float>(screen.height));
    startPos = ItemPos();
    // The relative variant adds the offset to the present position: from 0.2 an offset of 0.5 ends
    // at 0.7, while the absolute variant ends at 0.5.
    endPos = variant ? startPos + v : v;
    if (!row->Var3.empty())
        durationTimer.Start(ToFloatOrDefault(row->Var3, kDefaultDuration));
    // Set last, so Tick and OnComplete leave the item alone when Execute refused the row.
    moving = true;
}

void HOMActionMover::Tick(float dt)
{
    HOMAction::Tick(dt);
    // Each step is computed afresh from startPos, so rounding does not pile up. From 0.2 to 0.7, a
    // progress of 0.5 gives 0.45.
    if (moving)
        MoveItem(startPos + (endPos - startPos) * durationTimer.GetProgress());
}

bool HOMActionMover::OnComplete()
{
    if (!moving || !item)
        return false;
    // The last tick need not have reached full progress, so the end point is set outright.
    MoveItem(endPos);
    return true;
}

// --- Waypoints -----------------------------------------------------------------------------

HOMActionMoverWaypoint::HOMActionMoverWaypoint(HOMItem* item, ActionInfo* row, HOMRoom* room, bool byType)
    : HOMActionMover(item, row, room, false), byType(byType)
{
    // Waypoints lie in the room, not in a parent's frame.
    absolute_ = true;
}

// Ends the action but cannot leave the caller, so each check in Execute needs its own return after
// it.
bool HOMActionMoverWaypoint::Fail(const char* message)
{
    LOG_MSG(util::MSG_BADDATA, "action") << row->Name << message;
    done = true;
    return false;
}

void HOMActionMoverWaypoint::Execute()
{
    ItemActionServices& links = ItemActionServices::Current();
    if (!item) {
        Fail(" Mover action needs a valid item!");
        return;
    }
    if (row->Var1.empty()) {
        Fail(" Mover action need at least Var1 set!");
        return;
    }
    if (!room) {
        Fail(" Mover action needs a valid room!");
        return;
    }
    if (!links.HasLayout(room)) {
        Fail(" Mover action needs a valid room layout!");
        return;
    }
    std::vector<ActionWaypoint> candidates;
    for (const std::string& piece : SplitList(row->Var1)) {
        // A tag name reads as 0, so it passes the test for names below and is looked up as text.
        // Negative numbers are skipped in both modes, and by type 0 is skipped as well, while "3"
        // asks for type 2.
        const int32_t n = static_cast<int32_t>(std::strtol(piece.c_str(), nullptr, 10));
        if (byType) {
            // Types are counted from 1 in the data.
            if (n > 0)
                links.GetWaypoints(room, n - 1, candidates);
        } else if (n >= 0) {
            ActionWaypoint found;
            if (links.FindWaypoint(room, piece, found))
                candidates.push_back(found);
        }
    }
    if (candidates.empty()) {
        Fail(" Mover action found no valid waypoints!!!");
        return;
    }
    // The cast to unsigned keeps the index from going negative, and the empty check above rules
    // out a division by zero. A draw of 7 among 3 candidates picks index 1. A waypoint listed
    // twice is in the vector twice and so has twice the chance.
    const uint32_t pick = static_cast<uint32_t>(links.Random()) % static_cast<uint32_t>(candidates.size());
    const ActionWaypoint& target = candidates[pick];
    startPos = ItemPos();
    // Uses the item's size as it is now; a later change of size does not move the end point.
    endPos = GetAlignedTopLeft(target.alignment, target.pos, item->size);
    if (!row->Var2.empty())
        durationTimer.Start(ToFloatOrDefault(row->Var2, 1.0f));
    moving = true;
    if (!row->Var3.empty() && row->Var3 != "0") {
        changeLayer = true;
        // Kept apart from item->layer, which Tick overwrites while it blends.
        fromLayer = item->layer;
        toLayer = target.layer;
    }
}

void HOMActionMoverWaypoint::Tick(float dt)
{
    HOMActionMover::Tick(dt);
    if (!moving || !changeLayer)
        return;
    const float p = durationTimer.GetProgress();
    // Adding 0.5 before floor rounds to the nearest layer. From 2 to 5 at progress 0.5 the sum is
    // 3.5 + 0.5, which gives layer 4.
    const auto layer = static_cast<int32_t>(
        std::floor(static_cast<float>(fromLayer) + p * static_cast<float>(toLayer - fromLayer) + 0.5f));
    // The item re-sorts its room when its layer changes.
    if (layer != item->layer)
        item->SetLayer(layer, false);
}

bool HOMActionMoverWaypoint::OnComplete()
{
    if (!HOMActionMover::OnComplete())
        return false;
    // Tick may have stopped short of the target layer, so the rest of the change is made here.
    if (changeLayer && toLayer != item->layer)
        item->SetLayer(toLayer, false);
    return true;
}

// --- Placing -------------------------------------------------------------------------------

void HOMActionPlaceItem::Execute()
{
    done = true;
    if (!item) {
        LOG_MSG(util::MSG_BADDATA, "action") << row->Name << " Item " << row->ItemID << " doesn't exist!";
        return;
    }
    if (!HasVar1(*row, " PLACE_ITEM action need Var1 to place item!"))
        return;
    // Without a room the lookup is skipped, and the row is reported as if the other item did not
    // exist.
    HOMItem* other = room ? room->FindItem(row->Var1, false, nullptr) : nullptr;
    if (!other) {
        LOG_MSG(util::MSG_BADDATA, "action") << row->Name << " Item " << row->Var1 << " doesn't exist!";
        return;
    }
    // Only whether Var2 is empty matters: empty takes the other item's homePos, while any text,
    // even "0", takes its pos.
    item->SetPos(row->Var2.empty() ? other->homePos : other->pos, true);
}

// --- Following a video object -------------------------------------------------------------

HOMActionSyncToVideo::~HOMActionSyncToVideo()
{
    // Execute can end before it subscribes. Once subscribed, the registry holds a pointer to this
    // action, which must not outlive it.
    if (listening_)
        HOMItemRegistry::Get().Event(HOMItemRegistry::kDestroyed).Unsubscribe(this);
}

// Hears about other destroyed items too, so it first filters for its own video. Clearing both
// pointers keeps Tick from sampling an item that is gone.
void HOMActionSyncToVideo::OnItemDestroyed(HOMItem* source, void* self, void*)
{
    auto* action = static_cast<HOMActionSyncToVideo*>(self);
    if (source != action->videoItem && source != action->synced_)
        return;
    action->videoItem = nullptr;
    action->synced_ = nullptr;
    action->done = true;
}

void HOMActionSyncToVideo::Execute()
{
    const char* problem = nullptr;
    HOMItem* video = nullptr;
    if (!item)
        problem = " video sync action must have a valid ItemID!!";
    else if (!room)
        problem = " video sync action must be in a valid room!!";
    else if (row->Var1.empty() || row->Var2.empty())
        problem = " video sync action must have valid VAR1, VAR2!!";
    if (problem) {
        LOG_MSG(util::MSG_BADDATA, "action") << row->Name << problem;
        done = true;
        return;
    }
    video = room->FindItem(row->Var1, false, nullptr);
    if (!video) {
        LOG_MSG(util::MSG_BADDATA, "action") << row->Name << " video sync could not find item '" << row->Var1
                                             << "' in room!!";
        done = true;
        return;
    }
    if (video->GetKindName() != "video") {
        LOG_MSG(util::MSG_BADDATA, "action") << row->Name << " item '" << row->Var1
                                             << "' is not a valid video object!!";
        done = true;
        return;
    }
    // From here videoItem means waiting for the entry and synced_ means following; Attach moves
    // the pointer from one to the other.
    videoItem = video;
    // The video item may go away while the action waits for it or follows it.
    HOMItemRegistry::Get().Event(HOMItemRegistry::kDestroyed).Subscribe(this, &OnItemDestroyed, nullptr);
    listening_ = true;
    Attach();
}

void HOMActionSyncToVideo::Attach()
{
    // This sample only tells whether the object exists; its values are dropped, and Follow takes
    // its own.
    VideoObjectSample sample;
    switch (ItemActionServices::Current().SampleVideoObject(videoItem, row->Var2, sample)) {
    case ItemActionServices::VideoObject::kNoEntry:
        // No player yet: try again on the next tick.
        return;
    case ItemActionServices::VideoObject::kMissing:
        LOG_MSG(util::MSG_BADDATA, "action") << row->Name << " video sync could not find video object '"
                                             << row->Var2 << "' in the video!!";
        done = true;
        break;
    case ItemActionServices::VideoObject::kFound:
        synced_ = videoItem;
        break;
    }
    // Reached when the object was found or is missing, so the search is not repeated. Only the
    // missing entry returns earlier and keeps waiting.
    videoItem = nullptr;
}

void HOMActionSyncToVideo::Tick(float dt)
{
    HOMAction::Tick(dt);
    if (done)
        return;
    // Attach comes before Follow, and the second test is not an else, so a video that gets its
    // entry now is followed in the same tick.
    if (videoItem)
        Attach();
    if (synced_)
        Follow();
}

// Copies the object's look into the action's values and centres the item by half the size
// difference. An object at 0.1 that is 0.4 wide puts an item 0.2 wide at 0.2, and both centres are
// at 0.3. A larger item gets a negative offset.
void HOMActionSyncToVideo::Follow()
{
    VideoObjectSample sample;
    const auto found = ItemActionServices::Current().SampleVideoObject(synced_, row->Var2, sample);
    // An object that is missing from the entry ends the action just as a lost entry does.
    if (found != ItemActionServices::VideoObject::kFound) {
        // The video's entry went away.
        synced_ = nullptr;
        done = true;
        return;
    }
    alphaValue = sample.alpha;
    rotationValue = sample.rotation;
    scaleValue = sample.scale;
    // Centred on the object.
    syncPos = sample.screenPos + (sample.size - item->size) * 0.5f;
}

void RegisterItemMotionActions()
{
    HOMActionFactory& factory = HOMActionFactory::Get();
    factory.RegisterAction("MOVE_ITEM", &MakeKind<HOMActionMover, false>, true);
    factory.RegisterAction("MOVE_ITEM_RELATIVE", &MakeKind<HOMActionMover, true>, true);
    // The flag becomes byType: false reads Var1 as tag names or UIDs, true as type numbers counted
    // from 1.
    factory.RegisterAction("MOVE_ITEM_WAYPOINT", &MakeKind<HOMActionMoverWaypoint, false>, true);
    factory.RegisterAction("MOVE_ITEM_WAYPOINTSET", &MakeKind<HOMActionMoverWaypoint, true>, true);
    factory.RegisterAction("PLACE_ITEM", &MakeKind<HOMActionPlaceItem>, true);
    factory.RegisterAction("SYNC_TO_VIDEO", &MakeKind<HOMActionSyncToVideo>, true);
}

} // namespace hom
