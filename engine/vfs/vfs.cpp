/*
 * Resolves content names against one content folder, a list of archives and the disk, and the
 * first source that delivers wins. ReadFile and Exists walk these in the same order, but only
 * ReadFile asks the background loader's memory first. Archives are searched by the shortened key,
 * the other two by the whole name. When ReadFile gets the bytes from one of these sources, it
 * tells the loader to forget its copy. The Find methods append to the caller's list and return how
 * many names they added.
 */
#include "engine/vfs/vfs.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/num/hash_string.h"
#include "engine/util/file_io.h"
#include "engine/util/file_list.h"
#include "engine/util/file_system.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/vfs/archive.h"
#include "engine/vfs/background_loader.h"
#include "engine/vfs/file_data.h"
#include "engine/vfs/vfs_path.h"

namespace vfs {

namespace {

// Brackets a read of this thread so that the loader's worker yields to it.
class MainRead {
public:
    explicit MainRead(BackgroundLoader& loader) : loader_(loader) { loader_.BeginMainRead(); }
    ~MainRead() { loader_.EndMainRead(); }
    MainRead(const MainRead&) = delete;
    MainRead& operator=(const MainRead&) = delete;

private:
    BackgroundLoader& loader_;
};

// The whole file at a path the caller has checked.
bool ReadCheckedFile(const std::string& path, FileData& out)
{
    // Emptied first, so every failure below leaves a record without bytes. An empty file is a
    // success: it gets a block holding just the terminator.
    out.Release();
    util::FileIO file;
    if (!file.Open(path, util::FILE_READ | util::FILE_BINARY))
        return false;
    const uint32_t size = file.GetSize();
    uint8_t* block = out.Allocate(size);
    // A short read is a failure, not a file with a tail of zeros.
    if (size > 0 && !file.Read(block, size)) {
        out.Release();
        return false;
    }
    out.SetName(path);
    return true;
}

bool ReadDiskFile(const std::string& path, FileData& out)
{
    out.Release();
    return CheckDiskPath(path) && ReadCheckedFile(path, out);
}

// A name the content folder may serve: relative, without a drive or a
// climb. Other names go on to the archives and the disk check, which
// reports them once.
bool PlainContentName(const std::string& name)
{
    // The test for ".." looks at the whole text, so a harmless name such as "a..b.png" is turned
    // down for the content folder as well.
    return !name.empty() && name[0] != '/' && name[0] != '\\' && name.find(':') == std::string::npos &&
           name.find("..") == std::string::npos && name.find('\0') == std::string::npos;
}

} // namespace

VFS& VFS::Instance()
{
    static VFS instance;
    return instance;
}

// Defined here, where Archive is a complete type; the header only declares it, and destroying the
// list of owning pointers needs the full definition.
VFS::VFS() = default;
VFS::~VFS() = default;

Archive* VFS::Mount(const std::string& path, uint16_t priority)
{
    auto archive = std::make_unique<Archive>();
    if (!archive->Load(path))
        return nullptr;
    archive->SetPriority(priority);
    // The list holds pointers, so the returned address stays valid while the list grows, until
    // this archive is unmounted or the VFS is destroyed.
    archives_.push_back(std::move(archive));
    return archives_.back().get();
}

bool VFS::Unmount(const Archive* archive)
{
    const auto found = std::find_if(archives_.begin(), archives_.end(),
                                    [archive](const std::unique_ptr<Archive>& mounted) { return mounted.get() == archive; });
    if (found == archives_.end())
        return false;
    archives_.erase(found);
    return true;
}

uint32_t VFS::MountLanguageArchives(const std::string& extension, uint16_t priority)
{
    util::FileList languages;
    languages.Scan("localization/*.bin");
    uint32_t mounted = 0;
    for (int32_t i = 0; i < languages.Count(); ++i) {
        if (languages.IsFolder(i))
            continue;
        // The base name is lowered before use: "localization/French.bin" with extension ".dat"
        // looks for "french.dat" in the working folder and tags the archive "french".
        const std::string language = util::ToLower(languages.GetBaseName(i));
        // A language without an archive of its own is normal and passed
        // over in silence; one that is there but damaged is reported.
        if (!util::FileIO::Exists(language + extension))
            continue;
        if (Archive* archive = Mount(language + extension, priority)) {
            archive->SetLanguageName(language);
            ++mounted;
        }
    }
    return mounted;
}

bool VFS::MountContentFolder(const std::string& folder)
{
    std::error_code error;
    // The error code overload reports a failed query as false instead of throwing. A refused
    // folder leaves the one mounted before in place.
    if (folder.empty() || !std::filesystem::is_directory(folder, error)) {
        LOG_MSG(util::MSG_ERROR, "vfs") << "No content folder at " << folder;
        return false;
    }
    contentFolder_ = folder.back() == '/' ? folder : folder + "/";
    return true;
}

std::string VFS::ContentWritePath(const std::string& name) const
{
    // With "content/" mounted, "rooms/a.xml" becomes "content/rooms/a.xml". The name comes back
    // unchanged while the WorkingFolderWrites count is above zero; being a count, it lets those
    // objects nest.
    if (contentFolder_.empty() || workingFolderWrites_ > 0 || !PlainContentName(name))
        return name;
    return contentFolder_ + name;
}

std::string VFS::ContentFile(const std::string& name) const
{
    if (contentFolder_.empty() || !PlainContentName(name))
        return std::string();
    const std::string path = contentFolder_ + name;
    return util::FileExists(path) ? path : std::string();
}

bool VFS::ReadFile(const std::string& name, FileData& out)
{
    if (name.empty())
        return false;
    const std::string lower = name[0] == '/' ? name : util::ToLower(name);
    if (lower != name)
        LOG_MSG(util::MSG_ERROR, "vfs")
            << "Case sensitivity error! The filename you're using is case sensitive. Use lowercase only! : " << name
            << " corrected to " << lower;

    BackgroundLoader& loader = BackgroundLoader::Instance();
    // A hit returns before the MainRead below is built, so the worker's priority is left alone
    // when no file has to be read.
    if (loader.TakeAsset(lower, out))
        return true;

    // Lives to the end of the function, so each return below ends the main read.
    MainRead reading(loader);
    const std::string archiveKey = ShortenPath(lower);
    const std::string loose = ContentFile(lower);
    // A loose file that exists but cannot be read in full does not end the search; the archives
    // and the disk are still tried.
    if (!loose.empty() && ReadCheckedFile(loose, out)) {
        // Replaces the path with the folder prefix that ReadCheckedFile stored, so the caller sees
        // the content name.
        out.SetName(lower);
        loader.Forget(archiveKey);
        return true;
    }
    // The key does not depend on the archive, so it is hashed once for the whole loop.
    const uint32_t key = num::HashString(archiveKey, true);
    for (const auto& archive : archives_) {
        if (archive->ReadEntry(key, out)) {
            out.SetName(archiveKey);
            loader.Forget(archiveKey);
            return true;
        }
    }
    if (!ReadDiskFile(lower, out))
        return false;
    loader.Forget(archiveKey);
    return true;
}

bool VFS::Exists(const std::string& name) const
{
    if (!ContentFile(name).empty())
        return true;
    const std::string archiveKey = ShortenPath(name);
    for (const auto& archive : archives_) {
        if (archive->Has(archiveKey))
            return true;
    }
    // The order matters: a path leading outside is refused before anything is looked up, and the
    // folder listing can rule a name out before the file itself is probed.
    return CheckDiskPath(name) && diskNames_.MayHold(name) && util::FileIO::Exists(name);
}

std::string VFS::CompressedTwin(const std::string& name) const
{
    const size_t length = name.size();
    // Only a dot followed by exactly three characters counts. "a/b.png" has 7 characters and its
    // dot at index 3, so "a/b." is kept and "dds" added; "b.jpeg" has no dot four from the end and
    // gets no twin.
    if (length <= 3 || name[length - 4] != '.' || util::ToLower(name.substr(length - 3)) == "dds")
        return std::string();
    const std::string twin = name.substr(0, length - 3) + "dds";
    return Exists(twin) ? twin : std::string();
}

uint32_t VFS::FindFiles(const std::string& folder, const std::string& extension,
                        std::vector<std::string>& out) const
{
    uint32_t added = 0;
    for (const auto& archive : archives_)
        added += archive->FindFiles(folder, extension, out);
    if (contentFolder_.empty() || !PlainContentName(folder))
        return added;
    // A file the archives hold and the developer has edited is listed once.
    std::set<std::string> listed;
    // Seeded from the whole output list, so names the caller had in it before the call are not
    // added again either. Both sides are lowered, which makes the comparison ignore case.
    for (const std::string& name : out)
        listed.insert(util::ToLower(name));
    util::FileList loose;
    loose.Scan(contentFolder_ + folder + "/*" + (extension.empty() ? std::string() : "." + extension));
    for (int32_t i = 0; i < loose.Count(); ++i) {
        if (loose.IsFolder(i))
            continue;
        const std::string name = util::ToLower(folder + "/" + GetFileName(loose.GetPath(i)));
        if (listed.insert(name).second) {
            out.push_back(name);
            ++added;
        }
    }
    return added;
}

uint32_t VFS::FindFilesContaining(std::vector<std::string>& out, const std::string& text,
                                  const std::string& extensions) const
{
    if (text.empty())
        return 0;
    uint32_t added = 0;
    for (const auto& archive : archives_)
        added += archive->FindFilesContaining(text, extensions, out);
    return added;
}

void VFS::GetCacheStats(uint32_t& entries, uint32_t& bytes) const
{
    // Cleared once here because the same two counters are then passed to each archive in turn.
    entries = 0;
    bytes = 0;
    for (const auto& archive : archives_)
        archive->GetCacheStats(entries, bytes);
}

} // namespace vfs
