#pragma once
// The action sequences of "infos/action_sequence.lua" as rooms run them: it
// makes the runs, knows whether a step is being started (a step's actions
// may not start sequences), and remembers per profile slot the runs that
// were unfinished when their room was left (step and delay time left), so
// that they go on when the room is entered again, also across saving and
// loading: it owns the save store's sequence block. Rooms reach their runs
// through it: a room adds a sequence, ticks its runs every frame, removes
// them when it is left and resumes the remembered ones when it has loaded.
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "hom/save/save_hooks.h"

namespace hom {

class HOMActionSequenceRun;
class HOMRoom;
struct ActionSequenceSet;
struct RoomInfo;

class HOMActionSequenceManager : public HOMSaveBlockOwner {
public:
    static constexpr int32_t kSlots = 7;
    // The block's tag (the bytes "QESA") and version.
    static constexpr uint32_t kTag = 0x41534551u;
    static constexpr uint32_t kVersion = 0;
    static constexpr uint32_t kLongestName = 1022;

    struct SequenceSaveEntry {
        const ActionSequenceSet* sequence = nullptr;
        const RoomInfo* room = nullptr;
        int32_t slot = 0;
        int32_t stepIndex = 0;
        // The delay time left; -1 when no delay ran.
        float remaining = -1.0f;
    };

    // Built on first use: it then owns the save store's sequence block.
    static HOMActionSequenceManager& Get();
    ~HOMActionSequenceManager() override;
    HOMActionSequenceManager(const HOMActionSequenceManager&) = delete;
    HOMActionSequenceManager& operator=(const HOMActionSequenceManager&) = delete;

    // A new run of the named sequence for the room, not yet started; null
    // while a step is being started, for an unknown or empty sequence, and,
    // with its message, when the room has it remembered for this profile.
    HOMActionSequenceRun* AddSequence(const std::string& name, HOMRoom* room);
    // The room's add-sequence operation: makes the run and starts it, or
    // reports that it could not.
    HOMActionSequenceRun* StartInRoom(HOMRoom* room, const std::string& name);
    bool IsStepRunning() const { return stepRunning_; }
    void SetStepRunning(bool running) { stepRunning_ = running; }

    // Remembers the run when it is unfinished (forgets it when finished),
    // then destroys it.
    void Remove(HOMActionSequenceRun* run);
    // The room's runs, in the order it took them.
    std::vector<HOMActionSequenceRun*> RoomRuns(const HOMRoom* room) const;
    // In order, each ticked, then the finished ones removed.
    void TickRoom(HOMRoom* room, float dt);
    // Without strict: the room has a run; with strict: one of them is at a
    // step that is not passive.
    bool IsRoomBusy(const HOMRoom* room, bool strict) const;
    // The room is left: every run of it removed.
    void RemoveAllForRoom(HOMRoom* room);
    // The room has loaded: its remembered runs of the current profile go on.
    void ResumeForRoom(HOMRoom* room);

    // --- Remembered runs and the save block -----------------------------------------------
    const std::vector<SequenceSaveEntry>& Saved() const { return saved_; }
    // The remembered runs and, as leaving their rooms would remember them,
    // the unfinished runs going on now: a game that ends without leaving
    // the room finds them in its save.
    bool SaveBlock(util::AbstractFile& file) const;
    // False when the block is damaged; the entries read before stay.
    bool LoadBlock(vfs::FileData& buffer);
    void DeleteSlot(int32_t slot);
    void ClearSlot(int32_t slot);
    void ClearAll() { saved_.clear(); }

    // The block stands in the global chunk in both layouts.
    bool SaveGlobal(util::AbstractFile& file) override { return SaveBlock(file); }
    bool LoadGlobal(vfs::FileData& buffer) override { return LoadBlock(buffer); }
    bool SaveProfile(util::AbstractFile& /*file*/, int32_t /*index*/) override { return true; }
    bool LoadProfile(vfs::FileData& /*buffer*/, int32_t /*index*/) override { return true; }
    void ResetProfile(int32_t index) override { ClearSlot(index); }
    void DeleteProfile(int32_t index) override { DeleteSlot(index); }
    void ResetAll() override { ClearAll(); }

private:
    HOMActionSequenceManager();
    // The store's current slot; -1 without one.
    static int32_t CurrentSlot();
    // What leaving the run's room would remember of it; no room: none.
    static bool Snapshot(const HOMActionSequenceRun& run, int32_t slot, SequenceSaveEntry& entry);
    std::vector<SequenceSaveEntry>::iterator FindSaved(const ActionSequenceSet* sequence, const RoomInfo* room,
                                                       int32_t slot);
    static void OnRoomReleased(HOMRoom* room, void* self, void* user);

    std::vector<HOMActionSequenceRun*> running_;
    std::vector<SequenceSaveEntry> saved_;
    bool stepRunning_ = false;
};

} // namespace hom
