// The room's hints and glints: the hint picker's choice and rotation, the
// checkpoint's items first, hint actions against hint effects, combination
// and area uses, glints, and the game state's hint chain reaching the room.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "hom/game_state/hom_game_state.h"
#include "hom/sys_opt/hom_interaction_manager.h"
#include "hom/game_state/hom_state_rooms.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/items/hom_item_registry.h"
#include "hom/services/hom_item_services.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/links/hom_room_hints_services.h"
#include "hom/save/profile_data.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "hom/tables/items/combination_data.h"
#include "hom/tables/story/hint_data.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/keyword_test.h"
#include "hom/tables/room_data.h"
#include "tests/hom/actions/core/action_kit.h"
#include "tests/hom/items/item_kit.h"
#include "tests/hom/items/saved_kit.h"
#include "tests/hom/support/design_rows.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/temp_dir.h"

namespace {

// The rows differ in the fields the tests turn on. The drawer lacks ShowHint, so it can appear
// only as the handle's partner; the chest outranks the rest with Priority 3 but names no HintFX;
// the candle sparkles without a SparkleFX; the rug has neither flag, so it is neither hinted nor
// glinted.
constexpr const char* kItems = R"(
Items = {
  { Name = "vase", IsVisible = true, IsActive = true, ShowHint = true, HintFX = "hint_ring" },
  { Name = "clock", IsVisible = true, IsActive = true, ShowHint = true, HintFX = "hint_ring" },
  { Name = "chest", IsVisible = true, IsActive = true, ShowHint = true, Priority = 3 },
  { Name = "safe", IsVisible = true, IsActive = true, ShowHint = true, HintFX = "hint_ring" },
  { Name = "handle", IsVisible = true, IsActive = true, ShowHint = true, HintFX = "hint_ring" },
  { Name = "drawer", IsVisible = true, IsActive = true, HintFX = "hint_ring" },
  { Name = "lamp", IsVisible = true, IsActive = true, IsSparkling = true, SparkleFX = "twinkle" },
  { Name = "candle", IsVisible = true, IsActive = true, IsSparkling = true },
  { Name = "rug", IsVisible = true, IsActive = true },
  { Name = "statue", IsVisible = true, IsActive = true, ShowHint = true, HintFX = "hint_ring", State = "misplaced" },
}
)";

constexpr const char* kItemStates = R"(
ItemStates = {
  { Name = "misplaced", CorrectVolume = 2 },
}
)";

// The workshop's marks: volume number 2 (type 1) is the plinth where the
// statue belongs; the type-0 volume is elsewhere.
constexpr const char* kWorkshopLayout = R"(
Volumes = {
  { From = { 0.7, 0.7 }, To = { 0.9, 0.9 }, Type = 0 },
  { From = { 0.4, 0.6 }, To = { 0.1, 0.2 }, Type = 1 },
}
)";

// Only the Workshop turns on EnableCombiHints, which is why the combination test leaves the Hall
// before it asks for a hint.
constexpr const char* kRooms = R"(
Room = {
  { Name = "Hall", File = "hall.lua" },
  { Name = "Workshop", File = "workshop.lua", EnableCombiHints = true },
}
)";

// The keyword gates the row: until code_known holds, the safe is hinted with its ordinary effect.
constexpr const char* kHintActions = R"(
HintActions = {
  { Item = "safe", Actions = "dial_code", Keyword = "code_known", DisableHintFX = true },
}
)";

// The key has a default text and one for the Hall, so a test can tell which of the two was chosen.
constexpr const char* kHints = R"(
Hints = {
  { Name = "FIND_KEY", DefaultDesc = "Look for a key", Room1 = "Hall", RoomDesc1 = "The key is in this hall" },
}
)";

// Which item is A and which is B matters to the tests: a use record is expected to start with
// ItemB, the drawer, even when the handle was the item hinted.
constexpr const char* kCombinations = R"(
Combinations = {
  { ItemA = "handle", ItemB = "drawer", Result = "open_drawer" },
}
)";

