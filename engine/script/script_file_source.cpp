/*
 * Chooses where script bytes and file lists come from. GetScriptFileSource returns the installed
 * source or, while none is set, a shared one backed by the VFS. FindContentFiles asks that source
 * first and scans the disk itself, so the disk fallback applies to an installed source as well.
 */
#include "engine/script/script_file_source.h"

#include "engine/util/file_list.h"
#include "engine/util/log.h"
#include "engine/vfs/file_data.h"
#include "engine/vfs/vfs.h"

namespace script {

namespace {

// No script comes near this; a bigger file is damaged or not a script.
constexpr uint32_t kMaxScriptBytes = 64u * 1024u * 1024u;

// Scripts are content files: they come from the mounted archives, then the
// program folder, like every other content file.
class VfsScriptSource : public ScriptFileSource {
public:
    bool Exists(const std::string& path) override { return vfs::VFS::Instance().Exists(path); }

    bool ReadFile(const std::string& path, std::string& bytes) override
    {
        vfs::FileData data;
        if (!vfs::VFS::Instance().ReadFile(path, data))
            return false;
        // Measured after the read, so the bound limits what is copied, not what the VFS loads;
        // exactly 64 MiB still passes.
        if (data.Size() > kMaxScriptBytes) {
            LOG_MSG(util::MSG_ERROR, "script_file_source")
                << "Script file " << path << " is too large (" << data.Size() << " bytes)";
            return false;
        }
        // The explicit length keeps zero bytes, which compiled chunks contain; assigning as a C
        // string would stop at the first.
        bytes.assign(reinterpret_cast<const char*>(data.Data()), data.Size());
        return true;
    }

    std::vector<std::string> FindFiles(const std::string& folder, const std::string& extension) override
    {
        std::vector<std::string> names;
        vfs::VFS::Instance().FindFiles(folder, extension, names);
        return names;
    }
};

ScriptFileSource* g_source = nullptr;

} // namespace

void SetScriptFileSource(ScriptFileSource* source)
{
    g_source = source;
}

ScriptFileSource& GetScriptFileSource()
{
    static VfsScriptSource vfsSource;
    return g_source ? *g_source : vfsSource;
}

std::vector<std::string> FindContentFiles(const std::string& folder, const std::string& extension)
{
    std::vector<std::string> names = GetScriptFileSource().FindFiles(folder, extension);
    // The two lists are never merged: one match in the archives hides all loose files on disk.
    if (!names.empty())
        return names;
    util::FileList list;
    list.Scan(folder + "/*." + extension);
    // A folder can match the pattern too, for example one named old.lua, and is left out.
    for (int32_t i = 0; i < list.Count(); ++i)
        if (!list.IsFolder(i))
            names.push_back(list.GetPath(i));
    return names;
}

} // namespace script
