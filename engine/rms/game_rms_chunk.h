#pragma once
// The base of an object that keeps data of its own in the save file, under a
// 32-bit identifier unique among the chunks registered with the store. The
// store calls it when it writes and reads each profile section and the
// global section, and when profiles are added, selected and deleted.
#include <cstdint>

#include "engine/num/meta_factory.h"

namespace util {
class AbstractFile;
}

namespace vfs {
class FileData;
}

class GameRMSChunk {
public:
    // Creators of chunks met in a file but not registered, keyed by the
    // identifier's decimal text.
    static num::MetaFactory0<GameRMSChunk>& Factory();

    virtual ~GameRMSChunk() = default;
    // Right after the factory made the chunk.
    virtual void OnCreated() {}
    // First step of the store's shut-down.
    virtual void Shutdown() {}
    virtual bool HasProfileData() const { return true; }
    // Readers are handed the buffer just behind the chunk's identifier and
    // version; the store moves on to the chunk's end whatever they read.
    virtual bool ReadProfile(vfs::FileData& buffer, int32_t index, uint32_t version) = 0;
    virtual bool WriteProfile(util::AbstractFile& file, int32_t index) = 0;
    virtual bool HasGlobalData() const { return true; }
    virtual bool ReadGlobal(vfs::FileData& buffer, uint32_t version) = 0;
    virtual bool WriteGlobal(util::AbstractFile& file) = 0;
    virtual uint32_t GetId() const = 0;
    // Written next to the identifier and handed back to the readers.
    virtual uint32_t GetVersion() const = 0;
    // A static chunk is not deleted by the store at shut-down.
    virtual bool IsStatic() const { return false; }
    // At every reset of the store.
    virtual void Reset() {}
    virtual void OnProfileAdded(int32_t /*index*/) {}
    virtual void OnProfileDeleted(int32_t /*index*/) {}
    virtual void OnProfileSelected(int32_t /*index*/) {}
};
