#pragma once
// The owner of one Lua state: loads a script into it, looks up its globals
// and drops it. Data tables derive from it (state_data_abstract.h), read
// their file once while they are built and then keep only their records.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/luaplus/lua_state.h"
#include "platform/luaplus/lua_value.h"

namespace luaplus {
class State;
}

namespace script {

class StateHolder {
public:
    StateHolder();
    virtual ~StateHolder();
    StateHolder(const StateHolder&) = delete;
    StateHolder& operator=(const StateHolder&) = delete;

    // Reads the holder's data; empty here, each table overrides it.
    virtual void LoadData() {}

    // Runs the script in a fresh bare state (not through the state cache),
    // replacing any state held before, within the data-script bounds. False,
    // with no state left, when the script cannot be run.
    bool LoadScript(const std::string& name);
    // The global of that name (nil when unset); without a state a warning is
    // logged and the result is attached to no state.
    luaplus::Value GetObject(const std::string& name) const;
    void ReleaseState();
    luaplus::State* GetState() const { return state_.get(); }

    // A field of a global table through the typed readers; the default
    // without a state.
    bool GetTableBool(const std::string& table, const std::string& field, bool fallback) const;
    int32_t GetTableInt(const std::string& table, const std::string& field, int32_t fallback) const;
    std::string GetTableString(const std::string& table, const std::string& field,
                               const std::string& fallback) const;

    // One step of the loading bar.
    static void NotifyLoadProgress();

private:
    std::unique_ptr<luaplus::State> state_;
};

} // namespace script
