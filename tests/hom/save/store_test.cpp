// The hidden-object save store over whole save files: both layouts read
// from golden bytes and written back unchanged, damaged blocks skipped (a
// damaged global section costs that section, not the profiles), and the
// profile hooks keeping every owner in step.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/num/hash_string.h"
#include "engine/rms/load_damage.h"
#include "engine/util/log.h"
#include "hom/actions/hom_action_buffer.h"
#include "hom/actions/sequences/hom_action_sequence_manager.h"
#include "hom/game_state/hom_progress_links.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/save/item_save_data.h"
#include "hom/journal/hom_journal.h"
#include "hom/save/profile_data.h"
#include "hom/save/room_save_data.h"
#include "hom/save/save_hooks.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "hom/tables/room_data.h"
#include "hom/tables/story/hint_data.h"
#include "tests/hom/save/save_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace hostest {
namespace {

using rmstest::Chunk;
using rmstest::Concat;
using rmstest::Container;
using rmstest::IdChunk;
using rmstest::KeywordImage;
using rmstest::KeywordSection;
using rmstest::LuaChunkData;
using rmstest::Named;
using rmstest::ProfileBlock;
using rmstest::StringSection;

// The rooms' chunk is identified by a hash of its name, so the golden files compute the id from
// the same name.
const uint32_t kRoomChunkId = num::HashString("RoomSaveData", true);

::testing::AssertionResult SameBytes(const Bytes& written, const Bytes& expected)
{
    if (written == expected)
        return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure() << written.size() << " bytes written, " << expected.size()
                                                 << " expected; differences at";
    // Lists at most the first eight differing offsets within the common length. When one side is
    // merely a prefix of the other, no offset follows and only the two sizes tell them apart.
    for (size_t i = 0, shown = 0; i < std::min(written.size(), expected.size()) && shown < 8; ++i)
        if (written[i] != expected[i]) {
            failure << " " << i;
            ++shown;
        }
    return failure;
}

std::string RoomText(const std::string& room, int32_t entered)
{
    // Spacing, line breaks and trailing commas have to match the store's writer exactly, because
    // this text becomes part of files that are compared byte for byte.
    return "RoomSaveData =\n{\n   {\n      Name = \"" + room + "\",\n      EnterC = " + std::to_string(entered) +
           ",\n   },\n}\n";
}

ItemImage Lamp()
{
    // The values differ from the defaults of ItemImage (the hint flag is set, the layer is 12
    // instead of -999), so that a field lost on the way shows. The picture stays empty, which lets
    // a version 9 block describe the same lamp.
    ItemImage lamp;
    lamp.name = "Hall_lamp";
    lamp.room = "Hall";
    lamp.cursor = "use";
    lamp.flags[2] = 1;
    lamp.x = 0.25f;
    lamp.y = 0.5f;
    lamp.rotation = 90.0f;
    lamp.state = "lit";
    lamp.custom = "frame=3";
    lamp.layer = 12;
    return lamp;
}

// The item-state block's version the store writes.
constexpr uint8_t kItemVersion = 10;

// One entry carries the '#', which makes "main" the current subgame; the mark is not part of the
// name read back. The two differ in their rooms, so a mix-up between them would be noticed.
const std::vector<SubgameImage> kAnnSubgames = {{"#main", "", "Hall"}, {"bonus", "Attic", "Cellar"}};

// The profile section of one profile in the per-profile layout.
Bytes Section(const std::string& name, const std::vector<KeywordImage>& keywords, const Bytes& items,
              const std::string& room = "Hall", int32_t entered = 1)
{
    // The order is fixed: the general profile block, the container with the rooms, the
    // hidden-object record, then the six chunks that start with the profile's keywords.
    return Concat({ProfileBlock(Named(name)),
                   Container({IdChunk(kRoomChunkId, 0, LuaChunkData(RoomText(room, entered)))}),
                   ChunkedProfileRecord(name, kAnnSubgames, items), ProfileChunks(KeywordSection(1, keywords))});
}

rmstest::HeaderImage Header(int32_t count)
{
    rmstest::HeaderImage header;
    header.count = count;
    return header;
}

Bytes PerProfileFile(const Bytes& annSection)
{
    // Bob is the same in every file (no keywords, no items, "Attic" entered three times), so only
    // Ann's section varies between tests. "shared_key" sits in the global part, outside both
    // profiles.
    return rmstest::ChunkedFile(Header(2), {annSection, Section("Bob", {}, ItemBlock(kItemVersion, {}), "Attic", 3)},
                                Concat({Container({}), ChunkedGlobal(KeywordSection(1, {{"shared_key", 1, 0}}))}));
}

// Only the folder and the log are renewed for each test. Data reached through Get() lives outside
// the fixture, which is why tests that change hooks or shared state put them back before they end.
class StoreTest : public ::testing::Test {
protected:
    testkit::TempDir dir_;
    testkit::LogCapture log_;
};

TEST_F(StoreTest, PerProfileFileReadsAndWritesBackByteForByte)
{
    HOStore store(dir_.Path());
    const Bytes golden = PerProfileFile(Section("Ann", {{"own_key", 2, 0}}, ItemBlock(kItemVersion, {Lamp()})));
    // A fatal check, since the lines below follow pointers that exist only after a successful
    // parse.
    ASSERT_TRUE(store.Parsed(golden)) << log_.All();

    hom::HOMProfileData& profiles = hom::HOMProfileData::Get();
    ASSERT_EQ(profiles.GetCount(), 2);
    const hom::ProfileInfo* ann = profiles.GetProfile(0);
    EXPECT_EQ(ann->name, "Ann");
    EXPECT_EQ(profiles.GetCurrent(), ann);
    EXPECT_EQ(ann->currentSubgame->name, "main");
    // Asked for in capitals on purpose: names are matched without regard to case.
    const hom::SubGameInfo* bonus = ann->subgames.Find("BONUS");
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(bonus->previousRoom, "Attic");
    EXPECT_EQ(bonus->currentRoom, "Cellar");
    EXPECT_EQ(store.GetCurrentSubgameName(), "main");
    EXPECT_TRUE(store.IsCurrentSubgame("", false));

    // The record was written as "Hall_lamp": its key is the room, an underscore and the item, and
    // this lookup ignores case too.
    const hom::ItemSave* lamp = hom::HOMItemSaveData::Current().FindRecord("hall", "LAMP");
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->cursor, "use");
    EXPECT_EQ(lamp->state, "lit");
    EXPECT_EQ(lamp->custom, "frame=3");
    EXPECT_EQ(lamp->layer, 12);
    EXPECT_TRUE(lamp->hint);
    EXPECT_FLOAT_EQ(lamp->rotation, 90.0f);

