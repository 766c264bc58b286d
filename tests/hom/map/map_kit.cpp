/*
 * Builds the story tables once, before the first test runs, and gives each test its own save store
 * with one selected profile. The environment reads the tables from in-memory files, and the tests
 * then share them through Get(). What changes during a test goes through the fixture's store and
 * the checkpoint manager, which tracks from the fixture's constructor to its destructor.
 */
#include "tests/hom/map/map_kit.h"

#include "hom/checkpoint/checkpoint_data.h"
#include "hom/save/keyword_data.h"
#include "hom/tables/room_data.h"
#include "hom/tables/story/hint_data.h"
#include "hom/tables/story/story_data.h"
#include "tests/support/memory_script_source.h"

namespace maptest {

namespace {

const char* const kRooms = R"(Room = {
  { Name = "hall" }, { Name = "study" }, { Name = "garden" }, { Name = "attic", Subgame = "bonus" } })";
const char* const kChapters = R"(Chapters = { { Name = "ch1" }, { Name = "ch2", Keywords = "ch1_done" } })";
const char* const kCheckpoints = R"(Checkpoints = {
  { Name = "c1", Group = "ch1", Events = "keyword[k1]" },
  { Name = "c2", Group = "ch1", Events = "keyword[k2]" },
  { Name = "c3", Group = "ch1", Events = "keyword[k3]" },
  { Name = "c4", Group = "ch1", Events = "keyword[k4]" },
  { Name = "d1", Group = "ch2", Events = "keyword[k5]" },
})";
const char* const kGlobalHints = R"(GlobalHints = { { Hint = "look" }, { Hint = "listen" } })";

class TableFiles : public ::testing::Environment {
public:
    void SetUp() override
    {
        // This source lives only as long as SetUp, so each table must be fetched once before the
        // function returns.
        testkit::MemoryScriptSource files;
        files.Put(hom::RoomData::kFile, kRooms);
        files.Put(HOMKeywordData::kFile, "Keywords = {}");
        files.Put(hom::ChapterData::kFile, kChapters);
        files.Put(checkpoint::CheckpointData::kFile, kCheckpoints);
        files.Put(hom::GlobalHintData::kFile, kGlobalHints);
        hom::RoomData::Get();
        HOMKeywordData::Get();
        hom::ChapterData::Get();
        checkpoint::CheckpointData::Get();
        hom::GlobalHintData::Get();
    }
};

// Registered during static initialisation, before the tests start; googletest takes ownership of
// the object.
[[maybe_unused]] const auto* const tableFiles = ::testing::AddGlobalTestEnvironment(new TableFiles);

} // namespace

Store::Store(const std::string& folder) : HOMGameRMS(folder, "save.dat") { Load(); }

// The temporary folder is declared before the store, so its path is ready when the store is built.
// The profile is selected before tracking starts.
MapTest::MapTest() : manager_(hom::HOMCheckpointManager::Get()), store_(dir_.Path())
{
    EXPECT_TRUE(store_.AddProfile("Ann", "english", ""));
    store_.SelectProfile(0);
    manager_.StartTracking();
    hom::GlobalHintData::Get().SetCurrentIndex(0);
}

// The body runs before the members are destroyed, so tracking ends while the store still exists.
MapTest::~MapTest() { manager_.StopTracking(); }

} // namespace maptest
