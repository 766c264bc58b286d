#pragma once
// What checkpoints, goals and chapters ask of the subsystems that are built
// around them: rooms and items that run action lists, the room cache's
// active room, the hidden-object game state, the inventory, the overlays and
// popups, the global hints and the checkpoint hints. Each subsystem fills
// its hooks when it is created and empties them when it goes; an empty hook
// does nothing, and a query answers its stated default.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace checkpoint {
struct CheckpointInfo;
}

namespace hom {

class HOMGameState;
class HOMItem;
class HOMRoom;
struct ChapterInfo;
struct TeleportHintInfo;

// One row of the global hint table, as a chapter start reads it.
struct GlobalHintRow {
    std::string name;
    // Version tags that must hold; empty: always.
    std::string version;
    std::string chapter;
    std::vector<std::string> includeKeywords;
    std::vector<std::string> excludeKeywords;
};

struct ProgressHooks {
    // --- Rooms and items ---------------------------------------------------------
    // The item runs the text as an item action; the room as a named action list.
    std::function<void(HOMItem* item, const std::string& actions)> runItemActions;
    std::function<void(HOMRoom* room, const std::string& actions)> runRoomActions;
    // The room an item stands in (null).
    std::function<HOMRoom*(HOMItem* item)> itemRoom;
    // The room cache's active room of the running hidden-object game state (null).
    std::function<HOMRoom*()> activeRoom;
    // A room's name ("").
    std::function<std::string(HOMRoom* room)> roomName;

    // --- The hidden-object game state ----------------------------------------
    // Whether a hidden-object game state is active (false).
    std::function<bool()> hasGameState;
    // Its current room (null).
    std::function<HOMRoom*()> currentRoom;
    // Replaces its room at once by the named one.
    std::function<void(const std::string& room)> loadRoomNow;
    // Asks it to change to the named room (delay -1: its own; overlays closed first when asked).
    std::function<void(const std::string& room, float delay, bool closeOverlays)> setNextRoom;
    std::function<void()> pickGlobalHint;
    // Whether the tutorial blocks navigation (false).
    std::function<bool()> tutorialBlocksNavigation;
    // Whether a room change is pending or a screen transition runs (false).
    std::function<bool()> gameStateBusy;
    // Asks the minigame open over the room to close; false when it refuses
    // (true when none is open).
    std::function<bool(HOMRoom* room, bool force)> closeMinigameOver;
    // The scene's item test of a room's item, with the visible, active and
    // prerequisite checks (false).
    std::function<bool(const std::string& room, const std::string& item)> isItemUsable;

    // --- The current profile's inventory -------------------------------------------
    // Whether there is one (false), how many of an item it holds (0), adding
    // silently, removing an item.
    std::function<bool()> hasInventory;
    std::function<int32_t(const std::string& item)> inventoryCount;
    std::function<void(const std::string& item, int32_t count)> inventoryAdd;
    std::function<void(const std::string& item)> inventoryRemove;

    // --- Overlays, story and hints ---------------------------------------------------
    // Pushes the chapter title overlay (blocking); it later reports through
    // the chapter manager's overlay operations.
    std::function<void(const ChapterInfo& chapter)> showChapterOverlay;
    // Pushes a story overlay with the cutscene and its actions over the room (blocking).
    std::function<void(HOMRoom* room, const std::string& cutscene, const std::string& actions)> playCutscene;
    // The room resource bookkeeping hears of a room before the overlay.
    std::function<void(HOMRoom* room)> noteRoomResources;
    // Clears the room's status message.
    std::function<void(HOMRoom* room)> clearRoomMessage;
    // The global hint table: its rows in order (none), and moving its
    // current position.
    std::function<std::vector<GlobalHintRow>()> globalHints;
    std::function<void(int32_t position)> setGlobalHintPosition;
    // Shows the popup "hint_teleport" for the target room (false when it cannot).
    std::function<bool(const TeleportHintInfo& info)> showTeleportPopup;
    // The checkpoint hints take an active checkpoint.
    std::function<void(checkpoint::CheckpointInfo* info)> registerCheckpointHint;

    static ProgressHooks& Get();
};

} // namespace hom
