// The registry of video files: short names found in the folders "video",
// "ce_video" and "distro", each later folder overriding the earlier ones,
// and paths asked for directly, checked on disk once.
#include <memory>

#include "engine/render/theora_stream.h"
#include "engine/util/file_io.h"
#include "engine/util/file_list.h"
#include "engine/vfs/vfs_path.h"

namespace {

StreamInfo* MakeInfo(const std::string& name, const std::string& path, bool exists)
{
    auto info = std::make_unique<StreamInfo>();
    info->name = name;
    info->path = path;
    info->exists = exists;
    return info.release();
}

// Adds every video of the folder; with `override`, a known short name takes
// the new path instead.
void ScanFolder(TheoraStream::Registry& registry, const std::string& folder, bool override)
{
    util::FileList files;
    files.Scan(folder + "/*.ogv");
    files.Scan(folder + "/*.oga");
    for (int32_t i = 0; i < files.Count(); ++i) {
        if (files.IsFolder(i))
            continue;
        const std::string name = files.GetBaseName(i);
        if (StreamInfo* known = override ? registry.Find(name) : nullptr) {
            known->path = files.GetPath(i);
            continue;
        }
        StreamInfo* info = MakeInfo(name, files.GetPath(i), true);
        if (!registry.Add(name, info))
            delete info; // a second file of that short name
    }
}

StreamInfo* IfExists(StreamInfo* info)
{
    return info && info->exists ? info : nullptr;
}

} // namespace

TheoraStream::Registry& TheoraStream::GetRegistry()
{
    static Registry registry(true, true, false);
    static bool scanned = false;
    if (!scanned) {
        scanned = true;
        ScanFolder(registry, "video", false);
        ScanFolder(registry, "ce_video", true);
        ScanFolder(registry, "distro", true);
    }
    return registry;
}

StreamInfo* TheoraStream::FindStream(const std::string& name)
{
    if (name.empty())
        return nullptr;
    Registry& registry = GetRegistry();
    if (StreamInfo* info = registry.Find(name))
        return IfExists(info);
    if (name.find_first_of("/.") == std::string::npos)
        return nullptr;
    // A path names a file on disk, which must lie inside the program folder.
    if (!vfs::CheckDiskPath(name))
        return nullptr;
    const std::string base = vfs::GetBaseName(name);
    if (StreamInfo* info = registry.Find(base))
        return IfExists(info);
    StreamInfo* info = MakeInfo(base, name, util::FileIO::Exists(name));
    if (!registry.Add(base, info)) {
        delete info;
        return nullptr;
    }
    return IfExists(info);
}
