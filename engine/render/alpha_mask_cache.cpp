/*
 * Lends out alpha masks, keeps returned ones for reuse and fills masks from precached archives. A
 * mask sits in the used list from Acquire until Recycle moves it to the idle list, where a later
 * Acquire of the same size finds it or Trim deletes it. Archives are registered by folder first,
 * and LoadFromArchive then looks up the folder of a surface's name. One lock guards the lists and
 * the archives, while a separate flag tells masks whether the cache still exists.
 */
#include "engine/render/alpha_mask_cache.h"

#include <algorithm>
#include <utility>

#include "engine/num/hash_string.h"
#include "engine/render/alpha_mask.h"
#include "engine/res/resource_file.h"
#include "engine/util/file_list.h"
#include "engine/util/log.h"
#include "engine/vfs/archive.h"
#include "engine/vfs/background_loader.h"
#include "engine/vfs/file_data.h"
#include "engine/vfs/vfs_path.h"

namespace {

// Kept outside the class so that IsAlive can be asked before the cache is built and after it is
// gone, without building it.
std::atomic<bool> g_alive{false};

// Takes no lock itself: the caller must hold the one that guards the list.
uint32_t BytesOf(const std::vector<AlphaMask*>& masks)
{
    uint32_t bytes = 0;
    for (const AlphaMask* mask : masks)
        bytes += static_cast<uint32_t>(mask->ByteSize());
    return bytes;
}

// Erases the first occurrence; false when there is none.
bool EraseFirst(std::vector<AlphaMask*>& masks, const AlphaMask* mask)
{
    const auto it = std::find(masks.begin(), masks.end(), mask);
    if (it == masks.end())
        return false;
    masks.erase(it);
    return true;
}

// Lowers the background loader's priority while the main thread reads.
class MainRead {
public:
    MainRead() { vfs::BackgroundLoader::Instance().BeginMainRead(); }
    // Run by the destructor so that the end always matches the begin, however the scope is left.
    ~MainRead() { vfs::BackgroundLoader::Instance().EndMainRead(); }
    MainRead(const MainRead&) = delete;
    MainRead& operator=(const MainRead&) = delete;
};

} // namespace

AlphaMaskCache::MaskArchive::MaskArchive(const std::string& id, std::unique_ptr<vfs::Archive> opened)
    : folderId(id), archive(std::move(opened))
{
}

// Defined here, where vfs::Archive is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
AlphaMaskCache::MaskArchive::~MaskArchive() = default;

AlphaMaskCache& AlphaMaskCache::Get()
{
    static AlphaMaskCache cache;
    return cache;
}

bool AlphaMaskCache::IsAlive() { return g_alive.load(); }

AlphaMaskCache::AlphaMaskCache()
{
    g_alive = true;
    AlphaMaskRebuilder::Install(this);
}

AlphaMaskCache::~AlphaMaskCache()
{
    // Cleared before anything else, so a mask released from now on is deleted by its holder
    // instead of coming back to these lists.
    g_alive = false;
    // Another rebuilder may have been installed since; only this one is withdrawn.
    if (&AlphaMaskRebuilder::Current() == this)
        AlphaMaskRebuilder::Install(nullptr);
    platform::ScopedLock hold(&lock_);
    // Masks still in use belong to their holders from now on; they delete
    // them themselves once the cache is gone.
    for (AlphaMask* mask : used_)
        mask->cache_ = nullptr;
    used_.clear();
    for (AlphaMask* mask : free_)
        delete mask;
    free_.clear();
}

