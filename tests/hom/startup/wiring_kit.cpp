/*
 * Prepares the data and the objects behind WiredTest. The story, action and layout tables are kept
 * as script text and built once, before the first test, from an in-memory source; the items are
 * read again for each test. The constructor brings up the policy and a save store in stages,
 * Enter() makes the play state on demand, and the destructor takes them down, starting with the
 * state. The table singletons outlive each test, so what a test changes in them has to be put
 * back.
 */
#include "tests/hom/startup/wiring_kit.h"

#include "hom/checkpoint/checkpoint_data.h"
#include "hom/checkpoint/hom_checkpoint_manager.h"
#include "hom/save/keyword_data.h"
#include "hom/save/profile_data.h"
#include "hom/save/room_save_data.h"
#include "hom/tables/action_data.h"
#include "hom/tables/story/hint_data.h"
#include "hom/tables/items/interactive_data.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/story/story_data.h"
#include "tests/hom/support/design_rows.h"
#include "tests/support/memory_script_source.h"

namespace wirekit {

namespace {

constexpr const char* kCheckpoints = R"(
Checkpoints = {
  { Name = "c_enter", Group = "ch1", Events = "room[Study]", HintData = "Study[lamp]" },
  { Name = "c_lamp", Group = "ch1", Events = "keyword[lamp]", Delay = true, HintData = "Study[desk]" },
  { Name = "c_door", Group = "ch2", Events = "room[Bare]" },
}
)";

constexpr const char* kChapters = R"(
Chapters = {
  { Name = "ch1", Room = "Study" },
  { Name = "ch2", Room = "Bare", Keywords = "ch1_done" },
}
)";

constexpr const char* kGoals = R"(
Goals = { { GroupName = "g1", Name = "rope", IncludeKeywords = "rope_seen", ExcludeKeywords = "rope_used" } }
)";

constexpr const char* kGlobalHints = R"(
GlobalHints = {
  { Hint = "beta_only", Version = "beta" },
  { Hint = "find_lamp", IncludeKeywords = "map", ExcludeKeywords = "lamp", Item = "Coin",
    Condition = "!room[Bare] & !keyword[lamp_hint_off]" },
  { Hint = "open_door", Checkpoint = "c_door" },
}
)";

constexpr const char* kItems = R"(
Items = {
  { Name = "Key" },
  { Name = "Coin", IsMultiItem = true, MaxQuantity = 20, UseIndexedIcon = true },
  { Name = "Doll", IconType = "biped" },
}
)";

constexpr const char* kActions = R"(
Actions = {
  { Name = "clear_cursor", Action = "CLEAR_MOUSE", Var1 = "1" },
  { Name = "lamp_to_door", Action = "MOVE_ITEM_WAYPOINT", ItemID = "lamp", Var1 = "door", Var2 = "0.5" },
  { Name = "wave", Action = "SET_ANIMATION", ItemID = "figure", Var1 = "figure_wave", Var2 = "waved" },
  { Name = "waved", Action = "ENABLE_HINTING", ItemID = "figure", Var1 = "1" },
}
)";

// The Study's layout moves its waypoint 3 and those of type 1 with the desk.
constexpr const char* kLayoutLinks = R"(
LayoutItemLinks = { { Name = "study", Room = "Study", Item = "desk", Type = 2, UIDFrom = 3 } }
)";

class TableFiles : public ::testing::Environment {
public:
    // The source is local to this method, so each Get() has to run while it lives: the first call
    // builds the table from the text put under its kFile name. A table first touched later, from a
    // test, would no longer find that text.
    void SetUp() override
    {
        testkit::MemoryScriptSource files;
        files.Put(HOMKeywordData::kFile, "Keywords = {}");
        files.Put(checkpoint::CheckpointData::kFile, kCheckpoints);
        files.Put(hom::ChapterData::kFile, kChapters);
        files.Put(hom::GoalData::kFile, kGoals);
        files.Put(hom::GlobalHintData::kFile, kGlobalHints);
        files.Put(hom::ActionData::kFile, kActions);
        files.Put(hom::LayoutItemLinkData::kFile, kLayoutLinks);
        HOMKeywordData::Get();
        checkpoint::CheckpointData::Get();
        hom::ChapterData::Get();
        hom::GoalData::Get();
        hom::GlobalHintData::Get();
        hom::ActionData::Get();
        hom::LayoutItemLinkData::Get();
    }
};

// GoogleTest takes ownership of the environment, so nothing here deletes it. The variable exists
// for its initializer, which registers the environment before main() runs the tests.
[[maybe_unused]] const auto* const tableFiles = ::testing::AddGlobalTestEnvironment(new TableFiles);

} // namespace

WiredTest::WiredTest()
{
    homkit::ReadRows<hom::ItemData>(kItems);
    policy.Init();
    store = std::make_unique<GameStore>(folder.Path());
    store->Load();
    // EXPECT and not ASSERT: a fatal assertion returns from its function, which a constructor does
    // not allow.
    EXPECT_TRUE(store->AddProfile("Ann", "english", ""));
    store->SelectProfile(0);
    policy.LoadData();
    policy.OnDataLoaded();
}

WiredTest::~WiredTest()
{
    // A test may have left the state itself; the exit runs only while this state is still the
    // active one, so it is not left twice.
    if (state && hom::HOMGameState::GetActive() == state.get())
        state->OnExit();
    if (state && state->currentRoom)
        state->DropRoom();
    state.reset();
    policy.Shutdown();
    // These singletons outlive the fixture; the checkpoints, profile, room saves and hint position
    // of one test would otherwise reach the next.
    hom::HOMCheckpointManager& checkpoints = hom::HOMCheckpointManager::Get();
    checkpoints.StopTracking();
    checkpoints.ClearAllSlots();
    store.reset();
    hom::HOMProfileData::Get().Clear();
    hom::HOMRoomSaveData::Get().Reset();
    hom::GlobalHintData::Get().SetCurrentIndex(0);
}

void WiredTest::Enter(const std::string& room)
{
    state = std::make_unique<PlayState>();
    // An empty name enters the state with no room queued; a named room has to be queued before
    // OnEnter().
    if (!room.empty())
        state->SetNextRoom(room, 0.0f, false);
    state->OnEnter();
}

} // namespace wirekit
