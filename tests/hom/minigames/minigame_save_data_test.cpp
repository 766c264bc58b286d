// The minigame save registry and its block: the bytes of the block, the
// forms of the hidden-object payload, records of kinds not registered,
// profiles deleted and reset, and damaged data.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/util/file_io.h"
#include "engine/util/memory_file.h"
#include "engine/vfs/file_data.h"
#include "hom/minigames/save/hom_minigame_save_data.h"
#include "hom/minigames/save/minigame_save_records.h"
#include "hom/save/hom_game_rms.h"
#include "hom/tables/minigames/minigame_data.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using hom::HOMMinigameSaveData;

// The block as the tables lay it out, built independently of the writer.
struct Bytes {
    std::string out;
    // Lowest byte first, whatever the machine's own order: 0x484D4701 is appended as 01 47 4D 48.
    Bytes& U32(uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            out += static_cast<char>((v >> (8 * i)) & 0xFF);
        return *this;
    }
    Bytes& F32(float f)
    {
        // Copies the float's bit pattern into an integer, so that it goes out in the same byte
        // order as the other words.
        uint32_t v;
        std::memcpy(&v, &f, 4);
        return U32(v);
    }
    Bytes& Byte(uint8_t b)
    {
        out += static_cast<char>(b);
        return *this;
    }
    // A text takes a fixed field of 250 bytes filled up with zeros: "key_bow" is 7 bytes and 243
    // zeros. The text must not be longer than 250, since replace would then make the field grow
    // and shift all that follows.
    Bytes& Text(const std::string& t)
    {
        std::string field(250, '\0');
        field.replace(0, t.size(), t);
        out += field;
        return *this;
    }
    // Appends bytes as they are, without padding or a length. That lets a payload built by another
    // Bytes go in, or a name field with no NUL.
    Bytes& Raw(const std::string& r)
    {
        out += r;
        return *this;
    }
    // A record: kind, name, profile, then the payload in a chunk with the end mark.
    Bytes& Record(const std::string& kind, const std::string& name, int32_t profile, const std::string& payload)
    {
        // The head is 250 + 250 + 4 = 504 bytes. The chunk's length word counts the chunk mark and
        // itself (8), the payload and the end mark (4), so a timer's 4-byte payload gives 16 and
        // the whole record takes 520 bytes.
        Text(kind).Text(name).U32(static_cast<uint32_t>(profile));
        return U32(0x43484E4B).U32(static_cast<uint32_t>(8 + payload.size() + 4)).Raw(payload).U32(0x454F4301);
    }
};

// The size comes from the string, so NUL bytes inside the block are copied too.
vfs::FileData DataOf(const std::string& bytes)
{
    vfs::FileData data;
    std::memcpy(data.Allocate(static_cast<uint32_t>(bytes.size())), bytes.data(), bytes.size());
    return data;
}

// Builds the string with an explicit size because the block is full of NULs. The write is expected
// to succeed even when there is nothing to write; the result is then an empty string.
std::string Written()
{
    util::MemoryFile file;
    file.Open("", util::FILE_WRITE);
    EXPECT_TRUE(HOMMinigameSaveData::Instance().Write(file));
    return std::string(reinterpret_cast<const char*>(file.GetData()), file.GetSize());
}

class Store : public HOMGameRMS {
public:
    explicit Store(const std::string& folder) : HOMGameRMS(folder, "save.dat")
    {
        // Loads first, then adds the three profiles, which take the indexes 0, 1 and 2. Profile 0
        // is selected at the end, so each test starts on Ann.
        Load();
        for (const char* name : {"Ann", "Bob", "Cy"})
            AddProfile(name, "english", "");
        SelectProfile(0);
    }
    bool UsesChunkedLayout() const override { return true; }
};

