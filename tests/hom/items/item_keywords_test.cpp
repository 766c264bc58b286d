// Items that follow the player's keywords: the flag rule with its on and
// off conditions and levels, one synchronisation of an item (visible,
// active, done, deleted, hint and sparkle), the game state syncing its
// room when keywords change, and the availability of items of loaded and
// unloaded rooms.
#include <gtest/gtest.h>

#include "hom/items/hom_item_factory.h"
#include "hom/services/hom_item_services.h"
#include "hom/save/item_save_data.h"
#include "hom/tables/items/combination_data.h"
#include "tests/hom/items/item_kit.h"
#include "tests/hom/items/saved_kit.h"

namespace {

using itemkit::TestItem;

TEST(ResolveKeywordFlagTest, OnAndOffConditionsDefaultsAndLevels)
{
    struct Case {
        const char* on;
        const char* off;
        bool current;
        bool fallback;
        // Bit 0 keeps a default of 1 when the on condition fails; bit 1 compares the highest level
        // of a list instead of the sum.
        int32_t options;
        const char* keywords; // set before the test
        bool expected;
    };
    // In the last two rows a[2], b[2] stand against c[3]. Summed, 4 beats 3 and the flag is on;
    // with bit 1 the highest is 2, which loses to 3, and it is off. Equal levels, as in the k_on,
    // k_off row, go to off.
    const Case cases[] = {
        {"k_on", "", false, false, 0, "", false},
        {"k_on", "", false, false, 0, "k_on", true},
        // A failed on condition drops back to a default of 0.
        {"k_on", "", true, false, 0, "", false},
        // To a default of 1 only with option bit 0.
        {"k_on", "", false, true, 0, "", false},
        {"k_on", "", false, true, 1, "", true},
        {"", "k_off", true, true, 0, "", true},
        {"", "k_off", true, true, 0, "k_off", false},
        // An off condition that fails brings back a default of 1.
        {"", "k_off", false, true, 0, "", true},
        // Both hold at level 1: off wins.
        {"k_on", "k_off", false, false, 0, "k_on, k_off", false},
        // Levels above 1 decide by comparison.
        {"k_on", "k_off", false, false, 0, "k_on[3], k_off[2]", true},
        {"k_on", "k_off", false, false, 0, "k_on[2], k_off[3]", false},
        // Lists: summed levels, or the highest with option bit 1.
        {"a, b", "c", false, false, 0, "a[2], b[2], c[3]", true},
        {"a, b", "c", false, false, 2, "a[2], b[2], c[3]", false},
    };
    for (const Case& c : cases) {
        testkit::TempDir dir;
        // A store of its own for each case keeps the keywords of one row out of the next. The
        // directory is declared first, so it is removed only after the store is gone.
        savedkit::PlayerStore store(dir.Path());
        store.SetKeywords(c.keywords, 0, nullptr);
        EXPECT_EQ(hom::HOMItem::ResolveKeywordFlag(c.on, c.off, c.current, c.fallback, c.options), c.expected)
            << "on '" << c.on << "' off '" << c.off << "' current " << c.current << " default " << c.fallback
            << " options " << c.options << " keywords '" << c.keywords << "'";
    }
    // The loop's stores are destroyed by now, so there are no keywords to ask: the result is the
    // current true and not the default false.
    EXPECT_TRUE(hom::HOMItem::ResolveKeywordFlag("k_on", "k_off", true, false, 0)) << "no store: the current value";
}

// Records the room's sparkle requests.
class SparkleServices : public hom::ItemServices {
public:
    // Registers itself while it is being built and leaves no services behind when destroyed. It
    // does not bring back services installed earlier, so two such objects must not overlap.
    SparkleServices() { hom::SetItemServices(this); }
    ~SparkleServices() override { hom::SetItemServices(nullptr); }
    void StartSparkle(hom::HOMItem* item) override { journal.push_back("start " + item->name); }
    void StopSparkle(hom::HOMItem* item, const std::string& effect) override
    {
        journal.push_back("stop " + item->name + " " + effect);
    }
    std::vector<std::string> journal;
};

class ItemKeywordsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        itemkit::LoadItemTable();
        // Saved looks records up under this name, so it has to be set before any item of the room
        // changes and is recorded.
        hall.name = "hall";
    }

    TestItem* Make(const std::string& name) { return itemkit::AddTestItem(hall, name, 0, 0, 10, 10); }
    // Sets keywords without the notify option, so nothing reacts until the test calls
    // SyncWithKeywords itself.
    void Set(const std::string& keywords) { store.SetKeywords(keywords, 0, nullptr); }
    // Gives null until a change of the item has been recorded. The tests ask again for each check
    // instead of keeping the pointer across a sync.
    const hom::ItemSave* Saved(const std::string& item)
    {
        return hom::HOMItemSaveData::Current().FindRecord("hall", item);
    }

    itemkit::ScreenSize screen{1366, 768};
    testkit::TempDir dir;
    // Stands between the directory and the room on purpose: the items go first, then the store,
    // then the directory it was given.
    savedkit::PlayerStore store{dir.Path()};
    hom::HOMRoom hall;
};