void LoadTables()
{
    homkit::ReadRows<hom::ItemData>(kItems);
    homkit::ReadRows<hom::ItemStateData>(kItemStates);
    homkit::ReadRows<hom::RoomData>(kRooms);
    homkit::ReadRows<hom::HintActionData>(kHintActions);
    homkit::ReadRows<hom::HintData>(kHints);
    homkit::ReadRows<hom::CombinationData>(kCombinations);
}

// What the hints asked of the services around the room.
class RecordingHintServices : public hom::RoomHintServices {
public:
    // The object installs its own address for as long as it lives and takes it out again on
    // destruction; copying is deleted because a copy's destructor would uninstall the original.
    RecordingHintServices() { Install(this); }
    ~RecordingHintServices() override { Install(nullptr); }
    RecordingHintServices(const RecordingHintServices&) = delete;
    RecordingHintServices& operator=(const RecordingHintServices&) = delete;

    // The due checkpoints point at the room's items of these names.
    void CheckpointHintItems(hom::HOMRoom* room, std::vector<hom::HOMItem*>& out) override
    {
        // Names the room doesn't hold are skipped, and the items go out in the order of
        // checkpointItems.
        for (const std::string& name : checkpointItems)
            if (hom::HOMItem* item = hom::FindItemByName(room->items, name))
                out.push_back(item);
    }
    void SpawnEffectOnItem(hom::HOMRoom*, const std::string& effect, hom::HOMItem* item, int32_t offset) override
    {
        // Effect, item and layer offset are folded into one string, such as "hint_ring@vase+9999",
        // so a single comparison checks all three.
        effects.push_back(effect + "@" + item->name + "+" + std::to_string(offset));
    }
    void ShowHintText(hom::HOMRoom*, const std::string& text, const std::string& item, float, int32_t,
                      int32_t) override
    {
        texts.push_back(text + (item.empty() ? "" : " with " + item));
    }

    std::vector<std::string> checkpointItems;
    std::vector<std::string> effects;
    std::vector<std::string> texts;
};

// Item services that hear the item sounds and otherwise answer as the
// program's do.
class SoundServices : public hom::HOMItemServices {
public:
    SoundServices() { hom::SetItemServices(this); }
    ~SoundServices() override { hom::SetItemServices(nullptr); }
    SoundServices(const SoundServices&) = delete;
    SoundServices& operator=(const SoundServices&) = delete;

    void PlayItemEvent(const hom::ItemInfo* record, int32_t event, bool) override
    {
        // The record has the form "vase:7", the item's name and then the event number.
        events.push_back(record->name + ":" + std::to_string(event));
    }
    std::vector<std::string> events;
};

// A policy that lets items be used on one another.
class CombiningPolicy : public hom::HOMSysOpt {
public:
    bool AllowsCarriedCombination() override { return true; }
};

// Records the areas it is asked to point at.
class AreaRoom : public hom::HOMRoom {
public:
    void HintArea(const math::Vec2& position, const math::Vec2& size, int32_t) override
    {
        // The base method is not called, so the request is only recorded; the third argument is
        // dropped.
        areas.push_back({position, size});
    }
    std::vector<std::pair<math::Vec2, math::Vec2>> areas;
};

// Members are built in the order they are declared and destroyed in reverse: the room goes before
// the services it calls, and the store before the folder its files lie in. Keep that order when
// adding members.
class RoomHintsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LoadTables();
        // Enter looks the room up in the table, so the rows have to be read first.
        Enter("Hall");
    }
    void TearDown() override
    {
        // The installed pointer leads to a member of this fixture and would dangle once the test
        // object is gone.
        hom::SetKeywordTest(nullptr);
        // The room lets go of its items while the profile and inventory still exist; only then are
        // the store, the profile data and the inventory maker taken away, so that nothing of them
        // reaches the next test.
        room.Clear();
        store.reset();
        hom::HOMProfileData::Get().Clear();
        hom::SubgameBlockMakers::Get().inventory = nullptr;
    }

    void Enter(const std::string& roomName)
    {
        // Name and table row are set by hand and no scene is loaded, so a room holds just the
        // items a test adds. The name also matters as the key under which lastHinted keeps the
        // room's latest item.
        room.name = roomName;
        room.info = hom::RoomData::Get().Find(roomName);
    }
    hom::HOMItem* Add(const std::string& name) { return itemkit::AddTestItem(room, name, 10, 10, 40, 40, 3); }
    // A player with a profile and its inventory, as the combination engine
    // needs them.
    void Play()
    {
        hom::InstallInventoryMaker();
        store = std::make_unique<savedkit::PlayerStore>(folder.Path());
    }
    // The keywords that hold, as the save store would test them.
    void Hold(std::set<std::string> keywords)
    {
        // The installed test reads this set at each call, and a second call to Hold replaces the
        // earlier keywords instead of adding to them.
        held = std::move(keywords);
        hom::SetKeywordTest(&keywordTest);
    }

    itemkit::ScreenSize screen{800, 600};
    SoundServices sounds;
    RecordingHintServices hints;
    actionkit::Kit actions;
    CombiningPolicy policy;
    AreaRoom room;
    testkit::TempDir folder;
    std::unique_ptr<savedkit::PlayerStore> store;
    std::set<std::string> held;
    // An expression holds only if the whole string is in the set; operators within it are not
    // interpreted.
    hom::KeywordTest keywordTest = [this](const std::string& expression) { return held.count(expression) > 0; };
};