AlphaMask* AlphaMaskCache::Acquire(int32_t width, int32_t height)
{
    if (width < 1 || height < 1)
        return nullptr;
    if (!AlphaMask::SizeAllowed(width, height)) {
        LOG_MSG(util::MSG_ERROR, "surface") << "Refused alpha mask of " << width << " x " << height;
        return nullptr;
    }
    platform::ScopedLock hold(&lock_);
    AlphaMask* mask = nullptr;
    const auto reusable = std::find_if(free_.begin(), free_.end(), [&](const AlphaMask* idle) {
        return idle->Width() == width && idle->Height() == height;
    });
    if (reusable != free_.end()) {
        mask = *reusable;
        free_.erase(reusable);
        // Brings a reused mask to the state of a new one: all bits zero and not dirty.
        mask->Clear(false);
    } else {
        mask = new AlphaMask(this);
        mask->Alloc(width, height);
        if (!mask->HasBits()) { // no memory: logged by Alloc
            // Not in any list yet, so it can be deleted directly.
            delete mask;
            return nullptr;
        }
    }
    // Listed as used before Trim runs, so its bytes count towards the budget but it cannot be
    // picked for deletion.
    used_.push_back(mask);
    // Trim takes the lock again while this method holds it, so the lock must be one its owner can
    // enter twice, as a Win32 critical section is.
    Trim();
    return mask;
}

void AlphaMaskCache::Recycle(AlphaMask* mask)
{
    if (!mask)
        return;
    platform::ScopedLock hold(&lock_);
    // A second release of one mask would list it twice and free it twice.
    if (std::find(free_.begin(), free_.end(), mask) != free_.end()) {
        util::ProgrammerAssert("surface", __LINE__, "alpha mask released twice");
        return;
    }
    // Finds nothing for a mask made elsewhere, which is fine. No trimming happens here, so idle
    // masks may exceed the budget until the next Acquire.
    EraseFirst(used_, mask);
    mask->cache_ = this; // a mask made elsewhere is the cache's from now on
    free_.push_back(mask);
}

void AlphaMaskCache::RemoveFromUsed(AlphaMask* mask)
{
    platform::ScopedLock hold(&lock_);
    EraseFirst(used_, mask);
}

void AlphaMaskCache::ClearAll(bool releaseUsed)
{
    platform::ScopedLock hold(&lock_);
    if (releaseUsed) {
        // Deleting them would leave their holders with dangling pointers.
        for (AlphaMask* mask : used_)
            mask->cache_ = nullptr;
        // With their cache pointer cleared, these masks go straight to deletion when their holders
        // release them. Registered archives are kept.
        used_.clear();
    }
    for (AlphaMask* mask : free_)
        delete mask;
    free_.clear();
}

void AlphaMaskCache::MarkAllDirty()
{
    platform::ScopedLock hold(&lock_);
    // Idle masks need no mark, since Acquire clears them before they are used again.
    for (AlphaMask* mask : used_)
        mask->dirty_ = true;
}

void AlphaMaskCache::GetUsage(uint32_t& usedCount, uint32_t& usedBytes, uint32_t& freeCount,
                              uint32_t& freeBytes) const
{
    // One lock spans all four figures, so they describe the same moment.
    platform::ScopedLock hold(&lock_);
    usedCount = static_cast<uint32_t>(used_.size());
    usedBytes = BytesOf(used_);
    freeCount = static_cast<uint32_t>(free_.size());
    freeBytes = BytesOf(free_);
}

void AlphaMaskCache::Trim()
{
    platform::ScopedLock hold(&lock_);
    if (budget == 0 || free_.size() <= 2)
        return;
    // Added in 64 bits so that the two sums cannot wrap.
    uint64_t total = uint64_t(BytesOf(used_)) + BytesOf(free_);
    if (total <= budget)
        return;
    std::stable_sort(free_.begin(), free_.end(),
                     [](const AlphaMask* a, const AlphaMask* b) { return a->ByteSize() < b->ByteSize(); });
    bool fromEnd = true;
    // With budget 100, 60 bytes in use and idle masks of 10, 20, 30 and 50, the total is 170.
    // Deleting 50, 10 and 30 brings it to 120, 110 and 80, and the 20 stays. If the masks in use
    // exceed the budget alone, every idle one goes.
    while (total > budget && !free_.empty()) {
        const auto victim = fromEnd ? free_.end() - 1 : free_.begin();
        AlphaMask* mask = *victim;
        free_.erase(victim);
        total -= static_cast<uint32_t>(mask->ByteSize());
        delete mask;
        fromEnd = !fromEnd;
    }
}

