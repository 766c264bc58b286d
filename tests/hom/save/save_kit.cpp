/*
 * Supplies the store tests with in-memory tables, a store that turns into plain bytes and back,
 * and builders that lay out save blocks field by field. The builders do not call the store's
 * writer, so comparing their bytes with its output checks the format itself. Blocks nest: item
 * bytes go into a profile record, and a test joins that record with the chunks around it into a
 * whole file. The tables have to be filled before a test looks up names in them, which the global
 * test environment does ahead of the first test.
 */
#include "tests/hom/save/save_kit.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/util/memory_file.h"
#include "engine/vfs/file_data.h"
#include "hom/save/keyword_data.h"
#include "hom/tables/action_data.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/room_data.h"
#include "tests/support/memory_script_source.h"

namespace hostest {

const char* const kRoomsFile = R"(
Room = {
  { Name = "Hall" },
  { Name = "Attic" },
  { Name = "Cellar" },
}
)";

const char* const kItemStatesFile = R"(
ItemStates = {
  { Name = "lit" },
  { Name = "opened" },
  { Name = "closed" },
}
)";

const char* const kKeywordsFile = R"(
Keywords = {
  { Name = "shared_key" },
  { Name = "own_key", Global = true },
  { Name = "act1", Level = 1, Global = true },
  { Name = "act2", Level = 2, Global = true },
  { Name = "act3", Level = 3, Global = true },
  "not a table",
  { Level = 7 },
}
)";

namespace {

// The tables are built once for the program, while the files are there.
class TableFiles : public ::testing::Environment {
public:
    void SetUp() override
    {
        testkit::MemoryScriptSource files;
        files.Put(hom::RoomData::kFile, kRoomsFile);
        files.Put(HOMKeywordData::kFile, kKeywordsFile);
        files.Put(hom::ItemStateData::kFile, kItemStatesFile);
        files.Put(hom::ActionSequenceData::kFile, R"(ActionSequence = { { Name = "intro", Action = "none" } })");
        hom::RoomData::Get();
        hom::ItemStateData::Get();
        hom::ActionSequenceData::Get();
        HOMKeywordData::Get().LoadData();
    }
};

// Registered during static initialization, so that SetUp runs before any test body. GoogleTest
// takes ownership of the environment, which must not be deleted here; the pointer exists only to
// make the call happen.
[[maybe_unused]] const auto* const tableFiles = ::testing::AddGlobalTestEnvironment(new TableFiles);

} // namespace

// No file in the folder: the store starts fresh and counts as loaded.
HOStore::HOStore(const std::string& folder, bool chunked) : HOMGameRMS(folder, "save.dat"), chunked_(chunked)
{
    Load();
}

void HOStore::AddProfiles(const std::vector<std::string>& names)
{
    for (const std::string& name : names)
        EXPECT_TRUE(AddProfile(name, "english", ""));
    // Adding a profile makes it the current one, so without this the last name would stay
    // selected.
    SelectProfile(0);
}

Bytes HOStore::Serialized()
{
    util::MemoryFile file;
    file.Open("", util::FILE_WRITE);
    EXPECT_TRUE(Serialize(file));
    // The checksum goes in last, once the content is complete; bytes written after it would not be
    // covered.
    StampChecksum(file);
    return rmstest::Contents(file);
}

bool HOStore::Parsed(const Bytes& bytes)
{
    vfs::FileData data;
    rmstest::Fill(data, bytes);
    return Parse(data);
}

Bytes ItemBlock(uint8_t version, const std::vector<ItemImage>& items)
{
    ByteWriter w;
    // The tag's low byte is zero and takes the version: version 10 gives 0x4954530A.
    w.U32(0x49545300u | version).I32(static_cast<int32_t>(items.size()));
    for (const ItemImage& item : items) {
        w.Field(item.name, 250).Field(item.room, 250).Field(item.cursor, 250);
        for (uint8_t flag : item.flags)
            w.U8(flag);
        w.F32(item.x).F32(item.y).F32(item.rotation);
        auto text = [&w](const std::string& value) {
            // The length byte counts the closing zero: "lit" is written as 4, three letters and a
            // 0, while an empty text is a lone 0. A text may therefore have at most 254
            // characters.
            w.U8(value.empty() ? 0 : static_cast<uint8_t>(value.size() + 1));
            if (!value.empty())
                w.Raw(value).U8(0);
        };
        text(item.state);
        if (version >= 8)
            text(item.custom);
        if (version >= 9)
            w.I32(item.layer);
        if (version >= 10)
            text(item.image);
    }
    return w.bytes;
}

Bytes ChunkedProfileRecord(const std::string& name, const std::vector<SubgameImage>& subgames, const Bytes& items,
                           uint8_t version)
{
    ByteWriter w;
    w.U32(0x48505200u | version).Field(name, 250).I32(static_cast<int32_t>(subgames.size()));
    for (const SubgameImage& subgame : subgames) {
        ByteWriter s;
        s.Field(subgame.field, 250).Field(subgame.previousRoom, 250).Field(subgame.currentRoom, 250);
        // The empty inventory chunk lies inside the subgame's own chunk, so both lengths must be
        // right for the next subgame to be found.
        s.Raw(rmstest::Chunk({}));
        w.Raw(rmstest::Chunk(s.bytes));
    }
    w.Raw(rmstest::Chunk(items));
    return w.bytes;
}

Bytes AllProfileEntry(const std::string& name, const std::vector<SubgameImage>& subgames, const Bytes& items)
{
    ByteWriter w;
    w.Field(name, 250).I32(static_cast<int32_t>(subgames.size()));
    for (const SubgameImage& subgame : subgames)
        w.Field(subgame.field, 250).Field(subgame.previousRoom, 250).Field(subgame.currentRoom, 250);
    // Unlike in the per-profile record, neither the subgames nor the items are framed here; a
    // reader finds the next entry only by reading this one to its end.
    w.Raw(items);
    return w.bytes;
}

Bytes ProfileChunks(const Bytes& keywords, const Bytes& checkpoints)
{
    using rmstest::Chunk;
    return rmstest::Concat({Chunk(keywords), Chunk({}), Chunk({}), Chunk(rmstest::StringSection({{}}, false)),
                            Chunk({}), Chunk(checkpoints)});
}

Bytes ChunkedGlobal(const Bytes& keywords)
{
    // The keywords stand unframed ahead of the two chunks. The second chunk is the place of the
    // action sequences' remembered runs.
    return rmstest::Concat({keywords, rmstest::Chunk({}), rmstest::Chunk({})});
}

} // namespace hostest