TEST_F(RoomHintsTest, EquallyScoredItemsTakeTurnsAndASingleItemIsShownAgain)
{
    Add("vase");
    Add("clock");
    ASSERT_TRUE(room.ShowHint(0));
    ASSERT_TRUE(room.ShowHint(0));
    ASSERT_EQ(hints.effects.size(), 2u);
    // Either item may come first, so the test compares the two hints with each other and not with
    // fixed names.
    EXPECT_NE(hints.effects[0], hints.effects[1]) << "the item hinted last scores 0";
    EXPECT_EQ(hints.effects[1], "hint_ring@" + room.lastHinted["Hall"] + "+9999");
    EXPECT_EQ(sounds.events.size(), 2u);
    EXPECT_EQ(sounds.events[0].substr(sounds.events[0].find(':')), ":7") << "the hint sound";

    // A second room has its own lastHinted, so the turns taken above don't count here.
    hom::HOMRoom single;
    single.name = "Hall";
    itemkit::AddTestItem(single, "vase", 10, 10, 40, 40, 3);
    hints.effects.clear();
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(single.ShowHint(0));
    EXPECT_EQ(hints.effects, std::vector<std::string>(3, "hint_ring@vase+9999")) << "0 is still the best score";
}

TEST_F(RoomHintsTest, TheHighestPriorityWinsAndNothingHintableAnswersFalse)
{
    Add("vase");
    Add("chest");
    Add("rug");
    EXPECT_TRUE(room.ShowHint(0));
    // The chest names no hint effect, so its turn is read from lastHinted.
    EXPECT_EQ(room.lastHinted["Hall"], "chest");
    EXPECT_TRUE(room.ShowHint(0));
    EXPECT_EQ(room.lastHinted["Hall"], "vase") << "the chest scores 0 after its turn";

    hom::HOMRoom bare;
    bare.name = "Bare";
    itemkit::AddTestItem(bare, "rug", 10, 10, 40, 40, 3);
    EXPECT_FALSE(bare.ShowHint(0)) << "an item without its hint flag is never hinted";
    EXPECT_TRUE(bare.lastHinted.empty());
}

TEST_F(RoomHintsTest, TheCheckpointsItemsComeFirstAndTheOneHintedLastOnlyWhenAlone)
{
    hom::HOMItem* clock = Add("clock");
    hom::HOMItem* chest = Add("chest");
    // Hidden, the vase drops out of the choice and leaves the clock and the chest.
    Add("vase")->Visible = false;
    hints.checkpointItems = {"clock"};

    EXPECT_TRUE(room.ShowHint(0));
    EXPECT_EQ(room.lastHinted["Hall"], "clock") << "over the higher-priority chest";
    EXPECT_TRUE(room.ShowHint(0));
    EXPECT_EQ(room.lastHinted["Hall"], "chest") << "set aside, the clock leaves the choice to the scores";

    room.lastHinted["Hall"] = "clock";
    // With both hint flags off, the ordinary choice has no candidate left. The clock can then come
    // only from the checkpoint, which shows that a checkpoint's item needs no hint flag.
    clock->Hint = false;
    chest->Hint = false;
    EXPECT_TRUE(room.ShowHint(0));
    EXPECT_EQ(room.lastHinted["Hall"], "clock") << "the checkpoint's only item is shown again";
}

