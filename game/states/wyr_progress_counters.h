#pragma once
// The achievement counters that the play state keeps of the player's way
// through the story, which the achievement triggers and the collectibles
// read: "rooms_visited", one more for each room the player enters for the
// first time, and "chapters_done", one more for each chapter whose
// checkpoints (the group of the chapter's name) are all done, counted once
// for each chapter.
#include <string>

namespace checkpoint {
struct CheckpointInfo;
}

class WyrProgressCounters {
public:
    static constexpr const char* kRoomsVisited = "rooms_visited";
    static constexpr const char* kChaptersDone = "chapters_done";

    // Listens to the checkpoints as they complete.
    WyrProgressCounters();
    ~WyrProgressCounters();
    WyrProgressCounters(const WyrProgressCounters&) = delete;
    WyrProgressCounters& operator=(const WyrProgressCounters&) = delete;

    // The current profile has not entered the room yet (false for a room
    // the room table lacks).
    static bool IsNewRoom(const std::string& room);
    // The room was entered: a first entry is counted.
    static void OnRoomEntered(bool firstEntry);

private:
    static void OnCheckpointCompleted(checkpoint::CheckpointInfo* info, void* self, void* user);
};
