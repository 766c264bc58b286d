/*
 * Tracks which checkpoints are done or waiting in each profile slot, answers questions about
 * progress and stores the slots in the save. The slots hold the lasting record; states_ is a
 * working copy for the current slot, one state per checkpoint at the checkpoint's own index.
 * Refresh builds the states on first use and derives the progress point from them, so it must run
 * with reload after the slot's content or the current profile has changed. Complete writes to slot
 * and state together, while delayed checkpoints wait in the slot until ProcessPending takes them
 * out one at a time.
 */
#include "hom/checkpoint/checkpoint_manager.h"

#include <algorithm>
#include <cstring>

#include "engine/dd/debug_menu.h"
#include "engine/util/abstract_file.h"
#include "engine/util/chunk_stream.h"
#include "engine/util/log.h"
#include "engine/vfs/file_data.h"
#include "hom/save/hom_game_rms.h"

namespace checkpoint {

namespace {

// Put before the name of a waiting checkpoint in the save record, to tell it from a done one.
constexpr char kPendingMark = '#';

// The store writes one slot per profile chunk; without a store the record
// holds every slot.
bool WriteNameEntry(util::AbstractFile& file, const std::string& text)
{
    if (text.empty())
        return true;
    // The length includes the closing zero: the name "door" is written as 5 and then five bytes.
    const auto length = static_cast<uint32_t>(text.size() + 1);
    return util::WriteUInt32(file, length) && file.Write(text.c_str(), length);
}

// The menu keeps the manager as a plain number, so the manager has to exist for as long as the
// menu item does.
void DumpFromMenu(uintptr_t manager, uintptr_t) { reinterpret_cast<CheckpointManager*>(manager)->DumpToLog(); }

} // namespace

// Creates the slot objects at once, because the other methods use slots_[i] without testing it for
// null.
CheckpointManager::CheckpointManager() { ResetAllSlots(); }

const CheckpointData& CheckpointManager::Table() const
{
    // Loaded at the first question and kept from then on, so that constructing a manager does not
    // read the table.
    if (!table_)
        table_ = &LoadTable();
    return *table_;
}

CheckpointManager::~CheckpointManager() = default;

// Null without a store, without a chosen profile or with an index outside the slots. Callers must
// test for it.
CheckpointSlot* CheckpointManager::CurrentSlot() const
{
    const HOMGameRMS* store = HOMGameRMS::Get();
    const int32_t index = store ? store->GetCurrentProfileIndex() : -1;
    return index >= 0 && index < kSlots ? slots_[index].get() : nullptr;
}

CheckpointState* CheckpointManager::StateOf(const CheckpointInfo* info) const
{
    if (!info || info->index < 0 || info->index >= static_cast<int32_t>(states_.size()))
        return nullptr;
    CheckpointState* state = states_[info->index].get();
    // The index alone is not enough: a record from another table can have a valid index here, and
    // comparing the pointers turns it away.
    return state->info == info ? state : nullptr;
}

void CheckpointManager::BuildStates()
{
    // Set before the hooks run, so that a Refresh called from one of them does not start a second
    // build.
    built_ = true;
    OnBeforeBuildStates();
    for (CheckpointInfo* info : Table().Checkpoints()) {
        auto state = std::make_unique<CheckpointState>();
        state->info = info;
        state->events.ParseStrings(info->Events, true);
        // Appended in table order, which makes states_[i] the state of the checkpoint with index
        // i. StateOf, IsDone and IsNext rely on this.
        states_.push_back(std::move(state));
        OnStateBuilt(*states_.back());
    }
    OnAfterBuildStates();
}

// Recounts everything in one pass over the states. With reload the completed flags are taken from
// the current slot first; without it the flags stay as Complete left them.
void CheckpointManager::Refresh(bool reload)
{
    if (!built_)
        BuildStates();
    const CheckpointSlot* slot = CurrentSlot();
    lastCompleted_ = nullptr;
    progressPoint_ = nullptr;
    trackedCount_ = 0;
    completedCount_ = 0;
    pendingUnsorted_ = reload;
    // True while no required checkpoint has been left open. With A done, B open and C done, the
    // progress point stays at A; a done milestone D after them moves it to D and mends the chain.
    bool chain = true;
    for (const auto& state : states_) {
        // Without a current slot every checkpoint counts as open.
        if (reload)
            state->completed = slot && slot->done.Has(state->info->Name);
        // Inactive checkpoints neither count nor break the chain, though their completed flag has
        // been updated above.
        if (!state->active)
            continue;
        ++trackedCount_;
        if (state->completed) {
            ++completedCount_;
            lastCompleted_ = state->info;
            if (chain || state->info->IsMilestone) {
                progressPoint_ = state->info;
                chain = true;
            }
        } else if (!state->info->IsOptional) {
            chain = false;
        }
        OnStateRefreshed(*state);
    }
    OnRefreshed(reload);
}

bool CheckpointManager::Complete(CheckpointInfo* info, bool cascade)
{
    // Nothing can be completed before the first Refresh has built the states.
    if (states_.empty() || !info)
        return false;
    const CheckpointSubGroup* subgroup =
        info->hasSubGroup && info->group ? info->group->subgroups.Find(info->SubGroup) : nullptr;
    // A milestone takes the earlier members of its subgroup with it. With members 4, 5, 6 and 7
    // and the milestone at 6, the members 4, 5 and 6 are completed and 7 stays open.
    if (cascade && info->IsMilestone && subgroup) {
        const bool wasBatch = batch_;
        // Holds back the refresh and the notices of the single calls, so that there is one Refresh
        // and the hooks then see the whole subgroup done.
        batch_ = true;
        std::vector<CheckpointInfo*> completed;
        for (CheckpointInfo* member : subgroup->members)
            if (member->index <= info->index && Complete(member, false))
                completed.push_back(member);
        Refresh(false);
        for (CheckpointInfo* member : completed) {
            OnCompleted(member);
            completedEvent.Notify(info);
        }
        batch_ = wasBatch;
        return true;
    }
    CheckpointSlot* slot = CurrentSlot();
    CheckpointState* state = StateOf(info);
    // A checkpoint already in the slot is refused, so its completion is not announced twice.
    if (!slot || !state || slot->done.Has(info->Name))
        return false;
    // State and slot change together: Refresh(false) reads only the state, while the save and a
    // later reload read only the slot.
    state->completed = true;
    slot->done.Add(info->Name, info);
    if (!batch_) {
        // Refreshes before the notices, so that listeners asking about progress get the new
        // answer.
        Refresh(false);
        OnCompleted(info);
        completedEvent.Notify(info);
    }
    return true;
}

bool CheckpointManager::CompleteByName(const std::string& name, bool cascade)
{
    return Complete(Table().Find(name), cascade);
}

void CheckpointManager::AddPendingTo(CheckpointSlot& slot, CheckpointInfo* info, hom::HOMRoom* room)
{
    // A checkpoint waits at most once; a repeated request is dropped and the room of the first one
    // is kept.
    if (std::none_of(slot.pending.begin(), slot.pending.end(),
                     [info](const PendingCheckpoint& entry) { return entry.info == info; }))
        slot.pending.push_back({info, room});
}

void CheckpointManager::AddPending(CheckpointInfo* info, hom::HOMRoom* room)
{
    CheckpointSlot* slot = CurrentSlot();
    if (!slot || !info)
        return;
    AddPendingTo(*slot, info, room);
    pendingUnsorted_ = true;
}

bool CheckpointManager::IsPending(const CheckpointInfo* info) const
{
    const CheckpointSlot* slot = CurrentSlot();
    return slot && std::any_of(slot->pending.begin(), slot->pending.end(),
                               [info](const PendingCheckpoint& entry) { return entry.info == info; });
}

// Completes at most one waiting checkpoint per call, the first in the queue.
void CheckpointManager::ProcessPending()
{
    CheckpointSlot* slot = CurrentSlot();
    if (!slot)
        return;
    if (pendingUnsorted_) {
        // Puts the queue into table order: with 7 and 3 waiting, 3 comes first.
        std::stable_sort(slot->pending.begin(), slot->pending.end(),
                         [](const PendingCheckpoint& a, const PendingCheckpoint& b) {
                             return a.info->index < b.info->index;
                         });
        pendingUnsorted_ = false;
    }
    if (slot->pending.empty())
        return;
    // Copied and removed before it is completed, since the completion may itself change the queue
    // and make a reference into it invalid.
    const PendingCheckpoint entry = slot->pending.front();
    slot->pending.erase(slot->pending.begin());
    CompletePending(entry);
}

// --- Questions -----------------------------------------------------------------------

bool CheckpointManager::IsDone(const std::string& name, bool orPassedMilestone, bool withinGroup) const
{
    const CheckpointInfo* info = Table().Find(name);
    const CheckpointState* state = StateOf(info);
    if (!state)
        return false;
    if (state->completed)
        return true;
    // An open checkpoint can count as done only when something later has been completed, so the
    // search below is skipped otherwise.
    if (!orPassedMilestone || !lastCompleted_ || info->index >= lastCompleted_->index)
        return false;
    int32_t end = lastCompleted_->index;
    // Milestones beyond the last member of the checkpoint's own group then no longer count.
    if (withinGroup && info->group && !info->group->members.empty())
        end = info->group->members.back()->index;
    // Looks for a done milestone after the checkpoint. With checkpoint 3 open and 7 the last one
    // done, a done milestone at 5 gives true; without a milestone from 4 to 7 the answer is false.
    for (int32_t i = info->index + 1; i <= end && i < static_cast<int32_t>(states_.size()); ++i) {
        const CheckpointState& later = *states_[i];
        if (later.active && later.completed && later.info->IsMilestone)
            return true;
    }
    return false;
}

bool CheckpointManager::AreDone(const std::vector<std::string>& names, bool orPassedMilestone, bool withinGroup,
                                bool all) const
{
    if (states_.empty() || names.empty())
        return false;
    // At least one name has to be done. Without all, a done A and an open optional B give true,
    // but B alone gives false.
    bool counted = false;
    for (const std::string& name : names) {
        if (IsDone(name, orPassedMilestone, withinGroup)) {
            counted = true;
            continue;
        }
        if (all)
            return false;
        const CheckpointInfo* info = Table().Find(name);
        // An unknown name fails the whole question, just as an open required one does.
        if (!info || !info->IsOptional)
            return false;
    }
    return counted;
}

// Applies the chain rule of Refresh to one group alone, so open checkpoints of other groups do not
// hold it back. Null while the group has no progress.
CheckpointInfo* CheckpointManager::GetGroupProgress(const CheckpointGroup* group) const
{
    if (!group)
        return nullptr;
    CheckpointInfo* result = nullptr;
    bool chain = true;
    for (CheckpointInfo* member : group->members) {
        const CheckpointState* state = StateOf(member);
        if (!state || !state->active)
            continue;
        if (state->completed) {
            if (chain || member->IsMilestone) {
                result = member;
                chain = true;
            }
        } else if (!member->IsOptional) {
            chain = false;
        }
    }
    return result;
}

bool CheckpointManager::IsReady(const CheckpointInfo* info, bool strict, bool withSubGroup) const
{
    if (!info)
        return false;
    // A subgroup is ready as a whole once one member is. The inner call passes false for
    // withSubGroup, or it would come back here without end.
    if (withSubGroup && info->hasSubGroup && info->group)
        if (const CheckpointSubGroup* subgroup = info->group->subgroups.Find(info->SubGroup)) {
            for (const CheckpointInfo* member : subgroup->members)
                if (IsReady(member, strict, false))
                    return true;
            return false;
        }
    const CheckpointInfo* progress = GetGroupProgress(info->group);
    // Directly after the group's progress, or first in a group without any: with progress at 2,
    // member 3 is ready even under strict.
    if ((progress && progress->indexInGroup == info->indexInGroup - 1) || (!progress && info->indexInGroup == 0))
        return true;
    if (strict || !info->group)
        return false;
    const auto& members = info->group->members;
    // Otherwise only optional members may lie between. With progress at 2, member 5 is ready if 3
    // and 4 are optional; a required 4 ends the search.
    for (size_t i = progress ? progress->indexInGroup + 1 : 0; i < members.size(); ++i) {
        if (members[i] == info)
            return true;
        if (!members[i]->IsOptional)
            return false;
    }
    return false;
}

bool CheckpointManager::IsCheckpointReady(const std::string& name, bool strict, bool withSubGroup) const
{
    const CheckpointInfo* info = Table().Find(name);
    return info && IsReady(info, strict, withSubGroup);
}

// Like IsReady, but measured over the whole table from the progress point of the last Refresh.
bool CheckpointManager::IsNext(const CheckpointInfo* info, bool sameGroup, bool strict) const
{
    if (!info)
        return false;
    if (!progressPoint_ && info->index == 0)
        return true;
    if (progressPoint_ && info->index == progressPoint_->index + 1)
        return !sameGroup || info->group == progressPoint_->group;
    if (strict)
        return false;
    // Passes over optional checkpoints. From progress point 4, checkpoint 7 is next if 5 and 6 are
    // optional; with sameGroup the search also stops at the first one of another group.
    for (size_t i = progressPoint_ ? progressPoint_->index + 1 : 0; i < states_.size(); ++i) {
        const CheckpointInfo* candidate = states_[i]->info;
        if (sameGroup && progressPoint_ && candidate->group != progressPoint_->group)
            return false;
        if (candidate == info)
            return true;
        if (!candidate->IsOptional)
            return false;
    }
    return false;
}

bool CheckpointManager::IsNextCheckpoint(const std::string& name, bool sameGroup, bool strict) const
{
    const CheckpointInfo* info = Table().Find(name);
    return info && IsNext(info, sameGroup, strict);
}

bool CheckpointManager::IsInGroup(const std::string& name, const std::string& groupName) const
{
    const CheckpointInfo* info = Table().Find(name);
    // An unknown group name gives null, which cannot equal the group tested just before.
    return info && info->group && Table().FindGroup(groupName) == info->group;
}

bool CheckpointManager::IsGroupDone(const std::string& groupName, bool strict) const
{
    const CheckpointGroup* group = Table().FindGroup(groupName);
    if (states_.empty() || !group)
        return false;
    // The last word in table order decides: an open required member sets false, and a done
    // milestone after it sets true again. A group without active members counts as done.
    bool result = true;
    for (const CheckpointInfo* member : group->members) {
        const CheckpointState* state = StateOf(member);
        if (!state || !state->active)
            continue;
        if (!state->completed) {
            // Under strict even an open optional member means that the group is not done.
            if (strict)
                return false;
            if (!member->IsOptional)
                result = false;
        } else if (member->IsMilestone) {
            result = true;
        }
    }
    return result;
}

int32_t CheckpointManager::CollectCandidates(const std::string& kind,
                                             std::vector<std::pair<CheckpointInfo*, std::string>>& out,
                                             const std::string& groupName) const
{
    // Matches are appended to out, which is not emptied here; the result counts only those added
    // by this call.
    int32_t count = 0;
    auto examine = [&](const CheckpointState& state) {
        // Waiting checkpoints are left out, so that a repeated event does not offer them again.
        if (!state.active || state.completed || IsPending(state.info))
            return;
        if (const num::ParamSet::ParamSetData* entry = state.events.Find(kind)) {
            out.emplace_back(state.info, entry->text);
            ++count;
        }
    };
    // An empty group name means the whole table, an unknown one gives no candidates.
    if (groupName.empty()) {
        for (const auto& state : states_)
            examine(*state);
        return count;
    }
    const CheckpointGroup* group = Table().FindGroup(groupName);
    if (!group)
        return 0;
    for (const CheckpointInfo* member : group->members)
        if (const CheckpointState* state = StateOf(member))
            examine(*state);
    return count;
}

// --- Slots -----------------------------------------------------------------------------

void CheckpointManager::ClearSlot(int32_t slot)
{
    if (slot >= 0 && slot < kSlots)
        slots_[slot]->done.Clear();
}

void CheckpointManager::ClearAllSlots()
{
    for (const auto& slot : slots_)
        slot->done.Clear();
}

void CheckpointManager::DeleteSlot(int32_t slot)
{
    if (slot < 0 || slot >= kSlots)
        return;
    // The later slots move down by one: after deleting slot 1, the former slot 2 is slot 1. An
    // empty slot at the end keeps their number at kSlots.
    slots_.erase(slots_.begin() + slot);
    slots_.push_back(std::make_unique<CheckpointSlot>());
}

void CheckpointManager::ResetAllSlots()
{
    slots_.clear();
    for (int32_t i = 0; i < kSlots; ++i)
        slots_.push_back(std::make_unique<CheckpointSlot>());
}

// --- The save record -------------------------------------------------------------------

bool CheckpointManager::WriteSlot(util::AbstractFile& file, const CheckpointSlot& slot) const
{
    // Done names come first, then the waiting ones with their mark, then the end word. The room of
    // a waiting checkpoint is not written.
    for (const auto item : slot.done)
        if (!WriteNameEntry(file, item.value->Name))
            return false;
    for (const PendingCheckpoint& entry : slot.pending)
        if (!WriteNameEntry(file, kPendingMark + entry.info->Name))
            return false;
    return util::WriteUInt32(file, kSlotEnd);
}

bool CheckpointManager::WriteGlobal(util::AbstractFile& file) const
{
    // Writes nothing and still reports success when the store saves per profile, because
    // WriteProfile then does the work. Exactly one of the two writes slots.
    if (hom::StoreSavesPerProfile())
        return true;
    if (!util::WriteUInt32(file, kRecordTag) || !util::WriteUInt32(file, kRecordVersion) ||
        !util::WriteUInt32(file, kSlots))
        return false;
    for (const auto& slot : slots_)
        if (!WriteSlot(file, *slot))
            return false;
    return true;
}

bool CheckpointManager::WriteProfile(util::AbstractFile& file, int32_t slot) const
{
    if (!hom::StoreSavesPerProfile())
        return true;
    if (slot < 0 || slot >= kSlots)
        return false;
    return util::WriteUInt32(file, kRecordTag) && util::WriteUInt32(file, kRecordVersion) &&
           WriteSlot(file, *slots_[slot]);
}

bool CheckpointManager::ReadSlot(vfs::FileData& buffer, CheckpointSlot& slot)
{
    for (;;) {
        uint32_t word = 0;
        if (!util::ReadUInt32(buffer, word))
            return false;
        // Tested before the length check, because the end word stands where a length would.
        if (word == kSlotEnd)
            return true;
        // Keeps the read below within the fixed buffer; a length of 0 is refused too.
        if (word < 1 || word > kMaxNameEntry)
            return false;
        char bytes[kMaxNameEntry];
        if (!buffer.Read(bytes, word))
            return false;
        // Stops at the first zero, or at the given length if the bytes hold none.
        std::string name(bytes, strnlen(bytes, word));
        const bool pending = !name.empty() && name[0] == kPendingMark;
        if (pending)
            name.erase(0, 1);
        CheckpointInfo* info = Table().Find(name);
        // A name the table no longer has is logged and passed over. Its bytes are already
        // consumed, so reading goes on with the next entry.
        if (!info) {
            LOG_MSG(util::MSG_BADDATA, "checkpoint_manager")
                << "Checkpoint from savegame '" << name << "' is no longer valid!!";
            continue;
        }
        if (pending)
            AddPendingTo(slot, info, nullptr);
        else
            slot.done.Add(info->Name, info);
    }
}

bool CheckpointManager::ReadFailed()
{
    ClearAllSlots();
    return false;
}

void CheckpointManager::EmptySlot(int32_t slot)
{
    // The range test lets ReadProfile call this on its failure path even with a bad slot number.
    if (slot < 0 || slot >= kSlots)
        return;
    slots_[slot]->done.Clear();
    slots_[slot]->pending.clear();
}

bool CheckpointManager::ReadGlobal(vfs::FileData& buffer)
{
    if (!hom::FileIsSingleBlock())
        return true;
    uint32_t tag = 0;
    uint32_t version = 0;
    uint32_t count = 0;
    // The fields are read in the order WriteGlobal wrote them, and the first mismatch ends the
    // reading.
    if (!util::ReadUInt32(buffer, tag) || tag != kRecordTag || !util::ReadUInt32(buffer, version) ||
        version != kRecordVersion || !util::ReadUInt32(buffer, count) || count != kSlots)
        return ReadFailed();
    for (const auto& slot : slots_)
        if (!ReadSlot(buffer, *slot))
            return ReadFailed();
    // The queue comes in the order it was saved, so it has to be sorted again by the indexes of
    // the present table.
    pendingUnsorted_ = true;
    return true;
}

bool CheckpointManager::ReadProfile(vfs::FileData& buffer, int32_t slot)
{
    if (hom::FileIsSingleBlock())
        return true;
    uint32_t tag = 0;
    uint32_t version = 0;
    // The slot number is tested first, so a bad one consumes nothing from the buffer.
    if (slot < 0 || slot >= kSlots || !util::ReadUInt32(buffer, tag) || tag != kRecordTag ||
        !util::ReadUInt32(buffer, version) || version != kRecordVersion) {
        EmptySlot(slot);
        return false;
    }
    // The section replaces the slot: what was done and what was waiting.
    EmptySlot(slot);
    if (!ReadSlot(buffer, *slots_[slot])) {
        // Throws away what was read before the failure, so that no half-filled slot remains.
        EmptySlot(slot);
        return false;
    }
    pendingUnsorted_ = true;
    return true;
}

// --- Debug -------------------------------------------------------------------------------

void CheckpointManager::AddDebugMenu(bool enable, bool flag)
{
    dd::DebugMenu& menu = dd::DebugMenu::Instance();
    // Removed first, so that a repeated call does not add the item twice and a call with enable
    // false takes it away.
    menu.RemoveCategory(kDebugCategory);
    int32_t counter = 0;
    if (enable && !Table().Checkpoints().empty())
        menu.AddItem("Output checkpoints to log", kDebugCategory, counter++, true, &DumpFromMenu,
                     reinterpret_cast<uintptr_t>(this));
    // The counter is passed on so that further items can continue the numbering.
    AddDebugItems(kDebugCategory, counter, flag);
}

void CheckpointManager::DumpToLog()
{
    auto line = [](const std::string& text) { LOG_MSG(util::MSG_COMMENT, "checkpoint_manager") << text; };
    const std::string rule = "\t===================================================";
    line(" ");
    line(rule);
    line("\tCheckpoint Info");
    line("\t---------------------------------------------------");
    line(" ");
    OnDumpBegin();
    const CheckpointInfo* current = GetCurrentCheckpoint();
    CheckpointGroup* group = nullptr;
    bool any = false;
    for (const auto& state : states_) {
        if (!state->active)
            continue;
        CheckpointInfo* info = state->info;
        // A heading is printed whenever the group differs from that of the previous active state,
        // so a group whose members are not adjacent in the table appears more than once.
        if (!any || info->group != group) {
            if (any)
                OnDumpGroupEnd(group);
            group = info->group;
            any = true;
            line(std::string("\t") + (IsGroupDone(group->name, false) ? "[x]" : "[o]") + " " + group->name);
        }
        // The first match wins: the current checkpoint shows [*] even when it is done or waiting,
        // and [d] marks one that is waiting.
        const char* marker = info == current       ? "[*]"
                             : state->completed   ? "[x]"
                             : IsPending(info)    ? "[d]"
                                                  : "[o]";
        line(std::string("\t  ") + marker + " " + info->Name);
    }
    // The loop closes a group only when the next one begins, so the last is closed here.
    if (any)
        OnDumpGroupEnd(group);
    OnDumpEnd();
    line(" ");
    line(rule);
    line(" ");
}

} // namespace checkpoint
