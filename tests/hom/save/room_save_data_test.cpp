// The room save data: its Lua text read and written back unchanged, the
// records rooms keep while they come and go, and the layout entries of the
// items placed into a room.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "engine/util/memory_file.h"
#include "engine/vfs/file_data.h"
#include "hom/save/room_save_data.h"
#include "hom/tables/room_data.h"
#include "tests/hom/save/save_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace hostest {
namespace {

using hom::HOMRoomSaveData;

// Serves as input and as expected output, so spacing, field order and the six decimals must match
// the writer exactly. Fields without a value are left out, as ClassID is in 'plain', and IsNew
// appears only for a room that is new.
const char* const kHallText = R"(RoomSaveData =
{
   {
      Name = "Hall",
      EnterC = 2,
      Ambient = "rain",
      Environment = "fog",
      RoomStr =
      {
         {
            Name = "note",
            Data = "hello",
         },
      },
      RoomVal =
      {
         {
            Name = "water",
            Value = 2.500000,
         },
      },
      Items =
      {
         {
            Name = "crate",
            ClassID = "door",
            Param = "2",
            Image = "crate_img",
            Pos = { 0.250000, 0.500000 },
            Size = { 0.100000, 0.200000 },
            LayerID = 7,
         },
         {
            Name = "plain",
            Pos = { 0.000000, 0.000000 },
            Size = { 0.000000, 0.000000 },
            LayerID = 0,
         },
      },
      ActionScripts =
      {
         {
            Name = "tick",
            Target = "crate",
            PosData = "3",
         },
      },
   },
   {
      Name = "Attic",
      EnterC = 0,
      IsNew = 1,
   },
}
)";

const hom::RoomInfo* Room(const char* name) { return hom::RoomData::Get().Find(name); }

// saved says whether the item is of the kind kept for the room, accepts is the answer of
// StoreState. hidden is public so that a test can change it between two stores.
class FakeItem : public hom::RoomSaveItem {
public:
    FakeItem(std::string name, bool saved, bool accepts) : name_(std::move(name)), saved_(saved), accepts_(accepts) {}
    std::string GetSaveName() const override { return name_; }
    bool IsHidden() const override { return hidden; }
    bool IsValid() const override { return true; }
    bool IsExcluded() const override { return false; }
    bool IsSavedRoomItem() const override { return saved_; }
    // Fills the record before it answers, so a caller that gets false has to throw the filled
    // record away.
    bool StoreState(hom::RoomLoadItem& record) override
    {
        record.classID = "box";
        record.layerID = 3;
        return accepts_;
    }
    bool hidden = false;

private:
    std::string name_;
    bool saved_;
    bool accepts_;
};

// Reports the Hall entry as its room. It holds bare pointers to items the test owns, and it notes
// the names of resumed scripts so that the test can see what came back.
class FakeRoom : public hom::RoomSaveRoom {
public:
    const hom::RoomInfo* GetRoomEntry() const override { return Room("Hall"); }
    bool SkipsRoomState() const override { return false; }
    std::vector<hom::RoomSaveItem*> GetSaveItems() override { return items; }
    void WriteActionScripts(std::vector<hom::ActionScriptRecord>& records) override
    {
        records.push_back({"run", "", "", "1"});
    }
    void ResumeActionScript(const hom::ActionScriptRecord& record) override { resumed.push_back(record.name); }

    std::vector<hom::RoomSaveItem*> items;
    std::vector<std::string> resumed;
};

class RoomSaveDataTest : public ::testing::Test {
protected:
    void SetUp() override { store_.AddProfiles({"Ann"}); }

    bool Read(const std::string& text, int32_t index)
    {
        vfs::FileData buffer;
        rmstest::Fill(buffer, rmstest::LuaChunkData(text));
        return data_.ReadProfile(buffer, index, 0);
    }

