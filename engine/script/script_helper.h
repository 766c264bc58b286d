#pragma once
// Creating Lua states with the engine's functions, and running script files
// and buffers in them.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace luaplus {
class CallArgs;
class State;
struct RunLimits;
} // namespace luaplus

namespace script {

// A script's bytes with the name they are logged under; the bytes are not
// owned.
struct ScriptBuffer {
    std::string name;
    std::string_view bytes;
};

// The allocation function of every state: a new size of 0 frees the block;
// a block allocated afresh starts zeroed.
void* LuaAlloc(void* block, size_t newSize);

// A state with "LOG", "_ALERT", "print" and "dofile" bound to the engine;
// bare unless the standard libraries are asked for. Null when Lua fails.
std::unique_ptr<luaplus::State> CreateState(bool standardLibraries);

// Reads the file through the script file source and runs it within the
// data-script bounds; while compiled scripts are preferred, `name` + "c" is
// tried first. Content is data in Lua form and has no business running long
// or growing large: a file that loops or grows without end is a logged
// failure, not a hang at start-up.
bool LoadScriptFile(luaplus::State& state, const std::string& name);
// The same within other bounds.
bool LoadScriptFile(luaplus::State& state, const std::string& name, const luaplus::RunLimits& limits);
// Runs the bytes as one chunk within the data-script bounds and logs the
// outcome.
bool DoScriptBuffer(luaplus::State& state, const ScriptBuffer& buffer);

// Lua text from the user's folder (save data and the like) is not trusted:
// it runs as text only (precompiled chunks are refused) in a bare state with
// no functions at all, within an instruction and a memory bound far above
// any real save. The state when the text ran, else null (a text over either
// bound is a logged failure).
std::unique_ptr<luaplus::State> LoadUserText(const ScriptBuffer& buffer);

// The functions behind the globals; neither returns values to Lua.
void LuaPrint(luaplus::CallArgs& args);
void LuaDoFile(luaplus::CallArgs& args);

// The process-wide prefer-compiled switch (off at start); the state cache
// sets it around its loads.
bool PreferCompiled();
void SetPreferCompiled(bool prefer);

} // namespace script
