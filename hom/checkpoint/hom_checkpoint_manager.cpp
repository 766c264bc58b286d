/*
 * Feeds game events to the checkpoint event system one at a time and reacts to the completions
 * they cause. PostEvent delivers at once or queues for Tick; during a delivery roomContext_ and
 * itemContext_ record where the event happened, and OnCompleted reads them to choose where the
 * actions run. OnCompleted otherwise just raises flags: Tick then updates the goals and the global
 * hint, and GetCurrentCheckpoint repeats its search. Events are accepted only between
 * StartTracking and StopTracking.
 */
#include "hom/checkpoint/hom_checkpoint_manager.h"

#include <algorithm>

#include "engine/app/game_application.h"
#include "engine/dd/debug_menu.h"
#include "engine/render/fonts/font_manager.h"
#include "engine/util/log.h"
#include "hom/checkpoint/checkpoint_event_manager.h"
#include "hom/checkpoint/hom_chapter_manager.h"
#include "hom/checkpoint/hom_goal_manager.h"
#include "hom/checkpoint/progress_hooks.h"
#include "hom/checkpoint/store_chapter_progress.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/save/hom_game_rms.h"
#include "hom/save/save_events.h"
#include "hom/sys_opt/content_policy.h"
#include "hom/tables/items/item_data.h"