    // The two levels come from different places, 2 from Ann's own keyword chunk and 1 from the
    // global section.
    EXPECT_EQ(store.GetKeywordLevel("own_key"), 2);
    EXPECT_EQ(store.GetKeywordLevel("shared_key"), 1);
    int32_t entered = 0;
    EXPECT_FALSE(hom::HOMRoomSaveData::Get().IsRoomNew(hom::RoomData::Get().Find("Hall"), &entered));
    EXPECT_EQ(entered, 1);

    // Done after all the lookups, so it also shows that reading the data through its owners
    // changes nothing that is saved.
    EXPECT_TRUE(SameBytes(store.Serialized(), golden));
}

TEST_F(StoreTest, AFileWrittenBeforeItemsKeptTheirPicturesLoadsWhole)
{
    HOStore store(dir_.Path());
    ASSERT_TRUE(store.Parsed(PerProfileFile(Section("Ann", {{"own_key", 2, 0}}, ItemBlock(9, {Lamp()}))))) << log_.All();
    EXPECT_EQ(rms::GetDroppedSections(store), 0);
    const hom::ItemSave* lamp = hom::HOMItemSaveData::Current().FindRecord("hall", "lamp");
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->image, "") << "the item keeps no picture";
    // The store writes its current block version whatever it has read. Compared with the input,
    // Ann's block has a 10 in its tag in place of the 9 and one more zero byte, the length of the
    // lamp's empty picture.
    EXPECT_TRUE(SameBytes(store.Serialized(),
                          PerProfileFile(Section("Ann", {{"own_key", 2, 0}}, ItemBlock(kItemVersion, {Lamp()})))))
        << "every field comes back, in the newer block";
}

