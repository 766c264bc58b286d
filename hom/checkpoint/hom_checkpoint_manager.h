#pragma once
// The game's checkpoint tracker. It defines the five event kinds checkpoints
// wait for ("room", "invitem", "keyword", "minigame_start", "minigame_end"),
// takes events from the scene with the room or item they happened in and
// delivers them one at a time, runs a completed checkpoint's actions where
// its event happened, finds the checkpoint due in the current chapter, keeps
// bonus chapters' checkpoints out of play without the collector's-edition
// content, and keeps its progress in the hidden-object save store.
#include <cstdint>
#include <string>
#include <vector>

#include "hom/checkpoint/checkpoint_manager.h"
#include "hom/save/save_hooks.h"

namespace hom {

class HOMItem;
class HOMRoom;

class HOMCheckpointManager : public checkpoint::CheckpointManager, private HOMSaveBlockOwner {
public:
    struct QueuedEvent {
        std::string kind;
        std::string data;
        HOMRoom* room = nullptr;
        HOMItem* item = nullptr;
    };

    static constexpr const char* kRoomEvent = "room";
    static constexpr const char* kInvItemEvent = "invitem";
    static constexpr const char* kKeywordEvent = "keyword";
    static constexpr const char* kMinigameStartEvent = "minigame_start";
    static constexpr const char* kMinigameEndEvent = "minigame_end";

    static HOMCheckpointManager& Get();
    // True when the value, read as a keyword expression, holds now.
    static bool KeywordCompare(const std::string& value, const std::string& data, void* userData);
    // The highest tracked checkpoint index: without the collector's-edition
    // content, the trailing run of bonus chapters' groups is left out; -1
    // tracks everything.
    static int32_t TrackingLimit(const checkpoint::CheckpointData& table, bool collectorsEdition);
    // A limit of 0 tracks the first checkpoint only; only a negative one is no limit.
    static bool IsTracked(int32_t index, int32_t limit) { return limit < 0 || index <= limit; }

    ~HOMCheckpointManager() override;

    // From the scene; `defer` queues the event for the next Tick.
    void PostEvent(const std::string& kind, const std::string& data, HOMItem* item, HOMRoom* room, bool defer);
    // Delivers one queued event; after completions, the goals and the global hint follow.
    void Tick(float dt);
    void StartTracking();
    void StopTracking();
    bool IsTracking() const { return tracking_; }
    // The room cache and the item registry call these when a room is released
    // or an item destroyed: nothing keeps pointing at it.
    void OnRoomReleased(HOMRoom* room);
    void OnItemDestroyed(HOMItem* item);
    // The chapter manager's notification: the current checkpoint is looked up again.
    void OnChapterChanged() { currentStale_ = true; }

    const std::vector<QueuedEvent>& Queue() const { return queue_; }
    int32_t GetTrackingLimit() const { return trackingLimit_; }
    bool IsShowingInfo() const { return showInfo_; }
    void ToggleShowInfo() { showInfo_ = !showInfo_; }

    // --- The tracker's operations ------------------------------------------------
    void Render(float alpha) override;
    void OnCompleted(checkpoint::CheckpointInfo* info) override;
    void OnBeforeBuildStates() override;
    void OnRefreshed(bool reload) override;
    void AddDebugItems(const std::string& category, int32_t& counter, bool enable) override;
    checkpoint::CheckpointInfo* GetCurrentCheckpoint() override;
    void OnStateBuilt(checkpoint::CheckpointState& state) override;
    HOMRoom* EventRoom() const override { return roomContext_; }

protected:
    // A pending checkpoint's actions run in the room its event came from, or
    // else in the active room.
    void CompletePending(const checkpoint::PendingCheckpoint& entry) override;

private:
    HOMCheckpointManager();
    static void StopTrackingAtExit();

    // --- The save store's block -------------------------------------------------
    bool SaveGlobal(util::AbstractFile& file) override { return WriteGlobal(file); }
    bool LoadGlobal(vfs::FileData& buffer) override { return ReadGlobal(buffer); }
    bool SaveProfile(util::AbstractFile& file, int32_t index) override { return WriteProfile(file, index); }
    bool LoadProfile(vfs::FileData& buffer, int32_t index) override { return ReadProfile(buffer, index); }
    void ResetProfile(int32_t index) override;
    void DeleteProfile(int32_t index) override { DeleteSlot(index); }
    void ResetAll() override { ResetAllSlots(); }
    void SelectProfile(int32_t index) override;

    HOMRoom* roomContext_ = nullptr;
    HOMItem* itemContext_ = nullptr;
    bool tracking_ = false;
    bool completedSinceTick_ = false;
    std::vector<QueuedEvent> queue_;
    bool delivering_ = false;
    int32_t trackingLimit_ = -1;
    checkpoint::CheckpointInfo* current_ = nullptr;
    bool currentStale_ = true;
    bool showInfo_ = false;
    bool stopRegistered_ = false;
};

} // namespace hom
