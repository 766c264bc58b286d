// The Lua text writer: its line format and indentation, opening and closing,
// and that everything it writes reads back as the same values.
#include "engine/script/write_lua.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/script/lua_readers.h"
#include "engine/script/script_helper.h"
#include "engine/util/log.h"
#include "engine/util/memory_file.h"
#include "engine/vfs/vfs.h"
#include "platform/luaplus/lua_state.h"
#include "tests/support/full_device.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using script::WriteLua;

// Copies the writer's buffer by its size. GetMemory() gives null once the writer has refused
// something; that becomes empty text, so a comparison fails with a message and no null pointer is
// read.
std::string MemoryText(WriteLua& writer)
{
    util::MemoryFile* memory = writer.GetMemory();
    return memory ? std::string(reinterpret_cast<const char*>(memory->GetData()), memory->GetSize()) : "";
}

TEST(WriteLuaFormat, LinesOfATable)
{
    WriteLua writer;
    ASSERT_TRUE(writer.OpenMemory());
    writer.BeginTable("Info");
    writer.WriteInt("Count", 3);
    writer.WriteVec2("Pos", {0.5f, 0.25f});
    // The argument chooses the comma after the closing brace. A global table is a statement and
    // must end without one; a table inside another needs it as a separator.
    writer.EndTable(false);
    EXPECT_EQ(MemoryText(writer), "Info =\n{\n   Count = 3,\n   Pos = { 0.500000, 0.250000 },\n}\n");
}

TEST(WriteLuaFormat, ItemsAndIndentation)
{
    WriteLua writer;
    ASSERT_TRUE(writer.OpenMemory());
    // Two levels at three spaces each put "Deep" at column 6 and its items at column 9.
    writer.Indent();
    writer.Indent();
    writer.BeginTable("Deep");
    // The largest uint32_t would come out as -1 if it passed through a signed integer.
    writer.WriteUInt("Big", 4294967295u);
    writer.WriteFloat("Ratio", 1.0f / 3.0f);
    writer.WriteVec4("Rect", {0.0f, -1.5f, 2.0f, 1e-7f});
    writer.WriteString("Name", "a\"b");
    // WriteText takes UTF-16 and writes UTF-8 under the fixed key Text.
    writer.WriteText(u"Gr\u00fc\u00dfe");
    // An empty name leaves out the "name =" line, so the table becomes a list entry of the one
    // around it.
    writer.BeginTable("");
    writer.EndTable(true);
    writer.EndTable(true);
    writer.WriteLine("-- end");
    // Write adds neither indentation nor a line end; WriteLine adds both.
    writer.Write("x");
    // The literal is broken before the "e" because a C++ hex escape takes as many hex digits as
    // follow, and "e" is one.
    EXPECT_EQ(MemoryText(writer), "      Deep =\n"
                                  "      {\n"
                                  "         Big = 4294967295,\n"
                                  "         Ratio = 0.333333343,\n"
                                  "         Rect = { 0.000000, -1.500000, 2.000000, 1.00000001e-07 },\n"
                                  "         Name = \"a\\\"b\",\n"
                                  "         Text = \"Gr\xc3\xbc\xc3\x9f" "e\",\n"
                                  "         {\n"
                                  "         },\n"
                                  "      },\n"
                                  "      -- end\n"
                                  "x");

    // The tables above are closed, which leaves level 2. Two Outdent calls reach 0, and the
    // EndTable after them would go to -1 without the lower bound.
    writer.Outdent();
    writer.Outdent();
    writer.EndTable(false);
    EXPECT_EQ(writer.GetIndent(), "") << "the level does not go below 0";
    for (int i = 0; i < 300; ++i)
        writer.Indent();
    // The level stops at 255, and 255 times three spaces is 765, although Indent was called 300
    // times.
    EXPECT_EQ(writer.GetIndent().size(), 765u);
}

