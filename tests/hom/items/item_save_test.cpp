// Items in the player's item save data: what a change records and under
// which key, what the next load of the room brings back, what is never
// saved, single fields of a record, reset, and the save store written
// when the frame ends at the highest save level.
#include <gtest/gtest.h>

#include "engine/util/log.h"

#include "hom/save/item_save_data.h"
#include "hom/save/profile_data.h"
#include "hom/save/save_pace.h"
#include "hom/tables/room_data.h"
#include "tests/hom/items/item_kit.h"
#include "tests/hom/items/saved_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_clock.h"

namespace {

using hom::HOMItemSaveData;
using itemkit::TestItem;

// Compares exactly, because a position that passes through a record has to come back without any
// rounding.
bool Same(const math::Vec2& a, const math::Vec2& b) { return a.x == b.x && a.y == b.y; }

// A kind that keeps a text of its own in the saved record.
class LidItem : public TestItem {
public:
    using TestItem::TestItem;
    std::string GetCustomState() override { return lid; }
    void SetCustomState(const std::string& text) override { lid = text; }
    std::string lid;
};

// A state machine that remembers only its state's name.
class NamedState : public hom::ItemStateMachine {
public:
    void SetState(const std::string& name, bool) override { current = name; }
    std::string GetStateName() const override { return current; }
    // GetSaveText and Restore form a pair: the text one returns is what the other is given when
    // the room is loaded again.
    std::string GetSaveText() const override { return current; }
    void Restore(const std::string& text) override { current = text; }
    void RecheckKeywords() override {}
    bool IsPassive() const override { return true; }
    bool CanHint() const override { return false; }
    bool IsHintDisabled() const override { return false; }
    bool IsClickable(int32_t) const override { return false; }
    void OnClick(const math::Vec2&, bool) override {}
    void SetRotation(float) override {}
    bool IsDragging() const override { return false; }
    void FinishWork() override {}
    void Tick(float) override {}
    void Render(const math::Vec2&, float) override {}
    std::string current;
};

// Provides state machines for as long as it lives. Its destructor sets the services to null rather
// than to earlier ones, so two of these must not be nested.
class StateServices : public hom::ItemServices {
public:
    StateServices() { hom::SetItemServices(this); }
    ~StateServices() override { hom::SetItemServices(nullptr); }
    // Each call allocates a new machine with an empty state name, and the caller takes it over.
    hom::ItemStateMachine* CreateState(hom::HOMItem*) override { return new NamedState; }
};

// Records are kept per player and keyed by room and item name, so the fixture needs a player store
// and a named room. The store writes into the temporary directory and is declared after it, so it
// is destroyed first.
class ItemSaveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        itemkit::LoadItemTable();
        hall.name = "hall";
    }

    HOMItemSaveData& Data() { return HOMItemSaveData::Current(); }
    // Looks the record up afresh on each call and gives null when there is none. The pointer
    // belongs to the save data and must not be used once the record is dropped.
    const hom::ItemSave* Saved(const std::string& item) { return Data().FindRecord("hall", item); }

    itemkit::ScreenSize screen{1366, 768};
    testkit::TempDir dir;
    savedkit::PlayerStore store{dir.Path()};
    hom::HOMRoom hall;
};

