// Our Lua 5.1 takes `continue` in every loop kind: these check what the
// compiled loops compute, in the library and through the luac program.
#include "tests/support/temp_dir.h"

#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

// POSIX leaves this declaration to the program. It is handed to posix_spawn so that the child gets
// the same environment.
extern char** environ;

namespace {

// One chunk and its result, run from source by one test and from luac's bytecode by another. The
// helpers are put in front, so a chunk can call `join` and `calls`.
struct LoopCase {
    const char* name;
    const char* source;  // a chunk that returns a string
    const char* expected;
};

// `join` turns a table of values into "a,b,c"; `calls` does the same with
// what each function in a table returns.
const char* const kHelpers = R"(
local function join(t)
  local s = {}
  for i = 1, #t do s[i] = tostring(t[i]) end
  return table.concat(s, ",")
end
local function calls(fs)
  local t = {}
  for i = 1, #fs do t[i] = fs[i]() end
  return join(t)
end
)";

// In a `repeat` loop, `continue` goes to the `until` test, not past it. That makes locals tricky,
// as in "some locals declared before the continue, some after": i = 1 skips, i = 2 sets b = 4 and
// stores it, i = 3 skips before `b` is declared. The test then needs a >= 3 and b == nil to stop,
// so `b` must read as nil and not as the 4 left from the round before. The result is "4".
const LoopCase kLoopCases[] = {
    {"numeric for",
     "local r = {} for i = 1, 7 do if i % 2 == 0 then continue end r[#r + 1] = i end return join(r)",
     "1,3,5,7"},
    {"numeric for counting down",
     "local r = {} for i = 6, 1, -2 do if i == 4 then continue end r[#r + 1] = i end return join(r)",
     "6,2"},
    {"generic for",
     "local r = {} for k, v in ipairs({10, 20, 30, 40}) do if k == 2 then continue end r[#r + 1] = v end "
     "return join(r)",
     "10,30,40"},
    {"while",
     "local r, i = {}, 0 while i < 6 do i = i + 1 if i % 3 == 0 then continue end r[#r + 1] = i end "
     "return join(r)",
     "1,2,4,5"},
    {"repeat",
     "local r, i = {}, 0 repeat i = i + 1 if i % 2 == 1 then continue end r[#r + 1] = i until i >= 6 "
     "return join(r)",
     "2,4,6"},
    {"skips the rest of the body",
     "local r = {} for i = 1, 3 do r[#r + 1] = 'a' .. i if i == 2 then continue end r[#r + 1] = 'b' .. i end "
     "return join(r)",
     "a1,b1,a2,a3,b3"},
    {"inside nested blocks",
     "local r = {} for i = 1, 4 do do local x = i if x > 1 then if x < 4 then continue end end end "
     "r[#r + 1] = i end return join(r)",
     "1,4"},
    {"nested loops apply to the innermost",
     "local r = {} for a = 1, 3 do for b = 1, 3 do if b == a then continue end r[#r + 1] = a .. b end "
     "if a == 2 then continue end r[#r + 1] = 'x' end return join(r)",
     "12,13,x,21,23,31,32,x"},
    {"while inside repeat",
     "local r, a = {}, 0 repeat a = a + 1 local b = 0 while b < 3 do b = b + 1 if b == 2 then continue end "
     "r[#r + 1] = a .. b end if a == 1 then continue end r[#r + 1] = 'x' until a == 2 return join(r)",
     "11,13,21,23,x"},
    // Closures made before a `continue` keep the value of their own
    // iteration: the jump closes the upvalues it leaves behind.
    {"closures over the for variable",
     "local fs = {} for i = 1, 3 do fs[i] = function() return i end if i == 2 then continue end end "
     "return calls(fs)",
     "1,2,3"},
    {"closures over for locals",
     "local fs = {} for i = 1, 4 do local x = i * 10 fs[i] = function() return x end "
     "if i % 2 == 0 then continue end x = x + 1 end return calls(fs)",
     "11,20,31,40"},
    {"closures over generic for variables",
     "local fs = {} for k, v in ipairs({'a', 'b', 'c'}) do fs[k] = function() return k .. v end "
     "if k < 3 then continue end end return calls(fs)",
     "1a,2b,3c"},
    {"closures over while locals",
     "local fs, i = {}, 0 while i < 4 do i = i + 1 local x = i fs[i] = function() return x end "
     "if i % 2 == 0 then continue end x = -x end return calls(fs)",
     "-1,2,-3,4"},
    {"closures over repeat locals",
     "local fs, i = {}, 0 repeat i = i + 1 local x = i fs[i] = function() return x end "
     "if i % 2 == 0 then continue end x = -x until i >= 4 return calls(fs)",
     "-1,2,-3,4"},
    {"closures over locals of a block inside repeat",
     "local fs, i = {}, 0 repeat i = i + 1 do local y = i fs[i] = function() return y end "
     "if i % 2 == 0 then continue end y = y * 10 end until i >= 4 return calls(fs)",
     "10,2,30,4"},
    // The until condition sees the body's locals.
    {"repeat condition reads a body local",
     "local r, i = {}, 0 repeat i = i + 1 local stop = i >= 3 r[#r + 1] = i "
     "if i < 5 then continue end until stop return join(r)",
     "1,2,3"},
    {"repeat condition shares a local with a closure",
     "local i = 0 repeat i = i + 1 local x = i local function bump() x = x + 100 end "
     "if i < 3 then continue end until bump() or x > 100 or i > 10 return tostring(i)",
     "1"},
    {"locals a continue skipped are nil in the repeat condition",
     "local r, i = {}, 0 repeat i = i + 1 if i % 2 == 1 then continue end local done = i >= 6 "
     "r[#r + 1] = i until done return join(r)",
     "2,4,6"},
    {"some locals declared before the continue, some after",
     "local r, i = {}, 0 repeat i = i + 1 local a = i if a % 2 == 1 then continue end local b = a * 2 "
     "r[#r + 1] = b until (a >= 3 and b == nil) return join(r)",
     "4"},
    {"break still leaves the loop",
     "local r = {} for i = 1, 10 do if i == 2 then continue end if i == 5 then break end r[#r + 1] = i end "
     "local w = 0 while true do w = w + 1 if w < 3 then continue end break end "
     "local p = 0 repeat p = p + 1 if p < 4 then continue end do break end until false "
     "return join(r) .. '/' .. w .. '/' .. p",
     "1,3,4/3/4"},
    {"loop of a function defined inside a loop",
     "local s = 0 for j = 1, 3 do local f = function() local t = 0 for k = 1, j do "
     "if k == 1 then continue end t = t + k end return t end s = s + f() end return tostring(s)",
     "7"},
};