TEST(WriteLuaFormat, EscapesAsLuaReadsThem)
{
    struct Case {
        std::string text;
        std::string escaped;
    };
    // Control bytes become decimal escapes, so a tab is \009 and 0x7f is \127. Bytes from 0x80 up
    // pass through unchanged, even a lone 0xff that is not valid UTF-8. The text with a zero byte
    // needs its explicit length, or the string would end at that byte.
    const Case cases[] = {
        {"plain text", "plain text"},
        {"say \"hi\"", "say \\\"hi\\\""},
        {"C:\\path\\", "C:\\\\path\\\\"},
        {"two\nlines\r", "two\\nlines\\r"},
        // Always three digits: the "1" after the zero byte stays a character.
        {std::string("a\0" "1", 3), "a\\0001"},
        {"tab\there\x7f", "tab\\009here\\127"},
        {"\xc3\xa9t\xc3\xa9 \xff", "\xc3\xa9t\xc3\xa9 \xff"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WriteLua::Escape(c.text), c.escaped) << c.text;
}

TEST(WriteLuaFormat, FloatsKeepThePrintfFormWhereItIsExact)
{
    struct Case {
        float value;
        const char* text;
    };
    // Six decimals are used when they read back as the same float, otherwise nine significant
    // digits. 123456.789f is stored as 123456.7890625, and "123456.789062" still rounds to it.
    // 1e-7f would print as 0.000000, so it takes the exponent form. Lua has no literal for
    // infinity or NaN: 1e999 overflows to infinity and (0/0) evaluates to NaN.
    const Case cases[] = {
        {0.5f, "0.500000"},
        {-2.0f, "-2.000000"},
        {0.1f, "0.100000"},          // reads back as the same float
        {123456.789f, "123456.789062"},
        {1e-7f, "1.00000001e-07"},   // six decimals would lose it
        {0.0000125f, "1.24999997e-05"},
        {std::numeric_limits<float>::infinity(), "1e999"},
        {-std::numeric_limits<float>::infinity(), "-1e999"},
        {std::numeric_limits<float>::quiet_NaN(), "(0/0)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WriteLua::FormatFloat(c.value), c.text) << c.text;
}

// Writes awkward keys and values, runs the text as Lua and reads them back.
TEST(WriteLuaRoundTrip, NestedTablesWithAwkwardStringsAndKeysReadBackEqual)
{
    // All 256 byte values in one string, among them the zero byte, the quote, the backslash and
    // both line ends.
    std::string everyByte;
    for (int b = 0; b < 256; ++b)
        everyByte += static_cast<char>(b);
    // Most of these cannot stand bare before "=" in a table: reserved words, numerals, spaces,
    // quotes and the empty key. "3" has to come back as a string key and not as list index 3.
    const std::vector<std::string> keys = {
        "plain", "with space", "end", "continue", "nil", "3", "-1", "0.5", "",
        "a\"b", "back\\slash", "new\nline", "\xc3\xbcml", "1st", "_ok",
    };
    // The string with a zero byte has a digit right after it, which a shorter escape would
    // swallow. The last one puts a quote behind 10000 plain characters.
    const std::vector<std::string> strings = {
        "", "quote \" inside", "\\", "\\\"", "line\nbreak\r\n", std::string("zero\0" "9", 6),
        everyByte, "caf\xc3\xa9", std::string(10000, 'x') + "\"end",
    };
    // Includes the largest finite float and the smallest subnormal. 16777217 is 2^24 + 1, which a
    // float cannot hold, so the literal is already 16777216 here.
    const std::vector<float> floats = {
        0.1f, -0.0f, 1e-7f, 123456.789f, 3.4028235e38f, 1.4e-45f, 16777217.0f, -7.25f,
        std::numeric_limits<float>::infinity(),
    };

    WriteLua writer;
    ASSERT_TRUE(writer.OpenMemory());
    writer.BeginTable("Root");
    // Keys name items and tables; an empty name opens an unnamed table.
    for (size_t k = 0; k < keys.size(); ++k) {
        // BeginTable("") opens an unnamed table, so the empty string would not be tested as a key
        // of Root by the table alone. This item adds it.
        if (keys[k].empty())
            writer.WriteString(keys[k], keys[k]);
        writer.BeginTable(keys[k]);
        writer.WriteInt("Index", static_cast<int32_t>(k));
        // The key is used once more as a field name and as its own value, so a mix-up between two
        // keys shows when read back.
        writer.WriteString(keys[k], keys[k]);
        writer.EndTable(true);
    }
    writer.BeginTable("Strings");
    for (size_t i = 0; i < strings.size(); ++i)
        writer.WriteString("s" + std::to_string(i), strings[i]);
    writer.EndTable(true);
    writer.BeginTable("Numbers");
    for (size_t i = 0; i < floats.size(); ++i)
        writer.WriteFloat("f" + std::to_string(i), floats[i]);
    // NaN stays out of the floats list because it never equals itself; it is checked with isnan
    // below.
    writer.WriteFloat("nan", std::numeric_limits<float>::quiet_NaN());
    writer.WriteInt("intMin", std::numeric_limits<int32_t>::min());
    writer.WriteInt("intMax", std::numeric_limits<int32_t>::max());
    writer.WriteUInt("uintMax", std::numeric_limits<uint32_t>::max());
    writer.WriteVec2("v2", {1e-7f, 0.1f});
    writer.WriteVec4("v4", {0.2f, 1e-9f, -3.0f, 65504.5f});
    writer.EndTable(true);
    writer.EndTable(false);

    const std::string text = MemoryText(writer);
    testkit::LogCapture log;
    // The text is run as a Lua chunk, so a wrong escape or a missing comma shows as a load failure
    // and not just as a different value.
    auto state = script::LoadUserText({"written.lua", text});
    ASSERT_TRUE(state) << log.All() << "\n" << text.substr(0, 2000);
    const luaplus::Value root = state->Globals().Field("Root");
    ASSERT_TRUE(root.IsTable());

    for (size_t k = 0; k < keys.size(); ++k) {
        // The unnamed table is the sole list entry of Root, as the other items there have keys, so
        // it is found at index 1.
        const luaplus::Value entry = keys[k].empty() ? root.Entry(1) : root.Field(keys[k]);
        if (keys[k].empty()) {
            EXPECT_EQ(script::ReadString(root, "", "<missing>"), "");
        }
        ASSERT_TRUE(entry.IsTable()) << "key " << k;
        EXPECT_EQ(script::ReadInt(entry, "Index", -1), static_cast<int32_t>(k));
        EXPECT_EQ(script::ReadString(entry, keys[k], "<missing>"), keys[k]) << "key " << k;
    }
    const luaplus::Value strs = root.Field("Strings");
    for (size_t i = 0; i < strings.size(); ++i)
        EXPECT_EQ(script::ReadString(strs, "s" + std::to_string(i), "<missing>"), strings[i]) << "string " << i;

    const luaplus::Value numbers = root.Field("Numbers");
    // (Lua shares one constant for 0 and -0 within a chunk, so the sign of
    // a zero is not kept; the values are equal.)
    for (size_t i = 0; i < floats.size(); ++i)
        EXPECT_EQ(script::ReadFloat(numbers, "f" + std::to_string(i), 12345.0f), floats[i]) << "float " << i;
    EXPECT_TRUE(std::isnan(script::ReadFloat(numbers, "nan", 0.0f)));
    EXPECT_EQ(script::ReadInt(numbers, "intMin", 0), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(script::ReadInt(numbers, "intMax", 0), std::numeric_limits<int32_t>::max());
    // Read as a double, because 4294967295 does not fit the int32_t that ReadInt returns.
    EXPECT_EQ(numbers.Field("uintMax").ToDouble(), 4294967295.0);
    const math::Vec2 v2 = script::ReadVec2(numbers, "v2", {});
    EXPECT_EQ(v2.x, 1e-7f);
    EXPECT_EQ(v2.y, 0.1f);
    const math::Vec4 v4 = script::ReadVec4(numbers, "v4", {});
    EXPECT_EQ(v4.x, 0.2f);
    EXPECT_EQ(v4.y, 1e-9f);
    EXPECT_EQ(v4.z, -3.0f);
    EXPECT_EQ(v4.w, 65504.5f);
}

TEST(WriteLuaRoundTrip, ASweepOfFloatPatternsReadsBack)
{
    std::vector<float> values;
    std::string text = "F = {\n";
    // The step is odd, so the low mantissa bits vary along with the exponent. It gives 202
    // patterns from 0 up to below infinity, and with both signs 404 floats, subnormals included.
    for (uint32_t bits = 0; bits < 0x7F800000u; bits += 0x00A1B2C3u) { // finite values only
        for (const uint32_t sign : {0u, 0x80000000u}) {
            const uint32_t pattern = bits | sign;
            float value;
            // Copying the bytes is the defined way to view an integer's bits as a float; a pointer
            // cast would break the aliasing rules.
            std::memcpy(&value, &pattern, sizeof value);
            values.push_back(value);
            text += WriteLua::FormatFloat(value) + ",\n";
        }
    }
    auto state = script::LoadUserText({"floats.lua", text + "}"});
    ASSERT_TRUE(state);
    const luaplus::Value read = state->Globals().Field("F");
    // A matching count shows that no entry was lost or split before values are compared by
    // position.
    ASSERT_EQ(read.Count(), static_cast<int32_t>(values.size()));
    // Lua lists start at 1, so values[i] is entry i + 1. The default 12345 would show an entry
    // that could not be read as a number.
    for (size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(script::ToFloat(read.Entry(static_cast<int32_t>(i + 1)), 12345.0f), values[i])
            << WriteLua::FormatFloat(values[i]);
}

// A zero is written without its sign: Lua folds the constants of a chunk
// that compare equal, so a -0 written before a 0 read the 0 back as -0 and
// a file written, read and written again differed.
TEST(WriteLuaRoundTrip, AZeroAfterANegativeZeroReadsBackAndWritesTheSame)
{
    for (const bool fixed : {false, true}) {
        SCOPED_TRACE(fixed ? "fixed" : "shortest");
        // Both number formats go through the same checks, as each has to drop the sign of a zero.
        const auto format = [fixed](float value) {
            return fixed ? WriteLua::FormatFixed(value) : WriteLua::FormatFloat(value);
        };
        EXPECT_EQ(format(-0.0f), "0.000000");
        // Only a zero loses its sign; other negative values keep it.
        EXPECT_EQ(format(-2.0f), "-2.000000");
        // With six fixed decimals -1e-9 rounds to zero as well, and printf would give it a minus
        // sign. Both negative values stand before the plain 0, the order in which a shared
        // constant would affect it.
        const std::string text = "F = { " + format(-0.0f) + ", " + format(-1e-9f) + ", " + format(0.0f) + " }";
        auto state = script::LoadUserText({"zeros.lua", text});
        ASSERT_TRUE(state);
        const luaplus::Value read = state->Globals().Field("F");
        const float last = script::ToFloat(read.Entry(3), 1.0f);
        EXPECT_EQ(last, 0.0f);
        // The comparison above cannot see a sign, since -0 equals 0. This one compares the text
        // that a second write would give.
        EXPECT_EQ(format(last), format(0.0f)) << text;
    }
}

TEST(WriteLuaFile, OpensWritesAndRefusesASecondOpen)
{
    testkit::TempDir dir;
    testkit::LogCapture log;
    WriteLua writer;
    ASSERT_TRUE(writer.Open(dir.Join("out.lua")));
    writer.WriteInt("Answer", 42);
    // The refused call leaves the first file open and usable, and creates nothing at the second
    // path.
    EXPECT_FALSE(writer.Open(dir.Join("other.lua")));
    EXPECT_TRUE(log.Contains("WriteLua file already open: unable to open at " + dir.Join("other.lua"),
                             util::MSG_WARNING));
    writer.Close();
    // Read only after Close(), since the text reaches its final name at that point.
    EXPECT_EQ(dir.ReadFile("out.lua"), "Answer = 42,\n");
    EXPECT_FALSE(dir.Exists("other.lua"));
}

TEST(WriteLuaFile, AFailedOpenBlocksUntilClose)
{
    testkit::TempDir dir;
    testkit::LogCapture log;
    WriteLua writer;
    // Missing folders are not made for this path, so the open fails. For a path in the mounted
    // content folder they are made.
    const std::string bad = dir.Join("no/such/folder/out.lua");
    EXPECT_FALSE(writer.Open(bad));
    EXPECT_TRUE(log.Contains("Unable to open WriteLua file at " + bad, util::MSG_WARNING)) << log.All();
    writer.WriteInt("Dropped", 1); // no file open: dropped quietly

    // A failed open still counts as open. The good path is refused until Close() resets the
    // writer.
    EXPECT_FALSE(writer.Open(dir.Join("good.lua")));
    EXPECT_TRUE(log.Contains("WriteLua file already open: unable to open at ", util::MSG_WARNING));
    writer.Close();
    ASSERT_TRUE(writer.Open(dir.Join("good.lua")));
    writer.WriteInt("Kept", 2);
    // CloseFile() ends the file but not the open condition: later writes are dropped and another
    // Open is refused. Only Close() makes the writer ready again.
    writer.CloseFile();
    writer.WriteInt("AfterClose", 3);
    EXPECT_FALSE(writer.Open(dir.Join("again.lua"))) << "the closed file object still blocks";
    writer.Close();
    EXPECT_EQ(dir.ReadFile("good.lua"), "Kept = 2,\n");
}

// Records nested under the global Root: `levels` tables below it, each
// after `siblings` empty unnamed tables; unnamed tables are list entries,
// named ones fields named Child. The innermost holds Mark = 7 and, with
// `pairs`, a list Pairs of that many two-number tables written line by
// line, as lists of points are. With `constants`, a global of that many
// distinct values comes first, so that Lua's compiler needs a register for
// every key.
struct Nesting {
    int levels;
    bool named;
    int siblings;
    int constants;
    int pairs = 0;
};

// Returns whether every write succeeded. The writer call stands before "&& ok", so later calls
// still run after a refusal and the writer is exercised in its failed condition too.
bool WriteNesting(WriteLua& writer, const Nesting& n)
{
    bool ok = true;
    if (n.constants > 0) {
        // The constants get a global table of their own, written before Root, so they take up
        // constant slots of the chunk without adding to the nesting.
        ok = writer.BeginTable("Constants") && ok;
        for (int i = 0; i < n.constants; ++i)
            ok = writer.WriteInt("k" + std::to_string(i), i) && ok;
        ok = writer.EndTable(false) && ok;
    }
    ok = writer.BeginTable("Root") && ok;
    // The siblings come before the child at each level, so they are already list entries when the
    // child is compiled.
    for (int level = 0; level < n.levels; ++level) {
        for (int s = 0; s < n.siblings; ++s)
            ok = writer.BeginTable("") && writer.EndTable(true) && ok;
        ok = writer.BeginTable(n.named ? "Child" : "") && ok;
    }
    ok = writer.WriteInt("Mark", 7) && ok;
    if (n.pairs > 0) {
        ok = writer.BeginTable("Pairs") && ok;
        // The pairs go in as raw lines, not through BeginTable, so the writer gets no call for the
        // small tables they contain.
        for (int i = 0; i < n.pairs; ++i)
            ok = writer.WriteLine("{ " + std::to_string(i) + ".5, " + std::to_string(i) + ".25 },") && ok;
        ok = writer.EndTable(true) && ok;
    }
    // One closing call for each level opened, with a comma because these tables lie inside Root.
    // Root itself is closed without one.
    for (int level = 0; level < n.levels; ++level)
        ok = writer.EndTable(true) && ok;
    return writer.EndTable(false) && ok;
}

// Walks the levels that WriteNesting made and returns Mark, or -1 when the path breaks off or the
// list of pairs has the wrong length. The -1 cannot be confused with the expected 7.
int32_t ReadMark(const luaplus::Value& root, const Nesting& n)
{
    luaplus::Value table = root;
    // Unnamed siblings take indices 1 to n.siblings, so the child follows them: with 49 siblings
    // it is entry 50.
    for (int level = 0; level < n.levels && table.IsTable(); ++level)
        table = n.named ? table.Field("Child") : table.Entry(n.siblings + 1);
    if (n.pairs > 0 && script::GetField(table, "Pairs").Count() != n.pairs)
        return -1;
    return script::ReadInt(table, "Mark", -1);
}

// What Lua could not read back is refused, logged and never handed out;
// everything accepted runs through the save reader and reads back.
TEST(WriteLuaRefusal, NestingPastWhatLuaCompilesIsRefused)
{
    struct Case {
        const char* what;
        Nesting nesting;
        bool accepted;
    };
    // Root counts towards the depth, hence kMaxNestedTables - 1 levels below it are the most.
    // Pairs is a level too: 97 named tables and Pairs make 98 and pass, 98 and Pairs make 99 and
    // fail. Lua holds list entries in registers until 50 are collected, so 49 siblings are still
    // pending while the child is compiled. Three levels hold 147 of them, four hold 196. With 50
    // they have been stored before the child begins, so 60 levels pass.
    const Case cases[] = {
        {"98 named tables below the root", {98, true, 0, 0}, true},
        {"99 named tables below the root", {99, true, 0, 0}, false},
        {"unnamed tables below the root, as deep as allowed", {WriteLua::kMaxNestedTables - 1, false, 0, 0}, true},
        {"unnamed tables below the root, one too deep", {WriteLua::kMaxNestedTables, false, 0, 0}, false},
        {"98 named tables after 300 constants", {98, true, 0, 300}, true},
        {"97 named tables after 300 constants, then 60 pairs", {97, true, 0, 300, 60}, true},
        {"98 named tables after 300 constants, then 60 pairs", {98, true, 0, 300, 60}, false},
        {"three levels of 49 pending entries", {3, false, 49, 300}, true},
        {"four levels of 49 pending entries", {4, false, 49, 300}, false},
        {"50 entries are stored at once, at 60 levels", {60, false, 50, 300}, true},
    };
    for (const Case& c : cases) {
        // Log and writer are new for each case, so a message or failure from one cannot satisfy
        // the next.
        testkit::LogCapture log;
        WriteLua writer;
        ASSERT_TRUE(writer.OpenMemory());
        EXPECT_EQ(WriteNesting(writer, c.nesting), c.accepted) << c.what;
        EXPECT_EQ(writer.Failed(), !c.accepted) << c.what;
        if (!c.accepted) {
            EXPECT_TRUE(log.Contains("WriteLua: tables nested too deeply to be read back", util::MSG_ERROR))
                << c.what << "\n" << log.All();
            EXPECT_EQ(writer.GetMemory(), nullptr) << c.what << ": an unreadable text is not handed out";
            EXPECT_FALSE(writer.Close()) << c.what;
            continue;
        }
        const std::string text = MemoryText(writer);
        auto state = script::LoadUserText({"nested.lua", text});
        ASSERT_TRUE(state) << c.what << "\n" << log.All();
        // Loading alone would not show that the values landed at the right depth, so Mark is
        // fetched from the innermost table.
        EXPECT_EQ(ReadMark(state->Globals().Field("Root"), c.nesting), 7) << c.what;
        EXPECT_TRUE(writer.Close()) << c.what;
    }
}

TEST(WriteLuaRefusal, AGlobalNeedsALuaName)
{
    struct Case {
        const char* what;
        // A plain function pointer is enough, because the lambdas below capture nothing.
        bool (*write)(WriteLua& writer);
        bool accepted;
    };
    // At the top level a name begins an assignment statement, so it has to be a Lua identifier
    // that is not reserved. Inside a table any string can be a key, which is why "with space" is
    // accepted within _Room2.
    const Case cases[] = {
        {"a global table with a Lua name",
         [](WriteLua& w) { return w.BeginTable("_Room2") && w.WriteInt("with space", 1) && w.EndTable(false); }, true},
        {"a global table named by words",
         [](WriteLua& w) { return w.BeginTable("not a name") && w.EndTable(false); }, false},
        {"a global table named by a reserved word",
         [](WriteLua& w) { return w.BeginTable("end") && w.EndTable(false); }, false},
        {"a global table named by a number", [](WriteLua& w) { return w.BeginTable("3") && w.EndTable(false); },
         false},
        {"a global item named by words", [](WriteLua& w) { return w.WriteInt("not a name", 1); }, false},
    };
    for (const Case& c : cases) {
        testkit::LogCapture log;
        WriteLua writer;
        ASSERT_TRUE(writer.OpenMemory());
        EXPECT_EQ(c.write(writer), c.accepted) << c.what;
        // Just one case is accepted, so its names are written out here. A further accepted case
        // would need a check of its own.
        if (c.accepted) {
            auto state = script::LoadUserText({"named.lua", MemoryText(writer)});
            ASSERT_TRUE(state) << c.what << "\n" << log.All();
            EXPECT_EQ(script::ReadInt(state->Globals().Field("_Room2"), "with space", 0), 1);
            continue;
        }
        EXPECT_TRUE(log.Contains("cannot name a global", util::MSG_ERROR)) << c.what << "\n" << log.All();
        EXPECT_EQ(writer.GetMemory(), nullptr) << c.what;
        EXPECT_FALSE(writer.WriteInt("Later", 1)) << c.what << ": nothing more is written";
    }
}

TEST(WriteLuaRefusal, AFailedFileIsRemovedAndTheNextOpenStartsAfresh)
{
    testkit::TempDir dir;
    testkit::LogCapture log;
    WriteLua writer;
    ASSERT_TRUE(writer.Open(dir.Join("bad.lua")));
    EXPECT_TRUE(writer.BeginTable("Room"));
    EXPECT_TRUE(writer.EndTable(false));
    // The refusal sticks. The EndTable after it fails too, and Close() reports the failure even
    // though the Room table before it was in order.
    EXPECT_FALSE(writer.BeginTable("no name"));
    EXPECT_FALSE(writer.EndTable(false));
    EXPECT_FALSE(writer.Close());
    EXPECT_FALSE(dir.Exists("bad.lua")) << "an unreadable file is not left behind";

    // The same writer object is opened again, and the earlier failure must not carry over to the
    // new file.
    ASSERT_TRUE(writer.Open(dir.Join("good.lua")));
    EXPECT_FALSE(writer.Failed());
    EXPECT_TRUE(writer.BeginTable("Room") && writer.EndTable(false));
    EXPECT_TRUE(writer.Close());
    EXPECT_EQ(dir.ReadFile("good.lua"), "Room =\n{\n}\n");

    // A full disk shows when the file is closed.
    const std::string full = testkit::FullDevice(dir, "full.lua");
    ASSERT_FALSE(full.empty());
    ASSERT_TRUE(writer.Open(full));
    // The writes themselves report success on the full device, so a caller that ignores the result
    // of Close() would miss the loss.
    EXPECT_TRUE(writer.BeginTable("Room") && writer.EndTable(false));
    EXPECT_FALSE(writer.Close());
    EXPECT_TRUE(log.Contains("WriteLua: unable to write " + full, util::MSG_ERROR)) << log.All();
    // Cleaning up after a failed write removes an ordinary file but has to leave a device in
    // place.
    EXPECT_TRUE(testkit::IsDevice(full));
}

// A file is written whole or not at all: the text goes beside it and takes
// its place only once complete, so a failed write leaves the old file as it
// was; a content file goes to the mounted content folder, its folders made.
TEST(WriteLuaFile, AFailedWriteLeavesTheOldFileAsItWas)
{
    testkit::TempDir dir;
    testkit::LogCapture log;
    ASSERT_TRUE(dir.WriteFile("kept.lua", "Old = 1,\n"));
    {
        WriteLua writer;
        ASSERT_TRUE(writer.Open(dir.Join("kept.lua")));
        EXPECT_TRUE(writer.WriteInt("New", 2));
        EXPECT_EQ(dir.ReadFile("kept.lua"), "Old = 1,\n") << "untouched while the new text is written";
        // A refusal after a valid item: the text already holds "New = 2", and none of it may reach
        // kept.lua.
        EXPECT_FALSE(writer.BeginTable("no name"));
        EXPECT_FALSE(writer.Close());
    }
    EXPECT_EQ(dir.ReadFile("kept.lua"), "Old = 1,\n") << "a refused text changes nothing";
    // The text is collected under the final name with ".tmp" added, and a refused text must not
    // leave that file behind.
    EXPECT_FALSE(dir.Exists("kept.lua.tmp"));

    // The place of the text beside the file is taken: nothing can be written.
    ASSERT_TRUE(dir.WriteFile("kept.lua.tmp/x", ""));
    // Writing kept.lua.tmp/x made a folder of the name the writer needs, so the open fails before
    // the old file is touched.
    WriteLua blocked;
    EXPECT_FALSE(blocked.Open(dir.Join("kept.lua")));
    EXPECT_TRUE(log.Contains("Unable to open WriteLua file at " + dir.Join("kept.lua"), util::MSG_WARNING));
    blocked.Close();
    EXPECT_EQ(dir.ReadFile("kept.lua"), "Old = 1,\n");

    // The successful path for comparison: the text takes its final name and no .tmp file remains.
    WriteLua writer;
    ASSERT_TRUE(writer.Open(dir.Join("fresh.lua")));
    writer.WriteInt("Fresh", 3);
    EXPECT_TRUE(writer.Close());
    EXPECT_EQ(dir.ReadFile("fresh.lua"), "Fresh = 3,\n");
    EXPECT_FALSE(dir.Exists("fresh.lua.tmp"));
}

TEST(WriteLuaFile, AContentFileGoesToTheContentFolderWithItsFolders)
{
    testkit::TempDir dir;
    // Writing a placeholder file makes the content folder, which has to exist before it is
    // mounted.
    ASSERT_TRUE(dir.WriteFile("content/.keep", ""));
    // Relative paths now resolve inside the temp folder, so step.lua and any stray layouts folder
    // can be looked for there.
    testkit::WorkingFolder here(dir.Path());
    vfs::VFS& files = vfs::VFS::Instance();
    ASSERT_TRUE(files.MountContentFolder(dir.Join("content")));
    {
        WriteLua writer;
        // Neither layouts nor layouts/new exists yet. A relative path goes below the mounted
        // folder and both are made on the way.
        ASSERT_TRUE(writer.Open("layouts/new/room.lua"));
        writer.WriteInt("Made", 1);
        EXPECT_TRUE(writer.Close());
    }
    {
        // The run's own files stay in the working folder.
        vfs::VFS::WorkingFolderWrites run(files);
        // Declared after the guard, so the writer is destroyed first and its file is opened and
        // closed while writes still go to the working folder.
        WriteLua writer;
        ASSERT_TRUE(writer.Open("step.lua"));
        writer.WriteInt("Step", 1);
        EXPECT_TRUE(writer.Close());
    }
    // The VFS is a single shared instance, so the mount is undone here and does not reach later
    // tests or outlast the temp folder.
    files.UnmountContentFolder();
    EXPECT_EQ(dir.ReadFile("content/layouts/new/room.lua"), "Made = 1,\n");
    // Checks the place not meant as well: each file must be in one folder and absent from the
    // other.
    EXPECT_FALSE(dir.Exists("layouts"));
    EXPECT_EQ(dir.ReadFile("step.lua"), "Step = 1,\n");
    EXPECT_FALSE(dir.Exists("content/step.lua"));
}

} // namespace