namespace hom {

namespace {

using checkpoint::CheckpointEventManager;
using checkpoint::CheckpointInfo;

constexpr uint32_t kDoneColour = 0x80808080u;
constexpr uint32_t kOpenColour = 0xA0FFFFFFu;
constexpr uint32_t kCurrentColour = 0xFFFFFF00u;
constexpr float kInfoX = 0.6f;
constexpr float kInfoY = 0.2f;
constexpr float kInfoLine = 0.05f;

void ToggleInfoFromMenu(uintptr_t, uintptr_t) { HOMCheckpointManager::Get().ToggleShowInfo(); }

void OnChapterStarted(ChapterInfo*, void* subscriber, void*)
{
    static_cast<HOMCheckpointManager*>(subscriber)->OnChapterChanged();
}

HOMRoom* ActiveRoom()
{
    const ProgressHooks& hooks = ProgressHooks::Get();
    // The hook is optional; without it there is no active room, and callers must cope with null.
    return hooks.activeRoom ? hooks.activeRoom() : nullptr;
}

// An inventory entry that reached its maximum is the event "invitem" of its item.
void OnKeywordChanged(std::string* name, void*, void*)
{
    HOMCheckpointManager::Get().PostEvent(HOMCheckpointManager::kKeywordEvent, *name, nullptr, nullptr, true);
}

void OnInventoryFilled(HOMInventory* /*inventory*/, ItemInfo* item, void* self, void* /*user*/)
{
    // Goes out at once unless another delivery is running, in which case PostEvent queues it. With
    // neither item nor room given, the active room becomes the context.
    static_cast<HOMCheckpointManager*>(self)->PostEvent(HOMCheckpointManager::kInvItemEvent, item->name, nullptr,
                                                        nullptr, false);
}

} // namespace

HOMCheckpointManager& HOMCheckpointManager::Get()
{
    static HOMCheckpointManager manager;
    return manager;
}

bool HOMCheckpointManager::KeywordCompare(const std::string& value, const std::string&, void*)
{
    HOMGameRMS* store = HOMGameRMS::Get();
    // The event's data plays no part: the expression is evaluated against the store as it stands
    // now. An empty value or an absent store gives false.
    return !value.empty() && store && store->TestKeywords(value, false, nullptr);
}

HOMCheckpointManager::HOMCheckpointManager()
{
    CheckpointEventManager& events = CheckpointEventManager::Get();
    for (const char* kind : {kMinigameStartEvent, kMinigameEndEvent, kRoomEvent, kInvItemEvent})
        events.RegisterEvent(kind, nullptr, nullptr, true);
    // Unlike the four kinds above, this one is matched by evaluating an expression, so it brings
    // its own compare function.
    events.RegisterEvent(kKeywordEvent, &KeywordCompare, nullptr, true);
    SaveHooks& hooks = SaveHooks::Get();
    hooks.SetOwner(HOMSaveBlock::Checkpoints, this);
    // A keyword change reaches the checkpoints on the next tick.
    KeywordChangedEvent().Subscribe(this, &OnKeywordChanged, nullptr);
    InventoryRegistry::Get().filled.SubscribeEx(this, &OnInventoryFilled, nullptr);
}

HOMCheckpointManager::~HOMCheckpointManager()
{
    // At exit the chapter manager may be gone already: only what this
    // manager registered itself is taken back.
    CheckpointEventManager& events = CheckpointEventManager::Get();
    // The ownership test keeps this from clearing an owner that was set in the meantime.
    if (events.GetOwner() == this)
        events.SetOwner(nullptr);
    SaveHooks& hooks = SaveHooks::Get();
    if (hooks.Owner(HOMSaveBlock::Checkpoints) == this)
        hooks.SetOwner(HOMSaveBlock::Checkpoints, nullptr);
    KeywordChangedEvent().Unsubscribe(this);
    InventoryRegistry::Get().filled.Unsubscribe(this);
}

void HOMCheckpointManager::StopTrackingAtExit() { Get().StopTracking(); }

void HOMCheckpointManager::StartTracking()
{
    // With an empty table tracking_ stays false, and PostEvent goes on dropping events.
    if (tracking_ || Table().Checkpoints().empty())
        return;
    CheckpointEventManager::Get().SetOwner(this);
    GameApp* app = GameApp::Get();
    // StopTracking leaves stopRegistered_ set, so the shutdown callback is added once however
    // often tracking stops and restarts.
    if (app && !stopRegistered_) {
        app->AddShutdownCallback(&StopTrackingAtExit, false);
        stopRegistered_ = true;
    }
    HOMChapterManager::Get().started.Subscribe(this, &OnChapterStarted, nullptr);
    tracking_ = true;
}

void HOMCheckpointManager::StopTracking()
{
    CheckpointEventManager& events = CheckpointEventManager::Get();
    if (events.GetOwner() == this)
        events.SetOwner(nullptr);
    if (tracking_)
        HOMChapterManager::Get().started.Unsubscribe(this);
    // Queued events hold raw room and item pointers, so they are dropped here rather than kept for
    // a later start.
    queue_.clear();
    roomContext_ = nullptr;
    itemContext_ = nullptr;
    tracking_ = false;
}

void HOMCheckpointManager::OnRoomReleased(HOMRoom* room)
{
    if (roomContext_ == room)
        roomContext_ = nullptr;
    // The event itself stays queued. When delivered without its room, it takes its item's room or,
    // lacking an item, the active room.
    for (QueuedEvent& event : queue_)
        if (event.room == room)
            event.room = nullptr;
    // Covers the pending entries of every save slot, not just the selected one, since any of them
    // may hold the pointer.
    for (int32_t i = 0; i < kSlots; ++i)
        for (checkpoint::PendingCheckpoint& entry : Slot(i).pending)
            if (entry.room == room)
                entry.room = nullptr;
}

void HOMCheckpointManager::OnItemDestroyed(HOMItem* item)
{
    if (itemContext_ == item)
        itemContext_ = nullptr;
    for (QueuedEvent& event : queue_)
        if (event.item == item)
            event.item = nullptr;
}

void HOMCheckpointManager::PostEvent(const std::string& kind, const std::string& data, HOMItem* item, HOMRoom* room,
                                     bool defer)
{
    if (!tracking_)
        return;
    // Actions run by a completion may post further events. Queueing those keeps deliveries from
    // nesting, which would overwrite the two contexts while they are still in use.
    if (delivering_ || defer) {
        queue_.push_back({kind, data, room, item});
        return;
    }
    const ProgressHooks& hooks = ProgressHooks::Get();
    delivering_ = true;
    itemContext_ = item;
    // An explicit room wins, then the item's room, then the active room. An item whose room cannot
    // be found leaves the context null; it does not fall back to the active room.
    roomContext_ = room ? room : item ? (hooks.itemRoom ? hooks.itemRoom(item) : nullptr) : ActiveRoom();
    CheckpointEventManager::Get().PostEvent(kind, data);
    roomContext_ = nullptr;
    itemContext_ = nullptr;
    delivering_ = false;
}

void HOMCheckpointManager::Tick(float)
{
    if (tracking_ && !queue_.empty()) {
        // Copied before the erase, because delivery may append to queue_ and a reference into it
        // would not survive. One event goes out per tick, so three queued events take three ticks.
        const QueuedEvent event = queue_.front();
        queue_.erase(queue_.begin());
        PostEvent(event.kind, event.data, event.item, event.room, false);
    }
    // Checked after the delivery, so a completion caused by the event above is followed up in the
    // same tick.
    if (completedSinceTick_) {
        // Lowered before the calls below, so that a completion they cause raises it again for the
        // next tick instead of being lost.
        completedSinceTick_ = false;
        if (HOMGoalManager* goals = HOMGoalManager::Get())
            goals->Update();
        if (const ProgressHooks& hooks = ProgressHooks::Get(); hooks.pickGlobalHint)
            hooks.pickGlobalHint();
    }
}

void HOMCheckpointManager::CompletePending(const checkpoint::PendingCheckpoint& entry)
{
    // Marks a delivery as running, so events posted by the checkpoint's actions are queued instead
    // of replacing the room context set here.
    delivering_ = true;
    itemContext_ = nullptr;
    roomContext_ = entry.room ? entry.room : ActiveRoom();
    Complete(entry.info, true);
    roomContext_ = nullptr;
    delivering_ = false;
}

void HOMCheckpointManager::OnCompleted(CheckpointInfo* info)
{
    const std::string& actions = info->Actions;
    if (!actions.empty()) {
        const ProgressHooks& hooks = ProgressHooks::Get();
        // The item is preferred to the room because it is the narrower context. A missing item
        // hook also leads to the room branch, and the message is logged when neither can run the
        // actions.
        if (itemContext_ && hooks.runItemActions)
            hooks.runItemActions(itemContext_, actions);
        else if (roomContext_ && hooks.runRoomActions)
            hooks.runRoomActions(roomContext_, actions);
        else
            LOG_MSG(util::MSG_BADDATA, "hom_checkpoint_manager")
                << "Checkpoint not completed from active item or room, unable to run action: " << actions;
    }
    // The completed checkpoint may be the cached one, so the next GetCurrentCheckpoint has to
    // search again.
    currentStale_ = true;
    completedSinceTick_ = true;
}

int32_t HOMCheckpointManager::TrackingLimit(const checkpoint::CheckpointData& table, bool collectorsEdition)
{
    int32_t limit = -1;
    if (collectorsEdition)
        return limit;
    const std::vector<checkpoint::CheckpointGroup*>& groups = table.Groups();
    // Walks back from the last group and stops at the first ordinary chapter, so a bonus chapter
    // placed before an ordinary one stays tracked. Groups that name no chapter are passed over.
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
        const ChapterInfo* chapter = ChapterData::Get().Find((*group)->name);
        if (!chapter)
            continue;
        if (!chapter->isCE)
            break;
        // Each earlier bonus group lowers the limit further. If the last two groups are bonus
        // chapters starting at indexes 10 and 20, the limit becomes 19, then 9, and checkpoint 10
        // is the first left out.
        if (!(*group)->members.empty())
            limit = (*group)->members.front()->index - 1;
    }
    return limit;
}

