#include "engine/script/script_helper.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

#include "engine/script/script_file_source.h"
#include "engine/util/log.h"
#include "platform/luaplus/lua_state.h"

namespace script {

namespace {

std::atomic<bool> g_preferCompiled{false};

// Bounds on Lua text from the user's folder, which a crafted file could
// otherwise use to hang the game at load or exhaust its memory. A real save
// record is a table constructor that runs about one instruction per value and
// holds a few times its text size; these bounds admit records of several
// megabytes and stop a runaway text within a fraction of a second.
constexpr luaplus::RunLimits kUserTextLimits{50'000'000, 64u << 20};

// Content files are table constructors too, and stay far inside the same
// kind of bounds.
constexpr luaplus::RunLimits kDataScriptLimits{20'000'000, 64u << 20};

// Files dofile may load while one outermost dofile runs. Loading a file costs
// no Lua instructions, so a file that loads itself twice would double its
// loads with every level and outlast any instruction bound; content loads a
// handful of helper files at most. Per thread: workers load scripts too.
constexpr int kMaxDoFileLoads = 256;
thread_local int g_doFileDepth = 0;
thread_local int g_doFileLoads = 0;

void LogLuaError(const char* text)
{
    LOG_MSG(util::MSG_ERROR, "scripthelper") << text;
}

std::unique_ptr<luaplus::State> NewState(bool standardLibraries)
{
    std::unique_ptr<luaplus::State> state = luaplus::State::Create(standardLibraries, &LuaAlloc);
    if (state)
        state->SetErrorHook(&LogLuaError);
    return state;
}

bool RunBuffer(luaplus::State& state, const ScriptBuffer& buffer, luaplus::ChunkMode mode,
               const luaplus::RunLimits& limits)
{
    if (state.Run(buffer.bytes, buffer.name, mode, limits) != luaplus::RunResult::Ok) {
        LOG_MSG(util::MSG_SCRIPT, "scripthelper") << "Unable to parse script file " << buffer.name;
        return false;
    }
    LOG_MSG(util::MSG_INIT, "scripthelper") << "LUA Script loaded from " << buffer.name;
    return true;
}

} // namespace

void* LuaAlloc(void* block, size_t newSize)
{
    if (newSize == 0) {
        std::free(block);
        return nullptr;
    }
    void* grown = std::realloc(block, newSize);
    if (grown && !block)
        std::memset(grown, 0, newSize);
    return grown;
}

std::unique_ptr<luaplus::State> CreateState(bool standardLibraries)
{
    std::unique_ptr<luaplus::State> state = NewState(standardLibraries);
    if (!state)
        return nullptr;
    state->Register("LOG", &LuaPrint);
    state->Register("_ALERT", &LuaPrint);
    state->Register("print", &LuaPrint);
    state->Register("dofile", &LuaDoFile);
    return state;
}

bool LoadScriptFile(luaplus::State& state, const std::string& name)
{
    return LoadScriptFile(state, name, kDataScriptLimits);
}

bool LoadScriptFile(luaplus::State& state, const std::string& name, const luaplus::RunLimits& limits)
{
    if (name.empty()) {
        LOG_MSG(util::MSG_ERROR, "scripthelper")
            << "Failed to load script file " << name << ". Program may become unstable.";
        return false;
    }
    ScriptFileSource& source = GetScriptFileSource();
    std::string bytes;
    if (PreferCompiled()) {
        const std::string compiled = name + "c";
        if (source.Exists(compiled) && source.ReadFile(compiled, bytes))
            return RunBuffer(state, {compiled, bytes}, luaplus::ChunkMode::Any, limits);
    }
    if (!source.ReadFile(name, bytes)) {
        LOG_MSG(util::MSG_SCRIPT, "scripthelper") << "Unable to load script file " << name;
        return false;
    }
    return RunBuffer(state, {name, bytes}, luaplus::ChunkMode::Any, limits);
}

bool DoScriptBuffer(luaplus::State& state, const ScriptBuffer& buffer)
{
    return RunBuffer(state, buffer, luaplus::ChunkMode::Any, kDataScriptLimits);
}

std::unique_ptr<luaplus::State> LoadUserText(const ScriptBuffer& buffer)
{
    std::unique_ptr<luaplus::State> state = NewState(false);
    if (!state || !RunBuffer(*state, buffer, luaplus::ChunkMode::TextOnly, kUserTextLimits))
        return nullptr;
    return state;
}

void LuaPrint(luaplus::CallArgs& args)
{
    std::string text;
    std::string piece;
    for (int32_t i = 1; i <= args.Count(); ++i)
        if (args.ToText(i, piece))
            text += piece;
    if (!text.empty())
        LOG_MSG(util::MSG_SCRIPT, "scripthelper") << text;
}

void LuaDoFile(luaplus::CallArgs& args)
{
    std::string name;
    if (args.Count() == 0 || !args.IsString(1) || !args.ToText(1, name)) {
        LOG_MSG(util::MSG_SCRIPT, "scripthelper") << "Unable to load file!";
        return;
    }
    if (g_doFileDepth == 0)
        g_doFileLoads = 0;
    if (++g_doFileLoads > kMaxDoFileLoads) {
        if (g_doFileLoads == kMaxDoFileLoads + 1)
            LOG_MSG(util::MSG_ERROR, "scripthelper") << "dofile " << name << " refused: more than "
                                                     << kMaxDoFileLoads << " files loaded by one script";
        return;
    }
    ++g_doFileDepth;
    LoadScriptFile(args.GetState(), name);
    --g_doFileDepth;
}

bool PreferCompiled()
{
    return g_preferCompiled.load();
}

void SetPreferCompiled(bool prefer)
{
    g_preferCompiled.store(prefer);
}

} // namespace script