// Gives every test its own Lua state with the standard libraries. The cases within a test share
// that state, so chunks should keep to locals, and both helpers must leave the stack as they found
// it.
class LuaContinue : public ::testing::Test {
protected:
    void SetUp() override
    {
        L_ = luaL_newstate();
        luaL_openlibs(L_);
    }
    void TearDown() override { lua_close(L_); }

    // Loads text or bytecode and runs it; the chunk's string result, or
    // "error: <message>".
    std::string Run(const std::string& chunk, const char* name)
    {
        // luaL_loadbuffer tells text from bytecode by itself. If loading fails, the call is
        // skipped; either failure leaves its message on top of the stack, so one branch serves
        // both.
        if (luaL_loadbuffer(L_, chunk.data(), chunk.size(), name) != 0 || lua_pcall(L_, 0, 1, 0) != 0) {
            // Copied before the pop, since Lua may free the string once it is off the stack.
            std::string message = std::string("error: ") + lua_tostring(L_, -1);
            lua_pop(L_, 1);
            return message;
        }
        const char* result = lua_tostring(L_, -1);
        // lua_tostring also converts numbers, but gives null for nil, booleans and tables.
        std::string text = result ? result : "(not a string)";
        lua_pop(L_, 1);
        return text;
    }

    // The message of a chunk that must not compile, "" when it compiles.
    std::string SyntaxError(const char* source)
    {
        // Compiles without running, so sources such as `while x do` cannot loop here. On success
        // the compiled function is on the stack and has to be popped.
        if (luaL_loadstring(L_, source) == 0) {
            lua_pop(L_, 1);
            return "";
        }
        std::string message = lua_tostring(L_, -1);
        lua_pop(L_, 1);
        return message;
    }

