// Checksummed Lua blobs: the bytes written, what reading accepts and
// refuses, where the position ends, and that save text runs bare and as
// text only.
#include "engine/util/lua_blob.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/num/hash_string.h"
#include "engine/script/lua_readers.h"
#include "engine/script/write_lua.h"
#include "engine/util/log.h"
#include "engine/util/memory_file.h"
#include "engine/vfs/file_data.h"
#include "tests/engine/util/file_data_bytes.h"
#include "tests/support/log_capture.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Low byte first, whatever the machine's own order: 0x01020304 is appended as 04 03 02 01.
void PutUInt32(Bytes& bytes, uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<uint8_t>(value >> shift));
}

// A blob by hand: checksum, length, text.
Bytes Blob(const std::string& text, uint32_t checksum, uint32_t length)
{
    // Checksum and length are taken as given and not checked against the text, so a test can make
    // either of them wrong.
    Bytes bytes;
    PutUInt32(bytes, checksum);
    PutUInt32(bytes, length);
    bytes.insert(bytes.end(), text.begin(), text.end());
    return bytes;
}

// The consistent form: the checksum covers the text alone, not the length field or itself.
Bytes Blob(const std::string& text)
{
    return Blob(text, num::HashBytes(text.data(), text.size()), static_cast<uint32_t>(text.size()));
}

using utiltest::Load;

class LuaBlobTest : public ::testing::Test {
protected:
    // The same blob_ is used for every read of a test, so what a failed read leaves of an earlier
    // good one can be seen.
    bool Read(const Bytes& bytes)
    {
        Load(data_, bytes);
        return blob_.Read(data_);
    }

    vfs::FileData data_;
    util::LuaBlob blob_;
    testkit::LogCapture log_;
};

TEST_F(LuaBlobTest, WritesChecksumLengthAndText)
{
    const std::string text = "Inv = { Count = 2 }";
    util::MemoryFile source;
    source.Open("memory", util::FILE_WRITE);
    source.WriteString(text);
    util::MemoryFile out;
    out.Open("memory", util::FILE_WRITE);
    ASSERT_TRUE(util::LuaBlob::Write(out, source));
    // The text has 19 bytes, so the output must be 27: 4 for the checksum, 4 for the length, then
    // the text with no terminator.
    EXPECT_EQ(Bytes(out.GetData(), out.GetData() + out.GetSize()), Blob(text));

    util::MemoryFile tooShort;
    tooShort.Open("memory", util::FILE_WRITE);
    tooShort.WriteString("a=1");
    EXPECT_FALSE(util::LuaBlob::Write(out, tooShort)) << "a reader would refuse it";
}

TEST_F(LuaBlobTest, WhatTheWriterWritesReadsBack)
{
    script::WriteLua writer;
    ASSERT_TRUE(writer.OpenMemory());
    writer.BeginTable("Inventory");
    // Quote, newline and backslash would each break a Lua string literal if written raw, so this
    // value proves the escaping in both directions.
    writer.WriteString("Owner", "Mr \"Q\"\n\\");
    writer.BeginTable("Slots");
    writer.WriteInt("1", 4);
    writer.EndTable(true);
    writer.EndTable(false);
    util::MemoryFile out;
    out.Open("memory", util::FILE_WRITE);
    ASSERT_TRUE(util::LuaBlob::Write(out, *writer.GetMemory()));
    // Writing appends to the output and leaves the source usable, so the same text can be written
    // again.
    ASSERT_TRUE(util::LuaBlob::Write(out, *writer.GetMemory())) << "a second blob after the first";

    ASSERT_TRUE(Read(Bytes(out.GetData(), out.GetData() + out.GetSize()))) << log_.All();
    luaplus::Value inventory;
    ASSERT_TRUE(blob_.GetTable("Inventory", inventory));
    EXPECT_EQ(script::ReadString(inventory, "Owner", ""), "Mr \"Q\"\n\\");
    EXPECT_EQ(script::ReadInt(script::GetField(inventory, "Slots"), "1", 0), 4);
    // Both blobs are equal in size, so the end of the first is exactly half of the data. Reading
    // must stop there for the next Read to find the second header.
    EXPECT_EQ(data_.Position(), data_.Size() / 2);
    ASSERT_TRUE(blob_.Read(data_));
    EXPECT_EQ(data_.Position(), data_.Size());
}

TEST_F(LuaBlobTest, RefusedBlobsAndWhereThePositionEnds)
{
    const std::string text = "Inv = { Count = 2 }";
    const uint32_t n = static_cast<uint32_t>(text.size());
    const uint32_t sum = num::HashBytes(text.data(), text.size());
    struct Case {
        const char* what;
        Bytes bytes;
        uint32_t position;
    };
    // The position tells how far reading got. A header cut off after 5 bytes is used up; a bad
    // length stops right behind the 8 header bytes; a wrong checksum or failing text is found
    // after the text was consumed, at 8 + 19 = 27 and 8 + 17 = 25.
    const Case cases[] = {
        {"a cut-off header", Bytes{1, 2, 3, 4, 5}, 5},
        {"a length of 3", Blob("a=1", num::HashBytes("a=1", 3), 3), 8},
        {"a length past the data", Blob(text, sum, n + 1), 8},
        {"a huge length", Blob(text, sum, 0xFFFFFFFFu), 8},
        {"a wrong checksum", Blob(text, sum ^ 1u, n), 8 + n},
        {"text that does not run", Blob("Inv = { Count = }"), 8 + 17},
    };
    for (const Case& c : cases) {
        // Without a good read before each case, the missing table below would prove nothing: it
        // shows that the failed read dropped the older state.
        ASSERT_TRUE(Read(Blob(text))) << "a good blob first";
        EXPECT_FALSE(Read(c.bytes)) << c.what;
        EXPECT_EQ(data_.Position(), c.position) << c.what;
        luaplus::Value table;
        EXPECT_FALSE(blob_.GetTable("Inv", table)) << c.what << ": no state is left";
    }
}

TEST_F(LuaBlobTest, SaveTextRunsBareAndAsTextOnly)
{
    // A chunk that would be precompiled Lua, with a correct checksum.
    const std::string binary = std::string("\x1bLua\x51", 5) + std::string(40, '\0');
    // Checksum and length both fit, so the refusal must come from the content.
    EXPECT_FALSE(Read(Blob(binary)));
    EXPECT_TRUE(log_.Contains("precompiled chunk refused", util::MSG_ERROR)) << log_.All();

    // No engine functions and no libraries in the state.
    for (const char* text : {"dofile('infos/constants.lua')", "print('x')", "T = string.rep('a', 3)",
                             "T = loadstring('return 1')"})
        EXPECT_FALSE(Read(Blob(text))) << text;

    // One chunk sets both globals, so the different answers for T and S come from their types
    // alone.
    ASSERT_TRUE(Read(Blob("T = { 1 } S = 'text'")));
    luaplus::Value table;
    EXPECT_TRUE(blob_.GetTable("T", table));
    EXPECT_FALSE(blob_.GetTable("S", table)) << "not a table";
    EXPECT_FALSE(blob_.GetTable("", table));
    // After a release, asking for a table fails in the ordinary way, as it does after a refused
    // read.
    blob_.Release();
    EXPECT_FALSE(blob_.GetTable("T", table));
}

} // namespace
