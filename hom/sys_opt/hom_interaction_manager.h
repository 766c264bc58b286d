#pragma once
// The hidden-object layer's cursor manager and the keeper of its interaction
// locks. As a cursor manager it names the eight built-in cursors and those
// of the game's cursor script, and maps the built-in ones onto the system's
// standard cursors. As a lock keeper it counts, per channel, how many parts
// of the program forbid that kind of interaction right now: whoever raises a
// count lowers it again, and no state change resets them. Main thread only.
#include <array>
#include <cstdint>
#include <string>

#include "engine/app/window_cursor_manager.h"
#include "platform/win32/cursor_display.h"

namespace hom {

class HOMItem;

class HOMInteractionManager : public WindowCursorManager {
public:
    enum Channel : int32_t {
        kLockUI = 0,        // every user-interface input
        kLockPointer = 1,   // pointer input of the game state and the room
        kLockKeyboard = 2,  // keyboard input of the game state and the room
        kLockItemUse = 3,   // picking up and using items
        kLockMap = 4,       // the travel map is active
        kLockHints = 5,     // hint requests
        kLockItems = 6,     // item interaction in rooms and minigames
        kLockHoverText = 7, // hover texts of room items
    };
    static constexpr int32_t kChannelCount = 8;
    // The first identifier a script cursor gets.
    static constexpr int32_t kFirstScriptId = 8;

    // Built on first use, which also makes it the engine's cursor manager.
    static HOMInteractionManager& Get();

    HOMInteractionManager();
    ~HOMInteractionManager() override;

    // A channel outside 0..7 is refused with a log line.
    void PushLock(int32_t channel);
    // A count of 0 stays 0.
    void PopLock(int32_t channel);
    bool IsLocked(int32_t channel) const;
    int32_t LockCount(int32_t channel) const;
    bool IsItemLocked(const HOMItem* item, bool ignoreUseLock) const;

    void RegisterCursors();
    void LoadCursorScript(const std::string& path);
    bool IsCursorKnown(const std::string& name) const { return FindCursor(name) != nullptr; }

    // Shows a cursor in system-cursor mode.
    void ApplyCursor(const WindowCursorMap* entry);
    void ShowSystemCursor(const WindowCursorMap* record) override { ApplyCursor(record); }

protected:
    // Where a built-in cursor's standard cursor is shown.
    virtual void ShowStandard(platform::SystemCursor cursor);

private:
    bool ValidChannel(int32_t channel) const;
    // The user-interface input is on exactly while channel 0 is unlocked.
    void ApplyUIInput() const;

    std::array<int32_t, kChannelCount> lockCounts{};
    int32_t nextScriptId = kFirstScriptId;
};

} // namespace hom