class MinigameSaveDataTest : public ::testing::Test {
protected:
    MinigameSaveDataTest() : store(dir.Path())
    {
        // As the policy object's first stage installs it.
        hom::InstallMinigameSaveData();
        // These are the kinds the tests rely on; a record of a kind left out here, such as
        // "mystery", is not known to the registry.
        for (const char* kind : {"ho_normal", "timer", "pictureswap", "colordrop", "ho_subset", "ho_inv"})
            registry.RegisterKind(kind);
        // A record is found by its row's Type and Name together with the selected profile, so
        // hall_ho for the first profile has the key ho_normal_hall_ho_1.
        row.Name = "hall_ho";
        row.Type = "ho_normal";
        timerRow.Name = "clock";
        timerRow.Type = "timer";
    }
    ~MinigameSaveDataTest() override
    {
        // The registry is a single instance shared by all tests, so its records and kinds are
        // emptied here and both hooks to it are taken back. Whatever stayed would show up in the
        // next test. The store is reset while the registry is still attached to it.
        store.Reset();
        registry.Reset();
        hom::SaveHooks::Get().SetOwner(hom::HOMSaveBlock::MinigameData, nullptr);
        hom::SetMinigameSaveRegistry(nullptr);
    }
    template <typename Record> Record* Get(const hom::MinigameInfo& info)
    {
        // Fetches the record for the selected profile, making it if there is none. A new record
        // counts as empty and would be left out of the block, so the flag is cleared here. The
        // result is null when the registry gives no record or one of another type.
        auto* record = dynamic_cast<Record*>(registry.GetRecord(&info));
        if (record)
            record->empty = false;
        return record;
    }
    // Keys come in the order the registry holds its records. The profile number in a key counts
    // from 1, so profile 0 ends in "_1". Empty records are listed too.
    std::vector<std::string> Keys() const
    {
        std::vector<std::string> keys;
        for (const auto& r : registry.Records())
            keys.push_back(HOMMinigameSaveData::RecordKey(r->kind, r->name, r->profile));
        return keys;
    }

    // Must stand before store: members are built in this order and destroyed in reverse, so the
    // folder exists before the store loads from it and goes after it.
    testkit::TempDir dir;
    Store store;
    HOMMinigameSaveData& registry = HOMMinigameSaveData::Instance();
    hom::MinigameInfo row;
    hom::MinigameInfo timerRow;
};

TEST_F(MinigameSaveDataTest, TheBlockIsLaidOutAsItsTablesSayAndReadsBack)
{
    auto* ho = Get<hom::HOSaveData>(row);
    ASSERT_TRUE(ho);
    ho->items = {{"key_bow", true, false}, {"oil_can", false, true}};
    // After the name and the three numbers come three lists of texts, the last of them the extras.
    // Each list has a different text, so a mix-up in their order would change the bytes.
    ho->groups = {{"feathers", {1, 3, 2}, {"feather1"}, {"feather"}, {"x"}}};
    ho->counters = {4, 5, -6, 7};
    // From here on the records belong to the second profile, so the timer gets the key
    // timer_clock_2.
    store.SelectProfile(1);
    Get<hom::ValueSaveData>(timerRow)->value = 42;
    registry.GetRecord(&row); // made, left empty: not written

    Bytes hoPayload;
    // The version mark leads the payload, then the item count, and each item is a name field and
    // two flag bytes. The two items have opposite flags, so swapped flags would not go unnoticed.
    hoPayload.U32(0xF0000001).U32(2).Text("key_bow").Byte(1).Byte(0).Text("oil_can").Byte(0).Byte(1);
    hoPayload.U32(1).Text("feathers").U32(1).U32(3).U32(2).U32(1).Text("feather1").U32(1).Text("feather");
    // The extras close the group and the four counters follow. The -6 checks that a negative
    // counter is written as its 32-bit pattern.
    hoPayload.U32(1).Text("x").U32(4).U32(5).U32(static_cast<uint32_t>(-6)).U32(7);
    Bytes expected;
    expected.U32(0x484D4701).U32(2).Record("ho_normal", "hall_ho", 0, hoPayload.out);
    expected.Record("timer", "clock", 1, Bytes().U32(42).out);
    const std::string block = Written();
    EXPECT_EQ(block, expected.out);
    // Three records are held while the block counts two: the one made for the second profile and
    // left empty stays in memory.
    EXPECT_EQ(Keys(), (std::vector<std::string>{"ho_normal_hall_ho_1", "timer_clock_2", "ho_normal_hall_ho_2"}));

    vfs::FileData data = DataOf(block);
    // Reading replaces what the registry held, so the empty third record is gone afterwards.
    ASSERT_TRUE(registry.Read(data));
    EXPECT_EQ(data.Position(), data.Size());
    EXPECT_EQ(Keys(), (std::vector<std::string>{"ho_normal_hall_ho_1", "timer_clock_2"}));
    EXPECT_EQ(Written(), block) << "what was read writes the same bytes";
    // The selected profile is still the second one; without this step GetRecord would look for
    // hall_ho under the wrong profile.
    store.SelectProfile(0);
    auto* read = dynamic_cast<hom::HOSaveData*>(registry.GetRecord(&row));
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->empty);
    EXPECT_EQ(read->groups.at(0).extras, std::vector<std::string>{"x"});
}