TEST_F(ItemKeywordsTest, AHiddenItemShowsWhenItsKeywordIsSetAndHidesAgainWithItsHideKeyword)
{
    TestItem* item = Make("hidden_key");
    item->SyncWithKeywords();
    EXPECT_FALSE(item->Visible);
    // A sync that ends with the values it started from writes no record, so null here tells a
    // quiet sync from one that saved the same state again.
    EXPECT_EQ(Saved("hidden_key"), nullptr) << "nothing changed, nothing recorded";
    Set("k_show");
    item->SyncWithKeywords();
    EXPECT_TRUE(item->Visible);
    ASSERT_NE(Saved("hidden_key"), nullptr);
    EXPECT_TRUE(Saved("hidden_key")->visible);
    Set("k_hide");
    item->SyncWithKeywords();
    EXPECT_FALSE(item->Visible);
    EXPECT_FALSE(Saved("hidden_key")->visible);

    TestItem* leveled = Make("leveled");
    // Both conditions hold, so single yes or no tests would let off win; the higher level decides
    // instead.
    Set("lv_on[3], lv_off[2]");
    leveled->SyncWithKeywords();
    EXPECT_TRUE(leveled->Visible) << "levels 3 against 2, whatever the single tests say";
}

TEST_F(ItemKeywordsTest, AnItemAMinigameControlsIsLeftAloneByItsKeywords)
{
    TestItem* item = Make("hidden_key");
    // The flag holds back the effect, not the keyword: the first sync after it is cleared still
    // finds k_show and catches up.
    item->MinigameControlled = true;
    Set("k_show");
    item->SyncWithKeywords();
    EXPECT_FALSE(item->Visible);
    item->MinigameControlled = false;
    item->SyncWithKeywords();
    EXPECT_TRUE(item->Visible);
}

TEST_F(ItemKeywordsTest, ADoneItemLosesActiveHintSparkleAndGlowInOnePass)
{
    SparkleServices services;
    TestItem* hinted = Make("doable");
    Set("k_hint");
    hinted->SyncWithKeywords();
    EXPECT_TRUE(hinted->Hint) << "the hint keyword counts while the item is not done";

    // A second item of the same name in the same room, so both share one saved record. The first
    // stays out of this pass and is synchronised again at the end.
    TestItem* item = Make("doable");
    ASSERT_TRUE(item->Active && item->Sparkle && item->Glow);
    // k_dull alone would request a sparkle stop, as the next test shows. With k_done set too the
    // flags simply drop, and the empty journal proves that the done rule comes before the others.
    Set("k_done, k_dull");
    item->SyncWithKeywords();
    EXPECT_FALSE(item->Active || item->Hint || item->Sparkle || item->Glow);
    EXPECT_TRUE(services.journal.empty()) << "the hint and sparkle conditions were not evaluated";
    ASSERT_NE(Saved("doable"), nullptr);
    EXPECT_FALSE(Saved("doable")->active || Saved("doable")->sparkle || Saved("doable")->glow);

    hinted->SyncWithKeywords();
    EXPECT_FALSE(hinted->Active);
}