    // Writes into memory and cuts off the 16 bytes ahead of the Lua text, so that the rest
    // compares directly with a text. The cut relies on at least 16 bytes being there.
    std::string Written(int32_t index)
    {
        util::MemoryFile file;
        file.Open("", util::FILE_WRITE);
        EXPECT_TRUE(data_.WriteProfile(file, index));
        const Bytes bytes = rmstest::Contents(file);
        return std::string(bytes.begin() + 16, bytes.end());
    }

    testkit::TempDir dir_;
    HOStore store_{dir_.Path()};
    // Fetched after the store is built, which the order of the members ensures.
    HOMRoomSaveData& data_ = HOMRoomSaveData::Get();
    testkit::LogCapture log_;
};

TEST_F(RoomSaveDataTest, LuaTextReadsAndWritesBackUnchanged)
{
    ASSERT_TRUE(Read(kHallText, 0));
    const hom::RoomSaveInfo* hall = data_.GetRoomInfo(Room("hall"), false);
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(hall->enterCount, 2);
    EXPECT_FALSE(hall->isNew);
    EXPECT_FLOAT_EQ(hall->roomValues.Find("WATER")->value, 2.5f);
    EXPECT_EQ(hall->roomStrings.Find("note")->data, "hello");
    // loadItemOrder keeps the items in the order of the text, which writing them back unchanged
    // depends on.
    ASSERT_EQ(hall->loadItemOrder.size(), 2u);
    EXPECT_EQ(hall->loadItemOrder[0]->param, "2");
    EXPECT_EQ(hall->actionScripts[0].target, "crate");
    EXPECT_TRUE(data_.IsRoomNew(Room("Attic")));
    EXPECT_EQ(data_.GetAmbient(Room("Hall"), "none"), "rain");
    // Cellar has no record, so the caller's default comes back.
    EXPECT_EQ(data_.GetEnvironment(Room("Cellar"), "clear"), "clear");

    EXPECT_EQ(Written(0), kHallText);
}

TEST_F(RoomSaveDataTest, ReadingSkipsWhatItCannotUse)
{
    const std::string text = R"(RoomSaveData = {
        { Name = "Gone", EnterC = 4 },
        "not a room",
        { Name = "Hall", EnterC = 1,
          Items = { { Name = "a" }, { Name = "A", Image = "twice" }, { Image = "nameless" } },
          ActionScripts = { { Name = "x" }, { Name = "y", PosData = "1" } },
          RoomStr = { { Name = "empty", Data = "" } } },
        { Name = "HALL", EnterC = 9 },
    })";
    // Entries that cannot be used are skipped one by one and the read still succeeds. Of the three
    // items only 'a' stays, since 'A' is the same name in other case and the third has no name; of
    // the scripts only 'y' stays, since 'x' has no PosData.
    ASSERT_TRUE(Read(text, 0));
    EXPECT_TRUE(log_.Contains("Failed to load room savedata 'Gone', room no longer exists in data!!", util::MSG_WARNING))
        << log_.All();
    const hom::RoomSaveInfo* hall = data_.GetRoomInfo(Room("Hall"), false);
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(hall->enterCount, 1) << "the second record of a room is ignored";
    EXPECT_EQ(hall->loadItemOrder.size(), 1u);
    EXPECT_EQ(hall->actionScripts.size(), 1u);
    EXPECT_EQ(hall->roomStrings.Count(), 0u);

    // Only text runs: a compiled chunk is refused.
    EXPECT_FALSE(Read("\x1bLua", 0));
}

