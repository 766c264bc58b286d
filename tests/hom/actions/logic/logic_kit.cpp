/*
 * Builds the small game that the logic tests run in and takes it down again. The design tables are
 * read once, before the first test, from script text held in memory; the fixture's constructor
 * then installs the hooks, loads a fresh store and selects a player, in that order. Factory
 * entries, links and the note target are shared by the whole program, so the destructor has to
 * undo what the constructor installed or it would reach into the next test. A test adds rows, runs
 * them by name, and MARK rows write into one shared list that Marks hands over and empties.
 */
#include "tests/hom/actions/logic/logic_kit.h"

#include "hom/actions/core/action_macro_data.h"
#include "hom/actions/hom_action_trigger_manager.h"
#include "hom/actions/core/hom_action_factory.h"
#include "hom/checkpoint/checkpoint_data.h"
#include "hom/checkpoint/hom_checkpoint_manager.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/save/keyword_data.h"
#include "hom/services/hom_progress_logic_links.h"
#include "hom/tables/action_data.h"
#include "hom/tables/story/hint_data.h"
#include "hom/tables/story/story_data.h"
#include "hom/tables/room_data.h"
#include "tests/support/memory_script_source.h"

namespace logickit {

namespace {

// The coin stacks up to three and belongs to the groups "coins" and
// "gold"; the ghost is hidden.
constexpr const char* kItems = R"(
Items = {
  { Name = "coin", IsInventory = 1, IsMultiItem = 1, MaxQuantity = 3, Group = "coins", MetaData = "gold",
    IsVisible = 1, IsActive = 1 },
  { Name = "key", IsInventory = 1, IsVisible = 1, IsActive = 1 },
  { Name = "dial", IsVisible = 1, IsActive = 1 },
  { Name = "lamp", IsVisible = 1, IsActive = 1 },
  { Name = "lid", IsVisible = 1, IsActive = 1 },
  { Name = "chest", IsVisible = 1, IsActive = 1 },
  { Name = "board", IsVisible = 1, IsActive = 1 },
  { Name = "ghost", IsVisible = 0, IsActive = 1 },
}
)";

constexpr const char* kChapters = R"(
Chapters = { { Name = "ch1" }, { Name = "ch2", Keywords = "ch1_done" } }
)";

constexpr const char* kGoals = R"(
Goals = { { GroupName = "search", Name = "find_map", IncludeKeywords = "map_seen", ExcludeKeywords = "map_found" } }
)";

constexpr const char* kGlobalHints = R"(
GlobalHints = { { Hint = "first", ActiveHint = "HINT_FIRST" }, { Hint = "second", ActiveHint = "HINT_SECOND" } }
)";

// Events are written in the logic language itself. The order of the rows matters: the tests
// complete the milestone cp_mile and expect cp_enter, listed before it, to count as complete and
// cp_open, listed after it, not to.
constexpr const char* kCheckpoints = R"(
Checkpoints = {
  { Name = "cp_enter", Group = "ch1", Events = "room[study]" },
  { Name = "cp_mile", Group = "ch1", Events = "keyword[mile]", IsMilestone = true },
  { Name = "cp_open", Group = "ch1", Events = "keyword[opened]" },
}
)";

// The lid and the lamp are records of kItems and study is the name the fixture's constructor gives
// its room, so a rename has to be made in each of these places.
constexpr const char* kTriggers = R"(
ActionTriggers = {
  { Name = "lid_opens", Action = "open_lid", Room = "study", Item = "lid", KeywordsActive = "lid_unlocked",
    KeywordsRemove = "lid_gone" },
  { Name = "hall_only", Action = "in_hall", Room = "hall" },
  { Name = "after_load", Action = "after_load", PostLoadAction = true, WaitForRoom = true },
  { Name = "either", Action = "either", KeywordsActive = "@a,b" },
  { Name = "both", Action = "both", KeywordsActive = "a,b" },
  { Name = "quiet", Action = "quiet", WaitForPopups = true },
  { Name = "dark", Action = "dark", Room = "study", ItemHidden = "lamp" },
  { Name = "ce_only", Action = "ce_only", GameVersionInclude = "ce" },
  { Name = "not_ce", Action = "not_ce", GameVersionExclude = "ce" },
  { Name = "chain", Action = "chain" },
  { Name = "loaded", Action = "loaded", PostLoadAction = true },
}
)";

class TableFiles : public ::testing::Environment {
public:
    void SetUp() override
    {
        // The source is local to SetUp, so the tables are built by the Get calls below while it
        // still exists. A table first asked for after SetUp would not find its text here.
        testkit::MemoryScriptSource files;
        files.Put(hom::ItemData::kFile, kItems);
        files.Put(HOMKeywordData::kFile, "Keywords = {}");
        files.Put(hom::ChapterData::kFile, kChapters);
        files.Put(hom::GoalData::kFile, kGoals);
        files.Put(hom::GlobalHintData::kFile, kGlobalHints);
        files.Put(checkpoint::CheckpointData::kFile, kCheckpoints);
        files.Put(hom::ActionTriggerData::kFile, kTriggers);
        // No rooms: the names a save holds pass unchecked.
        files.Put(hom::RoomData::kFile, "Room = {}");
        hom::ItemData::Get();
        HOMKeywordData::Get();
        hom::ChapterData::Get();
        hom::GoalData::Get();
        hom::GlobalHintData::Get();
        checkpoint::CheckpointData::Get();
        hom::ActionTriggerData::Get();
        hom::RoomData::Get();
        hom::ActionMacroData::Get();
    }
};