TEST_F(ItemKeywordsTest, SparkleStopsWithItsKeywordAndStartsWhenThePolicyAsks)
{
    SparkleServices services;
    TestItem* item = Make("doable");
    Set("k_dull");
    item->SyncWithKeywords();
    EXPECT_FALSE(item->Sparkle);
    // The effect passed along is the SparkleFX of the item's record.
    EXPECT_EQ(services.journal, std::vector<std::string>{"stop doable twinkle"});
    EXPECT_FALSE(Saved("doable")->sparkle);

    hom::HOMSysOpt policy;
    // Sparkle returning and the start request are separate matters: the request depends on this
    // option. The policy is a local object, so it has to be alive during the sync below.
    policy.startsSparkles = true;
    services.journal.clear();
    item->Sparkle = false;
    // Level 0 counts as not set. The off condition then fails, and the record's IsSparkling = 1
    // applies again.
    store.SetKeywords("k_dull[0]", 0, nullptr);
    item->SyncWithKeywords();
    EXPECT_TRUE(item->Sparkle) << "the record's default comes back";
    EXPECT_EQ(services.journal, std::vector<std::string>{"start doable"});
}

TEST_F(ItemKeywordsTest, DeleteKillsActiveWakesAndNoSyncOrNoRecordLeavesTheItemAlone)
{
    TestItem* doomed = Make("doomed");
    TestItem* sleeper = Make("sleeper");
    TestItem* exempt = Make("hidden_key");
    // The k_show set below would make this item visible, so its staying hidden is owed to NoSync
    // alone.
    exempt->NoSync = true;
    // No record has this name, so there are no conditions to evaluate and the value set by hand
    // remains.
    TestItem* loose = Make("nothing_like_it");
    loose->Visible = false;
    Set("k_delete, k_wake, k_show");
    for (TestItem* item : {doomed, sleeper, exempt, loose})
        item->SyncWithKeywords();
    EXPECT_TRUE(doomed->Killed);
    EXPECT_TRUE(Saved("doomed")->killed);
    EXPECT_TRUE(sleeper->Active);
    EXPECT_TRUE(Saved("sleeper")->active);
    EXPECT_FALSE(exempt->Visible);
    EXPECT_FALSE(loose->Visible);

    Set("k_wake[0]");
    sleeper->SyncWithKeywords();
    EXPECT_FALSE(sleeper->Active) << "back to the record's IsActive";
}

TEST_F(ItemKeywordsTest, TheEnteredGameStateSyncsItsRoomWheneverKeywordsChange)
{
    TestItem* item = Make("hidden_key");
    savedkit::PlayState state;
    state.OnEnter();
    state.currentRoom = &hall;
    // The notify option makes the entered state synchronise its current room inside this call; the
    // test never synchronises the item itself.
    store.SetKeywords("k_show", HOMGameRMS::KEYWORD_NOTIFY, nullptr);
    EXPECT_TRUE(item->Visible);
    store.SetKeywords("k_hide", HOMGameRMS::KEYWORD_TEMPORARY | HOMGameRMS::KEYWORD_NOTIFY, nullptr);
    EXPECT_FALSE(item->Visible) << "temporary keywords count too";
    store.CommitTemporaryKeywords(nullptr);

    state.OnExit();
    // Nobody reacts to this change any more, so the item keeps the value of its last sync.
    store.SetKeywords("k_hide[0]", HOMGameRMS::KEYWORD_NOTIFY, nullptr);
    EXPECT_FALSE(item->Visible) << "a state that was left no longer listens";
    // The hall belongs to the fixture and was only lent to the state.
    state.currentRoom = nullptr;
}

TEST_F(ItemKeywordsTest, AvailabilityOfAnUnloadedRoomsItemComesFromItsSavedRecordAndKeywords)
{
    // An empty room or item name is refused even though none of the three conditions is asked for.
    EXPECT_FALSE(hom::HOMItem::IsItemAvailable("", "plain", false, false, false));
    EXPECT_FALSE(hom::HOMItem::IsItemAvailable("attic", "", false, false, false));
    {
        // The room lives only in this block. SetVisible records the change, so the saved state is
        // all that remains of the attic when the questions below are asked.
        hom::HOMRoom attic;
        attic.name = "attic";
        itemkit::AddTestItem(attic, "plain", 0, 0, 10, 10)->SetVisible(false);
    }
    EXPECT_FALSE(hom::HOMItem::IsItemAvailable("attic", "plain", true, false, false))
        << "saved invisible, though its record says IsVisible";
    // Being saved invisible does not affect the question about the active flag, which the fourth
    // argument asks.
    EXPECT_TRUE(hom::HOMItem::IsItemAvailable("attic", "plain", false, true, false));
    // Nothing was ever saved for a cellar, so the item's record answers with IsVisible = 1 and
    // IsActive = 1.
    EXPECT_TRUE(hom::HOMItem::IsItemAvailable("cellar", "plain", true, true, true));

    // Without a saved state or a record, an item counts as visible but not as active.
    EXPECT_TRUE(hom::HOMItem::IsItemAvailable("attic", "no_record", true, false, false));
    EXPECT_FALSE(hom::HOMItem::IsItemAvailable("attic", "no_record", false, true, false));
    EXPECT_FALSE(hom::HOMItem::IsItemAvailable("attic", "sleeper", false, true, false));
    EXPECT_FALSE(hom::HOMItem::IsItemAvailable("attic", "hidden_key", true, false, false));
    // The same two questions change their answer through keywords alone: no room is loaded and no
    // sync has run in between.
    Set("k_wake, k_show");
    EXPECT_TRUE(hom::HOMItem::IsItemAvailable("attic", "sleeper", false, true, false));
    EXPECT_TRUE(hom::HOMItem::IsItemAvailable("attic", "hidden_key", true, false, false));
}

