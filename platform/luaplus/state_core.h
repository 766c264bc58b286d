#pragma once
// What a state and all handles on it share; private to this layer. The core
// outlives the Lua state when handles are still around: `lua` is cleared when
// the state closes, and handles then read as attached to no state.
#include "platform/luaplus/lua_state.h"

namespace luaplus::detail {

struct StateCore {
    lua_State* lua = nullptr;
    State* owner = nullptr;
    State::Allocator allocator = nullptr;
    State::ErrorHook errorHook = nullptr;

    // The bounds of the bounded run in progress (none when `limits` is all
    // 0), and the bytes the state holds during it: Lua's own count when the
    // run starts, then kept by the allocation function.
    size_t bytesInUse = 0;
    RunLimits limits;
    uint64_t instructionsRun = 0;
    bool memoryLimitReached = false;
    bool instructionLimitReached = false;

    void ReportError(const char* text) const;
    // Reports the error message on top of the stack and pops it.
    void ReportTopError() const;
};

Type TypeOf(int luaType);

} // namespace luaplus::detail
