#pragma once
// Lua states shared by script name among all readers of one script. A ".lua"
// and its ".luac" share one entry; while the cache is enabled the compiled
// file is preferred. Failed loads are remembered and not tried again until
// the cache is cleared. The cache takes no lock: the loading screen's worker
// uses it alone while it preloads.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/num/named_set.h"
#include "platform/luaplus/lua_state.h"

namespace script {

class StateCache {
public:
    struct LuaStateCache {
        std::unique_ptr<luaplus::State> state; // null for a remembered failure
        std::string name;                      // the key: the first name loaded, less a final "c"
        int32_t inUse = 0;                     // holders that have the state now
        int32_t acquisitions = 0;              // counted loads ever served, kept across a reload
        bool loaded = false;
    };

    // How the cache puts its shut-down into the application's shut-down list
    // (callback, early); the application installs it while it exists.
    using ShutdownRegistrar = void (*)(void (*callback)(), bool early);

    static StateCache& Instance();
    // False once the singleton's destruction has begun; holders released at
    // exit test it.
    static bool Alive();

    // Ordinary readers pass false and hand the state back with Release;
    // preloading and reloading pass true. Null when the script cannot be run.
    luaplus::State* Load(const std::string& name, bool withoutReference);
    void Release(luaplus::State* state);
    // Runs a script again; refused while its state is in use.
    bool Reload(const std::string& name);
    // True when the cache ended empty (or is disabled). Without force, states
    // in use are kept.
    bool Clear(bool force);
    // Loads every script of the folder with the extension, without reference.
    void PreloadFolder(const std::string& folder, const std::string& extension);
    // A forced clear, then the cache is disabled.
    void Shutdown();

    // Turns caching on and has the next load register the shut-down.
    void Enable();
    bool IsEnabled() const { return enabled_; }
    void SetShutdownRegistrar(ShutdownRegistrar registrar) { registrar_ = registrar; }

    // The record under a key (case ignored); null when there is none.
    const LuaStateCache* Find(const std::string& key) const { return records_.Find(key); }
    uint32_t Count() const { return records_.Count(); }

    ~StateCache();
    StateCache(const StateCache&) = delete;
    StateCache& operator=(const StateCache&) = delete;

private:
    // A state that a forced clear took from holders still using it: it lives
    // until the last of them gives it back.
    struct Orphan {
        std::unique_ptr<luaplus::State> state;
        int32_t holders;
    };

    StateCache();
    static void ShutdownCallback();
    bool ReleaseOrphan(luaplus::State* state);

    num::NamedSet<LuaStateCache*> records_{true, true, false};
    std::vector<Orphan> orphans_;
    bool enabled_ = false;
    bool shutdownPending_ = false;
    ShutdownRegistrar registrar_ = nullptr;
};

} // namespace script