// Two profiles among seven blocks, all hidden-object data in the global part.
Bytes SingleBlockFile(bool withStrings, bool withSequences)
{
    rmstest::HeaderImage header = Header(2);
    header.fileId = 0x64666C74;
    header.version = 135;
    // The index counts from 0, so the current profile is the second one, Emil.
    header.current = 1;
    std::vector<Bytes> blocks = {ProfileBlock(Named("Dora")), ProfileBlock(Named("Emil"))};
    // This layout holds seven profile blocks whether they are used or not; the header's count of 2
    // says how many are real. The keyword and string groups below likewise number seven, one for
    // each block.
    while (blocks.size() < 7)
        blocks.push_back(rmstest::FreshProfileBlock());
    ByteWriter profiles;
    // The tag and the count stand once ahead of all entries, where the per-profile layout repeats
    // the tag in each record. The tag equals 0x48505200 with version 3 in its low byte.
    profiles.U32(0x48505203).I32(2);
    profiles.Raw(AllProfileEntry("Dora", {{"#main", "", "Hall"}}, ItemBlock(kItemVersion, {Lamp()})));
    profiles.Raw(AllProfileEntry("Emil", {{"main", "", ""}, {"#bonus", "", "Cellar"}}, ItemBlock(kItemVersion, {})));
    std::vector<std::vector<KeywordImage>> groups(7);
    // A group belongs to the profile with the same index: Emil gets "own_key" at level 4, and the
    // string group at index 0 is Dora's.
    groups[1] = {{"own_key", 4, 0}};
    std::vector<rmstest::StringGroupImage> strings(7);
    strings[0] = {{"chapter_info", {{"current", "one", {}}}}};
    // The parts follow one another in a fixed order with no directory, so the optional ones can
    // only be left off at the end.
    std::vector<Bytes> tail = {Container({}), profiles.bytes, KeywordSection(1, {{"shared_key", 3, 0}}, &groups),
                               Chunk({})};
    if (withStrings)
        tail.push_back(StringSection(strings, true));
    if (withSequences)
        tail.push_back(Chunk({}));
    return rmstest::LegacyFile(header, blocks, Concat(tail));
}

TEST_F(StoreTest, SingleBlockFileReadsAndWritesBackByteForByte)
{
    HOStore store(dir_.Path(), false);
    const Bytes golden = SingleBlockFile(true, true);
    ASSERT_TRUE(store.Parsed(golden)) << log_.All();
    EXPECT_TRUE(store.IsLegacyLayout());

    hom::HOMProfileData& profiles = hom::HOMProfileData::Get();
    ASSERT_EQ(profiles.GetCount(), 2);
    EXPECT_EQ(profiles.GetProfile(0)->currentSubgame->currentRoom, "Hall");
    EXPECT_EQ(profiles.GetProfile(1)->currentSubgame->name, "bonus");
    // Read through Dora's own record, because the current profile is Emil, whose item block is
    // empty.
    EXPECT_NE(profiles.GetProfile(0)->itemSaveData->FindRecord("Hall", "lamp"), nullptr);
    EXPECT_EQ(profiles.GetCurrent()->name, "Emil") << "the store's current profile";
    // Level 4 proves that the group at index 1 was taken; the group at index 0 holds no keywords
    // and would give 0.
    EXPECT_EQ(store.GetKeywordLevel("own_key"), 4);
    EXPECT_EQ(store.GetKeywordLevel("shared_key"), 3);

    EXPECT_TRUE(SameBytes(store.Serialized(), golden));
}

TEST_F(StoreTest, SingleBlockFileMayEndAfterItsCheckpoints)
{
    HOStore store(dir_.Path(), false);
    // Here the data stops right after the string section, and running out at that point has to
    // count as a regular end of the file.
    EXPECT_TRUE(store.Parsed(SingleBlockFile(true, false))) << log_.All();
    EXPECT_EQ(hom::HOMProfileData::Get().GetCount(), 2);
}

