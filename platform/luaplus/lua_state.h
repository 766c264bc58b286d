#pragma once
// One Lua 5.1 state: creation (bare or with the standard libraries) over a
// replaceable allocation function, running chunks from memory, the globals
// table, native functions under global names and their call arguments.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/luaplus/lua_value.h"

struct lua_State;

namespace luaplus {

namespace detail { struct StateCore; }

enum class RunResult {
    Ok,
    SyntaxError,
    RuntimeError,
    OutOfMemory,
    RefusedBinary,    // a precompiled chunk run as text only
    InstructionLimit, // stopped by RunLimits::instructions
    MemoryLimit,      // stopped by RunLimits::memoryBytes
};

// Bounds on one run of a chunk that is not trusted; 0 leaves a bound off.
// Errors the chunk catches itself do not lift them: once a bound is reached
// every later step fails too. A run started inside a bounded run (a native
// function running another chunk) stays under the outer run's bounds.
struct RunLimits {
    // Lua instructions the chunk may execute, counted in steps of up to 1000.
    uint64_t instructions = 0;
    // Bytes the whole state may hold while the chunk is loaded and run.
    size_t memoryBytes = 0;
};

enum class ChunkMode {
    Any,      // text or precompiled
    TextOnly, // a chunk whose first byte starts Lua's binary signature is refused
};

class State;

// The arguments of one call of a native function; indices start at 1.
class CallArgs {
public:
    int32_t Count() const;
    Type GetType(int32_t index) const;
    bool IsString(int32_t index) const { return GetType(index) == Type::String; }
    bool IsNumber(int32_t index) const { return GetType(index) == Type::Number; }
    // Strings as they are and numbers as Lua writes them ("%.14g", always
    // with '.'); false, leaving `out` alone, for any other value.
    bool ToText(int32_t index, std::string& out) const;
    Value Get(int32_t index) const;
    State& GetState() const { return state_; }

    // The call's results, in order (read the arguments first); a call that
    // gives none returns nothing.
    void ReturnBool(bool value);
    void ReturnNumber(double value);
    void ReturnString(std::string_view text);

private:
    friend class State;
    CallArgs(lua_State* lua, State& state) : lua_(lua), state_(state) {}
    // Room on the stack for one more result.
    bool Reserve();

    lua_State* lua_;
    State& state_;
    int results_ = 0;
};

// A native function hands its results back through its arguments.
using NativeFunction = void (*)(CallArgs& args);

class State {
public:
    // (old block or null, new size) -> the block; size 0 frees and answers null.
    using Allocator = void* (*)(void* block, size_t newSize);
    // Receives every Lua error text of the state (syntax, run time, refused
    // chunks). Without a hook the texts go to the standard error stream.
    using ErrorHook = void (*)(const char* text);

    // Null when Lua cannot create the state. A null allocator means the C
    // library's realloc and free.
    static std::unique_ptr<State> Create(bool standardLibraries, Allocator allocator = nullptr);
    ~State();
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    void SetErrorHook(ErrorHook hook);

    // Loads the bytes as one chunk named `chunkName` and calls it; the
    // chunk's results are dropped. The limits hold for this run only.
    RunResult Run(std::string_view bytes, const std::string& chunkName, ChunkMode mode = ChunkMode::Any,
                  const RunLimits& limits = RunLimits());

    Value Globals();
    void Register(const char* name, NativeFunction function);

    Value NewTable();
    Value Number(double value);
    Value Boolean(bool value);
    Value String(std::string_view text);

private:
    friend class CallArgs;
    State() = default;
    // The Lua side of every registered native function.
    static int CallNative(lua_State* lua);

    std::shared_ptr<detail::StateCore> core_;
};

} // namespace luaplus
