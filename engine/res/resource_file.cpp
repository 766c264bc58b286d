/*
 * Fills a resource's byte block from the virtual file system or from a caller's memory and moves
 * its state along. Opening by name settles the name, path, extension and key before Load reads the
 * bytes and passes on to the derived LoadFile. A memory resource stops at cached instead, waiting
 * for its owner to build it.
 */
#include "engine/res/resource_file.h"

#include <cstring>

#include "engine/num/hash_string.h"
#include "engine/render/graphics.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/vfs/vfs.h"

namespace res {

bool MRWResourceFile::Reload()
{
    Release();
    return Load();
}

bool MRWResourceFile::Load()
{
    state = kStateLoading;
    // A memory resource's path is no file: reading it could only pick up
    // an unrelated file of that name.
    if (!fromMemory_ && vfs::VFS::Instance().ReadFile(path_, data_) && data_.Size() > 0) {
        state = kStateCached;
        const bool built = LoadFile();
        lastUsedFrame = Graphics::FrameCount.load();
        return built;
    }
    data_.Release();
    LOG_MSG(util::MSG_ERROR, "resource_file") << "Unable to load surface " << name_;
    state = kStateFailed;
    return false;
}

bool MRWResourceFile::Open(const std::string& name)
{
    name_ = !name.empty() && name[0] == '/' ? name : util::ToLower(name);
    path_ = name_;
    const size_t dot = name_.rfind('.');
    extension_ = dot == std::string::npos ? std::string() : util::ToLower(name_.substr(dot + 1));
    fromMemory_ = false;
    if (path_.empty()) {
        LOG_MSG(util::MSG_WARNING, "resource_file") << "Unable to find resource " << name;
        return false;
    }
    key_ = num::HashString(name, true);
    Load();
    // Judged by the state, not by Load's result: a LoadFile that returned false without marking
    // the resource failed still counts as opened.
    return state != kStateFailed;
}

bool MRWResourceFile::OpenFromMemory(const uint8_t* bytes, uint32_t count)
{
    name_ = "FROM_MEMORY";
    path_ = "MEMORY";
    extension_.clear();
    key_ = 0;
    fromMemory_ = true;
    if (!bytes && count > 0) {
        data_.Release();
        LOG_MSG(util::MSG_ERROR, "resource_file") << "No bytes given for a resource of " << count << " bytes";
        state = kStateFailed;
        return false;
    }
    uint8_t* block = data_.Allocate(count);
    // An empty resource may come with a null pointer, which memcpy must not be given even for zero
    // bytes.
    if (count > 0)
        std::memcpy(block, bytes, count);
    data_.SetName(name_);
    state = kStateCached;
    return true;
}

void MRWResourceFile::Touch()
{
    lastUsedFrame = Graphics::FrameCount.load();
}

} // namespace res
