/*
 * Maps file names to loaded resources and builds missing ones on request. GetResource tries the
 * registry first; on a miss CreateResource picks a creator by extension, opens the new object and
 * registers it last, so lookups never meet a half-opened resource. The mutex covers just the two
 * sets, not the state inside a resource. Bulk releases and reports walk a copied list of pointers,
 * which stay valid because entries are deleted only when the manager is destroyed.
 */
#include "engine/res/res_man.h"

#include <algorithm>
#include <atomic>

#include "engine/res/surface_memory.h"
#include "engine/util/log.h"

namespace res {

namespace {

// Lives outside the manager and needs no destruction itself, so it can still be read after the
// manager has gone at process exit.
std::atomic<bool> g_alive{false};

// Indexed by the numeric resource state, so the order here must follow the state constants and
// kStateCount must match the number of names.
const char* const kStateNames[] = {"new", "loading", "cached", "ready", "released", "failed"};
constexpr int32_t kStateCount = 6;

// A remembered line of the texture-memory listing.
struct Listed {
    const MRWResourceFile* resource;
    // The same object as resource, seen through its memory interface. Keeping it spares a second
    // dynamic_cast while sorting and printing.
    SurfaceMemory* memory;
};

} // namespace

ResMan& ResMan::Get()
{
    // A function-local static is built once even when two threads arrive together.
    static ResMan instance{ProcessWide{}};
    return instance;
}

bool ResMan::IsAlive()
{
    return g_alive.load();
}

ResMan::ResMan() = default;

ResMan::ResMan(ProcessWide) : processWide_(true)
{
    g_alive = true;
}

ResMan::~ResMan()
{
    // Lowered before the sets are cleared, so code that runs during the resources' destruction
    // already sees the manager as gone. A private manager leaves the flag alone.
    if (processWide_)
        g_alive = false;
    resources_.Clear();
    creators_.Clear();
}

void ResMan::RegisterExtension(const std::string& extension, CreateFunction create)
{
    // Carries the outcome out of the locked block, so that the log is written without holding the
    // mutex.
    bool replaced = false;
    {
        std::lock_guard<std::mutex> hold(mutex_);
        if (ResourceCreator* creator = creators_.Find(extension)) {
            // Changed in place: resources already built by the old function stay registered, and
            // later requests use the new one.
            creator->create = create;
            replaced = true;
        } else {
            creators_.Add(extension, new ResourceCreator{create});
        }
    }
    if (replaced)
        LOG_MSG(util::MSG_WARNING, "resman") << "Double register extension " << extension << " in resource manager";
    else
        LOG_MSG(util::MSG_INIT, "resman") << "Register extension " << extension << " in resource manager";
}

ResMan::CreateFunction ResMan::FindCreator(const std::string& name) const
{
    // "ui/back.png" looks up "png"; a bare "png" has no dot and is looked up whole.
    const size_t dot = name.rfind('.');
    const std::string extension = dot == std::string::npos ? name : name.substr(dot + 1);
    std::lock_guard<std::mutex> hold(mutex_);
    const ResourceCreator* creator = creators_.Find(extension);
    // The function pointer is copied out under the lock, so the caller can run it after the lock
    // is released.
    return creator ? creator->create : nullptr;
}

MRWResourceFile* ResMan::CreateResource(const std::string& name)
{
    const CreateFunction create = FindCreator(name);
    if (!create) {
        LOG_MSG(util::MSG_ERROR, "resman") << "Unable to find loader function for resource " << name;
        return nullptr;
    }
    // From here until it is added to the set, the object belongs to this function, so the early
    // exit below has to delete it.
    MRWResourceFile* resource = create();
    if (!resource) {
        LOG_MSG(util::MSG_ERROR, "resman") << "Unable to find create resource " << name;
        return nullptr;
    }
    // Opening reads the file and builds the resource: done without the lock
    // so that the main thread's lookups never wait for a load.
    if (!resource->Open(name)) {
        // Failures are not remembered, so the next request for this name tries the file again.
        delete resource;
        LOG_MSG(util::MSG_ERROR, "resman") << "Error loading resource " << name;
        return nullptr;
    }
    MRWResourceFile* registered = nullptr;
    {
        std::lock_guard<std::mutex> hold(mutex_);
        // The name is looked up again because the lock was free during the open. If two threads
        // both miss "a.png", both open it; the second to get here finds the first one's object and
        // returns that.
        registered = resources_.Find(name);
        if (!registered) {
            resources_.Add(name, resource);
            return resource;
        }
    }
    // Someone registered the name first and may hold it already; the new
    // object was seen by no one, so it is the one to go.
    resource->Release();
    delete resource;
    return registered;
}

MRWResourceFile* ResMan::GetResource(const std::string& name)
{
    // The lock is dropped between this lookup and the creation, which is why CreateResource has to
    // cope with a name that has appeared meanwhile.
    if (MRWResourceFile* resource = FindResource(name))
        return resource;
    return CreateResource(name);
}

MRWResourceFile* ResMan::FindResource(const std::string& name) const
{
    std::lock_guard<std::mutex> hold(mutex_);
    return resources_.Find(name);
}

std::vector<MRWResourceFile*> ResMan::Snapshot() const
{
    std::lock_guard<std::mutex> hold(mutex_);
    std::vector<MRWResourceFile*> all;
    all.reserve(resources_.Count());
    for (const auto item : resources_)
        if (item.value)
            all.push_back(item.value);
    return all;
}

void ResMan::ReleaseResource(const std::string& name)
{
    if (MRWResourceFile* resource = FindResource(name))
        resource->Release();
}

void ResMan::ReleaseAll()
{
    for (MRWResourceFile* resource : Snapshot())
        resource->Release();
}

void ResMan::ReleaseUnused(bool force)
{
    // Resources of other kinds are left alone even with force, unlike in ReleaseAll.
    for (MRWResourceFile* resource : Snapshot())
        if (resource->kind == kKindSurface && (force || resource->lockCount <= 0))
            resource->Release();
}

void ResMan::DumpTextureMemory(uint32_t& count, uint32_t& totalBytes, uint32_t& compressedKb,
                               uint32_t& uncompressedKb, uint32_t& palettizedKb, bool dump)
{
    // The outputs are running sums below, so whatever the caller passed in must be cleared first.
    count = totalBytes = compressedKb = uncompressedKb = palettizedKb = 0;
    uint32_t compressedCount = 0;
    uint32_t uncompressedCount = 0;
    uint32_t palettizedCount = 0;
    const std::vector<MRWResourceFile*> all = Snapshot();
    std::vector<Listed> listed;
    for (MRWResourceFile* resource : all) {
        if (resource->kind != kKindSurface || resource->state != kStateReady)
            continue;
        // Counted before the cast: a ready surface without the memory interface is in the count
        // but adds no bytes.
        ++count;
        auto* memory = dynamic_cast<SurfaceMemory*>(resource);
        if (!memory)
            continue;
        uint32_t total = 0, compressed = 0, uncompressed = 0, palettized = 0;
        memory->GetMemoryUsage(total, compressed, uncompressed, palettized);
        totalBytes += total;
        compressedKb += compressed;
        uncompressedKb += uncompressed;
        palettizedKb += palettized;
        // Each comparison adds 1 when the surface has bytes of that sort. These three counts
        // appear only in the log.
        compressedCount += compressed > 0;
        uncompressedCount += uncompressed > 0;
        palettizedCount += palettized > 0;
        if (dump)
            listed.push_back({resource, memory});
    }
    // Up to here the sums are in bytes, despite their names. Shifting once at the end keeps the
    // fractions: two surfaces of 1536 bytes give 3 kb, where shifting each first would give 2. The
    // total stays in bytes.
    compressedKb >>= 10;
    uncompressedKb >>= 10;
    palettizedKb >>= 10;
    if (!dump)
        return;

    LOG_MSG(util::MSG_WARNING, "resman") << "==================== TEX MEM DUMP ===================================";
    LOG_MSG(util::MSG_WARNING, "resman") << " Total surfaces " << static_cast<uint32_t>(all.size());
    // Each shift by 10 divides by 1024 and rounds down: 5,242,880 bytes print as 5120 kb and 5 MB.
    const uint32_t totalKb = totalBytes >> 10;
    LOG_MSG(util::MSG_WARNING, "resman") << " Total memory " << totalKb << " kb (" << (totalKb >> 10) << " MB";
    LOG_MSG(util::MSG_WARNING, "resman") << " Compressed textures [" << compressedCount << "]:" << compressedKb
                                         << " kb (" << (compressedKb >> 10) << " MB";
    LOG_MSG(util::MSG_WARNING, "resman") << " Uncompressed textures [" << uncompressedCount << "]:" << uncompressedKb
                                         << " kb (" << (uncompressedKb >> 10) << " MB";
    LOG_MSG(util::MSG_WARNING, "resman") << " Pallettized textures [" << palettizedCount << "]:" << palettizedKb
                                         << " kb (" << (palettizedKb >> 10) << " MB";
    // Smallest first, so the largest textures end the listing; equal sizes keep their registry
    // order.
    std::stable_sort(listed.begin(), listed.end(), [](const Listed& a, const Listed& b) {
        return a.memory->MemorySize() < b.memory->MemorySize();
    });
    for (const Listed& line : listed)
        LOG_MSG(util::MSG_WARNING, "resman") << "IMG " << line.resource->Name() << "[" << line.memory->PixelWidth()
                                             << "x" << line.memory->PixelHeight() << "], "
                                             << (line.memory->MemorySize() >> 10) << "kb";
}

void ResMan::ReportResourceStates()
{
    uint32_t counts[kStateCount] = {};
    for (const MRWResourceFile* resource : Snapshot()) {
        if (resource->kind != kKindSurface)
            continue;
        // Read once, so the state that is counted and the name that is printed agree even if the
        // resource changes meanwhile.
        const int32_t state = resource->state;
        // A value outside the table would index past the array; such a surface is still listed, as
        // "unknown", but enters no total.
        if (state >= 0 && state < kStateCount)
            ++counts[state];
        LOG_MSG(util::MSG_COMMENT, "resman") << "    " << resource->Name() << "  [" << resource->lockCount.load()
                                             << "]  " << GetStateName(state);
    }
    LOG_MSG(util::MSG_COMMENT, "resman") << " ";
    LOG_MSG(util::MSG_COMMENT, "resman") << "    TOTAL RESOURCE STATES : ";
    for (int32_t state = 0; state < kStateCount; ++state)
        LOG_MSG(util::MSG_COMMENT, "resman") << "       - " << kStateNames[state] << " : " << counts[state];
}

const char* ResMan::GetStateName(int32_t state)
{
    return state >= 0 && state < kStateCount ? kStateNames[state] : "unknown";
}

} // namespace res
