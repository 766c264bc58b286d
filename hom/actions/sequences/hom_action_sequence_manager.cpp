/*
 * Moves sequence runs between two lists: running_ holds the live runs, which it owns, and saved_
 * the entries from which a run can go on later. A room starts a run and ticks it. Remove takes it
 * out again, through TickRoom once it is finished or through RemoveAllForRoom when the room is
 * released, and writes, replaces or erases its saved entry before deleting it. ResumeForRoom turns
 * the entries of one room and the current slot back into runs. Without a valid slot nothing is
 * remembered or resumed.
 */
#include "hom/actions/sequences/hom_action_sequence_manager.h"

#include <algorithm>

#include "engine/util/log.h"
#include "hom/actions/core/hom_action_registry.h"
#include "hom/actions/presentation_links.h"
#include "hom/actions/sequences/hom_action_sequence_run.h"
#include "hom/items/hom_item_registry.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/hom_room_cache.h"
#include "hom/save/hom_game_rms.h"
#include "hom/tables/action_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_action_sequence";

} // namespace

HOMActionSequenceManager& HOMActionSequenceManager::Get()
{
    static HOMActionSequenceManager manager;
    return manager;
}

HOMActionSequenceManager::HOMActionSequenceManager()
{
    // They outlive the manager, whose last runs stop listening to them at exit.
    HOMItemRegistry::Get();
    HOMActionRegistry::Get();
    OverlayNotices::Get();
    HOMRoomCache::Get().Event(HOMRoomCache::kReleased).Subscribe(this, &OnRoomReleased, nullptr);
    SaveHooks::Get().SetOwner(HOMSaveBlock::ActionSequences, this);
}

HOMActionSequenceManager::~HOMActionSequenceManager()
{
    SaveHooks& hooks = SaveHooks::Get();
    // The hook is cleared only while it still names this manager, so an owner set later keeps its
    // place.
    if (hooks.Owner(HOMSaveBlock::ActionSequences) == this)
        hooks.SetOwner(HOMSaveBlock::ActionSequences, nullptr);
    HOMRoomCache::Get().Event(HOMRoomCache::kReleased).Unsubscribe(this);
    // Deleted directly, not through Remove, so saved_ is not touched at exit.
    for (HOMActionSequenceRun* run : running_)
        delete run;
}

void HOMActionSequenceManager::OnRoomReleased(HOMRoom* room, void* self, void* /*user*/)
{
    // Remove reads the room's info for the saved entry, so the room must still be intact when this
    // notice comes.
    static_cast<HOMActionSequenceManager*>(self)->RemoveAllForRoom(room);
}

int32_t HOMActionSequenceManager::CurrentSlot()
{
    const HOMGameRMS* store = HOMGameRMS::Get();
    const int32_t slot = store ? store->GetCurrentProfileIndex() : -1;
    // Slots 0 to 6 pass; 7 or above gives -1, just like a missing store.
    return slot >= 0 && slot < kSlots ? slot : -1;
}

std::vector<HOMActionSequenceManager::SequenceSaveEntry>::iterator
HOMActionSequenceManager::FindSaved(const ActionSequenceSet* sequence, const RoomInfo* room, int32_t slot)
{
    // Sequence and room are matched by the address of their table records, not by name.
    return std::find_if(saved_.begin(), saved_.end(), [&](const SequenceSaveEntry& entry) {
        return entry.sequence == sequence && entry.room == room && entry.slot == slot;
    });
}

// --- Runs -------------------------------------------------------------------------------------------------

HOMActionSequenceRun* HOMActionSequenceManager::AddSequence(const std::string& name, HOMRoom* room)
{
    if (!room || name.empty() || stepRunning_)
        return nullptr;
    const ActionSequenceSet* sequence = ActionSequenceData::Get().Find(name);
    if (!sequence)
        return nullptr;
    const int32_t slot = CurrentSlot();
    if (slot >= 0 && room->info && FindSaved(sequence, room->info, slot) != saved_.end()) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Action sequence '" << name << "' is already active in room "
                                         << room->GetName() << " !!";
        return nullptr;
    }
    if (sequence->steps.empty())
        return nullptr;
    auto* run = new HOMActionSequenceRun(*this, room, sequence);
    running_.push_back(run);
    return run;
}

HOMActionSequenceRun* HOMActionSequenceManager::StartInRoom(HOMRoom* room, const std::string& name)
{
    HOMActionSequenceRun* run = AddSequence(name, room);
    if (!run) {
        LOG_MSG(util::MSG_BADDATA, "hom_room") << "Failed to add action sequence '" << name << "' to room!!";
        return nullptr;
    }
    // Start runs the first step at once when it has no delay. A run that this already finishes
    // stays in running_ until it is removed.
    run->Start();
    return run;
}