TEST_F(StoreTest, DamagedChunksOfAProfileAreSkipped)
{
    // The keyword section's tag is wrong, inside its chunk.
    Bytes keywords = KeywordSection(1, {{"own_key", 2, 0}});
    // The byte is changed before the section is wrapped, so the chunk around it still has the
    // right length. That length is what lets the reader pass over the bad content and go on with
    // the next chunk.
    keywords[0] = 0x55;
    Bytes items = ItemBlock(kItemVersion, {Lamp()});
    items[3] = 0x12; // a foreign tag
    // Put together by hand, because Section builds its keyword chunk from a list and has no way to
    // take damaged bytes.
    const Bytes section = Concat({ProfileBlock(Named("Ann")), Container({}),
                                  ChunkedProfileRecord("Ann", kAnnSubgames, items), ProfileChunks(keywords)});
    HOStore store(dir_.Path());
    ASSERT_TRUE(store.Parsed(PerProfileFile(section))) << log_.All();

    EXPECT_TRUE(log_.Contains("Error reading keywords, skipping chunk!!", util::MSG_ERROR)) << log_.All();
    EXPECT_TRUE(log_.Contains("Load error, skipped item savedata chunk for profile: Ann", util::MSG_ERROR));
    EXPECT_EQ(rms::GetDroppedSections(store), 2) << "each section passed over is noted";
    // A keyword that was not loaded reads as level 0, the same as one never set.
    EXPECT_EQ(store.GetKeywordLevel("own_key"), 0);
    EXPECT_EQ(store.GetKeywordLevel("shared_key"), 1) << "the rest of the file still loads";
    EXPECT_EQ(hom::HOMProfileData::Get().GetCount(), 2);
    EXPECT_NE(hom::HOMProfileData::Get().GetProfile(0)->subgames.Find("bonus"), nullptr);
}

TEST_F(StoreTest, ADamagedGlobalSectionIsDroppedAndTheProfilesStay)
{
    // Only the global keyword section is given a bad value and both profiles are whole, so exactly
    // one dropped section is expected below.
    const Bytes global = ChunkedGlobal(KeywordSection(1, {{"shared_key", 1, 0}}, nullptr, 0xBAD));
    Bytes bad = rmstest::ChunkedFile(
        Header(2), {Section("Ann", {{"own_key", 2, 0}}, ItemBlock(kItemVersion, {})), Section("Bob", {}, ItemBlock(kItemVersion, {}))},
        Concat({Container({}), global}));
    HOStore store(dir_.Path());
    EXPECT_TRUE(store.Parsed(bad));
    EXPECT_TRUE(log_.Contains("Error loading Keywords!", util::MSG_ERROR)) << log_.All();
    EXPECT_EQ(rms::GetDroppedSections(store), 1);
    EXPECT_EQ(store.GetProfileCount(), 2);
    EXPECT_EQ(hom::HOMProfileData::Get().GetCount(), 2);
    store.SelectProfile(0);
    EXPECT_EQ(store.GetKeywordLevel("own_key"), 2) << "the profile's own keywords stay";
}