bool AlphaMaskCache::LoadArchive(const std::string& idOrPath, const std::string& folderId)
{
    if (idOrPath.empty())
        return false;
    // The dot is in the set, so a bare file name such as "a.bin" counts as a path and needs a
    // folder id, while "r1" becomes "precache/mask_r1.bin" under the key "r1".
    const bool isId = idOrPath.find_first_of("/\\.") == std::string::npos;
    const std::string path = isId ? "precache/mask_" + idOrPath + ".bin" : idOrPath;
    const std::string key = isId && folderId.empty() ? idOrPath : folderId;
    if (key.empty())
        return false;

    const auto reportDuplicate = [&key] {
        LOG_MSG(util::MSG_WARNING, "surface") << "Duplicate alphamaskcache bin file for folder id " << key;
        return false;
    };
    {
        // Held only for the lookup. The file is read without the lock, so that other threads can
        // go on using masks meanwhile, which is why the key is checked again before Add.
        platform::ScopedLock hold(&lock_);
        if (archives_.Has(key))
            return reportDuplicate();
    }
    // A path comes from content data: it must stay inside the program folder.
    if (!isId && !vfs::CheckDiskPath(path))
        return false;
    if (!vfs::PathExists(path))
        return false;
    auto archive = std::make_unique<vfs::Archive>();
    if (!archive->Load(path))
        return false;

    platform::ScopedLock hold(&lock_);
    if (archives_.Has(key)) // registered by another thread meanwhile
        return reportDuplicate();
    archives_.Add(key, new MaskArchive(key, std::move(archive)));
    LOG_MSG(util::MSG_COMMENT, "surface") << "Loaded precached mask file " << path;
    return true;
}

void AlphaMaskCache::LoadAllArchives()
{
    util::FileList files;
    files.Scan("precache/mask_*.bin");
    for (int32_t i = 0; i < files.Count(); ++i) {
        const std::string base = files.GetBaseName(i);
        // "mask_" is five characters: "mask_r1" passes on the id "r1", and a name with nothing
        // after the prefix is skipped.
        if (base.size() > 5)
            LoadArchive(base.substr(5), "");
    }
}

// Needs a mask already allocated at the picture's size, because the byte count decides whether the
// entry fits. The lock is held through the disk read, so other calls that take it wait until the
// read is done.
bool AlphaMaskCache::LoadFromArchive(AlphaMask* mask, const res::MRWResourceFile* surface)
{
    if (!mask || !surface || !mask->HasBits())
        return false;
    const std::string& name = surface->Name();
    platform::ScopedLock hold(&lock_);
    // The directory part of the name must equal the key the archive was registered under.
    const MaskArchive* found = archives_.Find(vfs::GetDirectory(name));
    if (!found)
        return false;
    vfs::Archive& archive = *found->archive;
    const uint32_t key = num::HashString(vfs::GetBaseName(name), true);
    // An entry of the wrong size is never read: it cannot be this mask.
    const vfs::Archive::FileEntry* entry = archive.FindEntry(key);
    if (!entry || entry->Size() != uint32_t(mask->ByteSize()))
        return false;
    vfs::FileData data;
    bool read = false;
    {
        MainRead lowered;
        read = archive.ReadEntry(key, data);
    }
    // The bytes land in a local buffer and are checked again, so a failed or short read leaves the
    // mask untouched.
    if (!read || data.Size() != uint32_t(mask->ByteSize()))
        return false;
    mask->SetMask(data.Data(), static_cast<int32_t>(data.Size()));
    return true;
}
