#pragma once
// What the hidden-object save store asks of the subsystems around it. The
// store and the keywords are built before the rooms, the trigger manager,
// the checkpoint manager, the logic expressions and the game state exist:
// each of those fills its own hook when it is created and empties it when
// it goes. An empty hook does nothing (a query answers its stated default).
// What the store only tells (a keyword changed, the profile changed) goes
// out as the events of save_events.h instead.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace gameflow {
class GameState;
}

namespace util {
class AbstractFile;
}

namespace vfs {
class FileData;
}

namespace hom {

class HOMRoom;

// An owner of hidden-object save data that the store writes in its fixed
// place: its global form (every profile in the single-block layout, only
// what is shared in the per-profile layout), one profile's form, and the
// profile hooks. Each owner moves the data of later slots down itself when
// a slot is deleted. A reader answers false on damage and leaves the read
// position at the end of what it read.
class HOMSaveBlockOwner {
public:
    virtual ~HOMSaveBlockOwner() = default;
    virtual bool SaveGlobal(util::AbstractFile& file) = 0;
    virtual bool LoadGlobal(vfs::FileData& buffer) = 0;
    virtual bool SaveProfile(util::AbstractFile& file, int32_t index) = 0;
    virtual bool LoadProfile(vfs::FileData& buffer, int32_t index) = 0;
    virtual void ResetProfile(int32_t index) = 0;
    virtual void DeleteProfile(int32_t index) = 0;
    virtual void ResetAll() = 0;
    // The store's current profile slot changed (selected, added or loaded).
    virtual void SelectProfile(int32_t /*index*/) {}
    // The u32 its global block begins with, by which reading finds the
    // block again after damage in the block before it; 0 for none.
    virtual uint32_t GetGlobalTag() const { return 0; }
};

// The blocks whose owners are other subsystems, in no particular order;
// the store fixes where each goes.
enum class HOMSaveBlock : int32_t { MinigameData, Tutorial, ActionTriggers, Checkpoints, ActionSequences, Count };

struct SaveHooks {
    // The logic-expression evaluator of the '%c:' form; a null room means
    // the active room.
    std::function<bool(const std::string& expression, HOMRoom* room)> evaluateComplexLogic;
    // Whether a room-bound keyword's room counts as active now (false).
    std::function<bool(HOMRoom* room)> isRoomActive;
    // Before the store writes: the active room's queued actions and running
    // scripts go into the save data as leaving the room would put them, and
    // go on, so a game that ends in the room keeps them.
    std::function<void()> recordLiveState;
    // The hidden-object game state's save level (0).
    std::function<int32_t()> saveLevel;
    // Whether the game state's tutorial trigger still has armed records (false).
    std::function<bool(const gameflow::GameState* state)> tutorialTriggerArmed;
    // The hidden-object popup manager's one-button prompt: title, message
    // and button text keys, and what to call when it closes.
    std::function<void(const std::string& title, const std::string& message, const std::string& button,
                       std::function<void()> closed)>
        showPrompt;

    // Owners of the blocks above; null while a subsystem has none.
    std::array<HOMSaveBlockOwner*, static_cast<size_t>(HOMSaveBlock::Count)> owners{};

    HOMSaveBlockOwner* Owner(HOMSaveBlock block) const { return owners[static_cast<size_t>(block)]; }
    void SetOwner(HOMSaveBlock block, HOMSaveBlockOwner* owner) { owners[static_cast<size_t>(block)] = owner; }
    int32_t SaveLevel() const { return saveLevel ? saveLevel() : 0; }

    static SaveHooks& Get();
};

} // namespace hom