TEST_F(ItemSaveTest, ChangesAreRecordedUnderRoomAndItemAndComeBackWithTheNextLoadOfTheRoom)
{
    // Item records belong to the current player, so nothing below would mean anything without one.
    ASSERT_NE(hom::HOMProfileData::Get().GetCurrent(), nullptr);
    auto* lid = new LidItem(&hall);
    lid->Init("plain", "", 100, 100, 50, 50, 4, "");
    hall.AddItem(lid);
    EXPECT_EQ(Data().Records().Count(), 0u) << "initialising records nothing";

    // Plain field writes record nothing by themselves. The text gets into the record because the
    // setters that follow ask the item for its custom state.
    lid->lid = "open";
    lid->SetVisible(false);
    lid->SetPos({0.25f, 0.5f}, true);
    lid->SetRotation(30.0f, false);
    lid->SetCursor("hand");
    // This must come before SetLayer: without the flag the record holds kNoLayer in place of the
    // 7, as the last item of this test shows.
    lid->LayerSaved = true;
    lid->SetLayer(7, false);
    lid->Kill();
    // The key is the room name and the item name joined by an underscore. Each setter above
    // updated this same record.
    const hom::ItemSave* saved = Data().Records().Find("hall_plain");
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->room, HOMItemSaveData::kUnknownRoom) << "the room has no room record";
    EXPECT_FALSE(saved->visible);
    EXPECT_TRUE(saved->active && saved->killed);
    EXPECT_TRUE(Same(saved->pos, math::Vec2(0.25f, 0.5f)));
    EXPECT_EQ(saved->rotation, 30.0f);
    EXPECT_EQ(saved->cursor, "hand");
    EXPECT_EQ(saved->layer, 7);
    EXPECT_EQ(saved->custom, "open");
    EXPECT_EQ(saved->state, "");

    hom::HOMRoom again;
    // The name differs in case from the room that saved, and the record has to be found all the
    // same.
    again.name = "HALL";
    auto* back = new LidItem(&again);
    back->Init("plain", "", 100, 100, 50, 50, 4, "");
    again.AddItem(back);
    EXPECT_FALSE(back->Visible);
    EXPECT_TRUE(back->Killed);
    EXPECT_TRUE(Same(back->pos, math::Vec2(0.25f, 0.5f)));
    EXPECT_EQ(back->rotation, 30.0f);
    EXPECT_EQ(back->cursor, "hand");
    EXPECT_EQ(back->layer, 7);
    EXPECT_TRUE(back->LayerSaved);
    EXPECT_EQ(back->lid, "open");
    EXPECT_FALSE(back->lastVisible) << "initialisation ends with the restored visibility";

    TestItem* other = itemkit::AddTestItem(again, "tolerant", 0, 0, 10, 10, 3);
    other->SetVisible(false);
    ASSERT_NE(Saved("tolerant"), nullptr);
    EXPECT_EQ(Saved("tolerant")->layer, HOMItemSaveData::kNoLayer) << "a layer nobody saved is not kept";
}

TEST_F(ItemSaveTest, InALocalizedRoomTheSavedPositionIsNotUsed)
{
    hom::RoomInfo record;
    record.name = "Hall";
    record.localized = true;
    // With a room record present, the saved room is that record's name, Hall, and not kUnknownRoom
    // as for a room without one.
    hall.info = &record;
    TestItem* item = itemkit::AddTestItem(hall, "plain", 100, 100, 50, 50);
    // The moved position is still recorded; it is the restore that leaves it out. Visibility from
    // the same record does come back, so the item is hidden but stands at its home position.
    item->SetPos({0.5f, 0.5f}, true);
    item->SetVisible(false);
    EXPECT_EQ(Saved("plain")->room, "Hall");

    hom::HOMRoom again;
    again.name = "hall";
    again.info = &record;
    TestItem* back = itemkit::AddTestItem(again, "plain", 100, 100, 50, 50);
    EXPECT_FALSE(back->Visible);
    EXPECT_TRUE(Same(back->pos, back->homePos));
    EXPECT_FLOAT_EQ(back->pos.x, 100.0f / 1366.0f);
}

TEST_F(ItemSaveTest, UnsavedSettersAndTheModesKeepChangesOut)
{
    TestItem* parent = itemkit::AddTestItem(hall, "plain", 0, 0, 50, 50);
    TestItem* child = itemkit::AddTestItem(hall, "tolerant", 10, 10, 20, 20);
    parent->AddChild(child);
    // The mode is changed for the length of the call and then put back, which also covers the
    // child that moves along with its parent.
    parent->SetPosUnsaved({0.1f, 0.1f}, true);
    EXPECT_EQ(Data().Records().Count(), 0u) << "neither the parent nor its child";
    EXPECT_EQ(Data().GetMode(), HOMItemSaveData::kRecord) << "the mode comes back";
    parent->SetPos({0.2f, 0.2f}, true);
    ASSERT_NE(Saved("tolerant"), nullptr) << "moving the parent records the child";
    EXPECT_TRUE(Same(Saved("tolerant")->pos, child->pos));

    Data().SetMode(HOMItemSaveData::kRestoreOnly);
    // The record made by the SetPos above says visible. The item is hidden now, but its record
    // must keep the old value.
    parent->SetVisible(false);
    EXPECT_TRUE(Saved("plain")->visible) << "restore-only ignores changes";
    hom::HOMRoom again;
    again.name = "hall";
    TestItem* back = itemkit::AddTestItem(again, "tolerant", 10, 10, 20, 20);
    EXPECT_TRUE(Same(back->pos, child->pos)) << "but restores";

    Data().SetMode(HOMItemSaveData::kSuspended);
    // While the set is suspended, look-ups answer null even for an item that has a record.
    EXPECT_EQ(Saved("tolerant"), nullptr);
    TestItem* suspended = itemkit::AddTestItem(again, "tolerant", 10, 10, 20, 20);
    EXPECT_FALSE(Same(suspended->pos, child->pos)) << "a suspended set restores nothing";
    Data().SetMode(HOMItemSaveData::kRecord);
}

