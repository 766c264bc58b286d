/*
 * Serves the fixture story's table texts from memory while a global test environment has each
 * table singleton read, once before the first test. Each test then gets its own save store, hooks
 * that append what they are asked to `calls`, and the shared checkpoint manager tracking with a
 * profile selected. The manager and the hooks outlive a test, so the fixture's destructor has to
 * undo both.
 */
#include "tests/hom/checkpoint/checkpoint_kit.h"

#include "hom/checkpoint/checkpoint_data.h"
#include "hom/checkpoint/progress_hooks.h"
#include "hom/save/keyword_data.h"
#include "hom/tables/room_data.h"
#include "hom/tables/story/story_data.h"
#include "tests/support/memory_script_source.h"

namespace cptest {

const char* const kCheckpointsFile = R"(
Checkpoints = {
  { Name = "c_opt", Group = "ch1", Events = "invitem[coin]", IsOptional = true },
  { Name = "c_enter", Group = "ch1", Events = "room[Hall]", Actions = "GREET" },
  { Name = "c_key", Group = "ch1", SubGroup = "search", Events = "invitem[key], room[Vault]" },
  { Name = "c_note", Group = "ch1", SubGroup = "search", Events = "keyword[note]" },
  { Name = "c_mile", Group = "ch1", SubGroup = "search", Events = "keyword[chest&!locked]", IsMilestone = true,
    Actions = "OPEN_CHEST" },
  { Name = "c_after", Group = "ch1", SubGroup = "search", Events = "room[Cellar]" },
  { Name = "c_lamp", Group = "ch2", Events = "keyword[lamp]", Delay = true, Actions = "LIGHT" },
  { Name = "c_game", Group = "ch2", Events = "minigame_start[lock]|minigame_end[lock2]|room" },
  { Name = "c_bonus", Group = "ch3", Events = "room[Attic]" },
  { Name = "no_group", Events = "room[Hall]" },
  "not a table",
}
)";

const char* const kChaptersFile = R"(
Chapters = {
  { Name = "ch1", Room = "Hall" },
  { Name = "ch2", Room = "Cellar", Keywords = "ch1_done, depth[3]", Actions = "CH2_START", CheatActions = "CH2_CHEAT",
    GainItems = "lamp[2], rope[0]", UsedItems = "key", Goal = "g2[rope]", GlobalHint = "hint3", Cutscene = "intro2",
    CutsceneActions = "AFTER_INTRO", OnEndActions = "CH2_END" },
  { Name = "ch3", Keywords = "ch2_done", IsCE = true, Actions = "CH3_START" },
}
)";

const char* const kGoalsFile = R"(
Goals = {
  { GroupName = "g1", Name = "find", CheckpointDone = "c_key" },
  { GroupName = "g1", Name = "open", CheckpointStart = "c_key", CheckpointDone = "c_mile" },
  { GroupName = "g1", Name = "idle" },
  { GroupName = "g2", Name = "lamp", Chapter = "ch2", IncludeKeywords = "lamp_found", ExcludeKeywords = "lamp" },
  { GroupName = "g2", Name = "rope", IncludeKeywords = "rope_seen", ExcludeKeywords = "rope_used" },
}
)";

namespace {

const char* const kRoomsFile = R"(Room = { { Name = "Hall" }, { Name = "Cellar" }, { Name = "Attic" } })";

class TableFiles : public ::testing::Environment {
public:
    void SetUp() override
    {
        // The tables are read inside this object's scope, because the in-memory files belong to
        // it. The Get() results are dropped, as the calls are made only to have the tables built.
        testkit::MemoryScriptSource files;
        files.Put(hom::RoomData::kFile, kRoomsFile);
        files.Put(HOMKeywordData::kFile, "Keywords = {}");
        files.Put(checkpoint::CheckpointData::kFile, kCheckpointsFile);
        files.Put(hom::ChapterData::kFile, kChaptersFile);
        files.Put(hom::GoalData::kFile, kGoalsFile);
        hom::RoomData::Get();
        HOMKeywordData::Get();
        hom::ChapterData::Get();
        hom::GoalData::Get();
        checkpoint::CheckpointData::Get();
    }
};

// The initializer registers the environment before main() runs the tests. GoogleTest takes
// ownership of the object, so it must not be deleted here.
[[maybe_unused]] const auto* const tableFiles = ::testing::AddGlobalTestEnvironment(new TableFiles);

} // namespace

// Load() is called here and not from the base constructor, where a virtual call would not reach
// this class's UsesChunkedLayout() and chunked_ would not be set yet.
Store::Store(const std::string& folder, bool chunked) : HOMGameRMS(folder, "save.dat"), chunked_(chunked) { Load(); }

// The pointer is only a number in disguise and must not be dereferenced. FakeRoom(2) is 0x2000,
// which the runRoomActions hook divides by 0x1000 and notes as "room2:".
hom::HOMRoom* FakeRoom(int n) { return reinterpret_cast<hom::HOMRoom*>(static_cast<uintptr_t>(0x1000 * n)); }

CheckpointTest::CheckpointTest() : manager_(hom::HOMCheckpointManager::Get()), store_(dir_.Path(), true)
{
    hom::ProgressHooks& hooks = hom::ProgressHooks::Get();
    hooks.activeRoom = [this] { return activeRoom; };
    hooks.runRoomActions = [this](hom::HOMRoom* room, const std::string& actions) {
        calls.push_back("room" + std::to_string(reinterpret_cast<uintptr_t>(room) / 0x1000) + ":" + actions);
    };
    hooks.runItemActions = [this](hom::HOMItem*, const std::string& actions) { calls.push_back("item:" + actions); };
    EXPECT_TRUE(store_.AddProfile("Ann", "english", ""));
    EXPECT_TRUE(store_.AddProfile("Bob", "english", ""));
    store_.SelectProfile(0);
    manager_.StartTracking();
}

CheckpointTest::~CheckpointTest()
{
    // Tracking ends while store_ and the hooks still exist. The hooks are emptied next because
    // their lambdas hold `this`.
    manager_.StopTracking();
    hom::ProgressHooks::Get() = {};
}

} // namespace cptest
