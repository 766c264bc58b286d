// The profile records and the item-state block: the block in versions 7 to
// 9, texts that do not fit their fields, damaged and foreign blocks, the
// record's refusals, and the records following the store's slots.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "engine/util/memory_file.h"
#include "engine/vfs/file_data.h"
#include "hom/save/item_save_data.h"
#include "hom/save/profile_data.h"
#include "tests/hom/save/save_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace hostest {
namespace {

using rmstest::Written;

// The buffer ends with the call, so the records kept in data must not point into it.
bool ReadBlock(hom::HOMItemSaveData& data, const Bytes& bytes)
{
    vfs::FileData buffer;
    rmstest::Fill(buffer, bytes);
    return data.Read(buffer);
}

// The one flag set here is read back as killed. The coordinates and the rotation are exact in
// binary, so a block written from them can be compared byte by byte.
ItemImage Door()
{
    ItemImage door;
    door.name = "Hall_door";
    door.room = "Hall";
    door.cursor = "open";
    door.flags[4] = 1;
    door.x = 0.75f;
    door.y = 0.125f;
    door.rotation = -15.5f;
    door.state = "opened";
    door.custom = "hinge";
    door.layer = 4;
    door.image = "ajar";
    return door;
}

class ProfileDataTest : public ::testing::Test {
protected:
    testkit::TempDir dir_;
    HOStore store_{dir_.Path()};
    testkit::LogCapture log_;
};

TEST_F(ProfileDataTest, ItemBlocksOfVersionsSevenToTenRead)
{
    ItemImage bare = Door();
    bare.state.clear();
    // Later versions add fields: custom from 8, layer from 9, image from 10. A block of version 8
    // therefore gives 'hinge', but the layer stays at -999 and no image is read.
    for (const uint8_t version : {7, 8, 9, 10}) {
        hom::HOMItemSaveData data;
        // bare shares the first record's name and differs in its state, so 'opened' below shows
        // that the first of two records with one key wins.
        ASSERT_TRUE(ReadBlock(data, ItemBlock(version, {Door(), bare})));
        const hom::ItemSave* door = data.Records().Find("hall_door");
        ASSERT_NE(door, nullptr) << int(version);
        EXPECT_EQ(door->room, "Hall");
        EXPECT_EQ(door->cursor, "open");
        EXPECT_TRUE(door->killed);
        EXPECT_TRUE(door->active);
        EXPECT_FALSE(door->glow);
        EXPECT_FLOAT_EQ(door->pos.x, 0.75f);
        EXPECT_FLOAT_EQ(door->rotation, -15.5f);
        EXPECT_EQ(door->state, "opened");
        EXPECT_EQ(door->custom, version >= 8 ? "hinge" : "");
        EXPECT_EQ(door->layer, version >= 9 ? 4 : -999);
        EXPECT_EQ(door->image, version >= 10 ? "ajar" : "");
        EXPECT_EQ(data.Records().Count(), 1u) << "a second record of a key is ignored";
    }

    // Read as version 7, written as version 10.
    hom::HOMItemSaveData data;
    ASSERT_TRUE(ReadBlock(data, ItemBlock(7, {Door()})));
    ItemImage expected = Door();
    expected.custom.clear();
    expected.layer = -999;
    expected.image.clear();
    // Writing uses version 10 whatever was read, so fields that version 7 did not hold go out with
    // their defaults.
    EXPECT_EQ(Written([&](util::AbstractFile& file) { return data.Write(file); }), ItemBlock(10, {expected}));
    // The same key is already held, yet the new record counts: a read replaces the whole set, and
    // duplicates are ignored within one block only.
    ASSERT_TRUE(ReadBlock(data, ItemBlock(10, {Door()})));
    EXPECT_EQ(Written([&](util::AbstractFile& file) { return data.Write(file); }), ItemBlock(10, {Door()}));
}

TEST_F(ProfileDataTest, ItemBlockRefusesForeignAndNewerBlocksAndKeepsWhatACutBlockGave)
{
    hom::HOMItemSaveData data;
    ASSERT_TRUE(ReadBlock(data, ItemBlock(9, {Door()})));
    Bytes newer = ItemBlock(10, {});
    // The first byte belongs to the version, so the block now claims 11, one more than the newest
    // that can be read.
    newer[0] = 11;
    EXPECT_FALSE(ReadBlock(data, newer));
    EXPECT_EQ(data.Records().Count(), 1u) << "nothing changed";
    EXPECT_FALSE(ReadBlock(data, {0x09, 0x53}));
    EXPECT_EQ(data.Records().Count(), 1u);

    EXPECT_TRUE(ReadBlock(data, ItemBlock(9, {})));
    EXPECT_EQ(data.Records().Count(), 0u) << "a count of 0 empties the set";

    ItemImage second = Door();
    second.name = "Hall_key";
    Bytes cut = ItemBlock(9, {Door(), second});
    cut.resize(cut.size() - 300);
    // The loss of 300 bytes ends the block within the second record. Here false does not mean that
    // nothing changed: the first record has been taken over, unlike with the refused blocks above.
    EXPECT_FALSE(ReadBlock(data, cut));
    EXPECT_EQ(data.Records().Count(), 1u);

    // Flag bytes from 1 to 127 are set.
    ItemImage odd = Door();
    // Read as a signed byte 0x80 is -128 and counts as not set, while 0x7F is 127 and counts as
    // set.
    odd.flags[0] = 0x80;
    odd.flags[1] = 0x7F;
    ASSERT_TRUE(ReadBlock(data, ItemBlock(9, {odd})));
    EXPECT_FALSE(data.Records().Find("Hall_door")->active);
    EXPECT_TRUE(data.Records().Find("Hall_door")->visible);
}

TEST_F(ProfileDataTest, TextsTooLongForTheirFieldsAreCutNotWrapped)
{
    hom::HOMItemSaveData data;
    auto* record = new hom::ItemSave;
    record->name = std::string(300, 'n');
    record->room = "Hall";
    record->state = std::string(300, 's');
    record->custom = std::string(255, 'c');
    ASSERT_TRUE(data.AddRecord(record));
    const Bytes written = Written([&](util::AbstractFile& file) { return data.Write(file); });
    EXPECT_TRUE(log_.Contains("Item state '")) << log_.All();
    EXPECT_TRUE(log_.Contains("Item kind text '"));

    ItemImage expected;
    // The name field has 250 bytes and one goes to the terminator, so 249 of the 300 characters
    // remain. State and kind text keep 254, which makes the 255 characters of custom one too many.
    expected.name = std::string(249, 'n');
    expected.room = "Hall";
    expected.state = std::string(254, 's');
    expected.custom = std::string(254, 'c');
    for (uint8_t& flag : expected.flags)
        flag = 0;
    EXPECT_EQ(written, ItemBlock(10, {expected}));
    EXPECT_EQ(written[8 + 249], 0) << "the name field keeps its terminator";

    // A field without a terminator ends at its last byte when read.
    Bytes unterminated = ItemBlock(9, {Door()});
    // The name starts at byte 8 and 'Hall_' takes five bytes. Everything after it in the field is
    // filled, the terminator included, so the reader has to stop by itself: 250 bytes less the
    // last one leave 5 + 244 = 249 characters.
    std::fill(unterminated.begin() + 8 + 5, unterminated.begin() + 8 + 250, 'x');
    ASSERT_TRUE(ReadBlock(data, unterminated));
    EXPECT_EQ(data.Records().Count(), 1u);
    EXPECT_EQ((*data.Records().begin()).value->name, "Hall_" + std::string(244, 'x'));
}

TEST_F(ProfileDataTest, RecordsFindResetAndFollowTheMode)
{
    store_.AddProfiles({"Ann"});
    hom::HOMItemSaveData& data = hom::HOMItemSaveData::Current();
    EXPECT_EQ(&data, hom::HOMProfileData::Get().GetCurrent()->itemSaveData.get());
    EXPECT_EQ(hom::HOMItemSaveData::MakeSaveKey("hall", "key"), "hall_key");
    EXPECT_EQ(hom::HOMItemSaveData::MakeSaveKey("", "key"), "key");
    ItemImage other = Door();
    other.name = "Attic_box";
    other.room = "Attic";
    ItemImage shouting = Door();
    shouting.name = "HALL_lamp";
    shouting.room = "HALL";
    ASSERT_TRUE(ReadBlock(data, ItemBlock(9, {Door(), other, shouting})));

    EXPECT_NE(data.FindRecord("hall", "DOOR"), nullptr);
    data.SetMode(hom::HOMItemSaveData::kRestoreOnly);
    EXPECT_NE(data.FindRecord("hall", "door"), nullptr);
    data.SetMode(hom::HOMItemSaveData::kSuspended);
    // Suspending hides the records without removing them: back in kRecord mode they are there for
    // the reset below.
    EXPECT_EQ(data.FindRecord("hall", "door"), nullptr);
    data.SetMode(hom::HOMItemSaveData::kRecord);

    // Rooms compare without regard to case, so Hall_door and HALL_lamp both go and just the Attic
    // record is left.
    data.ResetRoom("hall");
    EXPECT_EQ(data.Records().Count(), 1u);
    EXPECT_NE(data.FindRecord("Attic", "box"), nullptr);
    data.ResetRoom("");
    EXPECT_EQ(data.Records().Count(), 1u);
}

TEST_F(ProfileDataTest, SingleBlockRecordRefusesMoreThanSevenProfiles)
{
    store_.AddProfiles({"Ann"});
    hom::HOMProfileData& profiles = hom::HOMProfileData::Get();
    HOStore single(dir_.Path(), false);
    ByteWriter record;
    record.U32(0x48505203).I32(8);
    // All eight entries are written in full, so it is the count of 8 and not a short buffer that
    // gets the record refused.
    for (int i = 0; i < 8; ++i)
        record.Raw(AllProfileEntry("P" + std::to_string(i), {{"#main", "", ""}}, ItemBlock(9, {})));
    vfs::FileData buffer;
    rmstest::Fill(buffer, record.bytes);
    EXPECT_FALSE(profiles.LoadAll(buffer));
    EXPECT_TRUE(log_.Contains("Profile data lists 8 profiles, more than 7!!", util::MSG_ERROR)) << log_.All();

    // A lone subgame without the mark becomes current.
    ByteWriter lone;
    lone.U32(0x48505203).I32(1).Raw(AllProfileEntry("Solo", {{"bonus", "", "Cellar"}}, ItemBlock(9, {})));
    rmstest::Fill(buffer, lone.bytes);
    ASSERT_TRUE(profiles.LoadAll(buffer));
    // The '#' in names such as '#main' is the mark of the current subgame; with a single entry the
    // reader can do without it.
    EXPECT_EQ(profiles.GetCurrent()->currentSubgame->name, "bonus");

    // A record that finds no slot is freed (the sanitizer build sees a leak).
    for (int i = 0; i < 7; ++i)
        profiles.Put(new hom::ProfileInfo("Q" + std::to_string(i)), 99);
    // Solo already holds one slot and index 99 names none, so each record takes a free slot: Q0 to
    // Q5 fill the remaining six and Q6 is left over. Put owns the record even when it fails, so
    // the caller must not delete it.
    EXPECT_EQ(profiles.GetCount(), 7);
    EXPECT_TRUE(log_.Contains("No slot left for profile Q6", util::MSG_ERROR));
}

TEST_F(ProfileDataTest, PerProfileRecordChecksItsVersionAndSlotOrder)
{
    // A file of the per-profile layout without profiles was read last.
    ASSERT_TRUE(store_.Parsed(rmstest::ChunkedFile(
        {}, {}, rmstest::Concat({rmstest::Container({}), ChunkedGlobal(rmstest::KeywordSection(1, {}))}))));
    hom::HOMProfileData& profiles = hom::HOMProfileData::Get();
    ASSERT_EQ(profiles.GetCount(), 0);
    auto load = [&profiles](const Bytes& bytes, int32_t index) {
        vfs::FileData buffer;
        rmstest::Fill(buffer, bytes);
        return profiles.LoadProfile(buffer, index);
    };
    const std::vector<SubgameImage> subgames = {{"#main", "", "Hall"}};
    EXPECT_TRUE(load(ChunkedProfileRecord("Ann", subgames, ItemBlock(9, {}), 2), 0)) << "version 2 reads as 3";
    // The refused version leaves slot 1 empty, which is why index 2 is turned away next: a slot
    // cannot be filled before the one below it.
    EXPECT_FALSE(load(ChunkedProfileRecord("Bob", subgames, ItemBlock(9, {}), 4), 1));
    EXPECT_FALSE(load(ChunkedProfileRecord("Cyd", subgames, ItemBlock(9, {}), 3), 2)) << "slot 1 is not read yet";
    EXPECT_TRUE(load(ChunkedProfileRecord("Bob", subgames, ItemBlock(9, {}), 3), 1));
    EXPECT_EQ(profiles.GetCount(), 2);
    EXPECT_EQ(profiles.GetProfile(1)->name, "Bob");
}

TEST_F(ProfileDataTest, SubgamesAndRooms)
{
    hom::ProfileInfo profile("Ann");
    EXPECT_EQ(profile.currentSubgame->name, "main");
    // The name matches the current subgame apart from case, so the same object comes back and no
    // change is reported.
    EXPECT_EQ(profile.SetSubgame("MAIN"), profile.currentSubgame);
    EXPECT_TRUE(store_.subgameChanges.empty());
    profile.SetSubgame("bonus");
    ASSERT_EQ(store_.subgameChanges.size(), 1u);
    EXPECT_EQ(store_.subgameChanges[0], std::make_pair(std::string("main"), std::string("bonus")));

    profile.SetCurrentRoom("Hall", false);
    profile.SetCurrentRoom("hall", false);
    EXPECT_EQ(profile.currentSubgame->previousRoom, "");
    profile.SetCurrentRoom("hall", true);
    // The earlier call with 'hall' and false did nothing, as the room differs in case only;
    // otherwise the previous room would read 'hall' now. True makes the change go through even for
    // the same room.
    EXPECT_EQ(profile.currentSubgame->previousRoom, "Hall");
    EXPECT_EQ(profile.currentSubgame->currentRoom, "hall");
}

} // namespace
} // namespace hostest
