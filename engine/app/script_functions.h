#pragma once
// The application's functions for scripts: the language steps and switch,
// the font setters and font data, the full-screen pair and the editors'
// file dialogs, under their own names. The application binds them into the
// developer console's Lua state.
namespace luaplus { class State; }

namespace app {

void BindScriptFunctions(luaplus::State& state);

} // namespace app
