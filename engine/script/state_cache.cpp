/*
 * Keeps one Lua state per script key and counts its holders. Load finds the record, or creates a
 * state, runs the script and records the outcome; Release gives a reference back and leaves the
 * state in its record for the next reader. While caching is off, Load passes ownership to the
 * caller and Release deletes the state. A forced clear moves states still held to the orphan list,
 * which Release searches first.
 */
#include "engine/script/state_cache.h"

#include <atomic>

#include "engine/script/load_progress.h"
#include "engine/script/script_file_source.h"
#include "engine/script/script_helper.h"
#include "engine/util/log.h"

namespace script {

namespace {

// Kept outside the object so that it can still be read after the singleton is destroyed.
std::atomic<bool> g_alive{false};

// While the cache is enabled its loads prefer compiled scripts; the switch
// is put back as it was when the load returns.
class PreferCompiledScope {
public:
    // Only ever turns the switch on: with caching off and the switch already on, false || true
    // leaves it on.
    explicit PreferCompiledScope(bool enabled) : kept_(PreferCompiled()) { SetPreferCompiled(enabled || kept_); }
    ~PreferCompiledScope() { SetPreferCompiled(kept_); }
    PreferCompiledScope(const PreferCompiledScope&) = delete;
    PreferCompiledScope& operator=(const PreferCompiledScope&) = delete;

private:
    bool kept_;
};

// "x.luac" and "x.lua" share the key "x.lua".
std::string CacheKey(const std::string& name)
{
    if (name.size() > 2 && (name.back() == 'c' || name.back() == 'C'))
        return name.substr(0, name.size() - 1);
    return name;
}

} // namespace

StateCache& StateCache::Instance()
{
    static StateCache cache;
    return cache;
}

bool StateCache::Alive()
{
    return g_alive.load();
}

StateCache::StateCache()
{
    g_alive.store(true);
}

StateCache::~StateCache()
{
    // The body runs before the members are destroyed, so Alive is already false while the records
    // go.
    g_alive.store(false);
}

void StateCache::Enable()
{
    enabled_ = true;
    shutdownPending_ = true;
}

void StateCache::ShutdownCallback()
{
    // Tested first because Instance would hand out a destroyed object at exit, or build one if
    // none existed yet.
    if (Alive())
        Instance().Shutdown();
}

luaplus::State* StateCache::Load(const std::string& name, bool withoutReference)
{
    PreferCompiledScope prefer(enabled_);
    if (shutdownPending_) {
        // The registrar has to be installed before the first load after Enable: the flag is
        // cleared below even when there is none.
        if (registrar_)
            registrar_(&StateCache::ShutdownCallback, false);
        shutdownPending_ = false;
    }

    const bool store = enabled_;
    const std::string key = store ? CacheKey(name) : std::string();
    if (store) {
        if (LuaStateCache* record = records_.Find(key)) {
            if (!record->loaded) {
                LOG_MSG(util::MSG_ERROR, "state_cache") << "Unable to load script " << name << "!";
                return nullptr;
            }
            // Two ordinary loads and one release leave inUse at 1 and acquisitions at 2; a load
            // without reference changes neither.
            if (!withoutReference) {
                ++record->inUse;
                ++record->acquisitions;
            }
            return record->state.get();
        }
    }

    std::unique_ptr<luaplus::State> state = CreateState(false);
    if (!state || !LoadScriptFile(*state, name)) {
        LOG_MSG(util::MSG_ERROR, "state_cache") << "Unable to load script " << name << "!";
        // A state Lua could not create says nothing about the script: only a
        // script that ran and failed is remembered.
        if (store && state)
            records_.Add(key, new LuaStateCache{nullptr, key, 0, 0, false});
        return nullptr;
    }
    if (!store)
        return state.release();
    const int32_t count = withoutReference ? 0 : 1;
    luaplus::State* result = state.get();
    records_.Add(key, new LuaStateCache{std::move(state), key, count, count, true});
    return result;
}

bool StateCache::ReleaseOrphan(luaplus::State* state)
{
    for (auto it = orphans_.begin(); it != orphans_.end(); ++it) {
        if (it->state.get() != state)
            continue;
        // With two holders the first release leaves 1 and the second reaches 0, which frees the
        // state. Erasing invalidates the iterator, so the loop ends here.
        if (--it->holders <= 0)
            orphans_.erase(it);
        return true;
    }
    return false;
}

void StateCache::Release(luaplus::State* state)
{
    // Orphans come first: they have no record any more, and after Shutdown the branch below would
    // delete a state that the orphan list still owns.
    if (!state || ReleaseOrphan(state))
        return;
    if (!enabled_) {
        delete state;
        return;
    }
    for (const auto& item : records_) {
        LuaStateCache* record = item.value;
        if (!record->loaded || record->state.get() != state)
            continue;
        if (record->inUse > 0)
            --record->inUse;
        else
            LOG_MSG(util::MSG_WARNING, "state_cache")
                << "State " << record->name << " released more often than it was loaded, in use stays 0!!!";
        return;
    }
    LOG_MSG(util::MSG_WARNING, "state_cache") << "Could not find the state to release!!!";
    delete state;
}

bool StateCache::Reload(const std::string& name)
{
    if (!enabled_)
        return true;
    LuaStateCache* record = records_.Find(name);
    if (!record) {
        LOG_MSG(util::MSG_WARNING, "state_cache") << "File " << name << " does not exist in cache, no need to reload!!!";
        return false;
    }
    // A remembered failure has inUse 0, so it passes this test and its script is run again.
    if (record->inUse >= 1) {
        LOG_MSG(util::MSG_WARNING, "state_cache") << "Unable to reload " << name << " !!! File still in use!!!";
        return false;
    }
    // Saved because the record that holds it goes, and Load without reference starts a new one at
    // 0.
    const int32_t acquisitions = record->acquisitions;
    records_.Remove(name, true);
    if (!Load(name, true)) {
        LOG_MSG(util::MSG_WARNING, "state_cache") << "Failed to properly reload file " << name << " !!!";
        return false;
    }
    record = records_.Find(name);
    if (!record) {
        LOG_MSG(util::MSG_WARNING, "state_cache")
            << "Reloaded successfully, but could not find " << name << " in cache???";
        return false;
    }
    record->acquisitions = acquisitions;
    return true;
}

bool StateCache::Clear(bool force)
{
    if (!enabled_)
        return true;
    std::vector<std::string> collected;
    bool keptAny = false;
    for (const auto& item : records_) {
        LuaStateCache* record = item.value;
        if (record->loaded && record->inUse > 0) {
            if (!force) {
                LOG_MSG(util::MSG_WARNING, "state_cache") << "Cannot clear state " << record->name << ", still open!!!";
                keptAny = true;
                continue;
            }
            LOG_MSG(util::MSG_ERROR, "state_cache") << "Warning!!! Forced clear state " << record->name
                                                    << ", still open!!!";
            // Its holders still reach the state: it goes when the last one
            // gives it back, not under their feet.
            orphans_.push_back({std::move(record->state), record->inUse});
        }
        record->state.reset();
        record->inUse = 0;
        collected.push_back(record->name);
    }
    if (!keptAny) {
        records_.Clear();
        return true;
    }
    // The names were gathered first so that the set does not change while it is walked.
    for (const std::string& name : collected)
        records_.Remove(name, true);
    return false;
}

void StateCache::PreloadFolder(const std::string& folder, const std::string& extension)
{
    // With caching off, Load would give each state to the loop below, which keeps none of them.
    if (folder.empty() || !enabled_)
        return;
    for (const std::string& name : FindContentFiles(folder, extension)) {
        Load(name, true);
        ReportLoadProgress();
    }
}

void StateCache::Shutdown()
{
    // Clear does nothing once the cache is disabled, so it has to come first.
    Clear(true);
    enabled_ = false;
}

} // namespace script
