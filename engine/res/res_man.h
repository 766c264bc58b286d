#pragma once
// The one registry of loaded files that become textures. A file extension
// maps to a creator of empty resource objects; the first request for a
// name creates and opens its resource, which then stays registered under
// that name until the manager goes (releasing only drops its data).
//
// The loading state's worker thread creates resources while the main
// thread looks them up, draws and releases: the two sets are guarded by a
// mutex that is never held while a resource loads or releases, and no
// registered resource is deleted before the manager itself.
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "engine/num/named_set.h"
#include "engine/res/resource_file.h"

namespace res {

class ResMan {
public:
    // Returns a new, empty resource object, or null.
    using CreateFunction = MRWResourceFile* (*)();

    // The process's manager, built on first use.
    static ResMan& Get();
    // Whether the process's manager exists; cleared first thing when it is
    // destroyed. Objects that may outlive it test this before touching a
    // resource.
    static bool IsAlive();

    // A manager of its own, for code that must not share the process's
    // registry; it does not touch IsAlive.
    ResMan();
    // Destroys every resource, then the creators.
    ~ResMan();
    ResMan(const ResMan&) = delete;
    ResMan& operator=(const ResMan&) = delete;

    // A second registration of an extension replaces its function and warns.
    void RegisterExtension(const std::string& extension, CreateFunction create);
    // The function registered for the name's extension (the text after its
    // last '.', or the whole name), or null.
    CreateFunction FindCreator(const std::string& name) const;

    // Creates and opens a resource for the name and registers it. Null,
    // logged, when no creator answers, the creator gives nothing or the
    // open fails; nothing is registered then. When the name got registered
    // meanwhile (another thread asked for it too), that resource is the
    // result and the new one is dropped.
    MRWResourceFile* CreateResource(const std::string& name);
    // The registered resource, else CreateResource.
    MRWResourceFile* GetResource(const std::string& name);
    // The registered resource (names compare without regard to case), or null.
    MRWResourceFile* FindResource(const std::string& name) const;

    // Releases the named resource's data; it stays registered. Unknown
    // names are ignored.
    void ReleaseResource(const std::string& name);
    // Releases every resource; the device reset and shut-down call it.
    void ReleaseAll();
    // Releases every surface (kind 0) that no image locks, or every surface
    // with force.
    void ReleaseUnused(bool force);

    // Census of the ready surfaces: their count and total bytes, and the
    // compressed, uncompressed and palettized sums in kilobytes. With dump,
    // also a listing in the log.
    void DumpTextureMemory(uint32_t& count, uint32_t& totalBytes, uint32_t& compressedKb, uint32_t& uncompressedKb,
                           uint32_t& palettizedKb, bool dump);
    // Logs every surface with its lock count and state, then the count of
    // surfaces in each state.
    void ReportResourceStates();

    // "new" ... "failed"; "unknown" for any other value.
    static const char* GetStateName(int32_t state);

private:
    struct ResourceCreator {
        CreateFunction create;
    };
    struct ProcessWide {};

    explicit ResMan(ProcessWide);
    // The registered resources in the set's order, so that releases and
    // reports run without the lock while the worker may register more.
    std::vector<MRWResourceFile*> Snapshot() const;

    mutable std::mutex mutex_;
    // Declared first so that the resources go first.
    num::NamedSet<ResourceCreator*> creators_{true, true, false};
    num::NamedSet<MRWResourceFile*> resources_{true, true, false};
    bool processWide_ = false;
};

} // namespace res