void HOMCheckpointManager::OnBeforeBuildStates()
{
    HOMContentPolicy* opt = HOMContentPolicy::Get();
    // Has to be set before the states are built, since OnStateBuilt compares every index with it.
    // Without a policy object the bonus content counts as absent.
    trackingLimit_ = TrackingLimit(Table(), opt && opt->IsCollectorsEdition());
}

void HOMCheckpointManager::OnStateBuilt(checkpoint::CheckpointState& state)
{
    state.active = IsTracked(state.info->index, trackingLimit_);
    if (!state.active)
        return;
    // Reached by tracked checkpoints alone, so those beyond the limit never contribute hints.
    if (const ProgressHooks& hooks = ProgressHooks::Get(); hooks.registerCheckpointHint)
        hooks.registerCheckpointHint(state.info);
}

void HOMCheckpointManager::OnRefreshed(bool)
{
    current_ = nullptr;
    currentStale_ = true;
}

CheckpointInfo* HOMCheckpointManager::GetCurrentCheckpoint()
{
    if (!currentStale_)
        return current_;
    // Cleared before the search, so a null result is cached too. The search is repeated after a
    // completion, a chapter change or a refresh.
    currentStale_ = false;
    current_ = nullptr;
    const ChapterInfo* chapter = CurrentChapter();
    const checkpoint::CheckpointGroup* group = chapter ? Table().FindGroup(chapter->Name) : nullptr;
    if (!group)
        return nullptr;
    // Group order decides: when several members are ready, the earliest one is current.
    for (CheckpointInfo* member : group->members)
        if (IsReady(member, false, false)) {
            current_ = member;
            break;
        }
    return current_;
}

void HOMCheckpointManager::AddDebugItems(const std::string& category, int32_t& counter, bool enable)
{
    if (enable)
        dd::DebugMenu::Instance().AddItem("Toggle Rendering Info", category, counter++, true, &ToggleInfoFromMenu);
}

void HOMCheckpointManager::Render(float)
{
    if (!showInfo_ || States().empty())
        return;
    const CheckpointInfo* current = GetCurrentCheckpoint();
    if (!current || !current->group)
        return;
    const auto& members = current->group->members;
    // Shows up to five lines, starting two before the current one where possible. Index 1 shows 0
    // to 4; index 5 in a group of seven shows 3 to 6, as the end of the list cuts it short.
    const int32_t first = std::max(current->indexInGroup - 2, 0);
    const int32_t last = std::min(first + 4, static_cast<int32_t>(members.size()) - 1);
    FontManager& fonts = FontManager::Get();
    for (int32_t i = first; i <= last; ++i) {
        const CheckpointInfo* member = members[i];
        const checkpoint::CheckpointState* state = StateOf(member);
        const bool done = state && state->completed;
        const math::Vec2 position{kInfoX, kInfoY + kInfoLine * static_cast<float>(i - first)};
        const char* marker = done ? "[x]" : "[o]";
        if (member == current)
            fonts.PrintfColour(position, kCurrentColour, "%s (%s)", marker, member->Name.c_str());
        else
            fonts.PrintfColour(position, done ? kDoneColour : kOpenColour, "%s  %s", marker, member->Name.c_str());
    }
}

// --- The save store's block ------------------------------------------------------------

void HOMCheckpointManager::ResetProfile(int32_t index)
{
    // A new game in the slot starts with nothing done and nothing waiting.
    ClearSlot(index);
    // Slot is indexed directly, so the range is checked before the pending list is touched.
    if (index >= 0 && index < kSlots)
        Slot(index).pending.clear();
}

void HOMCheckpointManager::SelectProfile(int32_t) { Refresh(true); }

} // namespace hom
