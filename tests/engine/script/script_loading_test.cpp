// Creating states with the engine's functions and running script files and
// buffers in them; untrusted text from the user's folder.
#include "engine/script/script_helper.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/script/state_holder.h"
#include "engine/util/log.h"
#include "platform/luaplus/lua_state.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/log_capture.h"

namespace {

using testkit::CompileLua;

class ScriptLoading : public ::testing::Test {
protected:
    // The preference is shared by the whole process. It is reset before and after each test, so a
    // test that turns it on cannot change which file another one loads.
    void SetUp() override { script::SetPreferCompiled(false); }
    void TearDown() override { script::SetPreferCompiled(false); }

    std::string GlobalText(luaplus::State& state, const char* name)
    {
        return state.Globals().Field(name).ToString("<none>");
    }

    testkit::MemoryScriptSource files_;
    testkit::LogCapture log_;
};

// This allocator serves Lua states, so it has to follow Lua's contract: one function allocates,
// resizes and frees, and a size of zero gives back null.
TEST(LuaAlloc, NewBlocksStartZeroedGrowingKeepsContentSizeZeroFrees)
{
    auto* block = static_cast<unsigned char*>(script::LuaAlloc(nullptr, 64));
    ASSERT_NE(block, nullptr);
    for (int i = 0; i < 64; ++i)
        ASSERT_EQ(block[i], 0) << i;
    // The pattern differs from the zeros of a new block, so finding it after the growth proves the
    // bytes were carried over and not cleared.
    std::memset(block, 0xAB, 64);
    // The result replaces the old pointer, since growing may move the block and leave the old
    // address invalid.
    block = static_cast<unsigned char*>(script::LuaAlloc(block, 4096));
    ASSERT_NE(block, nullptr);
    for (int i = 0; i < 64; ++i)
        ASSERT_EQ(block[i], 0xAB) << i;
    EXPECT_EQ(script::LuaAlloc(block, 0), nullptr);
    EXPECT_EQ(script::LuaAlloc(nullptr, 0), nullptr);
}

TEST_F(ScriptLoading, EveryStateGetsTheEngineFunctions)
{
    for (bool libraries : {false, true}) {
        auto state = script::CreateState(libraries);
        ASSERT_TRUE(state);
        for (const char* name : {"LOG", "_ALERT", "print", "dofile"})
            EXPECT_TRUE(state->Globals().Field(name).IsFunction()) << name;
        // The string table is there only when libraries are asked for, which shows that the flag
        // controls the standard libraries and not the engine's own functions.
        EXPECT_EQ(state->Globals().Field("string").IsTable(), libraries);
    }
}

TEST_F(ScriptLoading, PrintJoinsStringsAndNumbersIntoOneScriptEntry)
{
    struct Case {
        const char* call;
        const char* expected; // null: nothing is logged
    };
    // Arguments are joined without a separator, and nil, tables and booleans are left out: 2.5,
    // 'b', {}, true gives "2.5b". A call with nothing printable writes no entry, not an empty one.
    const Case cases[] = {
        {"print('a', 1, nil)", "a1"},
        {"LOG(2.5, 'b', {}, true)", "2.5b"},
        {"_ALERT('z')", "z"},
        {"print(nil, {})", nullptr},
        {"print()", nullptr},
    };
    // The standard library's print is replaced too.
    for (bool libraries : {false, true}) {
        auto state = script::CreateState(libraries);
        for (const Case& c : cases) {
            log_.Clear();
            ASSERT_TRUE(script::DoScriptBuffer(*state, {"print.lua", c.call})) << log_.All();
            const int printed = log_.Count("", util::MSG_SCRIPT);
            if (!c.expected) {
                EXPECT_EQ(printed, 0) << c.call << "\n" << log_.All();
                continue;
            }
            ASSERT_EQ(printed, 1) << c.call << "\n" << log_.All();
            for (const auto& line : log_.Lines()) {
                if (line.level == util::MSG_SCRIPT) { // no source prefix on script output
                    // Searching backwards from position 0 can match only at the start, so this is
                    // a prefix test. It fails if a source location comes first but allows text
                    // after the expected part.
                    EXPECT_EQ(line.text.rfind(c.expected, 0), 0u) << line.text;
                }
            }
        }
    }
}

TEST_F(ScriptLoading, DofileRunsAFileInTheCallingState)
{
    files_.Put("inner.lua", "from_inner = 'yes'");
    auto state = script::CreateState(false);
    ASSERT_TRUE(script::DoScriptBuffer(*state, {"outer.lua", "r = dofile('inner.lua')"}));
    // The global set by the inner file is visible to the caller because both run in the same
    // state. This is how a dofile passes on results, as its return value is nil.
    EXPECT_EQ(GlobalText(*state, "from_inner"), "yes");
    EXPECT_TRUE(state->Globals().Field("r").IsNil()); // nothing comes back
}

TEST_F(ScriptLoading, DofileWithoutAFileNameLogsAndGoesOn)
{
    auto state = script::CreateState(false);
    for (const char* call : {"dofile()", "dofile(5)", "dofile({})"}) {
        log_.Clear();
        // The assignment follows the call in the same chunk, so the chunk succeeds and sets after
        // only if a bad dofile does not raise an error.
        const std::string source = std::string(call) + " after = 1";
        ASSERT_TRUE(script::DoScriptBuffer(*state, {"d.lua", source})) << call;
        EXPECT_EQ(log_.Count("Unable to load file!", util::MSG_SCRIPT), 1) << call << "\n" << log_.All();
        EXPECT_EQ(state->Globals().Field("after").ToInt(), 1);
    }
    log_.Clear();
    ASSERT_TRUE(script::DoScriptBuffer(*state, {"d.lua", "dofile('missing.lua')"}));
    EXPECT_TRUE(log_.Contains("Unable to load script file missing.lua", util::MSG_SCRIPT)) << log_.All();
}

// Loading costs no instructions: a file that loads itself twice would
// double its loads with every level, far past any instruction bound.
TEST_F(ScriptLoading, DofileLoadsAreBoundedForEachScript)
{
    // Each run of self.lua asks for two more, so n levels would need 2^n loads, over a million at
    // level 20.
    files_.Put("self.lua", "dofile('self.lua') dofile('self.lua')");
    files_.Put("helper.lua", "helped = (helped or 0) + 1");
    auto state = script::CreateState(false);
    // The second round uses the same state again and must also reach exactly 256, so the count
    // belongs to the outer script and not to the state.
    for (int run = 0; run < 2; ++run) {
        log_.Clear();
        // The result is left unchecked; what matters here is how many loads were logged.
        script::DoScriptBuffer(*state, {"outer.lua", "dofile('self.lua')"});
        // A load that fails still uses up one of the 256, so successes and failures are added
        // together.
        const int loads = log_.Count("LUA Script loaded from self.lua", util::MSG_INIT) +
                          log_.Count("Unable to parse script file self.lua", util::MSG_SCRIPT);
        EXPECT_EQ(loads, 256) << "run " << run;
        EXPECT_EQ(log_.Count("dofile self.lua refused: more than 256 files loaded by one script", util::MSG_ERROR), 1)
            << "once, whatever else is refused";
    }
    // The state has just used up its allowance twice, yet a new script can load files again. Both
    // calls run the same file, so helped goes from nil to 1 and then to 2.
    ASSERT_TRUE(script::DoScriptBuffer(*state, {"outer.lua", "dofile('helper.lua') dofile('helper.lua')"}));
    EXPECT_EQ(state->Globals().Field("helped").ToInt(), 2) << "each script has its own allowance";
}

TEST_F(ScriptLoading, LoadScriptFileLogsEachOutcome)
{
    files_.Put("good.lua", "x = 1");
    files_.Put("bad.lua", "x = = 1");
    files_.Put("throws.lua", "\nx = nil .. 'a'");
    auto state = script::CreateState(false);

    EXPECT_FALSE(script::LoadScriptFile(*state, ""));
    EXPECT_TRUE(log_.Contains("scripthelper(", util::MSG_ERROR));
    EXPECT_TRUE(log_.Contains("Failed to load script file . Program may become unstable.", util::MSG_ERROR));

    EXPECT_FALSE(script::LoadScriptFile(*state, "absent.lua"));
    EXPECT_TRUE(log_.Contains("Unable to load script file absent.lua", util::MSG_SCRIPT));

    // The log is emptied between outcomes so that a message from an earlier load cannot satisfy a
    // later check.
    log_.Clear();
    EXPECT_FALSE(script::LoadScriptFile(*state, "bad.lua"));
    EXPECT_TRUE(log_.Contains("bad.lua:1:", util::MSG_ERROR)) << log_.All(); // Lua's own text
    EXPECT_TRUE(log_.Contains("Unable to parse script file bad.lua", util::MSG_SCRIPT)) << log_.All();

    log_.Clear();
    // This file parses and fails only when it runs, but the closing message is the same as for a
    // syntax error. Only Lua's own text tells the two apart.
    EXPECT_FALSE(script::LoadScriptFile(*state, "throws.lua"));
    EXPECT_TRUE(log_.Contains("throws.lua:2: attempt to concatenate", util::MSG_ERROR)) << log_.All();
    EXPECT_TRUE(log_.Contains("Unable to parse script file throws.lua", util::MSG_SCRIPT));

    log_.Clear();
    EXPECT_TRUE(script::LoadScriptFile(*state, "good.lua"));
    EXPECT_TRUE(log_.Contains("LUA Script loaded from good.lua", util::MSG_INIT)) << log_.All();
}

// A content script that runs far longer than any data file: about a hundred
// million steps, ended by the bounds well before that.
constexpr const char* kRunaway = "for i = 1, 1e8 do end finished = true";

TEST_F(ScriptLoading, ContentScriptsStopAtTheDataLimits)
{
    files_.Put("runaway.lua", kRunaway);
    struct Case {
        const char* loader;
        std::function<bool()> load;
    };
    // Each route makes its own state. Where CreateState is dereferenced in place, the temporary
    // owner lives until the whole expression ends, so the state outlasts the load.
    const Case cases[] = {
        {"LoadScriptFile", [] { return script::LoadScriptFile(*script::CreateState(false), "runaway.lua"); }},
        {"a buffer", [] { return script::DoScriptBuffer(*script::CreateState(false), {"runaway.lua", kRunaway}); }},
        {"dofile", [] {
             auto state = script::CreateState(false);
             // The outer script might succeed although the inner one was stopped, so the case also
             // looks at finished, which is set only if the loop ran to its end.
             return script::DoScriptBuffer(*state, {"outer.lua", "dofile('runaway.lua')"}) &&
                    state->Globals().Field("finished").IsBoolean();
         }},
        {"a state holder", [] { return script::StateHolder().LoadScript("runaway.lua"); }},
    };
    for (const Case& c : cases) {
        log_.Clear();
        EXPECT_FALSE(c.load()) << c.loader;
        // The loop's 1e8 rounds are at least five times the limit, even at one instruction a
        // round. The message names the file that ran too long, also when another script called it.
        EXPECT_TRUE(log_.Contains("runaway.lua: instruction limit of 20000000 reached", util::MSG_ERROR))
            << c.loader << "\n" << log_.All();
    }
}

TEST_F(ScriptLoading, TheCompiledFileIsUsedOnlyWhilePreferred)
{
    const std::string compiled = CompileLua("from = 'compiled'");
    // Precompiled Lua chunks begin with these four bytes. Without this check, a helper that failed
    // to compile would make the later results misleading.
    ASSERT_EQ(compiled.rfind("\x1bLua", 0), 0u);
    files_.Put("both.lua", "from = 'text'");
    files_.Put("both.luac", compiled);
    files_.Put("textonly.lua", "from = 'text'");

    struct Case {
        const char* name;
        bool prefer;
        const char* from;
        const char* fileRead;
    };
    // With the preference on, both.lua leads to both.luac, while textonly.lua has no compiled
    // partner and falls back to the text without an error.
    const Case cases[] = {
        {"both.lua", false, "text", "both.lua"},
        {"both.lua", true, "compiled", "both.luac"},
        {"textonly.lua", true, "text", "textonly.lua"},
    };
    for (const Case& c : cases) {
        script::SetPreferCompiled(c.prefer);
        auto state = script::CreateState(false);
        const size_t readsBefore = files_.ReadLog().size();
        ASSERT_TRUE(script::LoadScriptFile(*state, c.name)) << c.name << "\n" << log_.All();
        EXPECT_EQ(GlobalText(*state, "from"), c.from) << c.name << " prefer " << c.prefer;
        EXPECT_EQ(files_.ReadLog().back(), c.fileRead);
        // This holds for the fallback too, so looking for the absent compiled file must not count
        // as a read.
        EXPECT_EQ(files_.ReadLog().size(), readsBefore + 1) << "only one file is read";
        EXPECT_TRUE(log_.Contains(std::string("LUA Script loaded from ") + c.fileRead, util::MSG_INIT));
    }
}

TEST_F(ScriptLoading, UserTextRunsBareAsTextOnly)
{
    auto state = script::LoadUserText({"save.lua", "Saved = { Room = 'hall', Count = 3 }"});
    ASSERT_TRUE(state) << log_.All();
    EXPECT_EQ(state->Globals().Field("Saved").Field("Room").ToString(), "hall");
    // The state holds neither the engine's functions nor Lua's basic library. User text can build
    // tables and assign globals but finds nothing to call.
    for (const char* name : {"dofile", "print", "LOG", "_ALERT", "loadstring", "pairs"})
        EXPECT_TRUE(state->Globals().Field(name).IsNil()) << name;
}

TEST_F(ScriptLoading, UserTextRefusesPrecompiledChunks)
{
    const std::string compiled = CompileLua("Saved = { Room = 'hall' }");
    ASSERT_FALSE(compiled.empty());
    EXPECT_FALSE(script::LoadUserText({"save.lua", compiled}));
    EXPECT_TRUE(log_.Contains("save.lua: precompiled chunk refused", util::MSG_ERROR)) << log_.All();
    EXPECT_TRUE(log_.Contains("Unable to parse script file save.lua", util::MSG_SCRIPT));

    // The program's own compiled scripts still run.
    auto state = script::CreateState(false);
    // The same bytes that LoadUserText refused are accepted here, so the refusal belongs to the
    // path for user text and not to the Lua state in general.
    EXPECT_TRUE(script::DoScriptBuffer(*state, {"own.luac", compiled}));
    EXPECT_EQ(state->Globals().Field("Saved").Field("Room").ToString(), "hall");
}

TEST_F(ScriptLoading, UserTextThatNeverEndsOrGrowsWithoutEndIsRefused)
{
    struct Case {
        const char* text;
        const char* reason;
    };
    // Each limit catches what the other would miss. The empty loop uses no memory, and the
    // doubling string passes a gigabyte after about 30 short rounds, far below any instruction
    // bound. The growing table gets there by many small steps.
    const Case cases[] = {
        {"Saved = {} while true do end", "save.lua: instruction limit of "},
        {"Saved = {} local s = 'x' while true do s = s .. s end", "save.lua: memory limit of "},
        {"Saved = {} local i = 0 while true do i = i + 1 Saved[i] = i end", "save.lua: memory limit of "},
    };
    for (const Case& c : cases) {
        log_.Clear();
        EXPECT_FALSE(script::LoadUserText({"save.lua", c.text})) << c.text;
        // The expected text stops before the number, so the limits can be tuned without touching
        // these cases.
        EXPECT_TRUE(log_.Contains(c.reason, util::MSG_ERROR)) << log_.All();
        EXPECT_TRUE(log_.Contains("Unable to parse script file save.lua", util::MSG_SCRIPT)) << log_.All();
    }
}

TEST_F(ScriptLoading, UserTextOfAFarLargerSaveThanAnyRealOneStillLoads)
{
    // About 1.3 MB of records in the writer's form, far more than a save
    // holds.
    std::string text = "Saved = {\n";
    // Each record takes around 130 bytes, which gives the total above. Anyone lowering the
    // instruction or memory bound must keep this text loading.
    for (int i = 0; i < 10000; ++i)
        text += "\t{ Room = \"room_" + std::to_string(i) + "\", Found = { 1, 2, 3, 4, 5, 6, 7, 8 }, Done = true, "
                "Time = 12.5, Items = { Key = \"key_" + std::to_string(i) + "\", Count = 3 } },\n";
    text += "}\n";
    auto state = script::LoadUserText({"save.lua", text});
    ASSERT_TRUE(state) << log_.All();
    // Records are written from 0 but Lua counts entries from 1, so entry 10000 is the one named
    // room_9999. Finding it shows that the text was read to its end.
    EXPECT_EQ(state->Globals().Field("Saved").Entry(10000).Field("Room").ToString(), "room_9999");
}

TEST_F(ScriptLoading, UserTextCannotReachFiles)
{
    files_.Put("secret.lua", "leaked = true");
    EXPECT_FALSE(script::LoadUserText({"save.lua", "dofile('secret.lua')"}));
    EXPECT_TRUE(log_.Contains("attempt to call global 'dofile'", util::MSG_ERROR)) << log_.All();
    // The call fails on the missing function before any file is looked up, so the count of reads
    // stays at zero.
    EXPECT_EQ(files_.Reads("secret.lua"), 0);
}

} // namespace