    lua_State* L_ = nullptr;
};

// Closures show whether each round has its own variables. In "closures over for locals", round 1
// sets x to 10 and then 11, while round 2 skips the addition and keeps 20, giving "11,20,31,40".
TEST_F(LuaContinue, LoopsComputeWhatTheyShould)
{
    // A failing case doesn't stop the others, and the name tells them apart. In "repeat condition
    // shares a local with a closure", `bump` runs inside the condition and raises x from 1 to 101,
    // which the same condition must see; the loop ends in its first round with "1".
    for (const LoopCase& c : kLoopCases)
        EXPECT_EQ(Run(std::string(kHelpers) + c.source, c.name), c.expected) << c.name;
}

TEST_F(LuaContinue, IsASyntaxErrorOutsideALoop)
{
    struct Case { const char* source; const char* message; };
    // The fragments are parts of messages, which is why some begin in the middle of a quoted
    // token.
    const Case cases[] = {
        {"continue", "no loop to continue"},
        {"do continue end", "no loop to continue"},
        {"if x then continue end", "no loop to continue"},
        // A function body is its own scope: the loop around it doesn't count.
        {"for i = 1, 2 do local f = function() continue end end", "no loop to continue"},
        {"while x do function f() if y then continue end end end", "no loop to continue"},
        // Like break, it ends its block.
        {"while x do continue; y = 1 end", "'end' expected"},
        // A reserved word now, and the other tokens keep their names.
        {"local continue = 1", "<name>' expected near 'continue'"},
        {"local t = {} t.continue = 1", "<name>' expected near 'continue'"},
        {"break", "no loop to break near '<eof>'"},
        {"for i = 1, 2 do x = 1", "'end' expected near '<eof>'"},
    };
    // Lua puts the chunk's name and line in front of the message, so the text is searched for and
    // not compared whole.
    for (const Case& c : cases)
        EXPECT_NE(SyntaxError(c.source).find(c.message), std::string::npos)
            << c.source << " -> " << SyntaxError(c.source);
}

// Runs a program without a shell; its exit status, -1 when it cannot start.
int RunProgram(const std::vector<std::string>& args)
{
    // posix_spawn wants an array of mutable char pointers ending in null. They point into `args`,
    // which must stay unchanged until the program has started.
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    // Does not search PATH, so the first argument has to be a path to the program. Failure is told
    // by the return value.
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    // WEXITSTATUS means something only after a normal exit, so a program killed by a signal gives
    // -1 as well. Real exit statuses run from 0 to 255 and can't be mistaken for it.
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// Runs the same cases by way of a file, which also checks that what `continue` compiles to
// survives being written out and loaded again.
TEST_F(LuaContinue, LuacCompilesItAndTheBytecodeLoads)
{
    testkit::TempDir dir;
    for (const LoopCase& c : kLoopCases) {
        ASSERT_TRUE(dir.WriteFile("case.lua", std::string(kHelpers) + c.source));
        // Both files are reused by every case. The exit status is asserted before the output is
        // read, so bytecode left by the previous case is not taken for this one's.
        ASSERT_EQ(RunProgram({QUILLFEN_LUAC_PROGRAM, "-o", dir.Join("case.luac"), dir.Join("case.lua")}), 0)
            << c.name;
        const std::string bytecode = dir.ReadFile("case.luac");
        // rfind with position 0 tests for a prefix. It makes sure that the next line runs
        // bytecode, since Run would accept plain source just as well.
        ASSERT_EQ(bytecode.rfind(LUA_SIGNATURE, 0), 0u) << c.name;
        EXPECT_EQ(Run(bytecode, c.name), c.expected) << c.name;
    }
}

} // namespace
