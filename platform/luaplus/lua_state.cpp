#include "platform/luaplus/lua_state.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "platform/luaplus/state_core.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

namespace luaplus {

namespace detail {

void StateCore::ReportError(const char* text) const
{
    if (errorHook)
        errorHook(text);
    else
        std::fprintf(stderr, "%s\n", text);
}

void StateCore::ReportTopError() const
{
    const char* text = lua_tostring(lua, -1);
    ReportError(text ? text : "(error object is not a string)");
    lua_pop(lua, 1);
}

Type TypeOf(int luaType)
{
    switch (luaType) {
    case LUA_TNIL: return Type::Nil;
    case LUA_TBOOLEAN: return Type::Boolean;
    case LUA_TNUMBER: return Type::Number;
    case LUA_TSTRING: return Type::String;
    case LUA_TTABLE: return Type::Table;
    case LUA_TFUNCTION: return Type::Function;
    case LUA_TNONE: return Type::None;
    default: return Type::Other;
    }
}

} // namespace detail

namespace {

using detail::StateCore;

// The count hook runs once per this many instructions, or once per the
// limit when that is smaller.
constexpr uint64_t kCountStep = 1000;

StateCore* CoreOf(lua_State* lua)
{
    void* user = nullptr;
    lua_getallocf(lua, &user);
    return static_cast<StateCore*>(user);
}

bool Bounded(const RunLimits& limits)
{
    return limits.instructions != 0 || limits.memoryBytes != 0;
}

uint64_t CountStep(uint64_t limit)
{
    return std::min(limit, kCountStep);
}

// Growing a block of `held` bytes to `newSize` would take the state past
// its memory bound. Shrinking never is: Lua does not expect it to fail.
bool OverMemoryLimit(const StateCore& core, size_t held, size_t newSize)
{
    const size_t limit = core.limits.memoryBytes;
    if (newSize <= held)
        return false;
    const size_t others = core.bytesInUse - held;
    return others > limit || newSize > limit - others;
}

// The allocation function while no memory bound holds and no allocator was
// given: the C library's, without a count of its own (a bound starts from
// Lua's). The state allocates at nearly every table, closure and string, so
// this path stays as short as the stock interpreter's.
void* AllocateFreely(void*, void* block, size_t, size_t newSize)
{
    if (newSize == 0) {
        std::free(block);
        return nullptr;
    }
    return std::realloc(block, newSize);
}

// The same through the allocator given.
void* AllocateThrough(void* user, void* block, size_t, size_t newSize)
{
    return static_cast<StateCore*>(user)->allocator(block, newSize);
}

lua_Alloc UnboundedFunction(const StateCore& core)
{
    return core.allocator ? &AllocateThrough : &AllocateFreely;
}

// Under a memory bound: the same, counted, and refusing to grow past it.
void* AllocateBounded(void* user, void* block, size_t oldSize, size_t newSize)
{
    StateCore* core = static_cast<StateCore*>(user);
    const size_t held = block ? oldSize : 0;
    if (OverMemoryLimit(*core, held, newSize)) {
        core->memoryLimitReached = true;
        return nullptr;
    }
    void* result = UnboundedFunction(*core)(user, block, oldSize, newSize);
    if (result || newSize == 0)
        core->bytesInUse = core->bytesInUse - held + newSize;
    return result;
}

// What the state holds now, by Lua's own exact count.
size_t BytesHeld(lua_State* lua)
{
    return static_cast<size_t>(lua_gc(lua, LUA_GCCOUNT, 0)) * 1024 + static_cast<size_t>(lua_gc(lua, LUA_GCCOUNTB, 0));
}

lua_Alloc AllocationFunction(const StateCore& core)
{
    return core.limits.memoryBytes != 0 ? &AllocateBounded : UnboundedFunction(core);
}

void CountHook(lua_State* lua, lua_Debug*)
{
    StateCore* core = CoreOf(lua);
    // A coroutine keeps the hook it was created with after the run ends.
    const uint64_t limit = core->limits.instructions;
    if (limit == 0)
        return;
    core->instructionsRun += CountStep(limit);
    if (core->instructionsRun <= limit)
        return;
    // From now on every instruction fails, so that a chunk catching the
    // error gets no further.
    core->instructionLimitReached = true;
    lua_sethook(lua, &CountHook, LUA_MASKCOUNT, 1);
    lua_pushliteral(lua, "instruction limit reached");
    lua_error(lua);
}

// Puts a run's limits in place and takes them away when it ends. Inside a
// bounded run nothing changes: the outer bounds keep holding.
class LimitScope {
public:
    LimitScope(StateCore& core, const RunLimits& limits) : core_(core)
    {
        if (Bounded(core.limits))
            return;
        core.instructionsRun = 0;
        core.memoryLimitReached = false;
        core.instructionLimitReached = false;
        if (!Bounded(limits))
            return;
        active_ = true;
        core.limits = limits;
        core.bytesInUse = BytesHeld(core.lua);
        lua_setallocf(core.lua, AllocationFunction(core), &core);
        if (limits.instructions != 0)
            lua_sethook(core.lua, &CountHook, LUA_MASKCOUNT, static_cast<int>(CountStep(limits.instructions)));
    }
    ~LimitScope()
    {
        if (!active_)
            return;
        lua_sethook(core_.lua, nullptr, 0, 0);
        core_.limits = RunLimits();
        lua_setallocf(core_.lua, AllocationFunction(core_), &core_);
    }
    LimitScope(const LimitScope&) = delete;
    LimitScope& operator=(const LimitScope&) = delete;

private:
    StateCore& core_;
    bool active_ = false;
};

// The outcome of loading (or calling) a chunk with `status`, reported when
// it is a failure; after an error, its object is on top of the stack. A run
// that reached a bound fails even when the chunk caught the error.
RunResult Outcome(const StateCore& core, int status, bool loading, const std::string& shownName)
{
    if (core.instructionLimitReached) {
        const std::string text =
            shownName + ": instruction limit of " + std::to_string(core.limits.instructions) + " reached";
        core.ReportError(text.c_str());
        return RunResult::InstructionLimit;
    }
    if (core.memoryLimitReached) {
        const std::string text =
            shownName + ": memory limit of " + std::to_string(core.limits.memoryBytes) + " bytes reached";
        core.ReportError(text.c_str());
        return RunResult::MemoryLimit;
    }
    if (status == 0)
        return RunResult::Ok;
    core.ReportTopError();
    if (status == LUA_ERRMEM)
        return RunResult::OutOfMemory;
    return loading ? RunResult::SyntaxError : RunResult::RuntimeError;
}

// Lua ends the program after an error outside protected mode (only a failed
// allocation in this layer's unprotected calls can cause one): say why first.
int Panic(lua_State* lua)
{
    const char* text = lua_tostring(lua, -1);
    const std::string message = std::string("unprotected Lua error: ") + (text ? text : "?");
    CoreOf(lua)->ReportError(message.c_str());
    return 0;
}

int OpenLibraries(lua_State* lua)
{
    luaL_openlibs(lua);
    return 0;
}

std::string ChunkName(const std::string& name)
{
    // '@' makes Lua quote the name as a file in its messages: "name:3: ...".
    return name.empty() ? std::string("=(buffer)") : "@" + name;
}

} // namespace

int32_t CallArgs::Count() const
{
    return lua_gettop(lua_);
}

Type CallArgs::GetType(int32_t index) const
{
    if (index < 1 || index > lua_gettop(lua_))
        return Type::None;
    return detail::TypeOf(lua_type(lua_, index));
}

bool CallArgs::ToText(int32_t index, std::string& out) const
{
    switch (GetType(index)) {
    case Type::String: {
        size_t length = 0;
        const char* text = lua_tolstring(lua_, index, &length);
        out.assign(text, length);
        return true;
    }
    case Type::Number: {
        // Lua's own "%.14g", but independent of the C locale's decimal point.
        char text[64];
        const auto result = std::to_chars(text, text + sizeof text, static_cast<double>(lua_tonumber(lua_, index)),
                                          std::chars_format::general, 14);
        out.assign(text, result.ptr);
        return true;
    }
    default:
        return false;
    }
}

Value CallArgs::Get(int32_t index) const
{
    if (GetType(index) == Type::None)
        return Value();
    lua_pushvalue(lua_, index);
    return Value::PopFrom(state_.core_, lua_);
}

bool CallArgs::Reserve()
{
    if (!lua_checkstack(lua_, 1))
        return false;
    ++results_;
    return true;
}

void CallArgs::ReturnBool(bool value)
{
    if (Reserve())
        lua_pushboolean(lua_, value ? 1 : 0);
}

void CallArgs::ReturnNumber(double value)
{
    if (Reserve())
        lua_pushnumber(lua_, value);
}

void CallArgs::ReturnString(std::string_view text)
{
    if (Reserve())
        lua_pushlstring(lua_, text.data(), text.size());
}

int State::CallNative(lua_State* lua)
{
    State* state = static_cast<State*>(lua_touserdata(lua, lua_upvalueindex(1)));
    const NativeFunction function = *static_cast<NativeFunction*>(lua_touserdata(lua, lua_upvalueindex(2)));
    CallArgs args(lua, *state);
    function(args);
    return args.results_;
}

std::unique_ptr<State> State::Create(bool standardLibraries, Allocator allocator)
{
    auto core = std::make_shared<StateCore>();
    core->allocator = allocator;
    lua_State* lua = lua_newstate(AllocationFunction(*core), core.get());
    if (!lua)
        return nullptr;
    lua_atpanic(lua, &Panic);
    core->lua = lua;
    std::unique_ptr<State> state(new State());
    core->owner = state.get();
    state->core_ = std::move(core);
    if (standardLibraries && lua_cpcall(lua, &OpenLibraries, nullptr) != 0) {
        state->core_->ReportTopError();
        return nullptr;
    }
    return state;
}

State::~State()
{
    lua_close(core_->lua);
    core_->lua = nullptr;
    core_->owner = nullptr;
}

void State::SetErrorHook(ErrorHook hook)
{
    core_->errorHook = hook;
}

RunResult State::Run(std::string_view bytes, const std::string& chunkName, ChunkMode mode, const RunLimits& limits)
{
    lua_State* lua = core_->lua;
    const std::string chunk = ChunkName(chunkName);
    const std::string shownName = chunk.substr(1);
    // Lua takes any chunk whose first byte is the signature's first byte as
    // precompiled, so that byte alone decides.
    if (mode == ChunkMode::TextOnly && !bytes.empty() && bytes.front() == LUA_SIGNATURE[0]) {
        const std::string text = shownName + ": precompiled chunk refused, only Lua text is accepted here";
        core_->ReportError(text.c_str());
        return RunResult::RefusedBinary;
    }
    const LimitScope scope(*core_, limits);
    const int top = lua_gettop(lua);
    const int loaded = luaL_loadbuffer(lua, bytes.data(), bytes.size(), chunk.c_str());
    const RunResult result = loaded != 0 ? Outcome(*core_, loaded, true, shownName)
                                         : Outcome(*core_, lua_pcall(lua, 0, 0, 0), false, shownName);
    lua_settop(lua, top);
    return result;
}

Value State::Globals()
{
    lua_pushvalue(core_->lua, LUA_GLOBALSINDEX);
    return Value::PopFrom(core_, core_->lua);
}

void State::Register(const char* name, NativeFunction function)
{
    lua_State* lua = core_->lua;
    lua_pushstring(lua, name);
    lua_pushlightuserdata(lua, this);
    *static_cast<NativeFunction*>(lua_newuserdata(lua, sizeof(NativeFunction))) = function;
    lua_pushcclosure(lua, &CallNative, 2);
    lua_rawset(lua, LUA_GLOBALSINDEX);
}

Value State::NewTable()
{
    lua_newtable(core_->lua);
    return Value::PopFrom(core_, core_->lua);
}

Value State::Number(double value)
{
    lua_pushnumber(core_->lua, value);
    return Value::PopFrom(core_, core_->lua);
}

Value State::Boolean(bool value)
{
    lua_pushboolean(core_->lua, value ? 1 : 0);
    return Value::PopFrom(core_, core_->lua);
}

Value State::String(std::string_view text)
{
    lua_pushlstring(core_->lua, text.data(), text.size());
    return Value::PopFrom(core_, core_->lua);
}

} // namespace luaplus
