// Golden save files, built byte by byte from the format's tables: the store
// reads what they hold and writes them back unchanged.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/num/hash_string.h"
#include "engine/util/memory_file.h"
#include "engine/vfs/file_data.h"
#include "tests/support/save_image.h"
#include "tests/engine/rms/test_store.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace rmstest {
namespace {

// The identifier is calculated from the name with the engine's own hash, so the table chunks in
// the images follow the hash function if that changes.
const uint32_t kTableId = num::HashString("TestData", true);

::testing::AssertionResult SameBytes(const Bytes& written, const Bytes& expected)
{
    // Reports the first difference, since printing whole files would be unreadable.
    if (written == expected)
        return ::testing::AssertionSuccess();
    // The form with both end iterators stops at the shorter of the two. If ten bytes are written,
    // twelve are expected and the ten agree, the reported position is 10, the first byte that is
    // lacking.
    const auto at = std::mismatch(written.begin(), written.end(), expected.begin(), expected.end()).first;
    return ::testing::AssertionFailure() << written.size() << " bytes written, " << expected.size()
                                         << " expected, first difference at byte " << (at - written.begin());
}

// Gives the finished file as it would be stored. The checksum is stamped last, because it covers
// contents that must be complete by then. Serialize is checked with EXPECT, since ASSERT cannot be
// used in a function that returns a value.
Bytes Serialized(GameRMS& store)
{
    util::MemoryFile file;
    file.Open("", util::FILE_WRITE);
    EXPECT_TRUE(store.Serialize(file));
    store.StampChecksum(file);
    return Contents(file);
}

// Three profiles, each with its block, both chunks, keywords and strings;
// then the global chunks and keywords.
Bytes GoldenChunked()
{
    HeaderImage header;
    header.options = 0x0B;
    header.sound = 75.0f;
    header.music = 60.5f;
    header.voice = 80.0f;
    header.language = "english";
    header.count = 3;
    // The middle profile is current, so a store that ignored this field and fell back to the first
    // one would be noticed.
    header.current = 1;
    const char* names[] = {"Ann", "Bob", "Cyd"};
    const char* rooms[] = {"hall", "attic", "cellar"};
    std::vector<Bytes> sections;
    for (int32_t i = 0; i < 3; ++i) {
        // The values depend on the index, so mixed-up profiles are noticed. Profile 2 gets 3 in
        // variable 0, and the flag is set for profile 1 alone; variable 2999 is -7 in all three.
        ProfileImage profile{names[i], "english", "LOC_" + std::string(names[i]), i == 1 ? 1u : 0u,
                             {{0, i + 1}, {2999, -7}}, 100u * (i + 1)};
        // The order of the chunks matters: the store has to write its table chunk before its byte
        // chunk, or the comparison byte for byte fails. Profile 1 gets the room "attic" with 10
        // visits and the bytes "p1".
        const Bytes container = Container({IdChunk(kTableId, 0, LuaChunkData(TableChunk::ProfileText(rooms[i], i * 10))),
                                           IdChunk(BytesChunk::kId, 2, BytesChunk::Data("p" + std::to_string(i)))});
        // Level -1 and flag 1 on "Lamp" check that sign and flags survive. The capital letter must
        // survive as well, although the keyword is looked up as "lamp".
        const Bytes keywords = KeywordSection(1, {{"door_open", i + 2, 0}, {"Lamp", -1, 1}});
        // The sets stand in the order in which the store writes them, so changing their names may
        // mean changing their order too.
        const Bytes strings = StringSection(
            {{{"chapter_info", {{"current", "chapter" + std::to_string(i), {}}}},
              {"delayed_actions", {{"a1", "x", {"l1", "l2"}}, {"a2", "y", {}}}}}},
            false);
        sections.push_back(Concat({ProfileBlock(profile), container, keywords, strings}));
    }
    // The global part has chunks and keywords but no strings, since the chunked layout keeps
    // strings with the profiles.
    const Bytes tail = Concat({Container({IdChunk(kTableId, 0, LuaChunkData(TableChunk::GlobalText(4))),
                                          IdChunk(BytesChunk::kId, 2, BytesChunk::Data("global"))}),
                               KeywordSection(1, {{"intro_seen", 1, 0}})});
    return ChunkedFile(header, sections, tail);
}

// Two profiles among the seven blocks; every profile's keywords and strings
// in the global data.
Bytes GoldenLegacy()
{
    HeaderImage header;
    header.fileId = 0x64666C74;
    header.version = 135;
    header.language = "german";
    header.count = 2;
    header.current = 0;
    // In this layout the blocks carry no chunks, keywords or strings of their own; those are all
    // in the tail below.
    std::vector<Bytes> blocks = {ProfileBlock({"Dora", "german", "LOC", 0, {{5, 55}}, 7}),
                                 ProfileBlock({"Emil", "german", "LOC", 0, {{6, 66}}, 9})};
    // The count in the header is 2, yet the layout has room for seven profiles. Unused places hold
    // the block of a fresh profile, and the store must write the same bytes for them.
    while (blocks.size() < 7)
        blocks.push_back(FreshProfileBlock());
    // A group's position is its profile index: "key_a" belongs to Dora, "key_b" and "key_c" to
    // Emil, and five groups stay empty but are still present in the file.
    std::vector<std::vector<KeywordImage>> groups(7);
    groups[0] = {{"key_a", 1, 0}};
    groups[1] = {{"key_b", 2, 0}, {"key_c", 3, 1}};
    std::vector<StringGroupImage> stringGroups(7);
    stringGroups[1] = {{"chapter_info", {{"current", "two", {"x"}}}}};
    // The tail has a fixed order: the container first, then the global keywords with the seven
    // profile groups, then the strings.
    const Bytes tail = Concat({Container({IdChunk(kTableId, 0, LuaChunkData(TableChunk::GlobalText(2))),
                                          IdChunk(BytesChunk::kId, 2, BytesChunk::Data("g"))}),
                               KeywordSection(1, {{"global_key", 9, 0}}, &groups), StringSection(stringGroups, true)});
    return LegacyFile(header, blocks, tail);
}

TEST(GoldenSave, ChunkedFileWithThreeProfilesReadsAndWritesBackByteForByte)
{
    testkit::TempDir dir;
    TestStore store(dir.Path());
    const Bytes golden = GoldenChunked();
    vfs::FileData data;
    Fill(data, golden);
    ASSERT_TRUE(store.Parse(data));
    EXPECT_TRUE(store.errors.empty());
    EXPECT_FALSE(store.IsLegacyLayout());

    EXPECT_EQ(store.ProfileNames(), (std::vector<std::string>{"Ann", "Bob", "Cyd"}));
    EXPECT_EQ(store.GetCurrentProfileIndex(), 1);
    EXPECT_EQ(store.GetProfile(2)->GetLocText(), "LOC_Cyd");
    EXPECT_EQ(store.GetProfile(2)->GetIntVar(0), 3);
    EXPECT_EQ(store.GetProfile(2)->GetIntVar(2999), -7);
    EXPECT_EQ(store.GetProfile(1)->GetFlags(), 1u);
    EXPECT_EQ(store.GetLanguage(), "english");
    EXPECT_FLOAT_EQ(store.GetMusicVolume(), 60.5f);
    EXPECT_TRUE(store.GetSystemCursorFlag());
    EXPECT_EQ(store.table.rooms[2], "cellar");
    EXPECT_EQ(store.table.visits[1], 10);
    EXPECT_EQ(store.table.runs, 4);
    EXPECT_EQ(store.raw.profiles[1], "p1");
    EXPECT_EQ(store.raw.global, "global");
    // The chunk's handler is told the version saved with the chunk, here the 2 given when the
    // image was built.
    EXPECT_EQ(store.raw.versionSeen, 2u);
    EXPECT_EQ(store.keywords.GetLevel("intro_seen", false, true), 1);

    // The current profile (1) answers from its own keyword and string sets.
    EXPECT_EQ(store.keywords.GetLevel("door_open", true, false), 3);
    EXPECT_EQ(store.keywords.Find("lamp", true)->flags, 1);
    std::string value;
    std::vector<std::string> list;
    uint32_t count = 5;
    // kKeep is needed here: a removing Get would take the entry out of the store and the file
    // written below would lack it.
    EXPECT_TRUE(store.strings.Get("delayed_actions", "a1", &value, &list, &count, GenStringData::kKeep));
    EXPECT_EQ(value, "x");
    EXPECT_EQ(list, (std::vector<std::string>{"l1", "l2"}));
    EXPECT_TRUE(store.strings.Get("chapter_info", "current", &value, nullptr, nullptr, GenStringData::kKeep));
    EXPECT_EQ(value, "chapter1");

    // This comes last, so it also shows that none of the lookups above changed what the store
    // saves.
    EXPECT_TRUE(SameBytes(Serialized(store), golden));
}

TEST(GoldenSave, SingleBlockFileReadsAndWritesBackByteForByte)
{
    testkit::TempDir dir;
    // The store is constructed for the single-block layout, the one its file has, so it writes the
    // same layout back.
    TestStore store(dir.Path(), false);
    const Bytes golden = GoldenLegacy();
    vfs::FileData data;
    Fill(data, golden);
    ASSERT_TRUE(store.Parse(data));
    EXPECT_TRUE(store.errors.empty());
    EXPECT_TRUE(store.IsLegacyLayout());

    EXPECT_EQ(store.ProfileNames(), (std::vector<std::string>{"Dora", "Emil"}));
    EXPECT_EQ(store.GetProfile(1)->GetIntVar(6), 66);
    EXPECT_EQ(store.table.runs, 2);
    EXPECT_EQ(store.raw.global, "g");
    // Every profile's keywords and strings came from the global data.
    EXPECT_EQ(store.keywords.GetLevel("global_key", false, true), 9);
    EXPECT_EQ(store.keywords.GetLevel("key_a", true, false), 1) << "profile 0 is current";
    // Lookups work on the current profile, so Emil has to be selected before his keywords and
    // strings can be read.
    store.SelectProfile(1);
    EXPECT_EQ(store.keywords.GetLevel("key_c", true, false), 3);
    std::string value;
    EXPECT_TRUE(store.strings.Get("chapter_info", "current", &value, nullptr, nullptr, GenStringData::kKeep));
    EXPECT_EQ(value, "two");
    // The current index is part of the header. The image holds 0, so leaving profile 1 selected
    // would change the written bytes.
    store.SelectProfile(0);

    EXPECT_TRUE(SameBytes(Serialized(store), golden));
}

TEST(GoldenSave, AFreshBaseStoreWritesTheSingleBlockLayoutWithItsDefaults)
{
    // Everything happens in memory, so the store needs no directory.
    GameRMS store("", "save.dat");
    store.Reset();
    // Apart from identifier and version the image keeps its default values. These have to match
    // what Reset gives the store, so a changed default has to be changed in both places.
    HeaderImage header;
    header.fileId = 0x64666C74;
    header.version = 135;
    const std::vector<Bytes> blocks(7, FreshProfileBlock());
    // The base store has no chunks of its own, but it still writes a container, an empty one.
    EXPECT_TRUE(SameBytes(Serialized(store), LegacyFile(header, blocks, Container({}))));
}

} // namespace
} // namespace rmstest