TEST_F(ItemSaveTest, ResetItemRecordsAndItemsWithoutARoomAreNeitherSavedNorRestored)
{
    // This item's own record marks it as one that is neither saved nor restored, so no flag has to
    // be set on it here.
    TestItem* transient = itemkit::AddTestItem(hall, "transient", 0, 0, 10, 10);
    EXPECT_FALSE(HOMItemSaveData::IsRecorded(transient) || HOMItemSaveData::IsRestored(transient));
    transient->SetVisible(false);
    TestItem* quiet = itemkit::AddTestItem(hall, "plain", 0, 0, 10, 10);
    quiet->RecordChanges = false;
    quiet->SetVisible(false);
    // Without a room there is no room name to build a key from, so the change is dropped although
    // the item does have a record in the table.
    TestItem loose(nullptr);
    loose.Init("tolerant", "", 0, 0, 10, 10, 0, "");
    loose.SetVisible(false);
    EXPECT_EQ(Data().Records().Count(), 0u);

    quiet->RecordChanges = true;
    // Hidden and killed, the saved state differs from a fresh item in two ways, so applying it by
    // mistake would show below.
    quiet->SetVisible(false);
    quiet->Kill();
    ASSERT_NE(Saved("plain"), nullptr);
    // Built by hand instead of with AddTestItem, because RestoreFromSave has to be cleared between
    // construction and Init, where saved data is applied.
    auto* stubborn = new TestItem(&hall);
    stubborn->RestoreFromSave = false;
    stubborn->Init("plain", "", 0, 0, 10, 10, 0, "");
    hall.AddItem(stubborn);
    EXPECT_TRUE(stubborn->Visible && !stubborn->Killed) << "its record is not applied";
}

TEST_F(ItemSaveTest, ResetDropsTheRecordAndTheNextChangeRecordsAfresh)
{
    TestItem* item = itemkit::AddTestItem(hall, "plain", 0, 0, 10, 10);
    item->Kill();
    ASSERT_TRUE(Saved("plain")->killed);
    // Reset removes the record instead of writing the initial values into it, so the item counts
    // as never changed.
    item->Reset();
    EXPECT_FALSE(item->Killed);
    EXPECT_EQ(Saved("plain"), nullptr);
    // With the old record gone, this change makes a whole new one from the item as it now is:
    // killed is false and hint is true.
    item->SetHintEnabled(true);
    ASSERT_NE(Saved("plain"), nullptr);
    EXPECT_FALSE(Saved("plain")->killed);
    EXPECT_TRUE(Saved("plain")->hint);
}