// Registers during static initialization, before the tests are started. GoogleTest takes ownership
// of the environment, so nothing deletes it here; the variable exists just to make the call
// happen.
[[maybe_unused]] const auto* const tableFiles = ::testing::AddGlobalTestEnvironment(new TableFiles);

Lines markLines;

} // namespace

// Turns the index from 0 into the pair's number from 1: index 1 matches lid:2. A negative index
// accepts the item in whichever volume is listed, and the colon in the prefix keeps lid from
// matching a longer name such as lid2.
bool Volumes::IsInVolume(const hom::HOMItemState& state, bool, int32_t index, const math::Vec2&, const math::Vec2&)
{
    for (const std::string& pair : inside)
        if (pair == state.item->name + ":" + std::to_string(index + 1) ||
            (index < 0 && pair.rfind(state.item->name + ":", 0) == 0))
            return true;
    return false;
}

LogicTest::LogicTest() : store(dir.Path(), "save.dat")
{
    actionkit::notes = &markLines;
    markLines.clear();
    // Goes in before the profile is added and selected, because Hold works on the current player's
    // inventory. The destructor takes the maker out again.
    hom::InstallInventoryMaker();
    // As the program's first stage does: their blocks are known before the store loads.
    hom::HOMCheckpointManager::Get();
    hom::ProgressLogicLinks::Install(&hom::HOMProgressLogicLinks::Get());
    hom::HOMActionTriggerManager::Get();
    store.Load();
    // EXPECT rather than ASSERT, because a fatal assertion returns from its function and can't be
    // used in a constructor.
    EXPECT_TRUE(store.AddProfile("Ann", "english", ""));
    store.SelectProfile(0);
    hom::HOMActionFactory::Get().RegisterAction("MARK", &actionkit::Make<actionkit::NoteAction>, true);
    hom::HOMActionFactory::Get().SetItemFinder(&hom::FindActionTarget);
    room.name = "study";
    // Drops what the setup logged, so that tests can compare the whole log with the lines they
    // expect.
    log.Clear();
}

LogicTest::~LogicTest()
{
    // Running actions end first, while the factory, the item finder, the store and the links they
    // may use are still in place. The room itself is destroyed after this body.
    for (hom::HOMItem* item : room.items)
        item->FinishAllActions();
    hom::HOMActionFactory::Get().RegisterAction("MARK", nullptr, true);
    hom::HOMActionFactory::Get().SetItemFinder(nullptr);
    // Every profile and every owner's slots (triggers, checkpoints) empty again.
    store.Reset();
    hom::SubgameBlockMakers::Get().inventory = nullptr;
    hom::ProgressLogicLinks::Install(nullptr);
    actionkit::notes = nullptr;
}

itemkit::TestItem* LogicTest::AddItem(const std::string& name)
{
    return itemkit::AddTestItem(room, name, 200, 100, 100, 50);
}

hom::HOMItemState* LogicTest::GiveState(hom::HOMItem* item, const hom::ItemStateInfo* row)
{
    // The new state replaces the item's old one, which is deleted. The row is kept by address and
    // not copied, so the caller must keep it alive while the state is in use.
    auto* state = new hom::HOMItemState(item);
    state->current = row;
    delete item->state;
    item->state = state;
    return state;
}

void LogicTest::Keywords(const std::string& list) { store.SetKeywords(list, false, nullptr, true); }

void LogicTest::Hold(const std::string& item, int32_t count)
{
    hom::HOMInventory& inventory = hom::HOMInventory::Current();
    const hom::InventoryEntry* entry = inventory.FindEntry(item);
    const int32_t held = entry ? entry->count : 0;
    // Raising goes through AddItem with the difference, lowering writes the count directly: from 1
    // to 3 adds two, from 3 to 2 sets 2. Lowering to 0 keeps the entry, and asking for 0 of an
    // item without an entry does nothing. A failed ASSERT leaves this helper but not the calling
    // test.
    if (count > held)
        ASSERT_TRUE(inventory.AddItem(item, true, count - held)) << item;
    else if (hom::InventoryEntry* changed = inventory.FindEntry(item))
        changed->count = count;
}

void LogicTest::Row(const std::string& name, const std::string& key, const std::string& itemID,
                    const std::string& var1, const std::string& var2, const std::string& var3)
{
    kit.rows.Add({name, key, itemID, -1.0f, var1, var2, var3});
}

Lines LogicTest::Marks()
{
    Lines taken;
    // The swap empties the shared list, so the next call returns just what ran in between.
    taken.swap(markLines);
    return taken;
}

} // namespace logickit