TEST_F(MinigameSaveDataTest, AVersionZeroHiddenObjectPayloadReadsWithoutExtras)
{
    Bytes payload;
    payload.U32(1).Text("key_bow").Byte(1).Byte(0); // the item count first, no version mark
    // The group ends after its second list. The first list is empty here (count 0) and the second
    // holds "feather", so the two cannot be taken for each other.
    payload.U32(1).Text("feathers").U32(1).U32(3).U32(2).U32(0).U32(1).Text("feather");
    payload.U32(1).U32(2).U32(3).U32(4);
    Bytes block;
    block.U32(0x484D4701).U32(1).Record("ho_normal", "hall_ho", 0, payload.out);
    vfs::FileData data = DataOf(block.out);
    ASSERT_TRUE(registry.Read(data));
    // The cast finds the record that was read, because profile 0 is selected and the row has the
    // same kind and name.
    auto* ho = dynamic_cast<hom::HOSaveData*>(registry.GetRecord(&row));
    ASSERT_TRUE(ho);
    ASSERT_EQ(ho->items.size(), 1u);
    EXPECT_TRUE(ho->items[0].found);
    ASSERT_EQ(ho->groups.size(), 1u);
    EXPECT_EQ(ho->groups[0].itemInfos, std::vector<std::string>{"feather"});
    EXPECT_TRUE(ho->groups[0].extras.empty());
    EXPECT_EQ(ho->counters, (std::array<int32_t, 4>{1, 2, 3, 4}));
}

TEST_F(MinigameSaveDataTest, AHiddenObjectSceneLeftInALaterRoundKeepsItsRound)
{
    auto* ho = Get<hom::HOSaveData>(row);
    ASSERT_TRUE(ho);
    ho->items = {{"brass_key", true, false}, {"ink_pot", false, false}};
    // A round other than 0 changes the form of the payload: the mark becomes 0xF0000002 and one
    // more word follows the counters.
    ho->round = 1;
    Bytes payload;
    payload.U32(0xF0000002).U32(2).Text("brass_key").Byte(1).Byte(0).Text("ink_pot").Byte(0).Byte(0);
    // No groups, four counters of 0, and then the round as the last word.
    payload.U32(0).U32(0).U32(0).U32(0).U32(0).U32(1);
    const std::string block = Written();
    EXPECT_EQ(block, Bytes().U32(0x484D4701).U32(1).Record("ho_normal", "hall_ho", 0, payload.out).out);

    // Empties the registry so that the round checked below can come from nowhere but the block.
    registry.Clear();
    vfs::FileData data = DataOf(block);
    ASSERT_TRUE(registry.Read(data));
    auto* read = dynamic_cast<hom::HOSaveData*>(registry.GetRecord(&row));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->round, 1);
    ASSERT_EQ(read->items.size(), 2u);
    EXPECT_TRUE(read->items[0].found);
    EXPECT_EQ(Written(), block) << "what was read writes the same bytes";

    // A first-round scene keeps the first version's bytes, and reads as round 0.
    read->round = 0;
    const std::string first = Written();
    // The offset leads to the first word of the payload: 8 bytes of block mark and count, two
    // names of 250, 4 for the profile, and 8 for the chunk's mark and length, 520 in all.
    EXPECT_EQ(first.substr(8 + 2 * 250 + 4 + 8, 4), Bytes().U32(0xF0000001).out);
    // Destroys the record that read points to, so the last check asks the registry for it again.
    registry.Clear();
    vfs::FileData again = DataOf(first);
    ASSERT_TRUE(registry.Read(again));
    EXPECT_EQ(dynamic_cast<hom::HOSaveData*>(registry.GetRecord(&row))->round, 0);
}

TEST_F(MinigameSaveDataTest, ARecordOfAKindNotRegisteredIsSkippedAndDropped)
{
    Bytes block;
    // The 37 payload bytes have no meaning to a reader. It can get past them by the chunk's
    // length, here 8 + 37 + 4 = 49.
    block.U32(0x484D4701).U32(2).Record("mystery", "attic", 0, std::string(37, '\x7f'));
    block.Record("timer", "clock", 0, Bytes().U32(9).out);
    vfs::FileData data = DataOf(block.out);
    testkit::LogCapture log;
    // The record is lost to the player: the read says so, and goes on.
    EXPECT_FALSE(registry.Read(data));
    // The whole block was used up, so the timer record after the unknown one was reached and read.
    EXPECT_EQ(data.Position(), data.Size());
    EXPECT_EQ(Keys(), std::vector<std::string>{"timer_clock_1"});
    EXPECT_EQ(Written(), Bytes().U32(0x484D4701).U32(1).Record("timer", "clock", 0, Bytes().U32(9).out).out);
}