TEST_F(ItemSaveTest, SingleFieldsChangeAnExistingRecordAndAMissingRecordIsMadeWhole)
{
    TestItem* item = itemkit::AddTestItem(hall, "plain", 0, 0, 10, 10);
    item->cursor = "grab";
    // With no record yet, the call only makes one from the item's present values and does not
    // apply the flag it was given. That is why the cursor is saved, glow is still false, and the
    // same call is repeated below.
    Data().SetItemFlag(item, HOMItemSaveData::kGlow, true);
    ASSERT_NE(Saved("plain"), nullptr);
    EXPECT_FALSE(Saved("plain")->glow) << "a new record takes the item as it is";
    EXPECT_EQ(Saved("plain")->cursor, "grab");

    Data().SetItemFlag(item, HOMItemSaveData::kGlow, true);
    // Any nonzero number counts as true, so 3 turns sparkle on.
    Data().SetItemFlagBool(item, HOMItemSaveData::kSparkle, 3);
    Data().SetItemFlagBool(item, HOMItemSaveData::kActive, 0);
    Data().SetItemText(item, HOMItemSaveData::kState, "ajar");
    Data().SetItemText(item, HOMItemSaveData::kCursor, "point");
    // A text for a flag field, and on the next line a flag for a text field, are both ignored:
    // active keeps the false set above and the cursor keeps "point".
    Data().SetItemText(item, HOMItemSaveData::kActive, "ignored");
    Data().SetItemFlag(item, HOMItemSaveData::kCursor, false);
    const hom::ItemSave* saved = Saved("plain");
    EXPECT_TRUE(saved->glow && saved->sparkle && saved->visible);
    EXPECT_FALSE(saved->active);
    EXPECT_EQ(saved->state, "ajar");
    EXPECT_EQ(saved->cursor, "point");
    EXPECT_FALSE(item->Glow) << "the item itself is not touched";

    Data().RemoveItem(item);
    EXPECT_EQ(Saved("plain"), nullptr);
}

TEST_F(ItemSaveTest, AnItemStateIsSavedAsItsTextAndRestoredIntoANewMachine)
{
    {
        StateServices services;
        TestItem* item = itemkit::AddTestItem(hall, "plain", 0, 0, 10, 10);
        item->SetState("broken", true);
        // Asks for the item to be recorded with its current state, so the check does not depend on
        // SetState doing so.
        item->RecordState();
        EXPECT_EQ(Saved("plain")->state, "broken");
        hom::HOMRoom again;
        again.name = "hall";
        TestItem* back = itemkit::AddTestItem(again, "plain", 0, 0, 10, 10);
        ASSERT_NE(back->state, nullptr);
        EXPECT_EQ(back->state->GetStateName(), "broken");
    }
    // The services are gone by now, but the record still holds "broken". The new item therefore
    // has a saved state and nothing to create a machine with, which gives a warning and leaves its
    // state null.
    testkit::LogCapture log;
    hom::HOMRoom bare;
    bare.name = "hall";
    TestItem* stateless = itemkit::AddTestItem(bare, "plain", 0, 0, 10, 10);
    EXPECT_EQ(stateless->state, nullptr);
    EXPECT_TRUE(log.Contains("saved state 'broken' is not restored", util::MSG_WARNING)) << log.All();
}

TEST_F(ItemSaveTest, AtTheHighestSaveLevelEveryRecordedChangeAsksForASave)
{
    // A clock moved by hand lets the test step past the one-second pacing of saves without
    // waiting.
    testkit::TestClock clock;
    testkit::ScopedProcessClock scoped(clock);
    // The game state's tick, more than a second after the last one.
    auto frame = [&clock] {
        clock.Advance(1.5);
        hom::SaveRequestedProgress();
    };
    TestItem* item = itemkit::AddTestItem(hall, "plain", 0, 0, 10, 10);
    // Later counts are compared with this baseline, so saves made while the fixture was set up do
    // not matter.
    const int before = store.saves;
    item->SetVisible(false);
    frame();
    EXPECT_EQ(store.saves, before) << "at the start-up level items wait for the next save point";
    {
        // Raises the level to 5 until the block ends; the check after the block confirms that it
        // is back at 1.
        savedkit::SaveLevel paranoid(5);
        ASSERT_EQ(hom::GetSaveLevel(), 5);
        item->SetVisible(true);
        EXPECT_EQ(store.saves, before) << "saved with the frame's other changes";
        frame();
        EXPECT_EQ(store.saves, before + 1);
        // Nothing is recorded, so nothing is requested and the next frame leaves the count at one
        // more than the baseline.
        item->SetPosUnsaved({0.3f, 0.3f}, true);
        frame();
        EXPECT_EQ(store.saves, before + 1) << "an unsaved change saves nothing";
        // Removing a record changes the saved data as well, so it asks for a save just as a new
        // value does.
        item->Reset();
        frame();
        EXPECT_EQ(store.saves, before + 2) << "dropping the record saves";
        EXPECT_TRUE(dir.Exists("save.dat"));
    }
    EXPECT_EQ(hom::GetSaveLevel(), 1);
}

} // namespace
