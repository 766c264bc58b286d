// States: creation with and without the libraries over our allocator,
// running chunks, refusing precompiled ones as text only, native functions.
#include "platform/luaplus/lua_state.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/platform/luaplus/collected_errors.h"

namespace {

using luatest::CollectError;
using luatest::g_errors;

// Joins the collected texts for a failure message, one to a line, so that a run which should have
// been Ok shows what Lua had to say. With nothing collected it gives an empty string.
std::string AllErrors()
{
    std::string all;
    for (const std::string& e : g_errors)
        all += e + "\n";
    return all;
}

// Empties the shared list first, so error counts begin at zero with each new state, even when a
// test makes several. The hook goes on only after Create, so a chunk must not be run before this
// returns. A null state is handed back as it is.
std::unique_ptr<luaplus::State> NewState(bool libraries = false)
{
    g_errors.clear();
    std::unique_ptr<luaplus::State> state = luaplus::State::Create(libraries);
    if (state)
        state->SetErrorHook(&CollectError);
    return state;
}

TEST(LuaState, BareStateHasNoLibrariesAndFullStateHasThem)
{
    auto bare = NewState(false);
    ASSERT_TRUE(bare);
    // dofile and setmetatable belong to the base library, so this list shows that even the base
    // library is left out, not just the string and table libraries.
    for (const char* name : {"print", "pairs", "dofile", "string", "table", "setmetatable"})
        EXPECT_TRUE(bare->Globals().Field(name).IsNil()) << name;

    auto full = NewState(true);
    ASSERT_TRUE(full);
    EXPECT_TRUE(full->Globals().Field("string").IsTable());
    EXPECT_TRUE(full->Globals().Field("print").IsFunction());
}

// Counts the blocks alive through the allocator, to see that Lua takes all
// its memory from it and gives it all back.
int g_liveBlocks = 0;
// Counts resizing and freeing calls too, so it rises even where the number of live blocks ends up
// where it was.
int g_allocatorCalls = 0;

// Follows Lua's allocator contract: size zero frees, a null block asks for a new one, anything
// else resizes. Only the first two change the live count: null to 16 bytes adds one, 16 to 64
// leaves it, 64 to zero takes one off.
void* CountingAlloc(void* block, size_t newSize)
{
    ++g_allocatorCalls;
    if (newSize == 0) {
        // Freeing a null block gives nothing back, so it must not lower the count.
        if (block)
            --g_liveBlocks;
        std::free(block);
        return nullptr;
    }
    if (!block)
        ++g_liveBlocks;
    return std::realloc(block, newSize);
}

TEST(LuaState, AllMemoryGoesThroughTheGivenAllocator)
{
    // The counters are globals and keep their values when the test is repeated in one process, so
    // they start from zero here.
    g_liveBlocks = 0;
    g_allocatorCalls = 0;
    {
        // NewState takes no allocator, so this test creates its state itself and has to clear the
        // error list and set the hook by hand.
        auto state = luaplus::State::Create(true, &CountingAlloc);
        ASSERT_TRUE(state);
        g_errors.clear();
        state->SetErrorHook(&CollectError);
        EXPECT_EQ(state->Run("t = {} for i = 1, 100 do t[i] = tostring(i) end", "fill"), luaplus::RunResult::Ok);
        EXPECT_GT(g_liveBlocks, 0);

        // Under a memory bound too, where the blocks are counted as well.
        luaplus::RunLimits limits;
        limits.memoryBytes = 1 << 20;
        const int callsBefore = g_allocatorCalls;
        // The minus sign matters: Lua keeps one copy of equal short strings, and t still holds "1"
        // to "100". Those would need no new memory, while "-1" to "-100" are a hundred new
        // strings, which is what the count below relies on.
        EXPECT_EQ(state->Run("u = {} for i = 1, 100 do u[i] = tostring(-i) end", "bounded", luaplus::ChunkMode::Any,
                             limits),
                  luaplus::RunResult::Ok)
            << AllErrors();
        EXPECT_GT(g_allocatorCalls - callsBefore, 100);
        // The string doubles from one byte, so after twenty rounds it would hold 2^20 = 1048576
        // bytes, the whole bound. The loop therefore ends by the twentieth round at the latest.
        EXPECT_EQ(state->Run("s = 'x' while true do s = s .. s end", "greedy", luaplus::ChunkMode::Any, limits),
                  luaplus::RunResult::MemoryLimit);
    }
    EXPECT_GT(g_allocatorCalls, 100);
    // The block above has closed and destroyed the state, so what is still counted here would be a
    // leak. That includes whatever the run stopped by its memory bound had allocated.
    EXPECT_EQ(g_liveBlocks, 0);
}

TEST(LuaState, RunReportsEachOutcomeAndRoutesTheErrorText)
{
    struct Case {
        const char* source;
        luaplus::RunResult result;
        const char* errorFragment; // null: no error expected
    };
    const Case cases[] = {
        {"x = 1", luaplus::RunResult::Ok, nullptr},
        {"", luaplus::RunResult::Ok, nullptr},
        {"x = ", luaplus::RunResult::SyntaxError, "demo.lua:1:"},
        {"\n\nx = nil + 1", luaplus::RunResult::RuntimeError, "demo.lua:3: attempt to perform arithmetic"},
        {"local t = nil\nt.x = 1", luaplus::RunResult::RuntimeError, "demo.lua:2: attempt to index"},
        {"for i = 1, 3 do if i == 2 then continue end x = i end", luaplus::RunResult::Ok, nullptr},
    };
    for (const Case& c : cases) {
        auto state = NewState();
        ASSERT_TRUE(state);
        EXPECT_EQ(state->Run(c.source, "demo.lua"), c.result) << c.source;
        if (c.errorFragment) {
            // One failed run must call the hook exactly once. The assertion also guards the read
            // of the first element below.
            ASSERT_EQ(g_errors.size(), 1u) << c.source;
            EXPECT_NE(g_errors[0].find(c.errorFragment), std::string::npos) << g_errors[0];
        } else {
            EXPECT_TRUE(g_errors.empty()) << AllErrors();
        }
    }
}

TEST(LuaState, AnErrorObjectThatIsNoStringStillReportsAText)
{
    auto state = NewState(true);
    // The error value is a table, which carries neither text nor position, so a fixed text is
    // expected in place of the usual chunk name and line. The libraries are needed for error
    // itself.
    EXPECT_EQ(state->Run("error({})", "demo.lua"), luaplus::RunResult::RuntimeError);
    ASSERT_EQ(g_errors.size(), 1u);
    EXPECT_EQ(g_errors[0], "(error object is not a string)");
}

// A vararg function with many fixed parameters, called with none from a
// fresh coroutine's small stack: its parameters are copied above the
// missing arguments, which once wrote past the stack and broke the heap.
TEST(LuaState, AVarargCallWithManyMissingParametersStaysInsideTheStack)
{
    std::string params;
    for (int i = 1; i <= 189; ++i)
        params += "a" + std::to_string(i) + ", ";
    // f is called without arguments, so select must count 0 and a189, the last parameter and thus
    // the farthest slot, must read nil. Each round makes a new coroutine to start from a fresh
    // stack. A round that goes wrong is not counted, so n reaches 50 only if all were right.
    const std::string script = "local function f(" + params + "...) return select('#', ...), a189 end\n"
                               "n = 0\n"
                               "for i = 1, 50 do\n"
                               "  local co = coroutine.create(function() return f() end)\n"
                               "  local ok, count, last = coroutine.resume(co)\n"
                               "  if ok and count == 0 and last == nil then n = n + 1 end\n"
                               "end\n";
    auto state = NewState(true);
    EXPECT_EQ(state->Run(script, "varargs.lua"), luaplus::RunResult::Ok) << AllErrors();
    EXPECT_EQ(state->Globals().Field("n").ToInt(), 50);
}

TEST(LuaState, FailedRunsLeaveTheStateUsable)
{
    // All three runs share one state on purpose: the last one shows that neither the syntax error
    // nor the runtime error before it left anything behind that stops a good chunk.
    auto state = NewState();
    EXPECT_EQ(state->Run("x = ", "a"), luaplus::RunResult::SyntaxError);
    EXPECT_EQ(state->Run("x = {} .. 1", "b"), luaplus::RunResult::RuntimeError);
    EXPECT_EQ(state->Run("y = 2", "c"), luaplus::RunResult::Ok);
    EXPECT_EQ(state->Globals().Field("y").ToInt(), 2);
}

TEST(LuaState, TextOnlyRefusesPrecompiledChunks)
{
    // The signature's first byte alone makes Lua read a chunk as precompiled.
    const std::string signature("\x1bLua\x51\x00\x01\x04\x08\x04\x08\x00", 12);
    // The three inputs are a whole header, the lone first byte, and that byte before what would
    // otherwise be valid source. The last is refused as well, since the text after the byte does
    // not count.
    for (const std::string& bytes : {signature, std::string("\x1b"), std::string("\x1bx = 1")}) {
        auto state = NewState();
        EXPECT_EQ(state->Run(bytes, "save.lua", luaplus::ChunkMode::TextOnly), luaplus::RunResult::RefusedBinary);
        ASSERT_EQ(g_errors.size(), 1u);
        EXPECT_NE(g_errors[0].find("save.lua: precompiled chunk refused"), std::string::npos) << g_errors[0];
        // Not refused when any chunk is allowed: the loader looks at it.
        EXPECT_NE(state->Run(bytes, "save.lua", luaplus::ChunkMode::Any), luaplus::RunResult::RefusedBinary);
    }

    // Only the first byte decides. With a space before it the chunk goes to the parser, which
    // finds no valid token and reports a syntax error. Inside a string literal the same byte is
    // ordinary data and arrives unchanged.
    auto state = NewState();
    EXPECT_EQ(state->Run(" \x1b", "text.lua", luaplus::ChunkMode::TextOnly), luaplus::RunResult::SyntaxError);
    EXPECT_EQ(state->Run("x = 'a\x1b'", "text.lua", luaplus::ChunkMode::TextOnly), luaplus::RunResult::Ok);
    EXPECT_EQ(state->Globals().Field("x").ToString(), "a\x1b");
}

TEST(LuaState, InstructionLimitStopsARunAndLeavesTheStateUsable)
{
    luaplus::RunLimits limits;
    limits.instructions = 10000;
    auto state = NewState(true);
    // Caught errors do not buy more time: every later count fails again.
    for (const char* endless : {"while true do end", "while true do pcall(function() while true do end end) end"}) {
        g_errors.clear();
        EXPECT_EQ(state->Run(endless, "save.lua", luaplus::ChunkMode::TextOnly, limits),
                  luaplus::RunResult::InstructionLimit)
            << endless;
        // In the second chunk pcall catches the failure over and over, yet the hook hears of it
        // once for the whole run.
        ASSERT_EQ(g_errors.size(), 1u) << AllErrors();
        EXPECT_EQ(g_errors[0], "save.lua: instruction limit of 10000 reached");
    }

    // Each run has a budget of its own, and a run without limits has none.
    const char* counted = "n = 0 for i = 1, 1000 do n = n + i end";
    // At a handful of instructions a round, a thousand rounds fit into 10000. They cannot fit into
    // the 500 set below, as each round takes at least one.
    EXPECT_EQ(state->Run(counted, "short", luaplus::ChunkMode::Any, limits), luaplus::RunResult::Ok) << AllErrors();
    EXPECT_EQ(state->Run(counted, "short", luaplus::ChunkMode::Any, limits), luaplus::RunResult::Ok) << AllErrors();
    limits.instructions = 500;
    EXPECT_EQ(state->Run(counted, "short", luaplus::ChunkMode::Any, limits), luaplus::RunResult::InstructionLimit);
    // A hundred thousand rounds need far more than either bound used before, so finishing shows
    // that no limit stays on the state after its run.
    EXPECT_EQ(state->Run("n = 0 for i = 1, 100000 do n = n + 1 end", "long"), luaplus::RunResult::Ok) << AllErrors();
    EXPECT_EQ(state->Globals().Field("n").ToInt(), 100000);
}

TEST(LuaState, MemoryLimitStopsLoadingAndRunningAndIsLiftedAfterwards)
{
    luaplus::RunLimits limits;
    limits.memoryBytes = 1 << 20;
    auto state = NewState();
    const std::string doubling = "s = 'x' while true do s = s .. s end";
    const std::string filling = "t = {} local i = 0 while true do i = i + 1 t[i] = i end";
    // Never run, but its code alone outgrows the limit while it is parsed.
    std::string constructor = "big = {";
    for (int i = 0; i < 200000; ++i)
        constructor += "1,";
    constructor += "}";
    const std::string parsedOnly = "if false then " + constructor + " end";
    // One state takes the three chunks in turn. A stopped run keeps the globals it had assigned,
    // so s and t still hold memory when the next begins, until the clearing run further down drops
    // them.
    for (const std::string& greedy : {doubling, filling, parsedOnly}) {
        g_errors.clear();
        EXPECT_EQ(state->Run(greedy, "save.lua", luaplus::ChunkMode::TextOnly, limits),
                  luaplus::RunResult::MemoryLimit)
            << greedy.substr(0, 40);
        ASSERT_EQ(g_errors.size(), 1u) << AllErrors();
        // The text names the bound, 1 << 20 = 1048576, and not the amount that was reached.
        EXPECT_EQ(g_errors[0], "save.lua: memory limit of 1048576 bytes reached");
    }

    // A chunk that catches the error and finishes still failed.
    auto full = NewState(true);
    // pcall comes from the libraries, which the first state lacks, hence a second state here.
    EXPECT_EQ(full->Run("pcall(function() " + doubling + " end) done = true", "save.lua", luaplus::ChunkMode::Any,
                        limits),
              luaplus::RunResult::MemoryLimit);

    // Without the limit the same state grows past it.
    EXPECT_EQ(state->Run("t = nil s = nil", "clear"), luaplus::RunResult::Ok) << AllErrors();
    EXPECT_EQ(state->Run(constructor, "unbounded"), luaplus::RunResult::Ok) << AllErrors();
    // Entry 200000 is the last one the constructor writes, so a 1 there shows that the long list
    // was stored to its end.
    EXPECT_EQ(state->Globals().Field("big").Entry(200000).ToInt(), 1);
}

// A bound counts from what the state already holds, whatever the runs before
// it allocated and freed without one.
TEST(LuaState, MemoryLimitCountsWhatUnboundedRunsLeft)
{
    luaplus::RunLimits limits;
    limits.memoryBytes = 1 << 20;
    const char* small = "x = {1, 2, 3}";
    auto state = NewState(true);
    // Even at eight bytes a number, 200000 entries take 1600000 bytes, well over the bound of
    // 1048576. The small chunk that follows then fails for what is already held, not for its own
    // three entries.
    ASSERT_EQ(state->Run("big = {} for i = 1, 200000 do big[i] = i end", "grow"), luaplus::RunResult::Ok)
        << AllErrors();
    EXPECT_EQ(state->Run(small, "small", luaplus::ChunkMode::Any, limits), luaplus::RunResult::MemoryLimit);

    // Setting big to nil only makes the table unreachable. Its memory counts until it is
    // collected, so without the explicit collection the bounded run below could still fail.
    ASSERT_EQ(state->Run("big = nil collectgarbage()", "free"), luaplus::RunResult::Ok) << AllErrors();
    EXPECT_EQ(state->Run(small, "small", luaplus::ChunkMode::Any, limits), luaplus::RunResult::Ok) << AllErrors();
}

// Runs a chunk that never ends, without limits of its own, inside the
// current run.
void RunEndlessInside(luaplus::CallArgs& args)
{
    // The result is dropped, so the native function returns to the outer chunk as if all were
    // well. The outer run has to stop by its own limit.
    args.GetState().Run("while true do end", "inner");
}

TEST(LuaState, ANestedRunStaysUnderTheOuterLimits)
{
    luaplus::RunLimits limits;
    limits.instructions = 10000;
    auto state = NewState();
    state->Register("inner", &RunEndlessInside);
    EXPECT_EQ(state->Run("inner() x = 1", "outer", luaplus::ChunkMode::Any, limits),
              luaplus::RunResult::InstructionLimit);
    // x stays nil because the outer chunk is stopped before it gets to the statement after
    // inner().
    EXPECT_TRUE(state->Globals().Field("x").IsNil());
    EXPECT_EQ(state->Run("x = 2", "after"), luaplus::RunResult::Ok) << AllErrors();
}

// Holds plain copies of what Inspect saw, so a test can compare them after the call has ended. A
// count of -1 means that Inspect has not run, which differs from a call with no arguments.
struct SeenCall {
    int32_t count = -1;
    std::vector<luaplus::Type> types;
    std::vector<std::string> texts; // "-" where ToText refused
    luaplus::State* state = nullptr;
    bool lastIsTable = false;
};
// Global because a native function is registered as a plain function pointer and has no other way
// to reach the test.
SeenCall g_seen;

void Inspect(luaplus::CallArgs& args)
{
    // Starts afresh, as the lists would otherwise grow from call to call.
    g_seen = SeenCall();
    g_seen.count = args.Count();
    // Arguments count from 1, and the loop goes one step past either end to see that both read as
    // missing. Eight arguments give ten entries, for indexes 0 to 9.
    for (int32_t i = 0; i <= args.Count() + 1; ++i) {
        g_seen.types.push_back(args.GetType(i));
        std::string text = "-";
        // The result is ignored: where ToText refuses, the "-" set above is expected to remain.
        args.ToText(i, text);
        g_seen.texts.push_back(text);
    }
    g_seen.state = &args.GetState();
    g_seen.lastIsTable = args.Get(args.Count()).IsTable();
}

TEST(LuaState, NativeFunctionsSeeTheirArguments)
{
    auto state = NewState();
    state->Register("inspect", &Inspect);
    ASSERT_EQ(state->Run("inspect('a', 1, 2.5, nil, true, 1e15, -0.1, {})", "call"), luaplus::RunResult::Ok)
        << AllErrors();
    using luaplus::Type;
    EXPECT_EQ(g_seen.count, 8);
    const std::vector<Type> types = {Type::None, Type::String, Type::Number, Type::Number, Type::Nil,
                                     Type::Boolean, Type::Number, Type::Number, Type::Table, Type::None};
    EXPECT_EQ(g_seen.types, types);
    // Only strings and numbers have a text here; nil, the boolean and the table refuse. Lua writes
    // numbers with 14 significant digits, so 1e15, which has sixteen, comes out with an exponent.
    const std::vector<std::string> texts = {"-", "a", "1", "2.5", "-", "-", "1e+15", "-0.1", "-", "-"};
    EXPECT_EQ(g_seen.texts, texts);
    EXPECT_EQ(g_seen.state, state.get());
    EXPECT_TRUE(g_seen.lastIsTable);

    ASSERT_EQ(state->Run("inspect()", "call"), luaplus::RunResult::Ok);
    EXPECT_EQ(g_seen.count, 0);
}

void Nothing(luaplus::CallArgs&) {}

TEST(LuaState, NativeFunctionsReturnNothingAndKeepTheirOwnSlots)
{
    auto state = NewState();
    state->Register("inspect", &Inspect);
    state->Register("nothing", &Nothing);
    // The missing result is filled with nil, so r == nil is true. The 1 given to nothing must not
    // turn up in the next call: inspect has to see two arguments, with the boolean first.
    ASSERT_EQ(state->Run("r = nothing(1) ; inspect(r == nil, 'x')", "call"), luaplus::RunResult::Ok) << AllErrors();
    EXPECT_EQ(g_seen.count, 2);
    EXPECT_EQ(g_seen.types[1], luaplus::Type::Boolean);
}

} // namespace