// A name read back that names no room and no item state, or a key that is
// not its room's, is damage the record's framing cannot show: the record
// goes, the rest of the profile stays, the file is kept as ".bad" and the
// loss is reported once. A subgame standing in a room that is no room
// starts at its first room again.
TEST_F(StoreTest, RecordsWhoseNamesNameNothingAreDroppedAndReported)
{
    // Starts from a sound lamp and changes just the names, so a record can be refused for nothing
    // but its key, room or state.
    auto record = [](const char* key, const char* room, const char* state) {
        ItemImage item = Lamp();
        item.name = key;
        item.room = room;
        item.state = state;
        return item;
    };
    // Kept: a record of a room without a name, and names in other cases.
    const ItemImage unknown = record("somewhere_lamp", "UNKNOWN_ROOM", "lit");
    // The state in brackets is the one the item came from. Both parts have to name known states,
    // and here both do, once case is ignored.
    const ItemImage otherCase = record("HALL_door", "hall", "OPENED[closed]");
    struct Case {
        const char* what;
        ItemImage damaged;
        std::vector<SubgameImage> subgames;
    };
    // Five cases damage one item record; the last damages a subgame's room and passes the sound
    // "unknown" record a second time, which still yields a single record. Take care when editing
    // the escapes: a hex escape runs on through every hex digit after it, so "\x96" must not be
    // followed by a letter from a to f.
    const Case cases[] = {
        {"a room that is no room", record("H\x96ll_lamp", "H\x96ll", "lit"), kAnnSubgames},
        {"a key that is not its room's", record("H\x96ll_lamp", "Hall", "lit"), kAnnSubgames},
        {"a key without an item", record("Hall_", "Hall", "lit"), kAnnSubgames},
        {"a state that is no state", record("Hall_chest", "Hall", "li\xa7"), kAnnSubgames},
        {"a state come from no state", record("Hall_chest", "Hall", "lit[op\x01ned]"), kAnnSubgames},
        {"a subgame's room that is no room", unknown, {{"#main", "Hall", "C\x96llar"}, {"bonus", "Attic", "Cellar"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each case, or the ".bad" copy of the case before would still be there when
        // this one makes and checks its own.
        for (const auto& entry : std::filesystem::directory_iterator(dir_.Path()))
            std::filesystem::remove_all(entry.path());
        // The damaged record stands between sound ones, so the records behind it load only if the
        // reader carries on after dropping it.
        const Bytes items = ItemBlock(kItemVersion, {Lamp(), c.damaged, unknown, otherCase});
        const Bytes section = Concat({ProfileBlock(Named("Ann")), Container({}),
                                      ChunkedProfileRecord("Ann", c.subgames, items),
                                      ProfileChunks(KeywordSection(1, {{"own_key", 2, 0}}))});
        const Bytes file = PerProfileFile(section);
        // Written to disk instead of being handed to Parsed, because the ".bad" copy is made of a
        // real file; the store's constructor loads it.
        ASSERT_TRUE(dir_.WriteFile("save.dat", rmstest::AsString(file)));
        // Without this, a message from an earlier case could satisfy the log check below.
        log_.Clear();
        {
            HOStore store(dir_.Path());
            // Dropping records is not a failed load: the store stays usable and reports the loss
            // separately.
            EXPECT_FALSE(store.LastLoadFailed()) << log_.All();
            EXPECT_TRUE(rms::LeftDataOut(store));
            EXPECT_TRUE(log_.Contains("Load error, ", util::MSG_ERROR)) << log_.All();
            const hom::ProfileInfo* ann = hom::HOMProfileData::Get().GetProfile(0);
            ASSERT_NE(ann, nullptr);
            std::vector<std::string> kept;
            for (const auto entry : ann->itemSaveData->Records())
                kept.push_back(entry.value->name);
            // Sorted so that the comparison does not depend on the order in which the records are
            // kept. Capitals sort first, hence "HALL_door" ahead of "Hall_lamp".
            std::sort(kept.begin(), kept.end());
            EXPECT_EQ(kept, (std::vector<std::string>{"HALL_door", "Hall_lamp", "somewhere_lamp"}));
            // In the five item cases "main" keeps "Hall"; in the last one its room name is refused
            // and reads back empty, which stands for starting over.
            EXPECT_EQ(ann->currentSubgame->currentRoom, c.subgames[0].currentRoom == "Hall" ? "Hall" : "");
            EXPECT_EQ(ann->subgames.Find("bonus")->currentRoom, "Cellar") << "the other subgame keeps its rooms";
            EXPECT_EQ(store.GetKeywordLevel("own_key"), 2) << "the rest of the profile stays";
            EXPECT_EQ(dir_.ReadFile("save.dat.bad"), rmstest::AsString(file)) << "the file as it was is kept";
            // Saving replaces the damaged file with what was kept, so the load below finds nothing
            // left to drop.
            ASSERT_TRUE(store.Save());
            ASSERT_TRUE(store.Save());
        }
        // Reported once: what was kept loads again whole and clean.
        HOStore again(dir_.Path());
        EXPECT_FALSE(rms::LeftDataOut(again));
        EXPECT_EQ(hom::HOMProfileData::Get().GetProfile(0)->itemSaveData->Records().Count(), 3u);
        EXPECT_EQ(again.GetKeywordLevel("own_key"), 2);
        // A second copy under this name would mean that the same loss had been noticed again.
        EXPECT_FALSE(std::filesystem::exists(dir_.Join("save.dat.bad_2")));
    }
}

// A file written while the inventory and the journal had no maker holds
// an empty chunk, or none, for each: the player starts with both empty,
// and nothing is reported lost.
TEST_F(StoreTest, BlocksSavedWithoutTheirMakersStartEmptyUnreported)
{
    hom::HOMSysOpt policy;
    // The makers have to be in place before the parse, since the test is about subgames that get
    // an inventory and a journal although the file has no data for them. Each subgame here holds
    // an empty inventory chunk and no journal chunk at all.
    hom::InstallInventoryMaker();
    hom::EnableJournals();
    HOStore store(dir_.Path());
    const bool parsed = store.Parsed(PerProfileFile(Section("Ann", {{"own_key", 2, 0}}, ItemBlock(kItemVersion, {Lamp()}))));
    const hom::ProfileInfo* ann = hom::HOMProfileData::Get().GetProfile(0);
    // The outcome is kept in plain values and checked only after the makers are removed, so that
    // no failing check can leave them installed for later tests. The test of "ann" guards the case
    // where nothing was parsed.
    const bool empty = ann && ann->currentSubgame->inventory && ann->currentSubgame->journal &&
                       hom::HOMInventory::Current().GetEntryCount() == 0;
    hom::SubgameBlockMakers::Get() = {};
    EXPECT_TRUE(parsed) << log_.All();
    EXPECT_TRUE(empty);
    EXPECT_EQ(rms::GetDroppedSections(store), 0) << log_.All();
    EXPECT_EQ(store.GetKeywordLevel("own_key"), 2);
}

// A player left out on load (its record a later program's): the runs the
// players after it left unfinished, which the global block names by the
// players' places in the file, follow them a place down; its own go.
TEST_F(StoreTest, RememberedRunsFollowTheirPlayersWhenOneIsLeftOut)
{
    hom::HOMActionSequenceManager& sequences = hom::HOMActionSequenceManager::Get();
    ByteWriter runs;
    runs.U32(hom::HOMActionSequenceManager::kTag).U32(hom::HOMActionSequenceManager::kVersion).U32(3);
    for (uint32_t place : {0u, 1u, 2u}) {
        // The lengths include the closing zero, so "intro" takes 6 bytes and "Hall" takes 5; the
        // explicit string sizes copy that zero along.
        runs.U16(6).Raw(std::string("intro", 6)).U16(5).Raw(std::string("Hall", 5));
        // Each run has step 10 plus its place, so the step still tells whose run it was after the
        // place has changed.
        runs.U32(place).U32(10 + place).F32(-1.0f);
    }
    const Bytes items = ItemBlock(kItemVersion, {});
    // The record's version is 9 where the others have 3. The whole player is passed over for it,
    // which differs from a damaged chunk, where the profile stays.
    const Bytes later = Concat({ProfileBlock(Named("Bob")), Container({}),
                                ChunkedProfileRecord("Bob", kAnnSubgames, items, 9), ProfileChunks(KeywordSection(1, {}))});
    rmstest::HeaderImage header = Header(3);
    // Names Cyd by the place in the file. With Bob left out Cyd moves to slot 1, and the current
    // profile has to move along.
    header.current = 2;
    // The global part is written out here because the runs belong in its last chunk, which
    // ChunkedGlobal leaves empty.
    const Bytes file = rmstest::ChunkedFile(
        header, {Section("Ann", {}, items), later, Section("Cyd", {}, items)},
        Concat({Container({}), KeywordSection(1, {}), Chunk({}), Chunk(runs.bytes)}));
    HOStore store(dir_.Path());
    const bool parsed = store.Parsed(file);
    std::vector<std::pair<int32_t, int32_t>> kept;
    for (const auto& entry : sequences.Saved())
        kept.emplace_back(entry.slot, entry.stepIndex);
    // The manager outlives the test: it is taken off the save hooks and emptied before the checks,
    // so that its runs do not reach the stores of later tests.
    hom::SaveHooks::Get().SetOwner(hom::HOMSaveBlock::ActionSequences, nullptr);
    sequences.ClearAll();
    EXPECT_TRUE(parsed) << log_.All();
    EXPECT_EQ(store.GetSkippedProfiles(), 1);
    EXPECT_EQ(store.GetProfileName(1), "Cyd");
    EXPECT_EQ(store.GetCurrentProfileName(), "Cyd");
    // Ann's run stays at slot 0 with step 10, Cyd's goes from place 2 to slot 1 with step 12, and
    // Bob's, step 11, is gone.
    EXPECT_EQ(kept, (std::vector<std::pair<int32_t, int32_t>>{{0, 10}, {1, 12}}));
}

TEST_F(StoreTest, ProfileRecordsFollowTheStoresProfiles)
{
    HOStore store(dir_.Path());
    store.AddProfiles({"Ann", "Bob", "Cyd", "Dee"});
    hom::HOMProfileData& profiles = hom::HOMProfileData::Get();
    hom::HOMRoomSaveData& rooms = hom::HOMRoomSaveData::Get();
    const hom::RoomInfo* hall = hom::RoomData::Get().Find("Hall");
    for (int32_t i = 0; i < 4; ++i) {
        store.SelectProfile(i);
        EXPECT_EQ(profiles.GetCurrent()->name, store.GetProfileName(i));
        // Gives every slot its own marks: slot i has "own_key" at level i + 1, set by the number
        // in brackets, and has entered the hall i + 1 times. Cyd, at slot 2, has 3 and 3.
        store.SetKeywords("own_key[" + std::to_string(i + 1) + "]", 0, nullptr);
        for (int32_t n = 0; n <= i; ++n)
            rooms.OnRoomEntered(hall);
    }

    // Cyd and Dee each move down a slot. The checks that follow look at names, keywords and room
    // counts, since these are kept by different owners that must all shift together.
    store.DeleteProfile(1);
    ASSERT_EQ(profiles.GetCount(), 3);
    EXPECT_EQ(profiles.GetProfile(1)->name, "Cyd");
    EXPECT_EQ(profiles.GetProfile(2)->name, "Dee");
    store.SelectProfile(1);
    EXPECT_EQ(store.GetKeywordLevel("own_key"), 3);
    int32_t entered = 0;
    rooms.IsRoomNew(hall, &entered);
    EXPECT_EQ(entered, 3);
    store.SelectProfile(2);
    EXPECT_EQ(store.GetKeywordLevel("own_key"), 4);

    // A reset slot keeps its flagged keywords only when asked.
    store.GetKeywords().Find("own_key", true)->flags = 1;
    // The counterpart without a flag, which the reset has to remove while "own_key" stays.
    store.SetKeywords("other", 0, nullptr);
    // Slot 2 is the selected one, so the levels read afterwards are those of the slot being reset.
    store.ResetProfileDataKeepFlagged(2);
    EXPECT_EQ(store.GetKeywordLevel("own_key"), 4);
    EXPECT_EQ(store.GetKeywordLevel("other"), 0);
    EXPECT_EQ(profiles.GetProfile(2)->name, "Dee");
    store.ClearProfileData(2);
    EXPECT_EQ(store.GetKeywordLevel("own_key"), 0);
}

TEST_F(StoreTest, ChangingProfileDropsTemporaryKeywords)
{
    HOStore store(dir_.Path());
    store.AddProfiles({"Ann"});
    // The last argument makes the keyword temporary. It still counts towards the reached level,
    // which becomes 3, the level defined for "act3".
    store.SetKeywords("act3", true, nullptr, false);
    EXPECT_EQ(store.GetReachedLevel(), 3);
    // The profile changes here without a call to SelectProfile: adding Bob makes him current, and
    // that alone has to drop the temporary keywords.
    EXPECT_TRUE(store.AddProfile("Bob", "english", ""));
    EXPECT_EQ(store.GetTempKeywords().Count(), 0u);
    EXPECT_EQ(store.GetReachedLevel(), 0);
    EXPECT_EQ(hom::HOMProfileData::Get().GetCurrent()->name, "Bob");
}

// What the running game holds of a profile goes when the game follows
// another one or the slot is emptied, as the program's progress links wire it.
TEST_F(StoreTest, AChangedOrEmptiedProfileDropsWhatTheRunHeldOfIt)
{
    HOStore store(dir_.Path());
    store.AddProfiles({"Ann", "Bob"});
    // Installed after the profiles are added, so only the changes below pass through the links.
    hom::InstallProgressLinks();
    hom::HOMActionBuffer& buffer = hom::HOMActionBuffer::Get();
    hom::GlobalHintData& hints = hom::GlobalHintData::Get();

    buffer.Add("Hall", "open_door", "door");
    hints.SetCurrentIndex(2);
    store.SelectProfile(1);
    EXPECT_EQ(buffer.Find("Hall"), nullptr);
    EXPECT_EQ(hints.CurrentIndex(), 0);

    buffer.Add("Hall", "open_door", "door");
    hints.SetCurrentIndex(3);
    store.ClearProfileData(1);
    EXPECT_EQ(hints.CurrentIndex(), 0);
    // Emptying the slot resets the hint index but leaves the action buffer alone; only following
    // another profile clears the buffer.
    EXPECT_NE(buffer.Find("Hall"), nullptr);

    hom::RemoveProgressLinks();
    // With the links removed, the hint index survives a change of profile while the buffer is
    // still cleared. The buffer's clearing therefore does not depend on the links.
    hints.SetCurrentIndex(3);
    store.SelectProfile(0);
    EXPECT_EQ(hints.CurrentIndex(), 3);
    EXPECT_EQ(buffer.Find("Hall"), nullptr);
    // The hint data is shared by the whole program and nothing resets it any more, so the test
    // puts the index back itself.
    hints.SetCurrentIndex(0);
}

} // namespace
} // namespace hostest
