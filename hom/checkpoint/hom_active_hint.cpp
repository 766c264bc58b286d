/*
 * Leads the player room by room to a target item, keeping its place on a traced list of steps.
 * Start resolves the names against the data tables, traces the way and subscribes to the room
 * cache. The cache's events only raise needsUpdate, and the next eligible Tick turns that flag
 * into one Update. Update finds the player's step, traces again when the player has strayed, or
 * hints an item in the last room and sets done.
 */
#include "hom/checkpoint/hom_active_hint.h"

#include <utility>

#include "engine/math/crt_rand.h"
#include "engine/render/fonts/font_manager.h"
#include "engine/util/log.h"
#include "engine/util/tokenizer.h"
#include "hom/checkpoint/hom_checkpoint_hint.h"
#include "hom/items/hom_item.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/hom_room_cache.h"
#include "hom/rooms/links/room_state_links.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/room_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "active_hint";
const math::Vec2 kDebugTextAt{0.4f, 0.4f};
constexpr float kDebugLineStep = 0.05f;

// The room cache's channels on which the player's room changes.
constexpr HOMRoomCache::Channel kRoomChannels[] = {HOMRoomCache::kLoaded, HOMRoomCache::kResumed};

} // namespace

HOMActiveHint::~HOMActiveHint() { Unsubscribe(); }

void HOMActiveHint::Unsubscribe()
{
    for (HOMRoomCache::Channel channel : kRoomChannels)
        HOMRoomCache::Get().Event(channel).Unsubscribe(this);
}

// Only raises the flag, so several room changes between two ticks cost one Update, and that Update
// runs from Tick, not inside the cache's notification.
void HOMActiveHint::OnRoomChanged(HOMRoom*, void* self, void*) { static_cast<HOMActiveHint*>(self)->needsUpdate = true; }

bool HOMActiveHint::Start(const std::string& targetRoomName, const std::string& items)
{
    Reset(true);
    HOMRoom* current = RoomStateLinks::Current().CurrentRoom(gameState);
    if (!current || !current->info)
        return false;
    for (const std::string& name : util::Tokenize(items, ",;|")) {
        if (const ItemInfo* item = ItemData::Get().Find(name))
            targetItems.push_back(item);
        else
            LOG_MSG(util::MSG_BADDATA, kLog) << "Item data does not exist: " << name;
    }
    targetRoom = RoomData::Get().Find(targetRoomName);
    if (!targetRoom)
        LOG_MSG(util::MSG_BADDATA, kLog) << "Room data does not exist: " << targetRoomName;
    // Trace comes last, so it runs only with a target room and at least one known item. The
    // subscription below follows only a successful trace.
    if (!targetRoom || targetItems.empty() || !Trace(current->info, targetRoom))
        return false;
    for (HOMRoomCache::Channel channel : kRoomChannels)
        HOMRoomCache::Get().Event(channel).Subscribe(this, &OnRoomChanged, nullptr);
    // The first Tick places the player without waiting for a room change, which matters when the
    // player already stands in the target room.
    needsUpdate = true;
    return true;
}

bool HOMActiveHint::Tick(float dt)
{
    // With dt at zero and no forced update the flag stays raised, so the update is postponed, not
    // lost.
    if (!done && needsUpdate && (dt > 0.0f || ForcesUpdate())) {
        // Cleared before the call because Update raises it again after a new trace; clearing it
        // afterwards would drop that request.
        needsUpdate = false;
        Update();
    }
    return done;
}

void HOMActiveHint::Reset(bool full)
{
    targetRoom = nullptr;
    needsUpdate = false;
    stepIndex = -1;
    onPath = false;
    targetItems.clear();
    steps.clear();
    if (full)
        crawler.reset();
}

bool HOMActiveHint::Trace(const RoomInfo* from, const RoomInfo* to)
{
    if (!from || !to)
        return false;
    if (!crawler)
        crawler = std::make_unique<HOMRoomCrawler>();
    // A way that cannot be found leaves the old one, for the player to
    // come back to.
    std::vector<RoomStep> traced;
    if (!crawler->TracePath(from->name, to->name, traced,
                            [this](const ItemInfo* item, const RoomInfo* room) { return AcceptsItem(item, room); }))
        return false;
    steps = std::move(traced);
    stepIndex = -1;
    onPath = false;
    return true;
}

// The active room decides the position and ends the search; the current room is only a fallback.
// With steps A, B, C, current room B and an active room not on the list, stepIndex becomes 1 and
// onPath stays false.
void HOMActiveHint::Update()
{
    stepIndex = -1;
    onPath = false;
    if (steps.empty())
        return;
    HOMRoom* current = RoomStateLinks::Current().CurrentRoom(gameState);
    HOMRoom* active = HOMRoomCache::Get().GetActiveRoom(gameState);
    if (!current || !active)
        return;
    int32_t currentStep = -1;
    for (size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].first == active->info) {
            stepIndex = static_cast<int32_t>(i);
            onPath = true;
            break;
        }
        if (steps[i].first == current->info)
            currentStep = static_cast<int32_t>(i);
    }
    if (!onPath) {
        // Off the way: a new way from where the player stands, followed on
        // the next tick; none keeps the hint idle until the player is back.
        if (currentStep < 0) {
            if (Trace(current->info, targetRoom))
                needsUpdate = true;
            return;
        }
        stepIndex = currentStep;
    }
    // The item hint needs the active room itself to be the last step: with three steps, only
    // stepIndex 2 with onPath set goes on.
    if (!onPath || stepIndex != static_cast<int32_t>(steps.size()) - 1)
        return;
    // Usable items of all targets share one list, so the draw is among items, not among targets: a
    // draw of 17 over 5 items picks index 2.
    std::vector<HOMItem*> usable;
    for (const ItemInfo* target : targetItems) {
        std::vector<HOMItem*> found;
        active->FindItemsByInfo(target, found, false);
        for (HOMItem* item : found)
            if (IsUsableForHint(*item))
                usable.push_back(item);
    }
    if (!usable.empty())
        active->HintItem(usable[static_cast<size_t>(math::CrtRand()) % usable.size()], 0);
    // Set even when no item was usable, so the hint ends on arrival in either case.
    done = true;
}

std::vector<std::string> HOMActiveHint::DebugLines() const
{
    std::vector<std::string> lines;
    if (steps.empty() || stepIndex < 0)
        return lines;
    const size_t at = static_cast<size_t>(stepIndex);
    // With three steps and stepIndex 1, this names the room of step 2 and, if that step has one,
    // the item leading there.
    if (at + 1 < steps.size()) {
        const RoomStep& next = steps[at + 1];
        lines.push_back("GO TO ROOM: " + next.first->name);
        if (next.second)
            lines.push_back("VIA ITEM: " + next.second->name);
    } else if (!targetItems.empty()) {
        lines.emplace_back("AT DESTINATION, standby for hint...");
    }
    return lines;
}

void HOMActiveHint::Render(bool debug)
{
    if (debug)
        RenderDebug();
}

void HOMActiveHint::RenderDebug()
{
    math::Vec2 at = kDebugTextAt;
    for (const std::string& line : DebugLines()) {
        FontManager::Get().Printf(at, "%s", line.c_str());
        at.y += kDebugLineStep;
    }
}

} // namespace hom
