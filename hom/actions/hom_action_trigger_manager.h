#pragma once
// The primed action triggers of each profile slot: one-shot rules of
// "infos/action_triggers.lua" that, once primed, wait until their room,
// item, keywords and the screen allow, then run their action list once; a
// second keyword expression withdraws a trigger unfired. Test runs are
// counted, not queued: something that may make a trigger fire asks for a
// run, and the active room's tick performs it. Priming and withdrawing
// while a list is being tested take effect when its run ends. The primed
// names are kept in the save store per profile. Main thread only.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "hom/actions/kinds/trigger_action_links.h"
#include "hom/save/save_hooks.h"

namespace hom {

class HOMRoom;
struct ActionTriggerInfo;

class HOMActionTriggerManager : public TriggerActionLinks, public HOMSaveBlockOwner {
public:
    static constexpr int32_t kSlots = 7;
    // The record's tag; its low byte is the version.
    static constexpr uint32_t kTag = 0x48415400u;
    static constexpr uint32_t kEndTag = 0x48414547u;
    static constexpr uint32_t kLongestName = 249;

    using TriggerList = std::vector<const ActionTriggerInfo*>;

    // Built on first use: it then owns the save store's trigger block and
    // hears of every keyword change.
    static HOMActionTriggerManager& Get();
    ~HOMActionTriggerManager() override;
    HOMActionTriggerManager(const HOMActionTriggerManager&) = delete;
    HOMActionTriggerManager& operator=(const HOMActionTriggerManager&) = delete;

    // --- What the actions and the rooms ask ---------------------------------------------------
    // Primes the trigger for the current profile, unless it is primed
    // already or its version tags keep it out; an unknown name is ignored.
    void AddTrigger(const std::string& name) override;
    void RemoveTrigger(const std::string& name) override;
    // Asks for a test run: one is added when none is pending, or when forced.
    void RequestTest(bool force) override;
    // Performs one requested run on the current profile's triggers for the
    // room. postLoadOnly: only the triggers that take part after a load, and
    // the request stays while any trigger is left; roomRunning: the room
    // ticks with time passing.
    void TestCurrent(HOMRoom* room, bool postLoadOnly, bool roomRunning) override;

    // --- Profile slots --------------------------------------------------------------------------
    void ClearAll();
    // Slots outside 0..6 are ignored.
    void ClearSlot(int32_t slot);
    // Later slots move down by one; the last ends empty.
    void DeleteSlot(int32_t slot);

    // --- The save record ------------------------------------------------------------------------
    // Each writes or reads only in the layout that keeps the block there.
    bool SaveGlobal(util::AbstractFile& file) override;
    bool SaveProfile(util::AbstractFile& file, int32_t slot) override;
    bool LoadGlobal(vfs::FileData& buffer) override;
    bool LoadProfile(vfs::FileData& buffer, int32_t slot) override;
    void ResetProfile(int32_t slot) override { ClearSlot(slot); }
    void DeleteProfile(int32_t slot) override { DeleteSlot(slot); }
    void ResetAll() override { ClearAll(); }

    // The current slot's primed triggers to the log.
    void DumpPrimed() const;

    // An empty list outside 0..6.
    const TriggerList& Primed(int32_t slot) const;
    int32_t PendingTests() const { return pendingTests_; }

private:
    HOMActionTriggerManager();

    // The current profile's list, null without a store or outside 0..6.
    TriggerList* CurrentList();
    void TestList(TriggerList& list, HOMRoom* room, bool postLoadOnly, bool roomRunning);
    // Asks for one more run unless one is pending.
    void WaitForNextRun();
    void Withdraw(TriggerList& list, const ActionTriggerInfo* trigger);
    static bool Holds(const std::string& expression, HOMRoom* room);
    static bool WritePrimed(util::AbstractFile& file, const TriggerList& list);
    static bool ReadPrimed(vfs::FileData& buffer, TriggerList& list);

    std::array<TriggerList, kSlots> primed_;
    int32_t pendingTests_ = 0;
    TriggerList* listUnderTest_ = nullptr;
    TriggerList pendingAdds_;
    TriggerList pendingRemoves_;
};

} // namespace hom
