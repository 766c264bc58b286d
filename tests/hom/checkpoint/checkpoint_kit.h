#pragma once
// Checkpoints under test: the fixture story (rooms, chapters, goals and
// checkpoints, built once for the program from in-memory files), a save
// store with profiles, and the game's checkpoint manager tracking, with the
// scene's hooks recording what they are asked.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hom/checkpoint/hom_checkpoint_manager.h"
#include "hom/save/hom_game_rms.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace cptest {

// Group "ch1": c_opt (optional), c_enter, then the subgroup "search":
// c_key, c_note, c_mile (milestone), c_after. Group "ch2": c_lamp (Delay),
// c_game. Group "ch3" (a bonus chapter): c_bonus.
extern const char* const kCheckpointsFile;
extern const char* const kChaptersFile;
extern const char* const kGoalsFile;

class Store : public HOMGameRMS {
public:
    Store(const std::string& folder, bool chunked);
    bool UsesChunkedLayout() const override { return chunked_; }

private:
    bool chunked_;
};

hom::HOMRoom* FakeRoom(int n);

// A store with the profiles "Ann" and "Bob" (Ann current), the manager
// tracking, and the room and action hooks recording into `calls`.
class CheckpointTest : public ::testing::Test {
protected:
    CheckpointTest();
    ~CheckpointTest() override;

    hom::HOMCheckpointManager& manager_;
    testkit::TempDir dir_;
    Store store_;
    testkit::LogCapture log_;
    std::vector<std::string> calls;
    hom::HOMRoom* activeRoom = nullptr;
};

} // namespace cptest
