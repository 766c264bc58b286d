#pragma once
// The one way content files are read: the background loader's memory
// first, then the writable content folder when one is mounted (developer
// mode: what an editor saves there outranks the archives), then the mounted
// archives in mount order, then the disk relative to the working folder
// (the program folder).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/vfs/working_folder_names.h"

namespace vfs {

class Archive;
class FileData;

class VFS {
public:
    static VFS& Instance();

    // The process uses Instance(); a VFS of its own serves code that must
    // not share the process's mounts.
    VFS();
    ~VFS();
    VFS(const VFS&) = delete;
    VFS& operator=(const VFS&) = delete;

    // Loads the archive and appends it to the search list; null (logged by
    // the archive) when it cannot be loaded. The priority is kept on the
    // archive only: the search order is always the mount order.
    Archive* Mount(const std::string& path, uint16_t priority);
    // Takes a mounted archive off the search list and frees it; false when
    // it is not mounted.
    bool Unmount(const Archive* archive);
    // For each "localization/*.bin" mounts the archive named by its base
    // name in lower case plus `extension`, tagged with that language; one
    // not on disk is passed over in silence. Returns how many were mounted.
    uint32_t MountLanguageArchives(const std::string& extension, uint16_t priority);

    // The writable folder of loose content files searched before the
    // archives; at most one. False (logged) when the path names no folder.
    bool MountContentFolder(const std::string& folder);
    void UnmountContentFolder() { contentFolder_.clear(); }
    // The mounted content folder, ending in '/'; empty for none.
    const std::string& ContentFolder() const { return contentFolder_; }
    // Where a content file written under `name` goes: inside the content
    // folder for a relative name when one is mounted, else the name itself.
    std::string ContentWritePath(const std::string& name) const;
    // While one lives, relative names are written to the working folder:
    // files of the run (the editors' undo steps) are no content.
    class WorkingFolderWrites {
    public:
        explicit WorkingFolderWrites(VFS& vfs) : vfs_(vfs) { ++vfs_.workingFolderWrites_; }
        ~WorkingFolderWrites() { --vfs_.workingFolderWrites_; }
        WorkingFolderWrites(const WorkingFolderWrites&) = delete;
        WorkingFolderWrites& operator=(const WorkingFolderWrites&) = delete;

    private:
        VFS& vfs_;
    };
    // The content folder's file for a content name that has passed
    // CheckDiskPath; empty when there is no folder or no such file.
    std::string ContentFile(const std::string& name) const;

    // A name with capital letters is reported and read in lower case (one
    // starting with '/' is taken as it is). Archive entries are found by the
    // name's archive key, loose files by the whole name. False when the
    // file is found nowhere.
    bool ReadFile(const std::string& name, FileData& out);
    // Like ReadFile's search, without reading and without lowering the case.
    // A name under a top-level folder the working folder does not have is
    // answered from one listing of it (WorkingFolderNames).
    bool Exists(const std::string& name) const;
    // The compressed texture prepared beside a picture that is not one
    // ("a/b.png" -> "a/b.dds"), when it exists; otherwise empty.
    std::string CompressedTwin(const std::string& name) const;

    // The archive entries in `folder` with `extension` (any when empty),
    // over all archives in mount order, then the content folder's files
    // there that no archive lists; other loose files are not listed.
    uint32_t FindFiles(const std::string& folder, const std::string& extension, std::vector<std::string>& out) const;
    // The archive entry names holding `text` whose extension is one of
    // `extensions` (any when empty); nothing when `text` is empty.
    uint32_t FindFilesContaining(std::vector<std::string>& out, const std::string& text,
                                 const std::string& extensions) const;
    // The number and bytes of archive entries held in memory.
    void GetCacheStats(uint32_t& entries, uint32_t& bytes) const;

    const std::vector<std::unique_ptr<Archive>>& Archives() const { return archives_; }
    // How many times Exists has listed the working folder.
    uint32_t WorkingFolderListings() const { return diskNames_.Listings(); }

private:
    std::vector<std::unique_ptr<Archive>> archives_;
    std::string contentFolder_;
    int32_t workingFolderWrites_ = 0;
    mutable WorkingFolderNames diskNames_;
};

} // namespace vfs