TEST_F(RoomHintsTest, AHintActionThatAppliesReplacesTheHintEffect)
{
    actions.rows.Add({"dial_code", "TIMED", "", 0.0f, "", "", ""});
    hom::HOMItem* safe = Add("safe");
    // HintItem is called directly, so the picker's scores and turns play no part.
    room.HintItem(safe, 0);
    EXPECT_EQ(hints.effects, std::vector<std::string>{"hint_ring@safe+9999"}) << "no keyword: the effect";
    EXPECT_TRUE(safe->actions.Empty());

    // Cleared so that the emptiness checked below speaks for the second call alone.
    hints.effects.clear();
    Hold({"code_known"});
    room.HintItem(safe, 0);
    EXPECT_EQ(safe->actions.Actions().size(), 1u) << "the row's action list runs on the item";
    EXPECT_TRUE(hints.effects.empty()) << "DisableHintFX";
    safe->FinishActions();
}

TEST_F(RoomHintsTest, CombinationHintsShowThePairWhileThePartnerCanBeUsed)
{
    Enter("Workshop");
    Play();
    Add("handle");
    hom::HOMItem* drawer = Add("drawer");
    EXPECT_TRUE(room.ShowHint(0));
    EXPECT_EQ(hints.effects, (std::vector<std::string>{"hint_ring@drawer+9999", "hint_ring@handle+9999"}))
        << "the pair, the row's ItemB first";
    // The drawer's effect comes first, but the turn is booked to the handle, the item that was
    // picked.
    EXPECT_EQ(room.lastHinted["Workshop"], "handle");

    std::vector<hom::HOMRoom::UseRecord> uses;
    EXPECT_TRUE(room.CollectUseRecords(uses, true));
    ASSERT_EQ(uses.size(), 1u) << "only the handle can be interacted with";
    EXPECT_EQ(uses[0].first, drawer);
    uses.clear();
    EXPECT_TRUE(room.CollectUseRecords(uses, false));
    ASSERT_EQ(uses.size(), 2u) << "the pair from either side";
    EXPECT_EQ(uses[1].first, drawer) << "the row's ItemB stays first";

    hints.effects.clear();
    hom::HOMRoom::UseRecord copied;
    // Given a record to fill, the call hands the chosen use back instead of showing it.
    EXPECT_TRUE(room.ShowRandomUseHint(0, &copied));
    EXPECT_EQ(copied.first, drawer);
    EXPECT_TRUE(hints.effects.empty()) << "a copied record shows nothing";

    drawer->Visible = false;
    // The handle had the last turn too, but as the only candidate it is shown again.
    EXPECT_TRUE(room.ShowHint(0));
    EXPECT_EQ(hints.effects, std::vector<std::string>{"hint_ring@handle+9999"}) << "no use: the item alone";
}

