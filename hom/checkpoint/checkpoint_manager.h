#pragma once
// The checkpoint tracker: for each of the save store's seven profile slots,
// the checkpoints completed and those waiting to complete; it completes
// checkpoints when a game event matches their Events field and answers the
// progress questions (done, next due, group finished). It knows nothing of
// rooms or items: the hidden-object manager derives from it and gives the
// events their context through the virtual operations.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/num/named_set.h"
#include "engine/num/notify_event.h"
#include "engine/num/param_set.h"
#include "hom/checkpoint/checkpoint_data.h"

namespace util {
class AbstractFile;
}

namespace vfs {
class FileData;
}

namespace hom {
class HOMRoom;
}

namespace checkpoint {

struct CheckpointState {
    CheckpointInfo* info = nullptr;
    num::ParamSet events;
    bool completed = false;
    // An inactive state is left out of every count, progress and event test.
    bool active = true;
};

// A checkpoint waiting to complete, with the room its event came from (null
// when none, or when that room has gone).
struct PendingCheckpoint {
    CheckpointInfo* info = nullptr;
    hom::HOMRoom* room = nullptr;
};

struct CheckpointSlot {
    num::NamedSet<CheckpointInfo*> done{false, true, false};
    std::vector<PendingCheckpoint> pending;
};

class CheckpointManager {
public:
    static constexpr int32_t kSlots = 7;
    static constexpr uint32_t kRecordTag = 0x63687074;
    static constexpr uint32_t kRecordVersion = 0;
    static constexpr uint32_t kSlotEnd = 0x636B6764;
    static constexpr uint32_t kMaxNameEntry = 1023;
    static constexpr const char* kDebugCategory = "Checkpoints";

    CheckpointManager();
    virtual ~CheckpointManager();
    CheckpointManager(const CheckpointManager&) = delete;
    CheckpointManager& operator=(const CheckpointManager&) = delete;

    // --- Virtual operations --------------------------------------------------
    // Completes the first pending checkpoint (table order).
    virtual void ProcessPending();
    virtual void Render(float /*alpha*/) {}
    virtual void RenderOverlay(float /*alpha*/) {}
    virtual void OnCompleted(CheckpointInfo* info) = 0;
    virtual void OnBeforeBuildStates() {}
    virtual void OnAfterBuildStates() {}
    virtual void OnRefreshed(bool /*reload*/) {}
    virtual void OnDumpBegin() {}
    virtual void OnDumpEnd() {}
    virtual void OnDumpGroupEnd(CheckpointGroup* /*group*/) {}
    virtual void AddDebugItems(const std::string& /*category*/, int32_t& /*counter*/, bool /*enable*/) {}
    virtual CheckpointInfo* GetCurrentCheckpoint() { return nullptr; }
    virtual void OnStateBuilt(CheckpointState& /*state*/) {}
    virtual void OnStateRefreshed(CheckpointState& /*state*/) {}
    // The room of the event being delivered, kept with a checkpoint that
    // the event makes pending.
    virtual hom::HOMRoom* EventRoom() const { return nullptr; }

    // --- Progress ------------------------------------------------------------
    void Refresh(bool reload);
    // True when something was completed.
    bool Complete(CheckpointInfo* info, bool cascade);
    bool CompleteByName(const std::string& name, bool cascade);
    void AddPending(CheckpointInfo* info, hom::HOMRoom* room);
    bool IsPending(const CheckpointInfo* info) const;
    bool IsDone(const std::string& name, bool orPassedMilestone, bool withinGroup) const;
    bool AreDone(const std::vector<std::string>& names, bool orPassedMilestone, bool withinGroup, bool all) const;
    bool IsCheckpointReady(const std::string& name, bool strict, bool withSubGroup) const;
    bool IsReady(const CheckpointInfo* info, bool strict, bool withSubGroup) const;
    bool IsNextCheckpoint(const std::string& name, bool sameGroup, bool strict) const;
    bool IsNext(const CheckpointInfo* info, bool sameGroup, bool strict) const;
    bool IsInGroup(const std::string& name, const std::string& groupName) const;
    bool IsGroupDone(const std::string& groupName, bool strict) const;
    CheckpointInfo* GetGroupProgress(const CheckpointGroup* group) const;
    // Every active, open, not pending state waiting for the event kind (of
    // one group when a name is given), with its value for the kind.
    int32_t CollectCandidates(const std::string& kind, std::vector<std::pair<CheckpointInfo*, std::string>>& out,
                              const std::string& groupName) const;

    // --- Profile slots -------------------------------------------------------
    void ClearSlot(int32_t slot);
    void ClearAllSlots();
    // Later slots move down one place, their done sets and pending lists.
    void DeleteSlot(int32_t slot);
    void ResetAllSlots();

    // --- The save record -----------------------------------------------------
    bool WriteGlobal(util::AbstractFile& file) const;
    bool WriteProfile(util::AbstractFile& file, int32_t slot) const;
    bool ReadGlobal(vfs::FileData& buffer);
    bool ReadProfile(vfs::FileData& buffer, int32_t slot);

    // --- Debug ---------------------------------------------------------------
    void AddDebugMenu(bool enable, bool flag);
    void DumpToLog();

    // Read at the first question, not before: the tracker may be made
    // before the game's files are there.
    const CheckpointData& Table() const;
    const std::vector<std::unique_ptr<CheckpointState>>& States() const { return states_; }
    CheckpointState* StateOf(const CheckpointInfo* info) const;
    CheckpointInfo* GetProgressPoint() const { return progressPoint_; }
    CheckpointInfo* GetLastCompleted() const { return lastCompleted_; }
    int32_t GetCompletedCount() const { return completedCount_; }
    int32_t GetTrackedCount() const { return trackedCount_; }
    // The current profile slot; null without a store or a slot index.
    CheckpointSlot* CurrentSlot() const;
    CheckpointSlot& Slot(int32_t slot) const { return *slots_[slot]; }

    num::NotifyEvent<CheckpointInfo> completedEvent;

protected:
    // The table the states are built from.
    virtual const CheckpointData& LoadTable() const { return CheckpointData::Get(); }
    // The pending checkpoint ProcessPending took; completes it.
    virtual void CompletePending(const PendingCheckpoint& entry) { Complete(entry.info, true); }
    void BuildStates();

private:
    bool WriteSlot(util::AbstractFile& file, const CheckpointSlot& slot) const;
    // One slot section; false on damage.
    bool ReadSlot(vfs::FileData& buffer, CheckpointSlot& slot);
    // Every slot's done set emptied; false.
    bool ReadFailed();
    // The slot's done set and pending list emptied. A damaged profile record
    // costs that profile its checkpoints, not the other profiles theirs.
    void EmptySlot(int32_t slot);
    static void AddPendingTo(CheckpointSlot& slot, CheckpointInfo* info, hom::HOMRoom* room);

    mutable const CheckpointData* table_ = nullptr;
    std::vector<std::unique_ptr<CheckpointState>> states_;
    CheckpointInfo* progressPoint_ = nullptr;
    CheckpointInfo* lastCompleted_ = nullptr;
    int32_t completedCount_ = 0;
    int32_t trackedCount_ = 0;
    std::vector<std::unique_ptr<CheckpointSlot>> slots_;
    bool batch_ = false;
    bool pendingUnsorted_ = false;
    bool built_ = false;
};

} // namespace checkpoint
