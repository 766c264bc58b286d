// The checkpoint tracker through the game's manager: the table, what is
// ready, next and done, the milestone cascade, events delivered one per
// tick, Delay checkpoints waiting in order, the save record in both forms,
// and the bonus chapters left out of play.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "engine/util/memory_file.h"
#include "engine/vfs/file_data.h"
#include "hom/checkpoint/checkpoint_data.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/tables/items/item_data.h"
#include "tests/hom/checkpoint/checkpoint_kit.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/save_image.h"

namespace cptest {
namespace {

using checkpoint::CheckpointInfo;
using rmstest::Bytes;
using rmstest::ByteWriter;

// Gives null for a name the table does not hold.
CheckpointInfo* Info(const char* name) { return checkpoint::CheckpointData::Get().Find(name); }

// Subscribed with the address of an int as its owner, so the same pointer identifies the
// subscriber and serves as the counter.
void Count(CheckpointInfo*, void* counter, void*) { ++*static_cast<int*>(counter); }

class TrackerTest : public CheckpointTest {
protected:
    // False also when the checkpoint has no state, so a misspelt name reads as not completed.
    bool Completed(const char* name) const
    {
        const checkpoint::CheckpointState* state = manager_.StateOf(Info(name));
        return state && state->completed;
    }

    // Without defer the event is handled before the call returns; with it, the event waits in the
    // queue for a Tick.
    void Event(const char* kind, const char* data, hom::HOMRoom* room = nullptr, bool defer = false)
    {
        manager_.PostEvent(kind, data, nullptr, room, defer);
    }
};

TEST_F(TrackerTest, TableKeepsGroupedCheckpointsInOrder)
{
    const checkpoint::CheckpointData& table = checkpoint::CheckpointData::Get();
    EXPECT_EQ(table.Checkpoints().size(), 9u);
    EXPECT_EQ(table.Find("no_group"), nullptr) << "a checkpoint without a group does not exist";
    EXPECT_EQ(Info("c_key")->index, 2);
    // The index counts through the whole table, while this one starts again at 0 in every group.
    EXPECT_EQ(Info("c_lamp")->indexInGroup, 0);
    ASSERT_EQ(table.Groups().size(), 3u);
    // Groups are found whatever the case: the other checks write ch1.
    EXPECT_EQ(table.FindGroup("CH1")->subgroups.Find("search")->members.size(), 4u);
    EXPECT_TRUE(manager_.IsInGroup("c_mile", "ch1"));
    EXPECT_FALSE(manager_.IsInGroup("c_mile", "ch2"));
}

TEST_F(TrackerTest, ReadyNextAndDone)
{
    // The group's first member is optional: the second is ready too, but
    // not strictly.
    EXPECT_TRUE(manager_.IsCheckpointReady("c_opt", true, false));
    EXPECT_TRUE(manager_.IsCheckpointReady("c_enter", false, false));
    EXPECT_FALSE(manager_.IsCheckpointReady("c_enter", true, false));
    // Not ready even when asked loosely, because c_enter before it is still open and is not
    // optional.
    EXPECT_FALSE(manager_.IsCheckpointReady("c_key", false, false));
    EXPECT_TRUE(manager_.IsNextCheckpoint("c_opt", false, true));
    EXPECT_TRUE(manager_.IsNextCheckpoint("c_enter", false, false));
    // The strict flag is the third argument here, whereas IsCheckpointReady takes it as the
    // second.
    EXPECT_FALSE(manager_.IsNextCheckpoint("c_enter", false, true));
    EXPECT_FALSE(manager_.IsCheckpointReady("missing", false, false));

    // The event below brings no room, so the actions fall back on the active one, which is why
    // room1 is expected.
    activeRoom = FakeRoom(1);
    // Other tests post "Hall": the value matches whatever its case.
    Event("room", "HALL");
    EXPECT_TRUE(Completed("c_enter"));
    EXPECT_EQ(calls, std::vector<std::string>{"room1:GREET"}) << "its actions run in the room of the event";
    EXPECT_FALSE(Completed("c_game")) << "a kind without a value never matches";
    EXPECT_EQ(manager_.GetProgressPoint(), Info("c_enter")) << "the open optional one does not hold it back";
    // Strictly ready although c_opt is still open, since that one now lies behind the progress
    // point.
    EXPECT_TRUE(manager_.IsCheckpointReady("c_key", true, false));
    EXPECT_FALSE(manager_.IsCheckpointReady("c_note", true, false));
    EXPECT_TRUE(manager_.IsCheckpointReady("c_note", true, true)) << "a member of its subgroup is ready";
    EXPECT_TRUE(manager_.IsNextCheckpoint("c_key", true, true));
    EXPECT_TRUE(manager_.IsDone("c_enter", false, false));
    // c_opt comes before c_enter, yet an ordinary completion does not make it count as passed. In
    // the next test a milestone does that for c_enter.
    EXPECT_FALSE(manager_.IsDone("c_opt", true, false));

    EXPECT_FALSE(manager_.CompleteByName("c_enter", true)) << "already done";
    // Still the one call from before: a refused completion does not run the actions again.
    EXPECT_EQ(calls.size(), 1u);

    // An event completes a checkpoint that is not due yet.
    Event("room", "Cellar");
    EXPECT_TRUE(Completed("c_after"));
}

TEST_F(TrackerTest, MilestoneCompletesItsSubgroupUpToItself)
{
    int notices = 0;
    manager_.completedEvent.Subscribe(&notices, &Count, nullptr);
    activeRoom = FakeRoom(1);
    // The last argument has the store announce the keyword, which puts an event in the queue.
    // Tests that post the event themselves pass false.
    store_.SetKeywords("chest", false, nullptr, true);
    EXPECT_FALSE(Completed("c_mile")) << "the keyword event waits for the next tick";
    ASSERT_EQ(manager_.Queue().size(), 1u);
    manager_.Tick(0.016f);

    for (const char* name : {"c_key", "c_note", "c_mile"})
        EXPECT_TRUE(Completed(name)) << name;
    EXPECT_FALSE(Completed("c_after"));
    // The cascade stays within the subgroup: c_enter stands earlier in the table and is left open.
    EXPECT_FALSE(Completed("c_enter"));
    // One notice for each checkpoint completed, the two pulled along included, whereas a single
    // set of actions is run.
    EXPECT_EQ(notices, 3);
    EXPECT_EQ(calls, std::vector<std::string>{"room1:OPEN_CHEST"});
    EXPECT_EQ(manager_.GetProgressPoint(), Info("c_mile")) << "a milestone is a progress point";

    // The second argument lets a checkpoint count as done when a milestone has passed it, without
    // its being completed.
    EXPECT_TRUE(manager_.IsDone("c_enter", true, false)) << "passed by the milestone";
    EXPECT_FALSE(manager_.IsDone("c_enter", false, false));
    EXPECT_TRUE(manager_.AreDone({"c_enter", "c_note"}, true, true, true));
    EXPECT_FALSE(manager_.AreDone({"c_after", "c_note"}, true, true, true));
    EXPECT_FALSE(manager_.IsGroupDone("ch1", false)) << "c_after is open";
    manager_.completedEvent.Unsubscribe(&notices);

    // The expression is tested when the event comes, not its data.
    store_.SetKeywords("locked", false, nullptr, true);
    manager_.Tick(0.016f);
    EXPECT_EQ(notices, 3);
}

TEST_F(TrackerTest, AnInventoryEntryFilledUpIsTheInvitemEventOfItsItem)
{
    hom::ItemInfo coin;
    coin.name = "coin";
    // The manager listens to the registry, so the notice alone is enough. The item's name is the
    // value matched, and unlike a keyword this event skips the queue.
    hom::InventoryRegistry::Get().filled.Notify(nullptr, &coin);
    EXPECT_TRUE(Completed("c_opt")) << "delivered at once";
    EXPECT_TRUE(manager_.Queue().empty());
}

TEST_F(TrackerTest, EventsAreDeliveredOnePerTick)
{
    Event("room", "Hall", nullptr, true);
    // Queued second, so it is still waiting after the first tick, which delivers the room event.
    Event("invitem", "coin", nullptr, true);
    EXPECT_FALSE(Completed("c_enter"));
    manager_.Tick(0.016f);
    EXPECT_TRUE(Completed("c_enter"));
    EXPECT_FALSE(Completed("c_opt"));
    EXPECT_EQ(manager_.Queue().size(), 1u);
    manager_.Tick(0.016f);
    EXPECT_TRUE(Completed("c_opt"));

    // While not tracking, events are dropped.
    manager_.StopTracking();
    Event("room", "Cellar");
    EXPECT_FALSE(Completed("c_after"));
}

TEST_F(TrackerTest, DelayCheckpointsWaitAndCompleteInTableOrder)
{
    activeRoom = FakeRoom(2);
    // Set without an announcement, so that the one event is the test's own, which carries room 3
    // while room 2 is active.
    store_.SetKeywords("lamp", false, nullptr, false);
    Event("keyword", "lamp", FakeRoom(3));
    // The event has matched, but a Delay checkpoint is put on the waiting list instead of being
    // completed.
    EXPECT_TRUE(manager_.IsPending(Info("c_lamp")));
    EXPECT_FALSE(Completed("c_lamp"));
    std::vector<std::pair<CheckpointInfo*, std::string>> candidates;
    manager_.CollectCandidates("keyword", candidates, "ch2");
    EXPECT_TRUE(candidates.empty()) << "a pending checkpoint is no candidate";
    manager_.DumpToLog();
    EXPECT_TRUE(log_.Contains("\t  [d] c_lamp")) << log_.All();

    manager_.ProcessPending();
    EXPECT_TRUE(Completed("c_lamp"));
    EXPECT_EQ(calls, std::vector<std::string>{"room3:LIGHT"}) << "in the room its event came from";

    // Added in reverse: c_after comes later in the table, so completing c_key first shows that the
    // order of adding does not count.
    manager_.AddPending(Info("c_after"), nullptr);
    manager_.AddPending(Info("c_key"), nullptr);
    manager_.ProcessPending();
    EXPECT_TRUE(Completed("c_key"));
    EXPECT_FALSE(Completed("c_after")) << "one per frame, in table order";
    manager_.ProcessPending();
    EXPECT_TRUE(Completed("c_after"));
}

// One slot section as the record holds it.
Bytes Section(const std::vector<std::string>& names)
{
    // Each name is its length with the closing zero counted, its characters, then that zero:
    // "c_enter" has 7 characters and is written with length 8. A fixed word ends the section, so
    // an empty one is just that word.
    ByteWriter w;
    for (const std::string& name : names)
        w.U32(static_cast<uint32_t>(name.size() + 1)).Raw(name).U8(0);
    w.U32(0x636B6764);
    return w.bytes;
}

TEST_F(TrackerTest, PerProfileRecordKeepsPendingCheckpointsPending)
{
    Event("room", "Hall");
    store_.SetKeywords("lamp", false, nullptr, false);
    Event("keyword", "lamp", FakeRoom(3));
    // Entering the hall has run actions too; they are dropped so that the last check sees those of
    // c_lamp alone.
    calls.clear();

    ByteWriter expected;
    // A tag, the version 0, then the section. A leading '#' marks a checkpoint that is still
    // waiting.
    expected.U32(0x63687074).U32(0).Raw(Section({"c_enter", "#c_lamp"}));
    EXPECT_EQ(rmstest::Written([this](util::AbstractFile& file) { return manager_.WriteProfile(file, 0); }),
              expected.bytes);

    // Saved and loaded, the Delay checkpoint still waits, and runs its
    // actions when it completes.
    util::MemoryFile save;
    save.Open("", util::FILE_WRITE);
    ASSERT_TRUE(store_.Serialize(save));
    vfs::FileData data;
    rmstest::Fill(data, rmstest::Contents(save));
    ASSERT_TRUE(store_.Parse(data)) << log_.All();
    EXPECT_TRUE(Completed("c_enter"));
    EXPECT_FALSE(Completed("c_lamp"));
    EXPECT_TRUE(manager_.IsPending(Info("c_lamp")));
    // The record holds names and no rooms, so room 3 is lost on loading and the actions run in
    // whichever room is active by then.
    activeRoom = FakeRoom(2);
    manager_.ProcessPending();
    EXPECT_TRUE(Completed("c_lamp"));
    EXPECT_EQ(calls, std::vector<std::string>{"room2:LIGHT"}) << "its room is gone: the active room";

    // A section naming a checkpoint the table lost, and a damaged one.
    auto read = [this](const Bytes& bytes) {
        vfs::FileData buffer;
        rmstest::Fill(buffer, bytes);
        return manager_.ReadProfile(buffer, 0);
    };
    ByteWriter gone;
    gone.U32(0x63687074).U32(0).Raw(Section({"c_opt", "gone"}));
    // An unknown name is reported and skipped; the read still succeeds and keeps the rest of the
    // section.
    EXPECT_TRUE(read(gone.bytes));
    EXPECT_TRUE(log_.Contains("Checkpoint from savegame 'gone' is no longer valid!!", util::MSG_BADDATA));
    EXPECT_TRUE(manager_.Slot(0).done.Has("c_opt"));
    EXPECT_FALSE(manager_.Slot(0).done.Has("c_enter")) << "the section replaces the slot";
    ByteWriter damaged;
    // The first length is already out of range. The read fails and leaves the slot empty instead
    // of falling back on what it held before.
    damaged.U32(0x63687074).U32(0).U32(2000);
    EXPECT_FALSE(read(damaged.bytes));
    EXPECT_EQ(manager_.Slot(0).done.Count(), 0u);
}

// Where the record of the n-th profile (0-based) starts in a save image.
size_t RecordOf(const Bytes& bytes, int n)
{
    // The record's tag word 0x63687074 as it lies in the file, lowest byte first.
    const uint8_t tag[] = {0x74, 0x70, 0x68, 0x63};
    // The countdown stands behind the && and so runs on a match alone: with n = 1 the first match
    // lowers it to 0 and the second is returned. Without enough matches the size comes back, which
    // the caller checks for.
    for (size_t at = 0; at + 4 <= bytes.size(); ++at)
        if (std::equal(tag, tag + 4, bytes.begin() + static_cast<std::ptrdiff_t>(at)) && n-- == 0)
            return at;
    return bytes.size();
}

// Lowest byte first, as the save has it: 2000 is 0x7D0 and becomes D0 07 00 00. GetU32 is the
// reverse.
void PutU32(Bytes& bytes, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes.at(at + static_cast<size_t>(i)) = static_cast<uint8_t>(value >> (8 * i));
}

uint32_t GetU32(const Bytes& bytes, size_t at)
{
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= static_cast<uint32_t>(bytes.at(at + static_cast<size_t>(i))) << (8 * i);
    return value;
}

TEST_F(TrackerTest, ADamagedProfileRecordLosesOnlyThatProfilesCheckpoints)
{
    // Slots follow the selected profile: the first gets c_enter, the second c_enter, c_opt and a
    // waiting c_lamp, so both have something to lose.
    Event("room", "Hall");
    store_.SelectProfile(1);
    Event("room", "Hall");
    Event("invitem", "coin");
    manager_.AddPending(Info("c_lamp"), nullptr);
    util::MemoryFile save;
    save.Open("", util::FILE_WRITE);
    ASSERT_TRUE(store_.Serialize(save));
    const Bytes image = rmstest::Contents(save);
    const size_t bob = RecordOf(image, 1);
    ASSERT_LT(bob, image.size());

    // From the start of a record the version is at 4, the first length at 8 and the first name at
    // 12. The second length follows that name: with a first length of 6 it is at 12 + 6 = 18.
    const struct {
        const char* damage;
        std::function<void(Bytes&)> apply;
    } cases[] = {
        {"a version of 7", [bob](Bytes& bytes) { PutU32(bytes, bob + 4, 7); }},
        // The first name is read before the second one's length is refused.
        {"a length out of range after one name",
         [bob](Bytes& bytes) { PutU32(bytes, bob + 12 + GetU32(bytes, bob + 8), 2000); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        // Damage is done to a copy, so the cases do not add up.
        Bytes damaged = image;
        c.apply(damaged);
        vfs::FileData data;
        rmstest::Fill(data, damaged);
        // The result is left aside; what counts is the state of the two slots afterwards.
        store_.Parse(data);
        EXPECT_TRUE(manager_.Slot(0).done.Has("c_enter")) << "the other profile keeps its checkpoints";
        // Empty in the second case too, where one name had been read before the damage: a broken
        // record leaves no partial slot.
        EXPECT_EQ(manager_.Slot(1).done.Count(), 0u);
        EXPECT_TRUE(manager_.Slot(1).pending.empty());
        // Beyond the raw slots, this checks the state the game asks for, which has to follow the
        // selection.
        store_.SelectProfile(0);
        EXPECT_TRUE(Completed("c_enter"));
        store_.SelectProfile(1);
        EXPECT_FALSE(Completed("c_enter"));
    }
}

TEST_F(TrackerTest, DeletingAProfileMovesLaterSlotsWithTheirPendingLists)
{
    store_.SelectProfile(1);
    Event("room", "Hall");
    manager_.AddPending(Info("c_lamp"), nullptr);
    // The second profile becomes the first, so its done set and its waiting list have to move from
    // slot 1 to slot 0 together.
    store_.DeleteProfile(0);
    store_.SelectProfile(0);
    EXPECT_TRUE(Completed("c_enter"));
    EXPECT_TRUE(manager_.IsPending(Info("c_lamp")));
    EXPECT_TRUE(manager_.Slot(1).pending.empty());
}

TEST_F(TrackerTest, BonusChaptersAreLeftOutWithoutTheirContent)
{
    // The limit is the last index still tracked, itself included: 0 to 7 makes the 8 counted
    // below, out of 9 in the table.
    EXPECT_EQ(manager_.GetTrackingLimit(), 7);
    const checkpoint::CheckpointState* bonus = manager_.StateOf(Info("c_bonus"));
    ASSERT_NE(bonus, nullptr);
    EXPECT_FALSE(bonus->active);
    Event("room", "Attic");
    EXPECT_FALSE(bonus->completed);
    EXPECT_EQ(manager_.GetTrackedCount(), 8);

    // A bonus chapter from the second checkpoint on: a limit of 0 still limits.
    testkit::MemoryScriptSource files;
    files.Put(checkpoint::CheckpointData::kFile,
              R"(Checkpoints = { { Name = "a", Group = "ch2" }, { Name = "b", Group = "ch3" }, { Name = "c", Group = "ch3" } })");
    // A separate table, built once the file is in place. TrackingLimit takes the table as an
    // argument, so the manager's own is not involved.
    const checkpoint::CheckpointData table;
    // The first ch3 checkpoint has index 1, so the limit is the index before it, 0. No limit is
    // written as -1, and the two must not be confused.
    EXPECT_EQ(hom::HOMCheckpointManager::TrackingLimit(table, false), 0);
    EXPECT_EQ(hom::HOMCheckpointManager::TrackingLimit(table, true), -1);
    EXPECT_TRUE(hom::HOMCheckpointManager::IsTracked(0, 0));
    EXPECT_FALSE(hom::HOMCheckpointManager::IsTracked(1, 0));
    EXPECT_TRUE(hom::HOMCheckpointManager::IsTracked(5, -1));
}

TEST(CheckpointGlobalRecord, HoldsEverySlotAndRefusesAWrongCount)
{
    hom::HOMCheckpointManager& manager = hom::HOMCheckpointManager::Get();
    testkit::TempDir dir;
    // The second argument picks the other form of the record, one for all profiles together.
    Store store(dir.Path(), false);
    ASSERT_TRUE(store.AddProfile("Ann", "english", ""));
    testkit::LogCapture log;
    manager.StartTracking();
    manager.PostEvent("room", "Hall", nullptr, nullptr, false);
    manager.AddPending(Info("c_lamp"), nullptr);

    ByteWriter expected;
    // After the tag and the version comes the number of slots, then one section for each: the
    // first with its two names, the other six empty.
    expected.U32(0x63687074).U32(0).U32(7).Raw(Section({"c_enter", "#c_lamp"}));
    for (int i = 1; i < 7; ++i)
        expected.Raw(Section({}));
    EXPECT_EQ(rmstest::Written([&](util::AbstractFile& file) { return manager.WriteGlobal(file); }), expected.bytes);
    bool written = false;
    EXPECT_TRUE(rmstest::Written([&](util::AbstractFile& file) { return written = manager.WriteProfile(file, 0); })
                    .empty())
        << "the form the store does not use writes nothing";
    // Having nothing to write is a success, so a save is not broken off by it.
    EXPECT_TRUE(written);

    // Emptied first, so that what is found afterwards can come from the record alone.
    manager.ResetAllSlots();
    vfs::FileData buffer;
    rmstest::Fill(buffer, expected.bytes);
    ASSERT_TRUE(manager.ReadGlobal(buffer));
    EXPECT_TRUE(manager.Slot(0).done.Has("c_enter"));
    ASSERT_EQ(manager.Slot(0).pending.size(), 1u);
    EXPECT_EQ(manager.Slot(0).pending[0].info, Info("c_lamp"));

    ByteWriter six;
    // The count is checked against the seven slots, and a wrong one is refused before any section
    // is looked for: this record has none.
    six.U32(0x63687074).U32(0).U32(6);
    rmstest::Fill(buffer, six.bytes);
    EXPECT_FALSE(manager.ReadGlobal(buffer));
    EXPECT_EQ(manager.Slot(0).done.Count(), 0u) << "every slot's done set is emptied";
    // The manager outlives the test and there is no fixture here to stop it, so the test does it
    // before its store is destroyed.
    manager.StopTracking();
}

} // namespace
} // namespace cptest