TEST_F(RoomSaveDataTest, RoomsKeepTheirRecordsWhileTheyComeAndGo)
{
    const hom::RoomInfo* hall = Room("Hall");
    int32_t entered = -1;
    EXPECT_TRUE(data_.IsRoomNew(hall, &entered));
    EXPECT_EQ(entered, -1) << "no record";
    // Setting a value makes no record, so the ambient is dropped and the default still comes back.
    // OnRoomEntered is what creates the record, with a count of 1.
    data_.SetAmbient(hall, "ignored");
    EXPECT_EQ(data_.GetAmbient(hall, "default"), "default");
    data_.OnRoomEntered(hall);
    EXPECT_FALSE(data_.IsRoomNew(hall, &entered));
    EXPECT_EQ(entered, 1);

    FakeRoom room;
    FakeItem kept("crate", true, true);
    FakeItem declined("vase", true, false);
    FakeItem unsaved("rug", false, true);
    room.items = {&kept, &declined, &unsaved};
    // An item has to be of the saved kind and to accept the store: vase fails the second and rug
    // the first, so crate alone is kept.
    data_.StoreRoom(&room);
    hom::RoomSaveInfo* info = data_.GetRoomInfo(hall, false);
    ASSERT_EQ(info->loadItemOrder.size(), 1u);
    EXPECT_EQ(info->loadItemOrder[0]->name, "crate");
    EXPECT_EQ(info->loadItemOrder[0]->layerID, 3);

    // An item hidden since goes at the next store.
    kept.hidden = true;
    data_.StoreRoom(&room);
    // The list and the lookup table refer to the same items, so both must lose the entry together.
    EXPECT_EQ(info->loadItemOrder.size(), 0u);
    EXPECT_EQ(info->loadItems.Count(), 0u);

    data_.SaveActionScripts(room);
    // Resuming uses the saved scripts up: they are handed to the room and the list is empty
    // afterwards, so a second call would not start them again.
    data_.ResumeActionScripts(room);
    EXPECT_EQ(room.resumed, std::vector<std::string>{"run"});
    EXPECT_TRUE(info->actionScripts.empty());

    // A record made by the store is no longer new.
    data_.StoreRoom(&room);
    ASSERT_TRUE(Read(R"(RoomSaveData = { { Name = "Hall", IsNew = 1 } })", 0));
    data_.StoreRoom(&room);
    // The text read marks the room IsNew and gives no EnterC, yet after the store it counts as
    // entered once.
    EXPECT_FALSE(data_.IsRoomNew(hall, &entered));
    EXPECT_EQ(entered, 1);
}

TEST_F(RoomSaveDataTest, ResetAndLayoutEntries)
{
    ASSERT_TRUE(Read(kHallText, 0));
    const hom::RoomInfo* hall = Room("Hall");
    auto* nameOnly = new hom::RoomLoadItem{"lamp", "door", "", "", {}, {}, 0};
    hom::RoomSaveInfo* info = data_.GetRoomInfo(hall, false);
    // An item has to be entered twice, in the table for lookup by name and in the list for its
    // order. Both hold the same pointer, so only one of them may free it.
    info->loadItems.Add("lamp", nameOnly);
    info->loadItemOrder.push_back(nameOnly);

    std::vector<hom::SavedLayoutItem> layout;
    data_.AppendLoadItems(hall, layout);
    ASSERT_EQ(layout.size(), 3u);
    // Class and parameter go into the name as 'crate[door:2]'; without a parameter it becomes
    // 'lamp[door]', and without a class the bare name stays.
    EXPECT_EQ(layout[0].name, "crate[door:2]");
    EXPECT_EQ(layout[0].image, "crate_img");
    EXPECT_EQ(layout[0].layer, 7);
    EXPECT_EQ(layout[0].blendMode, "BlendMode.NORMAL");
    EXPECT_EQ(layout[1].name, "plain");
    EXPECT_EQ(layout[2].name, "lamp[door]");

    // This flag clears the entry state together with ambient and scripts, and leaves values and
    // placed items alone. Those need the other two flags, joined with '|' further down.
    data_.ResetRoom(hall, HOMRoomSaveData::kResetEntered);
    EXPECT_TRUE(data_.IsRoomNew(hall));
    EXPECT_EQ(info->loadItemOrder.size(), 3u) << "placed items stay";
    EXPECT_EQ(info->roomValues.Count(), 1u);
    EXPECT_EQ(info->ambient, "");
    EXPECT_TRUE(info->actionScripts.empty());
    data_.ResetRoom(hall, HOMRoomSaveData::kResetNamed | HOMRoomSaveData::kResetLoadItems);
    EXPECT_EQ(info->loadItemOrder.size(), 0u);
    EXPECT_EQ(info->roomValues.Count(), 0u);
}

} // namespace
} // namespace hostest