TEST_F(MinigameSaveDataTest, DeletingAndResettingProfilesRekeysTheRecords)
{
    for (int32_t profile : {0, 1, 2}) {
        store.SelectProfile(profile);
        // Each record carries its first profile index as its value, so it can still be recognised
        // after its profile number has changed.
        Get<hom::ValueSaveData>(timerRow)->value = profile;
    }
    // The middle profile's record goes and the last profile moves down: the record with value 2 is
    // now kept under profile 1.
    store.DeleteProfile(1);
    EXPECT_EQ(Keys(), (std::vector<std::string>{"timer_clock_1", "timer_clock_2"}));
    EXPECT_EQ(registry.Records().back()->profile, 1);
    EXPECT_EQ(dynamic_cast<hom::ValueSaveData&>(*registry.Records().back()).value, 2);

    registry.Clear();
    // Deleting left two profiles, so a third is added to have the indexes 0, 1 and 2 again.
    ASSERT_TRUE(store.AddProfile("Dee", "english", ""));
    for (int32_t profile : {0, 1, 2}) {
        store.SelectProfile(profile);
        Get<hom::ValueSaveData>(timerRow);
    }
    // Clearing keeps the profile itself, so unlike after a delete nobody moves down and the third
    // profile's record keeps its key.
    store.ClearProfileData(1);
    EXPECT_EQ(Keys(), (std::vector<std::string>{"timer_clock_1", "timer_clock_3"}));
    store.Reset();
    EXPECT_TRUE(Keys().empty());
}

TEST_F(MinigameSaveDataTest, NothingIsWrittenOrFoundWithoutKindsOrWhileDisabled)
{
    Get<hom::ValueSaveData>(timerRow);
    // While the registry is disabled, even the record made just above is not handed out.
    registry.disabled = true;
    EXPECT_FALSE(registry.HasRecordKind(&timerRow));
    EXPECT_EQ(registry.GetRecord(&timerRow), nullptr);
    // Switched back on first, so that the results below come from the reset alone. With no kinds
    // left nothing is written, not even the block's mark and count.
    registry.disabled = false;
    registry.Reset();
    EXPECT_EQ(Written(), "");
    EXPECT_FALSE(registry.HasRecordKind(&timerRow));
}

TEST_F(MinigameSaveDataTest, DamagedBlocksFailWithinTheirBytes)
{
    Bytes whole;
    whole.U32(0x484D4701).U32(2).Record("ho_normal", "hall_ho", 0,
                                        Bytes().U32(0xF0000001).U32(1).Text("a").Byte(1).Byte(0).U32(0).out);
    whole.Record("pictureswap", "tiles", 0, Bytes().U32(1).Text("p").F32(0.5f).F32(0.5f).U32(0).U32(-1).out);
    // Every cut of the block fails, as does a count the bytes cannot hold.
    for (size_t cut = 0; cut < whole.out.size(); cut += 7) {
        vfs::FileData data = DataOf(whole.out.substr(0, cut));
        EXPECT_FALSE(registry.Read(data)) << cut;
    }
    // The first three blocks announce more entries than their bytes could hold, each at another
    // level: records, hidden-object items, swap pieces. In the last one the length 16 is right for
    // a 4-byte payload, so the end mark alone is wrong.
    const std::string huge[] = {
        Bytes().U32(0x484D4701).U32(0x7FFFFFFF).out,
        Bytes().U32(0x484D4701).U32(1).Record("ho_normal", "hall_ho", 0, Bytes().U32(0xF0000001).U32(0x10000000).out).out,
        Bytes().U32(0x484D4701).U32(1).Record("pictureswap", "tiles", 0, Bytes().U32(0xFFFFFFFF).out).out,
        // A swap piece's name field without a NUL.
        Bytes().U32(0x484D4701).U32(1)
            .Record("pictureswap", "t", 0, Bytes().U32(1).Raw(std::string(250, 'n')).U32(0).U32(0).U32(0).U32(0).U32(0).U32(0).U32(0).out)
            .out,
        // A wrong end mark.
        Bytes().U32(0x484D4701).U32(1).Text("timer").Text("c").U32(0).U32(0x43484E4B).U32(16).U32(3).U32(0).out,
    };
    for (const std::string& bytes : huge) {
        vfs::FileData data = DataOf(bytes);
        EXPECT_FALSE(registry.Read(data));
    }
}

TEST_F(MinigameSaveDataTest, TextsLongerThanAFieldAreCutWithANul)
{
    hom::MinigameInfo longRow;
    // 300 characters do not fit the 250-byte field; 249 of them and a closing NUL remain.
    longRow.Name = std::string(300, 'n');
    longRow.Type = "timer";
    Get<hom::ValueSaveData>(longRow);
    testkit::LogCapture log;
    const std::string block = Written();
    EXPECT_NE(log.All().find("cut to 249"), std::string::npos);
    // substr throws when it starts past the end, so a block that is too short must stop the test
    // here.
    ASSERT_GE(block.size(), 8u + 500u);
    // The name is the second field, behind the 8 bytes of block mark and count and the 250 of the
    // kind.
    EXPECT_EQ(block.substr(8 + 250, 250), std::string(249, 'n') + '\0');
}

} // namespace