void HOMActionSequenceManager::Remove(HOMActionSequenceRun* run)
{
    // The lookup compares addresses only, so a run that was removed before is ignored without
    // being read.
    const auto found = std::find(running_.begin(), running_.end(), run);
    if (found == running_.end())
        return;
    running_.erase(found);
    const int32_t slot = CurrentSlot();
    SequenceSaveEntry snapshot;
    if (slot >= 0 && Snapshot(*run, slot, snapshot)) {
        const auto entry = FindSaved(snapshot.sequence, snapshot.room, slot);
        if (run->IsFinished()) {
            if (entry != saved_.end())
                saved_.erase(entry);
        } else {
            (entry != saved_.end() ? *entry : saved_.emplace_back()) = snapshot;
        }
    }
    delete run;
}

bool HOMActionSequenceManager::Snapshot(const HOMActionSequenceRun& run, int32_t slot, SequenceSaveEntry& entry)
{
    const RoomInfo* room = run.GetRoom() ? run.GetRoom()->info : nullptr;
    if (!room)
        return false;
    // The resume index can lie one step back: after a repeating step 2 the run stands at 3, but 2
    // is stored.
    entry = {run.GetSequence(), room, slot, run.GetResumeIndex(), run.GetRemaining()};
    return true;
}

std::vector<HOMActionSequenceRun*> HOMActionSequenceManager::RoomRuns(const HOMRoom* room) const
{
    std::vector<HOMActionSequenceRun*> runs;
    for (HOMActionSequenceRun* run : running_)
        if (run->GetRoom() == room)
            runs.push_back(run);
    return runs;
}

void HOMActionSequenceManager::TickRoom(HOMRoom* room, float dt)
{
    // A copy, because Remove changes running_ during the second loop. That loop looks each run up
    // again before reading it, so one that has left the list is not touched.
    const std::vector<HOMActionSequenceRun*> runs = RoomRuns(room);
    for (HOMActionSequenceRun* run : runs)
        run->Tick(dt);
    for (HOMActionSequenceRun* run : runs)
        if (std::find(running_.begin(), running_.end(), run) != running_.end() && run->IsFinished())
            Remove(run);
}

bool HOMActionSequenceManager::IsRoomBusy(const HOMRoom* room, bool strict) const
{
    // A finished run that is not removed yet is at no step, so it is not passive and still counts
    // as busy under strict.
    return std::any_of(running_.begin(), running_.end(), [room, strict](const HOMActionSequenceRun* run) {
        return run->GetRoom() == room && (!strict || !run->IsStepPassive());
    });
}

void HOMActionSequenceManager::RemoveAllForRoom(HOMRoom* room)
{
    for (HOMActionSequenceRun* run : RoomRuns(room))
        Remove(run);
}

void HOMActionSequenceManager::ResumeForRoom(HOMRoom* room)
{
    const int32_t slot = CurrentSlot();
    if (!room || !room->info || slot < 0)
        return;
    // The entries leave saved_ before any run is made, since AddSequence refuses a sequence that
    // is still remembered for this room and slot. The separate list also keeps the loop below
    // independent of changes to saved_.
    std::vector<SequenceSaveEntry> due;
    for (auto it = saved_.begin(); it != saved_.end();) {
        if (it->slot == slot && it->room == room->info) {
            due.push_back(*it);
            it = saved_.erase(it);
        } else {
            ++it;
        }
    }
    for (const SequenceSaveEntry& entry : due)
        if (HOMActionSequenceRun* run = AddSequence(entry.sequence->Name, room))
            run->Resume(entry.stepIndex, entry.remaining);
}

// --- Profile slots -------------------------------------------------------------------------------------

void HOMActionSequenceManager::ClearSlot(int32_t slot)
{
    saved_.erase(std::remove_if(saved_.begin(), saved_.end(),
                                [slot](const SequenceSaveEntry& entry) { return entry.slot == slot; }),
                 saved_.end());
}

void HOMActionSequenceManager::DeleteSlot(int32_t slot)
{
    // Cleared before the shift, or entries moved into the slot would be lost with it. Deleting
    // slot 2 turns 3 into 2 and 6 into 5, so entries follow their profiles.
    ClearSlot(slot);
    for (SequenceSaveEntry& entry : saved_)
        if (entry.slot > slot)
            --entry.slot;
}

} // namespace hom