// The program's services, as loading installs them; the combination table
// is read once for the program.
class ProgramServicesTest : public ItemKeywordsTest {
protected:
    void SetUp() override
    {
        // The base comes first because the combinations name items, whose table it reads, and the
        // services are installed once both tables are there.
        ItemKeywordsTest::SetUp();
        homkit::ReadRows<hom::CombinationData>(R"(
Combinations = {
  { ItemA = "plain", ItemB = "tolerant", Cursor = "use_on" },
  { ItemA = "glowing", ItemB = "plain", Cursor = "shine" },
  { ItemA = "plain", ItemB = "user" },
}
)");
        hom::InstallItemServices();
    }
    // Takes back what installing set for the whole process, the services and the factory's chapter
    // progress. It runs before the fixture's members are destroyed, so the room's items go without
    // services.
    void TearDown() override
    {
        hom::SetItemServices(nullptr);
        hom::HOMItemFactory::Get().SetChapterProgress(nullptr);
    }
};

TEST_F(ProgramServicesTest, AnItemTakesTheCombinationsThatSwitchItsCursor)
{
    TestItem* item = Make("plain");
    // Three rows name "plain", but the one with "user" has no Cursor and gives no link. The item
    // may stand on either side: it is ItemA in the first row and ItemB in the second, and the link
    // points to the other one.
    ASSERT_EQ(item->comboLinks.size(), 2u);
    EXPECT_EQ(item->comboLinks[0].other, hom::ItemData::Get().Find("tolerant"));
    EXPECT_EQ(item->comboLinks[0].cursor, "use_on");
    EXPECT_EQ(item->comboLinks[1].other, hom::ItemData::Get().Find("glowing"));
    EXPECT_EQ(item->comboLinks[1].cursor, "shine");
}

TEST_F(ProgramServicesTest, TheActiveStatesRoomsAreAskedForTheirLiveItemsAndItsViewMovesThePoint)
{
    TestItem* item = Make("plain");
    savedkit::PlayState state;
    state.OnEnter();
    state.currentRoom = &hall;
    // The record says visible and nothing was saved, so only the live item can give the answer
    // false below.
    item->TempInvisible = true;
    EXPECT_FALSE(hom::HOMItem::IsItemAvailable("HALL", "plain", true, false, false)) << "the live item answers";
    // The same unknown name counts as visible in the attic, which is not loaded. For a room of the
    // active state, being absent from its items settles the matter.
    EXPECT_FALSE(hom::HOMItem::IsItemAvailable("hall", "no_record", true, false, false)) << "not in the room";
    EXPECT_TRUE(hom::HOMItem::IsItemAvailable("attic", "no_record", true, false, false));

    state.scale = 2.0f;
    state.position = math::Vec2(0.1f, 0.0f);
    // The state's view divides by its scale and adds its position: x is 0.5 / 2 + 0.1 = 0.35 and y
    // is 0.5 / 2 + 0 = 0.25. The hall's own scale and position are left as they were built.
    const math::Vec2 inRoom = item->ToRoomSpace({0.5f, 0.5f});
    EXPECT_FLOAT_EQ(inRoom.x, 0.35f);
    EXPECT_FLOAT_EQ(inRoom.y, 0.25f);
    state.OnExit();
    state.currentRoom = nullptr;
}

} // namespace
