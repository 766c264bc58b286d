#pragma once
// The caches of cutscene effect entries, one per kind: an entry is asked
// for by kind and file name, handed out, and given back, after which it
// waits stopped in its cache's free list until an acquisition of the same
// file takes it again (restarted and reset) or trimming drops it.
//
// File names: a name without an extension gets ".lua"; a name without a
// folder is looked for in "cutscenes/". So intro is cutscenes/intro.lua,
// fx/intro is fx/intro.lua and intro.luac is cutscenes/intro.luac.
//
// Trimming runs after every release while an age is set (the program sets
// them when its data is loaded; both are off, -1, until then). A free entry
// idle for the unload age has its graphics freed (Unload) and is restamped;
// one idle for the delete age since its release is unloaded and deleted. So
// with ages 300 and 600 an entry released and not taken again is unloaded
// at 300 s and deleted at 600 s; an unloaded entry taken again is restarted,
// which makes what the unload freed.
//
// Owners never keep a released entry: trimming may delete it at once.
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/num/named_set.h"
#include "engine/num/notify_event.h"

namespace cutscene {

class VFXEntry;
class VFXEntryFactory;

class VFXEntryCache {
public:
    struct FreeEntry {
        VFXEntry* entry;
        float releaseTime; // the frame timer's total time
        bool unloaded;     // trimming has unloaded it and restamped it
    };

    // New entries come from the factory under the name.
    VFXEntryCache(const std::string& name, const VFXEntryFactory& factory) : name(name), factory_(factory) {}
    ~VFXEntryCache() = default;
    VFXEntryCache(const VFXEntryCache&) = delete;
    VFXEntryCache& operator=(const VFXEntryCache&) = delete;

    // The path of a file name (the rules above).
    static std::string MakePath(const std::string& fileName);

    // A released entry of the file, restarted and reset, else a new one
    // loaded from it; null when none can be made or loaded.
    VFXEntry* Acquire(const std::string& fileName);
    // Out of the in-use list, stopped (unloaded when it holds resources)
    // and into the free list with the time now.
    void Release(VFXEntry* entry);
    void Trim(float unloadAge, float deleteAge);
    // Deletes the free entries, and unless keepInUse the entries in use.
    void Clear(bool keepInUse);
    // Unloads the free entries of that file (every one for an empty name);
    // they stay in the free list.
    void UnloadFree(const std::string& fileName);

    std::string name; // the kind key it was made with
    std::vector<VFXEntry*> inUse;
    std::vector<FreeEntry> freeList; // oldest first

private:
    const VFXEntryFactory& factory_;
};

class VFXEntryCacheSet {
public:
    // The program's set, over the program's kinds; its counts go to the
    // memory report.
    static VFXEntryCacheSet& Get();

    // A set of its own over the factory's kinds.
    explicit VFXEntryCacheSet(const VFXEntryFactory& factory) : factory_(factory) {}
    // Frees the cache records only; entries are deleted by Trim and Clear.
    ~VFXEntryCacheSet() = default;
    VFXEntryCacheSet(const VFXEntryCacheSet&) = delete;
    VFXEntryCacheSet& operator=(const VFXEntryCacheSet&) = delete;

    // An entry of the kind for the file; null for an empty name (no cache is
    // made then) and when none can be made. The acquire event fires with it.
    VFXEntry* Acquire(const std::string& kind, const std::string& fileName);
    // Back to the cache of its kind (the release event fires first), then
    // a trim. Null is ignored.
    void Release(VFXEntry* entry);
    void UnloadFree(const std::string& fileName);
    // The policy object clears with false at shut-down, with true when
    // scripts are reloaded.
    void Clear(bool keepInUse);
    // Sums of the free and in-use lists; returns the number of caches.
    uint32_t GetCounts(uint32_t& freeCount, uint32_t& inUseCount) const;
    void Trim();
    // Null when no cache of the kind was made yet.
    VFXEntryCache* FindCache(const std::string& kind) const { return caches_.Find(kind); }

    num::NotifyEvent<VFXEntry> acquireEvent;
    num::NotifyEvent<VFXEntry> releaseEvent;
    float unloadAge = -1.0f; // seconds; trimming is off while neither is above 0
    float deleteAge = -1.0f;

private:
    const VFXEntryFactory& factory_;
    // Owns the cache records, not their entries.
    num::NamedSet<VFXEntryCache*> caches_{true, true, false};
};

// The entries of the kind "video".
class VideoCache {
public:
    static VideoCache& Get();
    VFXEntry* GetVideo(const std::string& fileName);
    void ReleaseVideo(VFXEntry* video);
};

} // namespace cutscene