TEST_F(RoomHintsTest, AnItemOutsideItsCorrectVolumeHasTheVolumesAsUses)
{
    hom::HOMItem* statue = Add("statue");
    // The state brings in CorrectVolume = 2, without which the statue would have no volume to
    // belong to.
    statue->SetState("misplaced", true); // the record's state, entered without waiting for a tick
    std::vector<hom::HOMRoom::UseRecord> uses;
    EXPECT_FALSE(room.CollectUsesOfItem(statue, &uses)) << "a room without a layout has no areas";

    testkit::MemoryScriptSource files;
    // LoadLayout takes the bare name and reads "layouts/" + name + ".lua", so the file is stored
    // under that path.
    files.Put("layouts/workshop.lua", kWorkshopLayout);
    room.LoadLayout("workshop");
    ASSERT_NE(room.layout, nullptr);
    ASSERT_TRUE(room.CollectUsesOfItem(statue, &uses));
    ASSERT_EQ(uses.size(), 1u) << "only the volume of the state's number";
    EXPECT_EQ(uses[0].second, nullptr);
    // The file gives the corners (0.4, 0.6) and (0.1, 0.2). The smaller values make the position,
    // (0.1, 0.2), and the differences the size: 0.4 - 0.1 = 0.3 across and 0.6 - 0.2 = 0.4 down.
    EXPECT_FLOAT_EQ(uses[0].position.x, 0.1f) << "the lower corner, whichever corner the file names first";
    EXPECT_FLOAT_EQ(uses[0].size.x, 0.3f);
    EXPECT_FLOAT_EQ(uses[0].size.y, 0.4f);
    // Without a list to fill, the call only answers whether a use exists.
    EXPECT_TRUE(room.CollectUsesOfItem(statue, nullptr));

    // With no record to fill, the use is shown: the effect on the statue, then the area in place
    // of a partner item.
    EXPECT_TRUE(room.ShowRandomUseHint(0, nullptr));
    EXPECT_EQ(hints.effects, std::vector<std::string>{"hint_ring@statue+9999"});
    ASSERT_EQ(room.areas.size(), 1u);
    EXPECT_FLOAT_EQ(room.areas[0].first.x, 0.1f);
    EXPECT_FLOAT_EQ(room.areas[0].first.y, 0.2f);

    // The plinth spans 0.1 to 0.4 across and 0.2 to 0.6 down, so (0.2, 0.3) lies inside it.
    statue->SetPos({0.2f, 0.3f}, true);
    EXPECT_FALSE(room.CollectUsesOfItem(statue, nullptr)) << "on its plinth the statue has nothing left to do";
}

TEST_F(RoomHintsTest, GlintsGoToVisibleSparklingItemsThatNothingHolds)
{
    // An empty room must be accepted as well, with no item to choose from.
    room.GlintRandomItem();
    Add("rug");
    room.GlintRandomItem();
    EXPECT_TRUE(hints.effects.empty()) << "no sparkling item, no glint";

    hom::HOMItem* lamp = Add("lamp");
    room.GlintRandomItem();
    EXPECT_EQ(hints.effects, std::vector<std::string>{"twinkle@lamp+1"}) << "one layer in front of the item";

    hints.effects.clear();
    // The manager is shared by the whole program, so the lock has to be popped again or it would
    // still hold in later steps and tests.
    hom::HOMInteractionManager::Get().PushLock(hom::HOMInteractionManager::kLockItems);
    room.GlintRandomItem();
    hom::HOMInteractionManager::Get().PopLock(hom::HOMInteractionManager::kLockItems);
    lamp->Killed = true;
    room.GlintRandomItem();
    // Each obstacle is lifted before the next is set, so the hidden lamp is tested on its
    // visibility alone.
    lamp->Killed = false;
    lamp->Visible = false;
    room.GlintRandomItem();
    EXPECT_TRUE(hints.effects.empty()) << "locked, killed, then hidden";

    // The lamp is still hidden, which leaves the candle as the only candidate.
    hom::HOMItem* candle = Add("candle");
    EXPECT_TRUE(room.IsItemGlintable(candle));
    room.GlintRandomItem();
    EXPECT_TRUE(hints.effects.empty()) << "a sparkling item without its effect glints nothing";
}

TEST_F(RoomHintsTest, TheGameStatesRoomsServiceAsksTheRoom)
{
    hom::GameStateRooms& rooms = hom::HOMStateRooms::Get();
    EXPECT_FALSE(rooms.FindHint(nullptr, 0));
    EXPECT_FALSE(rooms.FindHint(&room, 0)) << "nothing to hint yet";
    Add("vase");
    EXPECT_TRUE(rooms.FindHint(&room, 0));
    EXPECT_EQ(hints.effects, std::vector<std::string>{"hint_ring@vase+9999"});

    // The room is the Hall, which matches Room1, so RoomDesc1 is shown and not DefaultDesc.
    rooms.ShowHintText(&room, "FIND_KEY", "", 4.0f, 99, 0);
    // A key without a row is shown as its own text, and the item's name is passed on although no
    // item is called lantern.
    rooms.ShowHintText(&room, "UNKNOWN_KEY", "lantern", 4.0f, 99, 0);
    EXPECT_EQ(hints.texts, (std::vector<std::string>{"The key is in this hall", "UNKNOWN_KEY with lantern"}));
}

} // namespace
