#pragma once
// The base of every resource the resource manager creates by file
// extension: a name, the bytes of its file read through the virtual file
// system, a state, a lock count and the frame it was last used in. Derived
// classes decide what the bytes become.
//
// The loading state's worker thread opens resources and takes locks on
// them while the main thread draws and releases, so the fields the two
// threads share are atomic.
#include <atomic>
#include <cstdint>
#include <string>

#include "engine/vfs/file_data.h"

namespace res {

enum ResourceState : int32_t {
    kStateNew = 0,      // constructed, nothing read yet
    kStateLoading = 1,  // the file is being read
    kStateCached = 2,   // the bytes are in memory
    kStateReady = 3,    // the derived class built its resource from them
    kStateReleased = 4, // built data and bytes dropped; the next use loads again
    kStateFailed = 5,   // reading or building failed
};

// Values of MRWResourceFile::kind.
enum ResourceKind : int32_t {
    kKindSurface = 0,      // a texture surface: counted, reported, released when unused
    kKindResourceFile = 2, // any other resource file
};

// The root of resource objects: destroyed through it.
class Tracked {
public:
    virtual ~Tracked() = default;
};

class MRWResourceFile : public Tracked {
public:
    MRWResourceFile() = default;
    ~MRWResourceFile() override = default;
    MRWResourceFile(const MRWResourceFile&) = delete;
    MRWResourceFile& operator=(const MRWResourceFile&) = delete;

    // Release, then Load; the result of Load.
    virtual bool Reload();
    // Builds the resource from the bytes now in Data() and sets the state
    // (ready or failed); its result is Load's result.
    virtual bool LoadFile() = 0;
    // Drops what the resource built and its bytes; state released.
    virtual void Release() = 0;
    // Reads the file: loading, then cached and LoadFile, or failed (logged).
    virtual bool Load();

    // Names the resource (lower-cased unless it begins with '/') and loads
    // it. False for an empty name or when the state ends failed.
    bool Open(const std::string& name);
    // Makes the resource from a copy of the bytes: named "FROM_MEMORY",
    // state cached; the owner builds it next. Such a resource names no
    // file, so once released it cannot be loaded again. False (logged,
    // state failed) for a null block with a non-zero count.
    bool OpenFromMemory(const uint8_t* bytes, uint32_t count);
    // Marks the resource used in the current graphics frame.
    void Touch();

    const std::string& Name() const { return name_; }
    const std::string& Path() const { return path_; }
    const std::string& Extension() const { return extension_; }
    // HashString of the name as given, upper-cased; 0 for a memory resource.
    uint32_t Key() const { return key_; }
    vfs::FileData& Data() { return data_; }
    const vfs::FileData& Data() const { return data_; }

    int32_t kind = kKindResourceFile;
    std::atomic<ResourceState> state{kStateNew};
    // Held by the images that use the resource.
    std::atomic<int32_t> lockCount{0};
    // Graphics::FrameCount when last loaded or bound.
    std::atomic<uint32_t> lastUsedFrame{0};

private:
    std::string name_;
    std::string path_;
    std::string extension_;
    uint32_t key_ = 0;
    bool fromMemory_ = false;
    vfs::FileData data_;
};

} // namespace res
