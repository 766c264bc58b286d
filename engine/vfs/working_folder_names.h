#pragma once
// The names at the top of the working folder (the program folder), listed
// once and listed again only when that folder changes (an entry added,
// removed or renamed there, or the process moved to another folder) or had
// changed just before the listing. A
// relative name whose first part is none of them, in any case, is nowhere
// on the disk: the look-up of a file the archives hold and the disk does
// not (a picture's missing compressed twin) is answered without opening
// anything. Safe to ask from any thread.
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace vfs {

class WorkingFolderNames {
public:
    // False only when the name cannot be a file under the working folder:
    // its first part names no entry there. A name this cannot judge
    // (absolute, starting with "." or "..", or a folder that cannot be
    // listed) may be there.
    bool MayHold(const std::string& name);
    // How many times the folder has been listed.
    uint32_t Listings() const;

private:
    // What identifies the folder's state: which folder it is and when its
    // entries last changed.
    struct Stamp {
        uint64_t device = 0, inode = 0, links = 0;
        int64_t changedSeconds = 0, changedNanoseconds = 0, modifiedSeconds = 0, modifiedNanoseconds = 0;
        bool operator==(const Stamp&) const = default;
    };

    mutable std::mutex mutex_;
    bool listed_ = false;
    // The folder had not changed just before it was listed (see Settled).
    bool settled_ = false;
    Stamp stamp_;
    std::vector<std::string> lowerNames_; // sorted
    uint32_t listings_ = 0;
};

} // namespace vfs
