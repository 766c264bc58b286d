// Lua-text save chunks: the framing of the text, what reading accepts, and
// that text from a save runs only as bare text.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "engine/num/hash_string.h"
#include "engine/rms/game_rms_lua_chunk.h"
#include "engine/util/memory_file.h"
#include "engine/vfs/file_data.h"
#include "tests/support/save_image.h"
#include "tests/engine/rms/test_store.h"
#include "tests/support/log_capture.h"

namespace rmstest {
namespace {

class LuaChunkTest : public ::testing::Test {
protected:
    // Replaces the contents of the shared data before each read, so one fixture can read several
    // chunks in turn. The version passed on is 0.
    bool ReadProfile(const Bytes& bytes, int32_t index = 0)
    {
        Fill(data_, bytes);
        return chunk_.ReadProfile(data_, index, 0);
    }

    TableChunk chunk_;
    vfs::FileData data_;
    testkit::LogCapture log_;
};

TEST_F(LuaChunkTest, TheIdentifierIsTheTableNameHashWithoutCase)
{
    EXPECT_EQ(chunk_.GetId(), num::HashString("testdata", true));
    // Hashing without regard to case gives the same value as hashing the upper-case spelling, so
    // both calls must agree with the chunk's identifier.
    EXPECT_EQ(chunk_.GetId(), num::HashString("TESTDATA", false));
}

TEST_F(LuaChunkTest, WritesTheTableAsTextAndReadsItBack)
{
    // The quotes in the name check that strings are escaped on writing and restored on reading.
    chunk_.rooms[3] = "hall \"north\"";
    chunk_.visits[3] = 7;
    chunk_.runs = 12;
    util::MemoryFile file;
    file.Open("", util::FILE_WRITE);
    ASSERT_TRUE(chunk_.WriteProfile(file, 3));
    const Bytes profile = Contents(file);
    EXPECT_EQ(profile, LuaChunkData("TestData =\n{\n   Room = \"hall \\\"north\\\"\",\n   Visits = 7,\n}\n"));

    util::MemoryFile global;
    global.Open("", util::FILE_WRITE);
    ASSERT_TRUE(chunk_.WriteGlobal(global));
    EXPECT_EQ(Contents(global), LuaChunkData(TableChunk::GlobalText(12)));

    chunk_.Reset();
    // Written from index 3 and read into index 5: the text holds no index, the caller alone
    // decides the slot. The reset before it makes sure the values come from the bytes.
    ASSERT_TRUE(ReadProfile(profile, 5));
    EXPECT_EQ(chunk_.rooms[5], "hall \"north\"");
    EXPECT_EQ(chunk_.visits[5], 7);
    // The reader must have used up the chunk to its last byte.
    EXPECT_EQ(data_.Position(), data_.Size());
    Fill(data_, LuaChunkData(TableChunk::GlobalText(12)));
    ASSERT_TRUE(chunk_.ReadGlobal(data_, 0));
    EXPECT_EQ(chunk_.runs, 12);
}

TEST_F(LuaChunkTest, AnEmptyTableStillHasText)
{
    // Writes no fields but reports success. The text must still define the global as an empty
    // table, because reading refuses a text without it.
    class Empty : public TableChunk {
        bool WriteGlobalTable(script::WriteLua&) override { return true; }
    } empty;
    util::MemoryFile file;
    file.Open("", util::FILE_WRITE);
    ASSERT_TRUE(empty.WriteGlobal(file));
    EXPECT_EQ(Contents(file), LuaChunkData("TestData =\n{\n}\n"));
}

TEST_F(LuaChunkTest, WhatReadingAcceptsAndRefuses)
{
    const std::string text = TableChunk::ProfileText("hall", 2);
    Bytes shortHeader = LuaChunkData(text, 12);
    Bytes longer = LuaChunkData(text);
    // The text length is the third 32-bit word, lowest byte first, so raising byte 8 by one raises
    // the length by one as long as that byte is below 255.
    longer[8] += 1; // one byte more than there is
    Bytes wrongMagic = LuaChunkData(text);
    wrongMagic[0] = 'X';
    // The count of table reads separates two kinds of success: an empty text is accepted without
    // the table reader being called at all.
    struct Case {
        const char* what;
        Bytes bytes;
        bool read;
        int tableReads;
    };
    // Refusal must come before the table reader runs, hence 0 reads in every refused case. The
    // byte 0x1B followed by "Lua" is how compiled Lua code begins. The endless loop has to be cut
    // off by the chunk itself, or this test would hang.
    const Case cases[] = {
        {"a whole chunk", LuaChunkData(text), true, 1},
        {"no text at all", LuaChunkData(""), true, 0},
        {"a header size below 16", shortHeader, true, 1},
        {"a header size of 17", LuaChunkData(text, 17), false, 0},
        {"another magic", wrongMagic, false, 0},
        {"a text longer than the data", longer, false, 0},
        {"a header cut off", Bytes(12, 0), false, 0},
        {"a global of another type", LuaChunkData("TestData = 5"), false, 0},
        {"no such global", LuaChunkData("Other = {}"), false, 0},
        {"text that does not parse", LuaChunkData("TestData = {"), false, 0},
        {"precompiled bytes", LuaChunkData("\x1bLuaQ\0\x01\x04\x08\x04\x08\0"), false, 0},
        // Nothing of the standard libraries is there to call.
        {"a call into a library", LuaChunkData("TestData = { Room = string.rep('x', 3) }"), false, 0},
        {"a runaway loop", LuaChunkData("while true do end"), false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        chunk_.tableReads = 0;
        EXPECT_EQ(ReadProfile(c.bytes), c.read);
        EXPECT_EQ(chunk_.tableReads, c.tableReads);
    }
    // Left by the accepted cases at the top; none of the refusals after them changed it.
    EXPECT_EQ(chunk_.rooms[0], "hall");
}

TEST_F(LuaChunkTest, ATextAboveTheSizeBoundIsRefused)
{
    ByteWriter w;
    w.U32(0x4C554143).U32(16).U32(GameRMSLuaChunk::kMaxTextSize + 1).U32(0);
    Bytes bytes = w.bytes;
    // The text is really present at its full stated length, so the length agrees with the data and
    // the bound is what the chunk exceeds.
    bytes.resize(bytes.size() + GameRMSLuaChunk::kMaxTextSize + 1, ' ');
    EXPECT_FALSE(ReadProfile(bytes));
    EXPECT_EQ(chunk_.tableReads, 0);
}

} // namespace
} // namespace rmstest
