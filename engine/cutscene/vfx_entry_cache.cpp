/*
 * Hands out cutscene effect entries by kind and file and takes them back for reuse. The set picks
 * the cache of the kind, making it at the first request; that cache reuses a waiting entry or has
 * the factory create one and loads it. A release finds its cache through the entry's own kind name
 * and ends in a trim of all the caches. The in-use and free lists own the entries they hold, and
 * Trim and Clear delete from them, so a pointer kept elsewhere can go stale.
 */
#include "engine/cutscene/vfx_entry_cache.h"

#include <algorithm>

#include "engine/cutscene/vfx_entry.h"
#include "engine/res/memory_stats.h"
#include "engine/util/frame_timer.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/vfs/vfs_path.h"

namespace cutscene {

namespace {

constexpr const char* kLog = "vfx_entry";

float Now() { return util::FrameTimer::Instance().Total(); }

// The caller must drop its list record too, as the pointer is dead afterwards. Unload can run here
// on an entry that a release or a trim has already unloaded, so it has to bear repeated calls.
void UnloadAndDelete(VFXEntry* entry)
{
    entry->Unload();
    delete entry;
}

// What the memory report shows of the caches.
class CacheCounts : public EffectEntryCounts {
public:
    void GetCounts(uint32_t& freeEntries, uint32_t& usedEntries) const override
    {
        // Sums the program's set at the time of the report; the returned number of caches is
        // dropped.
        VFXEntryCacheSet::Get().GetCounts(freeEntries, usedEntries);
    }
};

CacheCounts counts;

} // namespace

// --- One kind ---------------------------------------------------------------------------------

std::string VFXEntryCache::MakePath(const std::string& fileName)
{
    std::string path = fileName;
    // Both tests look at the name as passed in, and a backslash counts as a folder too: fx\intro
    // becomes fx\intro.lua with no cutscenes/ in front.
    if (vfs::GetExtension(fileName).empty())
        path += ".lua";
    if (fileName.find_first_of("/\\") == std::string::npos)
        path = "cutscenes/" + path;
    return path;
}

VFXEntry* VFXEntryCache::Acquire(const std::string& fileName)
{
    const std::string path = MakePath(fileName);
    // Searched from the oldest release on, so of several free entries of one file the one waiting
    // longest is taken.
    for (auto it = freeList.begin(); it != freeList.end(); ++it) {
        VFXEntry* entry = it->entry;
        if (!util::EqualsNoCase(entry->fileName, path))
            continue;
        entry->Restart();
        entry->ResetState();
        // The erase ends the life of the iterator, so the entry pointer was copied before and the
        // loop is left at once.
        freeList.erase(it);
        inUse.push_back(entry);
        return entry;
    }
    VFXEntry* entry = factory_.Create(name);
    if (!entry) {
        LOG_MSG(util::MSG_ERROR, kLog) << "Unable to create a VFX Entry of type " << name;
        return nullptr;
    }
    // The new entry is in neither list yet, so after a failed load it has to be deleted here.
    if (!entry->Load(path)) {
        delete entry;
        return nullptr;
    }
    inUse.push_back(entry);
    return entry;
}

void VFXEntryCache::Release(VFXEntry* entry)
{
    // A second release would put the entry in the free list twice, and
    // trimming would delete it twice.
    if (std::any_of(freeList.begin(), freeList.end(), [entry](const FreeEntry& f) { return f.entry == entry; })) {
        LOG_MSG(util::MSG_FATAL, kLog) << "--- PROGRAMMER ASSERT!!! --- VFX entry released twice: " << entry->fileName;
        return;
    }
    // Runs backwards so that an erase does not shift the indices still to be visited.
    for (size_t i = inUse.size(); i-- > 0;)
        if (inUse[i] == entry)
            inUse.erase(inUse.begin() + static_cast<std::ptrdiff_t>(i));
    entry->Stop();
    if (entry->resourcesLoaded) {
        entry->resourcesLoaded = 0;
        entry->Unload();
    }
    freeList.push_back({entry, Now(), false});
}

void VFXEntryCache::Trim(float unloadAge, float deleteAge)
{
    const float now = Now();
    // Once unloaded and restamped, an entry has what is left of the delete
    // age to live.
    const float unloadedLife = deleteAge - std::max(unloadAge, 0.0f);
    for (size_t i = freeList.size(); i-- > 0;) {
        FreeEntry& pair = freeList[i];
        const float age = now - pair.releaseTime;
        // With ages 20 and 50, an entry released at 100 and unloaded by a trim at 120 is stamped
        // 120 and has 30 s left, so a trim from 150 on deletes it. A delete age of 0 or less drops
        // nothing.
        const bool drop = deleteAge > 0.0f && age >= (pair.unloaded ? unloadedLife : deleteAge);
        if (drop) {
            UnloadAndDelete(pair.entry);
            freeList.erase(freeList.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (!pair.unloaded && unloadAge > 0.0f && age >= unloadAge) {
            pair.entry->Unload();
            pair.releaseTime = now;
            pair.unloaded = true;
        }
    }
}

void VFXEntryCache::Clear(bool keepInUse)
{
    for (const FreeEntry& pair : freeList)
        UnloadAndDelete(pair.entry);
    freeList.clear();
    if (keepInUse)
        return;
    // Owners may still hold these entries; their pointers are dead after this.
    for (VFXEntry* entry : inUse)
        UnloadAndDelete(entry);
    inUse.clear();
}

// Compares the name as given, without MakePath, so it must be the full path the entry carries. The
// release time and unloaded mark stay as they are.
void VFXEntryCache::UnloadFree(const std::string& fileName)
{
    for (const FreeEntry& pair : freeList)
        if (fileName.empty() || util::EqualsNoCase(pair.entry->fileName, fileName))
            pair.entry->Unload();
}

// --- The set ----------------------------------------------------------------------------------

VFXEntryCacheSet& VFXEntryCacheSet::Get()
{
    static VFXEntryCacheSet set(VFXEntryFactory::Get());
    // The static initialiser makes this run once, on the first call, when the set already exists.
    static const bool reported = (EffectEntryCounts::Install(&counts), true);
    (void)reported;
    return set;
}

VFXEntry* VFXEntryCacheSet::Acquire(const std::string& kind, const std::string& fileName)
{
    if (fileName.empty())
        return nullptr;
    VFXEntryCache* cache = caches_.Find(kind);
    if (!cache) {
        cache = new VFXEntryCache(kind, factory_);
        // The cache stays even when the acquisition below fails, so GetCounts can count a cache
        // without entries.
        caches_.Add(kind, cache);
    }
    VFXEntry* entry = cache->Acquire(fileName);
    if (entry)
        acquireEvent.Notify(entry);
    return entry;
}

void VFXEntryCacheSet::Release(VFXEntry* entry)
{
    if (!entry)
        return;
    if (VFXEntryCache* cache = caches_.Find(entry->KindName())) {
        releaseEvent.Notify(entry);
        cache->Release(entry);
    } else {
        LOG_MSG(util::MSG_FATAL, kLog) << "--- PROGRAMMER ASSERT!!! --- No cache for the released VFX entry "
                                       << entry->fileName;
    }
    // Ages are checked only when a trim runs, so an idle entry past its age waits for the next
    // release of whatever kind, or a direct call.
    Trim();
}

void VFXEntryCacheSet::UnloadFree(const std::string& fileName)
{
    for (const auto& item : caches_)
        item.value->UnloadFree(fileName);
}

void VFXEntryCacheSet::Clear(bool keepInUse)
{
    for (const auto& item : caches_)
        item.value->Clear(keepInUse);
}

uint32_t VFXEntryCacheSet::GetCounts(uint32_t& freeCount, uint32_t& inUseCount) const
{
    freeCount = 0;
    inUseCount = 0;
    for (const auto& item : caches_) {
        freeCount += static_cast<uint32_t>(item.value->freeList.size());
        inUseCount += static_cast<uint32_t>(item.value->inUse.size());
    }
    return caches_.Count();
}

void VFXEntryCacheSet::Trim()
{
    // The negated comparisons make a NaN age count as off.
    if (!(unloadAge > 0.0f) && !(deleteAge > 0.0f))
        return;
    for (const auto& item : caches_)
        item.value->Trim(unloadAge, deleteAge);
}

// --- Videos -----------------------------------------------------------------------------------

VideoCache& VideoCache::Get()
{
    static VideoCache cache;
    return cache;
}

VFXEntry* VideoCache::GetVideo(const std::string& fileName) { return VFXEntryCacheSet::Get().Acquire("Video", fileName); }

void VideoCache::ReleaseVideo(VFXEntry* video) { VFXEntryCacheSet::Get().Release(video); }

} // namespace cutscene
