// The Lua workload: a mix of scripts (recursive calls, numeric loops,
// tables, strings, method calls on objects, closures, sorting) run by our
// Lua as the game runs it (a state with the standard libraries, the chunk
// loaded from memory and called) beside the stock lua5.1 interpreter on the
// same text. Each script checks its own result, so that both sides do the
// same work. The runs of a script alternate in pairs, either side first in
// turn; a side's figure is its CPU time (ours: this thread's around the
// run; the stock one's: the child's, less the CPU time it takes to start
// and run an empty script). Printed per script and for the whole mix: the
// medians and the median of the pairs' speed ratios stock / ours (above 1:
// ours is faster).
//
//   bench lua [-- name...]    only the scripts named
//   RUNS (3)                  pairs per script
//   STOCK_LUA (lua5.1)        the stock interpreter
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/luaplus/lua_state.h"
#include "tools/bench/bench.h"
#include "tools/bench/game_meter.h"
#include "tools/bench/peer_compare.h"
#include "tools/bench/scratch_folder.h"

extern char** environ;

namespace {

struct Script {
    const char* name;
    const char* text;
};

const Script kScripts[] = {
    {"calls", R"(
local function fib(n) if n < 2 then return n end return fib(n - 1) + fib(n - 2) end
assert(fib(32) == 2178309)
)"},
    {"loops", R"(
local sum = 0
for i = 1, 30000000 do
  local x = i * 3 + 1
  if x % 7 < 3 then sum = sum + x / 2 else sum = sum - 1 end
end
assert(sum == 289285732500000)
)"},
    {"tables", R"(
local total = 0
for round = 1, 40 do
  local array, keyed = {}, {}
  for i = 1, 50000 do array[i] = i * round end
  for i = 1, 20000 do keyed["k" .. (i % 5000)] = i end
  for i = 1, #array do total = total + array[i] % 13 end
  for _, v in pairs(keyed) do total = total + v % 3 end
end
assert(total == 11300067)
)"},
    {"strings", R"(
local count = 0
for round = 1, 60000 do
  local line = string.format("%s=%d;%0.2f", "item" .. round % 100, round, round / 7)
  local key, value = line:match("^(%w+)=(%d+);")
  count = count + #key + tonumber(value) % 10 + #line:gsub("%d", "")
  local parts = {}
  for word in ("a b c d e f"):gmatch("%a") do parts[#parts + 1] = word:upper() end
  count = count + #table.concat(parts, ",") + (line:find(";", 1, true) or 0)
end
assert(count == 2466894)
)"},
    {"objects", R"(
local Point = {}
Point.__index = Point
function Point.new(x, y) return setmetatable({ x = x, y = y }, Point) end
function Point:add(other) return Point.new(self.x + other.x, self.y + other.y) end
function Point:length2() return self.x * self.x + self.y * self.y end
local step, at, total = Point.new(1, 2), Point.new(0, 0), 0
for i = 1, 1500000 do
  at = at:add(step)
  if i % 1000 == 0 then total = total + at:length2() % 17; at = Point.new(0, 0) end
end
assert(total == 16500)
)"},
    {"closures", R"(
local function counter(start)
  local n = start
  return function(by) n = n + by; return n end
end
local total = 0
for i = 1, 1000000 do
  local c = counter(i)
  c(1); c(2)
  total = total + c(3) % 5
end
assert(total == 2000000)
)"},
    {"sort", R"(
local seed = 42
local function random() seed = (seed * 1103515245 + 12345) % 2147483648; return seed end
local checked = 0
for round = 1, 6 do
  local values = {}
  for i = 1, 60000 do values[i] = random() end
  table.sort(values, function(a, b) return a > b end)
  for i = 2, #values do if values[i - 1] < values[i] then error("unsorted") end end
  checked = checked + #values
end
assert(checked == 360000)
)"},
};

double Median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// The CPU seconds of one run of the script in a fresh state of our Lua,
// its closing included as the interpreter's is; nothing when it failed.
// Opening the state is left out, as the interpreter's start-up is.
std::optional<double> RunOurs(const Script& script)
{
    std::unique_ptr<luaplus::State> state = luaplus::State::Create(true);
    const double start = bench::Seconds(CLOCK_THREAD_CPUTIME_ID);
    if (!state || state->Run(script.text, script.name) != luaplus::RunResult::Ok)
        return std::nullopt;
    state.reset();
    return bench::Seconds(CLOCK_THREAD_CPUTIME_ID) - start;
}

// The CPU seconds (user and system) of the stock interpreter running the
// file; nothing when it did not start or failed.
std::optional<double> RunStock(const std::string& interpreter, const std::string& file)
{
    std::string args[] = {interpreter, file};
    char* argv[] = {args[0].data(), args[1].data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, interpreter.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return std::nullopt;
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

bool StockInstalled(const std::string& interpreter)
{
    return std::system(("command -v '" + interpreter + "' >/dev/null 2>&1").c_str()) == 0;
}

struct Side {
    std::vector<double> ours, stock, speedRatio;
};

void Print(const char* what, const char* name, uint32_t pairs, const Side& side)
{
    if (side.stock.empty()) {
        std::printf("%s %s pairs=%u ours_cpu_ms=%.1f\n", what, name, pairs, Median(side.ours) * 1000.0);
    } else {
        std::printf("%s %s pairs=%u ours_cpu_ms=%.1f stock_cpu_ms=%.1f speed ours/stock=%.2f\n", what, name, pairs,
                    Median(side.ours) * 1000.0, Median(side.stock) * 1000.0, Median(side.speedRatio));
    }
    std::fflush(stdout);
}

int RunLua(const std::vector<std::string>& args)
{
    std::vector<const Script*> chosen;
    for (const Script& script : kScripts)
        if (args.empty() || std::find(args.begin(), args.end(), script.name) != args.end())
            chosen.push_back(&script);
    if (chosen.size() != (args.empty() ? std::size(kScripts) : args.size())) {
        std::fprintf(stderr, "lua: the scripts are");
        for (const Script& script : kScripts)
            std::fprintf(stderr, " %s", script.name);
        std::fprintf(stderr, "\n");
        return 1;
    }
    const uint32_t runs = bench::EnvNumber("RUNS", 3);
    const char* set = std::getenv("STOCK_LUA");
    const std::string interpreter = set && *set ? set : "lua5.1";
    const bool stock = StockInstalled(interpreter);
    bench::WorkingScratch scratch("lua");
    if (stock && (!scratch.Write("empty.lua", std::string()) || !RunStock(interpreter, "empty.lua"))) {
        std::fprintf(stderr, "lua: %s does not run\n", interpreter.c_str());
        return 1;
    }
    // What the stock interpreter costs before and after any script.
    double startUp = 0;
    if (stock) {
        std::vector<double> empty;
        for (uint32_t i = 0; i < std::max(runs, 5u); ++i)
            empty.push_back(RunStock(interpreter, "empty.lua").value_or(0.0));
        startUp = Median(empty);
    }
    Side mix;
    mix.ours.assign(runs, 0.0);
    mix.stock.assign(stock ? runs : 0, 0.0);
    for (const Script* script : chosen) {
        const std::string file = std::string(script->name) + ".lua";
        if (stock && !scratch.Write(file, std::string(script->text))) {
            std::fprintf(stderr, "lua: the scratch folder cannot be written\n");
            return 1;
        }
        Side side;
        for (uint32_t run = 0; run < runs; ++run) {
            std::optional<double> ours, theirs;
            if (stock && run % 2 == 1)
                theirs = RunStock(interpreter, file);
            ours = RunOurs(*script);
            if (stock && run % 2 == 0)
                theirs = RunStock(interpreter, file);
            if (!ours || (stock && !theirs)) {
                std::fprintf(stderr, "lua: the script %s failed in %s Lua\n", script->name, ours ? "the stock" : "our");
                return 1;
            }
            side.ours.push_back(*ours);
            mix.ours[run] += *ours;
            if (stock) {
                const double their = std::max(*theirs - startUp, 1e-6);
                side.stock.push_back(their);
                side.speedRatio.push_back(their / *ours);
                mix.stock[run] += their;
            }
        }
        Print("lua", script->name, runs, side);
    }
    for (uint32_t run = 0; stock && run < runs; ++run)
        mix.speedRatio.push_back(mix.stock[run] / mix.ours[run]);
    double load[3] = {};
    if (getloadavg(load, 3) > 0)
        std::printf("lua: load average %.2f over %ld processors\n", load[0], sysconf(_SC_NPROCESSORS_ONLN));
    Print("lua", "mix", runs, mix);
    if (!stock)
        std::printf("stock  not installed (%s)\n", interpreter.c_str());
    return 0;
}

const bench::Registrar kLua("lua", "Lua scripts in our Lua as the game runs them, beside the stock interpreter", RunLua);

} // namespace
